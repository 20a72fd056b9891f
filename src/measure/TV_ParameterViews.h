// Parameter views: the display units of a field per unit system. A field
// stores its values in its database unit; each view names another unit with
// its format and default value and lists the unit systems (by GUID) that show
// the field in that unit. A unit system no view lists shows the database unit.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>
#include <QStringList>

class IVorlixRecord;
class TVClass_StringList;

class TVClass_ParameterView : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ParameterView, TV_Vorlix)
public:
  QString UnitSymbol() const { return GetPVString(1); }
  void SetUnitSymbol(const QString& AValue) { SetPVString(1, AValue); }
  QString Format() const { return GetPVString(2); }
  void SetFormat(const QString& AValue) { SetPVString(2, AValue); }
  QString DefaultValue() const { return GetPVString(3); }
  void SetDefaultValue(const QString& AValue) { SetPVString(3, AValue); }
  // GUID texts of the unit systems that use this view.
  TVClass_StringList* UnitSystems() const;
  bool HasUnitSystem(const QString& AGUID) const;
  void AddUnitSystem(const QString& AGUID);

  // The whole number after the first "." of Format; 4 when there is none.
  qint32 ViewDecimals() const;
  // Writes Format as "20." and the decimals.
  void SetViewDecimals(qint32 AValue);

  // A grid row of the views' list: symbol, decimals, default value.
  void ToRecord(IVorlixRecord& ARecord) const;
  void FromRecord(const IVorlixRecord& ARecord);
  // A record without the record interface is ignored.
  void CollectionItemToRecord(TObject* ADestinationRecord) const override;
  void CollectionItemFromRecord(TObject* ASourceRecord) override;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 205; }
  void GetJSONExportPropertyNames(QStringList& AList) const override;
  void GetPublicProperties(TVorlixPublicProperties& AList) const override;
  // An empty symbol is invalid (8400); otherwise the owning field decides.
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo) override;
};

class TVClass_ParameterViews : public TV_Vorlix {
  VORLIX_CLASS(TVClass_ParameterViews, TV_Vorlix)
public:
  TVClass_ParameterView* Item(qint32 AIndex) const {
    return static_cast<TVClass_ParameterView*>(CollectionItemClass(AIndex));
  }
  TVClass_ParameterView* AddView(const QString& AUnitSymbol, const QString& AFormat,
                                 const QString& AUnitSystemGUID);

  // True when the conversion system converts ASourceUnit into every view's unit.
  bool IsConvertable(const QString& ASourceUnit) const;
  bool IsUnitSystemAvailable(const QString& AGUID) const {
    return GetByUnitSystemGUID(AGUID) == nullptr;
  }
  TVClass_ParameterView* GetByUnitSystemGUID(const QString& AGUID) const;
  // Text 8628 when no view lists the GUID.
  QString GetUnitSymbolByUnitSystemGUID(const QString& AGUID) const;
  void GetSymbolList(QStringList& AList) const;
  void DeleteUnitSystem(const QString& AGUID);
  // Moves the unit system to the first view with that symbol; to none when
  // no view has it.
  void SetUnitSystem(const QString& AUnitSymbol, const QString& AGUID);

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 401; }
  void GetCollectionClassInfo(TCollectionOptions& AOptions) const override;

protected:
  void InitClassProperties() override;
};
