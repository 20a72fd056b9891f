// The user-interface callback table: the questions model code asks the user.
// The window library fills in the entries; headless runs and tests leave them
// empty, and an empty entry gives the silent default its caller documents.
#pragma once

#include <functional>
#include <QString>

class TVorlixUIHandler {
public:
  // Database login: connection name, user name and password (both in and
  // out), whether the user name may be edited. True when the user confirmed.
  using TOnDatabaseLogin = std::function<bool(const QString& ADatabaseName, QString& AUserName,
                                              QString& APassword, bool AUserNameEditable)>;
  TOnDatabaseLogin UIOnDatabaseLogin;
};

// The program's one table.
TVorlixUIHandler& VorlixUIHandler();
