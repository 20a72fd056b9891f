// A temporary installation with the shared users and groups: two users and
// two groups ("Field team": Smith; "Lab": Jones).
#pragma once

#include "VorlixConfigTestSupport.h"

#include "config/TV_UsersAndGroups.h"

class UsersFixture : public ConfigFixture {
protected:
  void SetUp() override {
    ConfigFixture::SetUp();
    ConfigWithIni("[System]\n");
    CreateVorlixUsersAndGroups();
    Shared = VorlixUsersAndGroups();
    Smith = AddUser("Anna Smith", "Smith", "smith.web");
    Jones = AddUser("Bert Jones", "jones", "jones.web");
    FieldTeam = AddGroup("Field team", {Smith});
    Lab = AddGroup("Lab", {Jones});
  }
  void TearDown() override {
    FreeVorlixUsersAndGroups();
    ConfigFixture::TearDown();
  }

  TVClass_User* AddUser(const QString& ADisplayName, const QString& ALoginName,
                        const QString& AWebLogin) {
    auto* user = Shared->Users()->AddClassToCollection<TVClass_User>();
    user->SetDisplayName(ADisplayName);
    user->SetLoginName(ALoginName);
    user->SetWebLogin(AWebLogin);
    return user;
  }
  TVClass_UserGroup* AddGroup(const QString& AName, std::initializer_list<TVClass_User*> AMembers) {
    auto* group = Shared->UserGroups()->AddClassToCollection<TVClass_UserGroup>();
    group->SetGroupName(AName);
    for (TVClass_User* member : AMembers)
      group->AddUserRef(member->UserGUID());
    return group;
  }

  TVClass_UsersAndGroups* Shared = nullptr;
  TVClass_User* Smith = nullptr;
  TVClass_User* Jones = nullptr;
  TVClass_UserGroup* FieldTeam = nullptr;
  TVClass_UserGroup* Lab = nullptr;
};
