// The measurement programs of a data type and their exchange text file.
#include "measure/TV_MeasurementDataType.h"

#include "core/VorlixStringList.h"
#include "data/records/TV_CompList.h"
#include "measure/TV_MeasurementPrograms.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_FieldDef.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"
#include "util/VorlixMessages.h"

#include <algorithm>

namespace {

const QString FIELDLISTS = QStringLiteral("[FIELDLISTS]");

// The text inside the line's last bracket pair, inner pairs matched, so
// "[A [B]]" names the program "A [B]".
QString ProgramNameOfLine(const QString& ALine) {
  const qsizetype close = ALine.lastIndexOf(u']');
  if (close < 0) return ALine.mid(1);
  qint32 depth = 0;
  for (qsizetype i = close; i >= 0; --i) {
    if (ALine.at(i) == u']') ++depth;
    else if (ALine.at(i) == u'[' && --depth == 0) return ALine.mid(i + 1, close - i - 1);
  }
  return ALine.mid(1, close - 1);
}

} // namespace

TVClass_MesProgram* TVClass_MeasurementDataType::MESPROGRAM_Get(const QString& AName) const {
  const TVClass_MesPrograms* programs = MesPrograms();
  for (qint32 i = 0; programs && i < programs->Count(); ++i)
    if (programs->Program(i)->Name() == AName) return programs->Program(i);
  return nullptr;
}

TVClass_MesProgram* TVClass_MeasurementDataType::MESPROGRAM_GetStandard() const {
  const TVClass_MesPrograms* programs = MesPrograms();
  for (qint32 i = 0; programs && i < programs->Count(); ++i)
    if (programs->Program(i)->Standard()) return programs->Program(i);
  return nullptr;
}

void TVClass_MeasurementDataType::MESPROGRAMS_GetList(QStringList& AList) const {
  const TVClass_MesPrograms* programs = MesPrograms();
  for (qint32 i = 0; programs && i < programs->Count(); ++i)
    AList.append(programs->Program(i)->Name());
}

void TVClass_MeasurementDataType::MESPROGRAMS_GetFieldDefs(const QString& AProgramName,
                                                           TVClass_FieldDefs* AFieldDefs) const {
  const TVClass_MesProgram* program = MESPROGRAM_Get(AProgramName);
  if (!program || !AFieldDefs) return;
  QStringList names;
  program->GetFields(names);
  for (const QString& name : names)
    if (const TVClass_FieldDef* field = FIELDDEFS_DATTYPE_FindFieldDef(name)) AFieldDefs->AddClassCopyToCollection(field);
}

void TVClass_MeasurementDataType::MESPROGRAMS_Export(const QString& AFileName) const {
  QStringList lines{FIELDLISTS};
  const TVClass_MesPrograms* programs = MesPrograms();
  for (qint32 i = 0; programs && i < programs->Count(); ++i) {
    const TVClass_MesProgram* program = programs->Program(i);
    lines.append(u'[' + program->Name() + u']');
    program->FieldList()->GetItems(lines, false);
  }
  SaveTextToFile(AFileName, lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void TVClass_MeasurementDataType::MESPROGRAMS_Import(const QString& AFileName) {
  try {
    const QStringList lines = TextToLines(LoadTextFromFile(AFileName));
    if (lines.isEmpty() || lines.first() != FIELDLISTS) return;
    TVClass_MesPrograms* programs = MesPrograms();
    TVClass_MesProgram* current = nullptr;
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const QString& line = lines.at(i);
      if (line.startsWith(u'[')) {
        QString name = ProgramNameOfLine(line);
        const qint32 existing = programs->CountMesProgram(name);
        if (existing > 0) name += QStringLiteral(" (%1)").arg(existing + 1);
        current = programs->AddProgram(name);
      } else if (current) {
        current->FieldList()->AddString(line);
      } else {
        throw EVorlixError::CreateRes(7255);
      }
    }
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 2, 1044, {AFileName});
  }
}

// --- Comparison-list file ---------------------------------------------------

namespace {

const QString COMPLIST = QStringLiteral("[COMPLIST]");

} // namespace

void TVClass_MeasurementDataType::COMPLIST_ExportToFile(const QString& AFileName,
                                                       const TVClass_CompList* AList) const {
  const auto* group = AList ? AList->GetParentClass<TVClass_CompListGroup>() : nullptr;
  if (!group) return;
  QStringList lines{COMPLIST, group->GroupName(), AList->ListName(), AList->Stand(), AList->Short()};
  const TVClass_CompListFields* fields = AList->CompListFields();
  for (qint32 i = 0; fields && i < fields->Count(); ++i) {
    const TVClass_CompListField* field = fields->Field(i);
    lines.append(field->FieldName() + u'=' +
                 QString::number(field->Value(), 'f', std::max(0, field->Decimals())) + u'[' +
                 field->FieldUnitSymbol() + u']');
  }
  SaveTextToFile(AFileName, lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void TVClass_MeasurementDataType::COMPLIST_ImportFromFile(const QString& AFileName,
                                                         TVClass_CompList* AList) const {
  if (!AList) return;
  const QStringList lines = TextToLines(LoadTextFromFile(AFileName));
  if (lines.isEmpty() || lines.first() != COMPLIST) {
    ShowMessageBoxRes(7380, 6037, mtError);
    return;
  }
  // Collected aside so that a list is only touched once the file has been read.
  auto collected = TV_Vorlix::CreateRoot<TVClass_CompListFields>();
  for (qsizetype i = 5; i < lines.size(); ++i) {
    const QStringList parts = lines.at(i).split(u'=');
    if (parts.size() < 2) continue;
    QString value = parts.at(1);
    QString unit;
    const qsizetype close = value.lastIndexOf(u']');
    const qsizetype open = close >= 0 ? value.lastIndexOf(u'[', close) : -1;
    if (value.contains(u'[')) {
      if (open >= 0) unit = value.mid(open + 1, close - open - 1);
      value.truncate(value.indexOf(u'['));
    }
    bool ok = false;
    const double number = value.trimmed().replace(u',', u'.').toDouble(&ok);
    const TVClass_FieldDef* param = MESPARAM_DATTYPE_FindFieldDef(parts.at(0));
    if (!ok || !param) continue;
    TVClass_CompListField* field =
        collected->AddField(parts.at(0), number, unit.isEmpty() ? param->Field_Unit() : unit);
    field->SetDecimals(param->GetDatabaseUnitDisplayDecimals());
  }
  AList->SetListName(lines.value(2));
  AList->SetStand(lines.value(3));
  AList->SetShort(lines.value(4));
  AList->CompListFields()->FreeAll();
  AList->CompListFields()->AddCollectionClassItems(collected.get());
}
