// Field definition: the records of the structure tables SYS_LOCSTRS and
// SYS_MESSTRS, and the comparison of a database field with the system's.
#include "schema/TV_FieldDef.h"

#include "core/VorlixStringTables.h"
#include "data/records/TV_Record.h"
#include "measure/TV_ParameterViews.h"
#include "measure/TV_VUnitSystem.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"

#include <QSet>

namespace {

constexpr qint32 MesStrsColumns = 18;
constexpr qint32 LocStrsColumns = 13;

// The columns 1 to 12 that both tables share.
void FillCommonColumns(const TVClass_FieldDef& AField, qint32 ACounter, QStringList& ARecord) {
  ARecord[1] = AField.Field_Name();
  ARecord[2] = AField.Field_Type();
  ARecord[3] = QString::number(AField.Field_Len());
  ARecord[4] = QString::number(AField.Field_Dec());
  ARecord[5] = QString::number(ACounter);
  ARecord[6] = QString::number(AField.Field_Opt());
  ARecord[7] = AField.Field_Long();
  ARecord[8] = AField.Field_Dic();
  ARecord[9] = AField.Field_Grp();
  ARecord[10] = AField.Field_Unit();
  ARecord[11] = AField.Field_Fmt();
  ARecord[12] = AField.Field_Def();
}

qint64 NumberColumn(const QString& AText) {
  bool ok = false;
  const qint64 value = AText.trimmed().toLongLong(&ok);
  return ok ? value : 0;
}

} // namespace

void TVClass_FieldDef::GetDFRecord(const QString& ADataTypeDesc, QStringList& ARecord) const {
  ARecord = QStringList(MesStrsColumns, QString());
  ARecord[0] = GetParamDesc(ADataTypeDesc);
  FillCommonColumns(*this, Field_Cnt(), ARecord);
  ARecord[13] = Field_Dtl();
  ARecord[14] = Field_Met();
  ARecord[15] = Field_Lab();
  ARecord[16] = Field_Com();
  ARecord[17] = Field_Prp();
}

void TVClass_FieldDef::GetDFRecordLocStrs(const QString& ATableDesc, QStringList& ARecord) const {
  ARecord = QStringList(LocStrsColumns, QString());
  ARecord[0] = ATableDesc;
  // SYS_LOCSTRS counts its fields from 1.
  FillCommonColumns(*this, Field_Cnt() + 1, ARecord);
}

template <class TGetValue>
void TVClass_FieldDef::SetFromRecordValues(qint32 ACount, TGetValue AValueAt) {
  auto value = [&](qint32 AIndex) { return AIndex < ACount ? AValueAt(AIndex) : QString(); };
  // A name read from a database later reaches table definitions and
  // statements as an identifier: refuse one that is no valid field name
  // before anything changes.
  const QString name = value(1).left(10);
  if (!IsValidFieldName(name))
    ReRaiseWithMessage(std::make_exception_ptr(EVorlixError::CreateRes(1896)), 2,
                       QStringLiteral("'%s'"), {name});

  const std::unique_ptr<TV_Vorlix> backup = CreateRootClassCopy();
  try {
    SetField_Name(name);
    SetField_Type(value(2).left(1));
    SetField_Len(static_cast<quint8>(NumberColumn(value(3))));
    SetField_Dec(static_cast<quint8>(NumberColumn(value(4))));
    SetField_Cnt(static_cast<quint16>(NumberColumn(value(5))));
    SetField_Opt(static_cast<quint32>(NumberColumn(value(6))));
    if (GetField_LongLocalizeStrings())
      GetField_LongLocalizeStrings()->SetString(TResourceLanguage::vstr_automatic, value(7));
    SetField_Dic(value(8).left(8).trimmed());
    SetField_Grp(value(9).left(3).trimmed());
    SetField_Unit(value(10).trimmed());
    SetField_FmtText(value(11).trimmed());
    SetField_Def(value(12).trimmed());
    SetField_Dtl(value(13).trimmed());
    SetField_Met(value(14).trimmed());
    SetField_Lab(value(15).trimmed());
    SetField_Com(value(16).trimmed());
    SetField_Prp(value(17).trimmed());
    CheckBasicProperties();
    SetField_Fmt();
  } catch (...) {
    // A bad definition leaves the field as it was.
    AssignClass(backup.get());
    throw;
  }
}

void TVClass_FieldDef::SetFromDFRecord(const QStringList& ARecord) {
  SetFromRecordValues(static_cast<qint32>(ARecord.size()),
                      [&](qint32 AIndex) { return ARecord.at(AIndex); });
}

void TVClass_FieldDef::SetFromRecord(const IVorlixRecord& ARecord) {
  SetFromRecordValues(MesStrsColumns, [&](qint32 AIndex) { return ARecord.GetValue(AIndex); });
}

void TVClass_FieldDef::CollectionItemFromRecord(TObject* ASourceRecord) {
  if (const auto* record = dynamic_cast<const IVorlixRecord*>(ASourceRecord))
    CollectionItemFromRecord(*record);
}

void TVClass_FieldDef::CollectionItemFromRecord(const IVorlixRecord& ARecord) {
  if (GetField_LongLocalizeStrings())
    GetField_LongLocalizeStrings()->SetString(UserLanguage, ARecord.GetValue(7));
}

// --- Comparison with the system -------------------------------------------

bool TVClass_FieldDef::DB_FieldNeedsUpdate(const TVClass_FieldDef* ASystemField) const {
  if (!ASystemField) return false;
  const TVorlixFieldType own = GetFieldTypeType();
  if (own != ASystemField->GetFieldTypeType()) return true;
  return own == vorlft_Text && Field_Len() != ASystemField->Field_Len();
}

bool TVClass_FieldDef::DB_CanUpdateField(const TVClass_FieldDef* ASystemField) const {
  if (!ASystemField) return false;
  const TVorlixFieldType db = GetFieldTypeType();
  const TVorlixFieldType sys = ASystemField->GetFieldTypeType();
  if (db == vorlft_Text && sys == vorlft_Text) return ASystemField->Field_Len() >= Field_Len();
  if (db == vorlft_Int && sys == vorlft_Double) return true;
  if (db == vorlft_Int && sys == vorlft_Int) return ASystemField->Field_Len() >= Field_Len();
  if (db == vorlft_Double && sys == vorlft_Double)
    return ASystemField->Field_Len() >= Field_Len() && ASystemField->Field_Dec() >= Field_Dec();
  if (db == vorlft_Date && sys == vorlft_TimeStamp) return true;
  if (sys == vorlft_Text && Field_Type() == QLatin1String("N")) return true;
  if (sys == vorlft_Memo && db == vorlft_Text) return true;
  return false;
}

bool TVClass_FieldDef::DB_FieldNeedsStructureUpdate(const TVClass_FieldDef* ASystemField) const {
  if (!ASystemField) return false;
  return GetFieldTypeType() != ASystemField->GetFieldTypeType() ||
         Field_Len() != ASystemField->Field_Len() || Field_Dec() != ASystemField->Field_Dec() ||
         Field_Opt() != ASystemField->Field_Opt() || Field_Long() != ASystemField->Field_Long() ||
         Field_Dic() != ASystemField->Field_Dic() || Field_Grp() != ASystemField->Field_Grp() ||
         Field_Unit() != ASystemField->Field_Unit() || Field_Fmt() != ASystemField->Field_Fmt() ||
         Field_Def() != ASystemField->Field_Def();
}

bool TVClass_FieldDef::MES_DiffSysConfig(const TVClass_FieldDef* ASystemField,
                                         bool ALaborSolution) const {
  if (!ASystemField) return true;
  const TVClass_FieldDef& sys = *ASystemField;
  auto differs = [&](TFieldOption AOption) { return GetOption(AOption) != sys.GetOption(AOption); };
  if (Field_Type() != sys.Field_Type()) return true;
  if (Field_Len_Used() && Field_Len() != sys.Field_Len()) return true;
  if (GetFieldTypeType() != sys.GetFieldTypeType()) return true;
  if (Field_NegativeAllowed_Used() && differs(fo_MesParamNegativeAllowed)) return true;
  if (Field_Unit_Used() && Field_Unit() != sys.Field_Unit()) return true;
  if (Field_Long() != sys.Field_Long()) return true;
  if (Field_Fmt_Used() && Field_Fmt() != sys.Field_Fmt()) return true;
  if (Field_Def() != sys.Field_Def() || differs(fo_IsRequired) || differs(fo_IsReadOnly))
    return true;
  const TVorlixFieldType type = GetFieldTypeType();
  if (type == vorlft_Double && differs(fo_EditExponent)) return true;
  if (type == vorlft_Text && differs(fo_EditOnceSetting)) return true;
  if (differs(fo_MesParamLastValueDefault) || differs(fo_IsLastFixedCol)) return true;
  if (Field_Dic_Used() &&
      (Field_Dic() != sys.Field_Dic() || GetDictionaryInputType() != sys.GetDictionaryInputType()))
    return true;
  if (Field_NegativeAllowed_Used() && (differs(fo_IsMesParamOffset) || differs(fo_MesParamInorganic)))
    return true;
  if (IsTextMemo() && (differs(fo_IsEventField_DatTypDesc) || differs(fo_IsEventField_Param)))
    return true;
  if (type == vorlft_Int && differs(fo_IsEventField_RecordID)) return true;
  if (WithoutChangeProtocol() != sys.WithoutChangeProtocol()) return true;
  if (ALaborSolution &&
      (Field_Lab() != sys.Field_Lab() || Field_Met() != sys.Field_Met() ||
       Field_Dtl() != sys.Field_Dtl() || Field_Prp() != sys.Field_Prp() ||
       Field_Com() != sys.Field_Com()))
    return true;
  return false;
}

// --- Taking over from the system ------------------------------------------

void TVClass_FieldDef::SYSTEM_Update(const TVClass_FieldDef* ASource) {
  if (!ASource) return;
  TVClass_ParameterViews* views = Field_ParameterViews();
  const TVClass_ParameterViews* sourceViews = ASource->Field_ParameterViews();
  if (!views || !sourceViews) return;
  if (Field_Type() == QLatin1String("N") && !Field_Unit().isEmpty() &&
      Field_Unit() == ASource->Field_Unit()) {
    QSet<QString> own;
    for (qint32 i = 0; i < views->Count(); ++i)
      own.insert(views->Item(i)->UnitSymbol());
    for (qint32 i = 0; i < sourceViews->Count(); ++i) {
      if (!own.contains(sourceViews->Item(i)->UnitSymbol()))
        views->AddClassCopyToCollection(sourceViews->Item(i));
    }
  }
  if (Field_Unit().isEmpty() && !ASource->Field_Unit().isEmpty()) {
    SetField_Unit(ASource->Field_Unit());
    views->AssignClass(sourceViews);
    // A unit written into an older long name must not stay beside the new
    // unit. Every text is cut, the "automatic" one that records fill included.
    if (TVClass_LocalizeStrings* texts = GetField_LongLocalizeStrings()) {
      for (qint32 i = 0; i < texts->Count(); ++i) {
        auto* text = static_cast<TVClass_LocalizeString*>(texts->CollectionItemClass(i));
        const QString content = text->Content();
        const qsizetype bracket = content.indexOf(u'[');
        if (bracket >= 0) text->SetContent(TrimBlanks(content.left(bracket)));
      }
    }
  }
}

void TVClass_FieldDef::AssignSystemParameterViews(const TVClass_FieldDef* ASystemField) {
  if (!ASystemField || Field_Unit().isEmpty() || !Field_ParameterViews()) return;
  if (Field_Unit() != ASystemField->Field_Unit() &&
      !(VorlixUnitSystem() &&
        VorlixUnitSystem()->IsConvertable(Field_Unit(), ASystemField->Field_Unit())))
    return;
  Field_ParameterViews()->AssignClass(ASystemField->Field_ParameterViews());
}

void TVClass_FieldDef::AssignSystemUnitDefs(const TVClass_FieldDef* ASystemField) {
  if (!ASystemField) return;
  SetField_Unit(ASystemField->Field_Unit());
  SetField_FmtText(ASystemField->Field_Fmt());
  if (Field_ParameterViews()) Field_ParameterViews()->AssignClass(ASystemField->Field_ParameterViews());
  PrepareValidationOptions();
}

void TVClass_FieldDef::MES_SMPDateToTimeStamp() {
  SetFieldTypeType(vorlft_TimeStamp);
  if (TVClass_LocalizeStrings* texts = GetField_LongLocalizeStrings()) {
    texts->FreeAll();
    texts->SetupFromResource(5186);
  }
}
