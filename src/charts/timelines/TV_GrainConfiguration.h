// The laboratory's grain-size equipment and rules: sieve sets, hydrometers,
// dispersing agents, soil classification rules, area curves and default
// hydrometer reading times, kept in "GrainConf.vxc" of the configuration folder.
#pragma once

#include "core/TV_OBJ.h"
#include "graphics/primitives/TV_PolyCurve.h"

class TVClass_GrainConfFilter : public TV_Vorlix {
  VORLIX_CLASS(TVClass_GrainConfFilter, TV_Vorlix)
public:
  quint8 FilterNumber() const { return PV<TV_PropertyByte>(1); }
  void SetFilterNumber(quint8 AValue) { SetPV<TV_PropertyByte>(1, AValue); }
  double FilterDiameter() const { return PV<TV_PropertyReal>(2); }
  void SetFilterDiameter(double AValue) { SetPV<TV_PropertyReal>(2, AValue); }

  QString GetUserClassName() const override;
  QVariant GetSortValue() const override { return FilterDiameter(); }
};

class TVClass_GrainConfFilters : public TV_Vorlix {
  VORLIX_CLASS(TVClass_GrainConfFilters, TV_Vorlix)
public:
  TVClass_GrainConfFilter* Filter(qint32 AIndex) const {
    return static_cast<TVClass_GrainConfFilter*>(At(AIndex));
  }
  // Frees every sieve whose diameter equals that of the last sieve kept.
  void RemoveDuplicates();

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 144; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
  // Never empty: one sieve at least.
  void AfterInitClass() override;
};

class TVClass_GrainConfFilterSet : public TV_Vorlix {
  VORLIX_CLASS(TVClass_GrainConfFilterSet, TV_Vorlix)
public:
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo) override;
  QString FilterSetName() const { return PV<TV_PropertyString>(1); }
  void SetFilterSetName(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  TVClass_GrainConfFilters* Filters() const { return GetChild<TVClass_GrainConfFilters>(2); }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 288; }

protected:
  void InitHelp() override;
};

// The sieve sets (ident 1) and the Koehn sieve sets (ident 6).
class TVClass_GrainConfFilterSets : public TV_Vorlix {
  VORLIX_CLASS(TVClass_GrainConfFilterSets, TV_Vorlix)
public:
  TVClass_GrainConfFilterSet* FilterSet(qint32 AIndex) const {
    return static_cast<TVClass_GrainConfFilterSet*>(At(AIndex));
  }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 288; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
  void InitHelp() override;
};

class TVClass_GrainConfAreometer : public TV_Vorlix {
  VORLIX_CLASS(TVClass_GrainConfAreometer, TV_Vorlix)
public:
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo) override;
  double HeightScale() const { return PV<TV_PropertyReal>(1); }
  void SetHeightScale(double AValue) { SetPV<TV_PropertyReal>(1, AValue); }
  double Volume() const { return PV<TV_PropertyReal>(2); }
  void SetVolume(double AValue) { SetPV<TV_PropertyReal>(2, AValue); }
  double CrossSectionSurface() const { return PV<TV_PropertyReal>(3); }
  void SetCrossSectionSurface(double AValue) { SetPV<TV_PropertyReal>(3, AValue); }
  double HeightBody() const { return PV<TV_PropertyReal>(4); }
  void SetHeightBody(double AValue) { SetPV<TV_PropertyReal>(4, AValue); }
  double MenKorr() const { return PV<TV_PropertyReal>(5); }
  void SetMenKorr(double AValue) { SetPV<TV_PropertyReal>(5, AValue); }
  double AreoKorr() const { return PV<TV_PropertyReal>(6); }
  void SetAreoKorr(double AValue) { SetPV<TV_PropertyReal>(6, AValue); }
  double FullKorr() const { return PV<TV_PropertyReal>(7); }
  void SetFullKorr(double AValue) { SetPV<TV_PropertyReal>(7, AValue); }
  QString Name() const { return PV<TV_PropertyString>(8); }
  void SetName(const QString& AValue) { SetPV<TV_PropertyString>(8, AValue); }
  double Scale() const { return PV<TV_PropertyReal>(9); }
  void SetScale(double AValue) { SetPV<TV_PropertyReal>(9, AValue); }
  // Height1 .. Height8 are properties 10 .. 17; ANumber counts from 1.
  double Height(int ANumber) const { return PV<TV_PropertyReal>(quint8(9 + ANumber)); }
  void SetHeight(int ANumber, double AValue) {
    SetPV<TV_PropertyReal>(quint8(9 + ANumber), AValue);
  }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 290; }

protected:
  void InitHelp() override;
};

class TVClass_GrainConfAreometers : public TV_Vorlix {
  VORLIX_CLASS(TVClass_GrainConfAreometers, TV_Vorlix)
public:
  TVClass_GrainConfAreometer* Areometer(qint32 AIndex) const {
    return static_cast<TVClass_GrainConfAreometer*>(At(AIndex));
  }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 290; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
  void InitHelp() override;
};

class TVClass_GrainConfDispersion : public TV_Vorlix {
  VORLIX_CLASS(TVClass_GrainConfDispersion, TV_Vorlix)
public:
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo) override;
  QString Name() const { return PV<TV_PropertyString>(1); }
  void SetName(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  // Formula texts with the placeholder "$T$" for the temperature.
  QString Toughness() const { return PV<TV_PropertyString>(2); }
  void SetToughness(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }
  QString Density() const { return PV<TV_PropertyString>(3); }
  void SetDensity(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 205; }

protected:
  void InitHelp() override;
};

class TVClass_GrainConfDispersions : public TV_Vorlix {
  VORLIX_CLASS(TVClass_GrainConfDispersions, TV_Vorlix)
public:
  TVClass_GrainConfDispersion* Dispersion(qint32 AIndex) const {
    return static_cast<TVClass_GrainConfDispersion*>(At(AIndex));
  }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 205; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
  void InitHelp() override;
};

class TVClass_GrainConfIdentRange : public TV_Vorlix {
  VORLIX_CLASS(TVClass_GrainConfIdentRange, TV_Vorlix)
public:
  double FromV() const { return PV<TV_PropertyReal>(1); }
  void SetFromV(double AValue) { SetPV<TV_PropertyReal>(1, AValue); }
  double ToV() const { return PV<TV_PropertyReal>(2); }
  void SetToV(double AValue) { SetPV<TV_PropertyReal>(2, AValue); }
  QString Name() const { return PV<TV_PropertyString>(3); }
  void SetName(const QString& AValue) { SetPV<TV_PropertyString>(3, AValue); }
  QString NameShort() const { return PV<TV_PropertyString>(4); }
  void SetNameShort(const QString& AValue) { SetPV<TV_PropertyString>(4, AValue); }
};

class TVClass_GrainConfIdentRanges : public TV_Vorlix {
  VORLIX_CLASS(TVClass_GrainConfIdentRanges, TV_Vorlix)
public:
  TVClass_GrainConfIdentRange* Range(qint32 AIndex) const {
    return static_cast<TVClass_GrainConfIdentRange*>(At(AIndex));
  }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
  // Never empty: one range "T" up to 0.002.
  void AfterInitClass() override;
};

class TVClass_GrainConfIdent : public TV_Vorlix {
  VORLIX_CLASS(TVClass_GrainConfIdent, TV_Vorlix)
public:
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo) override;
  QString Name() const { return PV<TV_PropertyString>(1); }
  void SetName(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  TVClass_GrainConfIdentRanges* GrainConfIdentRanges() const {
    return GetChild<TVClass_GrainConfIdentRanges>(2);
  }
  qint32 UpperValue() const { return PV<TV_PropertyInt32>(3); }
  void SetUpperValue(qint32 AValue) { SetPV<TV_PropertyInt32>(3, AValue); }
  QString UpperSign() const { return PV<TV_PropertyString>(4); }
  void SetUpperSign(const QString& AValue) { SetPV<TV_PropertyString>(4, AValue); }
  qint32 LowerValue() const { return PV<TV_PropertyInt32>(5); }
  void SetLowerValue(qint32 AValue) { SetPV<TV_PropertyInt32>(5, AValue); }
  QString LowerSign() const { return PV<TV_PropertyString>(6); }
  void SetLowerSign(const QString& AValue) { SetPV<TV_PropertyString>(6, AValue); }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 293; }

protected:
  void InitHelp() override;
};

class TVClass_GrainConfIdents : public TV_Vorlix {
  VORLIX_CLASS(TVClass_GrainConfIdents, TV_Vorlix)
public:
  TVClass_GrainConfIdent* Ident(qint32 AIndex) const {
    return static_cast<TVClass_GrainConfIdent*>(At(AIndex));
  }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 292; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
  void InitHelp() override;
};

class TVClass_GrainConfArea : public TV_Vorlix {
  VORLIX_CLASS(TVClass_GrainConfArea, TV_Vorlix)
public:
  double Diameter() const { return PV<TV_PropertyReal>(1); }
  void SetDiameter(double AValue) { SetPV<TV_PropertyReal>(1, AValue); }
  double FromA() const { return PV<TV_PropertyReal>(2); }
  void SetFromA(double AValue) { SetPV<TV_PropertyReal>(2, AValue); }
  double ToA() const { return PV<TV_PropertyReal>(3); }
  void SetToA(double AValue) { SetPV<TV_PropertyReal>(3, AValue); }

  QVariant GetSortValue() const override { return Diameter(); }
};

class TVClass_GrainConfAreas : public TV_Vorlix {
  VORLIX_CLASS(TVClass_GrainConfAreas, TV_Vorlix)
public:
  TVClass_GrainConfArea* Area(qint32 AIndex) const {
    return static_cast<TVClass_GrainConfArea*>(At(AIndex));
  }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
  // Never empty: one point at 63 from 0 to 100.
  void AfterInitClass() override;
};

class TVClass_GrainConfCurveAreas : public TV_Vorlix {
  VORLIX_CLASS(TVClass_GrainConfCurveAreas, TV_Vorlix)
public:
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo) override;
  QString Name() const { return PV<TV_PropertyString>(1); }
  void SetName(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  TVClass_GrainConfAreas* GrainConfAreas() const { return GetChild<TVClass_GrainConfAreas>(2); }
  TVClass_PolyCurve* PolyCurve() const { return GetChild<TVClass_PolyCurve>(3); }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 300; }

protected:
  void InitHelp() override;
};

class TVClass_GrainConfCurvesAreas : public TV_Vorlix {
  VORLIX_CLASS(TVClass_GrainConfCurvesAreas, TV_Vorlix)
public:
  TVClass_GrainConfCurveAreas* CurveAreas(qint32 AIndex) const {
    return static_cast<TVClass_GrainConfCurveAreas*>(At(AIndex));
  }
  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 300; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
  void InitHelp() override;
};

class TVClass_GrainConfAreometerDefaultTime : public TV_Vorlix {
  VORLIX_CLASS(TVClass_GrainConfAreometerDefaultTime, TV_Vorlix)
public:
  qint32 Days() const { return PV<TV_PropertyInt32>(1); }
  void SetDays(qint32 AValue) { SetPV<TV_PropertyInt32>(1, AValue); }
  qint32 Hours() const { return PV<TV_PropertyInt32>(2); }
  void SetHours(qint32 AValue) { SetPV<TV_PropertyInt32>(2, AValue); }
  qint32 Minutes() const { return PV<TV_PropertyInt32>(3); }
  void SetMinutes(qint32 AValue) { SetPV<TV_PropertyInt32>(3, AValue); }
  qint32 Seconds() const { return PV<TV_PropertyInt32>(4); }
  void SetSeconds(qint32 AValue) { SetPV<TV_PropertyInt32>(4, AValue); }

  // The time since the start of sedimentation in seconds.
  quint32 MakeSeconds() const;
  // A grid row of the reading times: days, hours, minutes, seconds in columns
  // 0 to 3 and the time as a day fraction in column 4.
  void CollectionItemToRecord(TObject* ADestinationRecord) const override;
  // Takes the four parts from the row; hours above 23 and minutes or seconds
  // above 59 are cut to that and written back, and column 4 is refreshed.
  void UpdateFromRecord(TObject* ARecord);
  // The same as a day fraction.
  double ToDateTime() const { return MakeSeconds() / 86400.0; }
  QVariant GetSortValue() const override { return ToDateTime(); }

  // The time as a day fraction, set when the object is made.
  double DateTimeValue = 0;

protected:
  void CreateRuntimeFields() override { DateTimeValue = ToDateTime(); }
};

class TVClass_GrainConfAreometerDefaultTimes : public TV_Vorlix {
  VORLIX_CLASS(TVClass_GrainConfAreometerDefaultTimes, TV_Vorlix)
public:
  TVClass_GrainConfAreometerDefaultTime* Time(qint32 AIndex) const {
    return static_cast<TVClass_GrainConfAreometerDefaultTime*>(At(AIndex));
  }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
  // Never empty: one reading time of 0.
  void AfterInitClass() override;
};

class TVClass_GrainConfAreometerDefaultTimesSet : public TV_Vorlix {
  VORLIX_CLASS(TVClass_GrainConfAreometerDefaultTimesSet, TV_Vorlix)
public:
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo) override;
  QString Name() const { return PV<TV_PropertyString>(1); }
  void SetName(const QString& AValue) { SetPV<TV_PropertyString>(1, AValue); }
  bool IsDefault() const { return PV<TV_PropertyByte>(2) == 1; }
  void SetIsDefault(bool AValue) { SetPV<TV_PropertyByte>(2, quint8(AValue ? 1 : 0)); }
  TVClass_GrainConfAreometerDefaultTimes* GrainConfAreometerDefaultTimes() const {
    return GetChild<TVClass_GrainConfAreometerDefaultTimes>(3);
  }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 139; }

protected:
  void InitHelp() override;
};

class TVClass_GrainConfAreometerDefaultTimesSets : public TV_Vorlix {
  VORLIX_CLASS(TVClass_GrainConfAreometerDefaultTimesSets, TV_Vorlix)
public:
  bool ClassIsValid(TV_Vorlix* AClass, TTV_ValidInfo& AValidInfo) override;
  TVClass_GrainConfAreometerDefaultTimesSet* TimesSet(qint32 AIndex) const {
    return static_cast<TVClass_GrainConfAreometerDefaultTimesSet*>(At(AIndex));
  }
  // The first set marked default; nil when none.
  TVClass_GrainConfAreometerDefaultTimesSet* GetDefaultSet() const;
  // Marks the set at AIndex as default and no other.
  void SetDefaultSet(qint32 AIndex);

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 139; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
  void InitHelp() override;
};

class TVClass_GrainConfiguration : public TV_Vorlix, public IVorlixStream {
  VORLIX_CLASS(TVClass_GrainConfiguration, TV_Vorlix)
public:
  TVClass_GrainConfFilterSets* FilterSets() const {
    return GetChild<TVClass_GrainConfFilterSets>(1);
  }
  TVClass_GrainConfAreometers* Areometers() const {
    return GetChild<TVClass_GrainConfAreometers>(2);
  }
  TVClass_GrainConfDispersions* Dispersions() const {
    return GetChild<TVClass_GrainConfDispersions>(3);
  }
  TVClass_GrainConfIdents* Idents() const { return GetChild<TVClass_GrainConfIdents>(4); }
  TVClass_GrainConfCurvesAreas* CurvesAreas() const {
    return GetChild<TVClass_GrainConfCurvesAreas>(5);
  }
  TVClass_GrainConfFilterSets* KoehnSets() const {
    return GetChild<TVClass_GrainConfFilterSets>(6);
  }
  TVClass_GrainConfAreometerDefaultTimesSets* AreometerDefaultTimesSets() const {
    return GetChild<TVClass_GrainConfAreometerDefaultTimesSets>(7);
  }

  // Reads the configuration folder's "GrainConf.vxc" once; a missing file
  // leaves the configuration empty. A damaged file raises.
  void LoadConfigFile();
  void LoadConfigFile(const QString& AFileName);
  // Writes the configuration with its header, replacing the file atomically;
  // also after an older header-less file was read.
  void SaveConfigFile(const QString& AFileName);

  // "VORLIX-GRAINCONFIG" 1.0; the empty identity once after a header-less file.
  TSTMIdf& GetStmIdf(qint16& AOldStreamClassID) override;
  // A file without header is an older one with single-byte texts.
  void LoadVorlixClassFromStream(TVorlixStream& S) override;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 323; }

  // The configuration file has been read.
  bool LoadedFromFile = false;

protected:
  void InitClassProperties() override;
  void CreateRuntimeFields() override;
  void InitHelp() override;

private:
  bool WithOutStreamVersion = false;
};

// The shared instance; nil before CreateVorlixGrainConfiguration and after
// FreeVorlixGrainConfiguration.
TVClass_GrainConfiguration* VorlixGrainConfiguration();
void CreateVorlixGrainConfiguration();
void FreeVorlixGrainConfiguration();
