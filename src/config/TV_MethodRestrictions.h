// Method restrictions: an administrator limits selected methods of the
// object tree to some users or groups. The installation's restrictions live
// in "MethodRestrictions.set" of the configuration folder; one shared
// instance answers whether a method may be offered.
#pragma once

#include "core/TV_OBJ.h"
#include "ui/VorlixMethodIdent.h"

#include <functional>
#include <QString>
#include <vector>

class TVClass_UserRestrictions;

class TVClass_MethodRestriction : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MethodRestriction, TV_Vorlix)
public:
  // The TMethodIdent value; all bits set (the default) name no method.
  quint32 MethodIdent() const { return PV<TV_PropertyWord32>(1); }
  void SetMethodIdent(quint32 AValue) { SetPV<TV_PropertyWord32>(1, AValue); }
  TVClass_UserRestrictions* UserRestrictions() const;

  // The method's row text of the restrictable methods; empty for another method.
  QString GetUserClassName() const override;
  // The method's image in the method registry; -1 while it is not registered.
  qint32 GetImageIndex() const override;
  qint32 GetRestrictedMethodImage() const;
};

class TVClass_MethodRestrictions : public TV_Vorlix {
  VORLIX_CLASS(TVClass_MethodRestrictions, TV_Vorlix)
public:
  TVClass_MethodRestriction* Restriction(qint32 AIndex) const;
  // The first restriction of AMethodIdent; nil for none.
  TVClass_MethodRestriction* FindRestriction(quint32 AMethodIdent) const;

  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
};

class TVClass_MethodRestrictionConfig : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_MethodRestrictionConfig, TV_Vorlix)
public:
  using TRestrictionMessageEvent = std::function<void(const QString& AMessage)>;

  TVClass_MethodRestrictions* MethodRestrictions() const {
    return GetChild<TVClass_MethodRestrictions>(1);
  }

  // Loads the shared instance from "MethodRestrictions.set" with its header
  // checked when both exist, then completes it (AddMissingRestrictions).
  static void LoadConfigFile();
  // Writes the shared instance to that file, replacing it atomically.
  static void SaveConfigFile();
  // Appends an open restriction for every restrictable method that has none,
  // in the order of the table of restrictable methods.
  void AddMissingRestrictions();

  // Whether AUserName (a desktop logon name) may use the method; methods
  // without a switched-on restriction are open to everybody.
  bool MethodAvailable(TMethodIdent AMethodID, const QString& AUserName) const;
  // The same for the user running the program.
  bool MethodAvailable(TMethodIdent AMethodID) const;
  // MethodAvailable for the current user; a refusal of a restrictable method
  // is reported once to FRestrictionMessageEvent when that is set.
  bool MethodAvailableFeedbackMessage(TMethodIdent AMethodID) const;

  TRestrictionMessageEvent FRestrictionMessageEvent;

  // "Vorlix Method Restriction Config" 1.0, old stream class id 0.
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 33; }

protected:
  void AssignRuntime(const TV_Vorlix* ASource) override;
};

// One row of the table of restrictable methods.
struct TRestrictableMethod {
  TMethodIdent Method;
  quint16 TextID;
};
// The restrictable methods in table order.
const std::vector<TRestrictableMethod>& RestrictableMethods();
// The method a restriction is looked up under: the aliased method for an
// ident of the alias table (applied once), else AMethodID itself.
TMethodIdent RestrictionMethodOf(TMethodIdent AMethodID);

// The shared instance; nil before CreateVorlixMethodRestrictions and after
// FreeVorlixMethodRestrictions.
TVClass_MethodRestrictionConfig* VorlixMethodRestrictions();
// Makes a new empty shared instance (the previous one is freed).
void CreateVorlixMethodRestrictions();
void FreeVorlixMethodRestrictions();
