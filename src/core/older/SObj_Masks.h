// Older input masks ("Vorlix20-MASK"): pages of entries and the validators
// of the entry fields. Read only; the mask converter builds current masks.
#pragma once

#include "core/older/TSObject.h"

#include <QStringList>

// --- Validators

class TVAL_RangeValid : public TSObject {
  SOBJECT_CLASS(TVAL_RangeValid)
public:
  TVAL_RangeValid() = default;
  TVAL_RangeValid(qint32 AMin, qint32 AMax) : Min(AMin), Max(AMax) {}
  void Load(TSReader& S) override;

  qint32 Min = 0;
  qint32 Max = 0;
};

class TVAL_RealValid : public TSObject {
  SOBJECT_CLASS(TVAL_RealValid)
public:
  TVAL_RealValid() = default;
  TVAL_RealValid(quint8 AVorMin, quint8 AVorMax, quint8 ANachMin, quint8 ANachMax, bool ASigned)
      : VorMin(AVorMin), VorMax(AVorMax), NachMin(ANachMin), NachMax(ANachMax), Signed(ASigned) {}
  void Load(TSReader& S) override;

  // Digits before and after the decimal point.
  quint8 VorMin = 0;
  quint8 VorMax = 0;
  quint8 NachMin = 0;
  quint8 NachMax = 0;
  bool Signed = false;
};

class TVAL_PictureValid : public TSObject {
  SOBJECT_CLASS(TVAL_PictureValid)
public:
  TVAL_PictureValid() = default;
  explicit TVAL_PictureValid(QString APicture) : Picture(std::move(APicture)) {}
  void Load(TSReader& S) override;

  QString Picture; // an edit picture
};

class TVAL_LookUpValid : public TSObject {
  SOBJECT_CLASS(TVAL_LookUpValid)
public:
  void Load(TSReader& S) override;

  // The allowed texts: sorted, case-sensitive, without duplicates.
  QStringList LookUpStr;
};

// The older records' own copies of the validation and dictionary-input
// kinds; the schema's enumerations of the same values carry the plain names.
enum TSVAL_InpFldType : quint8 {
  TV_NoDict,
  TVQC_Single,
  TVQC_Multi,
  TVQK_Single,
  TVQK_SingleNorm,
  TVQK_Multi,
  TVKK_NoEditC,
  TVKK_NoEditK,
  TVKK_EditK,
};

class TVAL_DictValid : public TSObject {
  SOBJECT_CLASS(TVAL_DictValid)
public:
  TVAL_DictValid() = default;
  explicit TVAL_DictValid(qint32 AOptions) : Options(AOptions) {}
  void Load(TSReader& S) override;
  TSVAL_InpFldType GetDictionaryInputType() const;

  qint32 Options = 0; // dictionary options
};

// --- Mask entries, pages and the mask

enum TMaskEType : quint8 { METext, MEStatic, MEFrame, MEEdit, MEVarText, MERadio, MEButton };

enum TSVAL_VType : quint8 {
  VNoV,
  VPxPV,
  VRangeV,
  VStrLV,
  VRealV,
  VDictV,
  VDictComboV,
  VMemoV,
  VPxDate,
  VPxDateTime,
  VPxTime,
  VLinkV,
  VUserBtn,
};

struct TMEntryParams {
  quint8 EType = 0; // TMaskEType
  QString EText;
  QString DataFld;                // the data field
  quint8 VType = 0;               // TSVAL_VType
  std::unique_ptr<TSObject> VObj; // the validator
  QString ShortHlp;
  QString LongHlp;
  bool Pflicht = false; // mandatory
  bool Disabled = false;
  quint8 CharCase = 0;
  bool AsMemo = false;
  bool JoinFields = false;
};

class TMEntry : public TSObject {
  SOBJECT_CLASS(TMEntry)
public:
  TMEntry() = default;
  TMEntry(TMaskEType AEType, const QString& AEText, qint16 AX, qint16 AY, qint16 AW, qint16 AH,
          const QString& ADataFld, TSVAL_VType AVType);
  void Load(TSReader& S) override;

  TMEntryParams Params;
  qint16 Left = 0;
  qint16 Top = 0;
  qint16 Height = 0;
  qint16 Width = 0;
  quint8 Align = 0;
  quint8 Border = 0;
  quint32 Color = 0;
  qint16 MEdReiF = 0; // not stored
};

class TMaske : public TSObject {
  SOBJECT_CLASS(TMaske)
public:
  TMaske() = default;
  explicit TMaske(QString AName);
  void Load(TSReader& S) override;
  qint32 CountEntryType(TMaskEType AType) const;

  QString Name;
  std::unique_ptr<TColl> MaskItems; // of TMEntry
  qint16 DummyIntB16 = 0;
};

class TMasken : public TSObject {
  SOBJECT_CLASS(TMasken)
public:
  TMasken() = default;
  TMasken(QString ADescriptor, QString ADisplayName, qint32 AMaskOptions, QString ACaption);
  void Load(TSReader& S) override;
  void ScaleEntries(double Factor);

  QString Descriptor;
  QString DisplayName;
  qint32 MaskOptions = 0;
  QString Caption;
  std::unique_ptr<TColl> MaskPages; // of TMaske
  qint32 Width = 0;
  qint32 Height = 0;
  bool IsScaled = false;
  qint32 MaskLanguage = 0; // not stored
};

// Registers the validator classes (1554-1558).
void RegisterValidatorSClasses();
// Registers the mask records (2020-2022).
void RegisterMaskSClasses();
