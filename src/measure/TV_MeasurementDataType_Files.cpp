// The measurement programs of a data type and their exchange text file.
#include "measure/TV_MeasurementDataType.h"

#include "core/VorlixStringList.h"
#include "measure/TV_MeasurementPrograms.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"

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
