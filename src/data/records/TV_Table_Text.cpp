// Tables as plain delimited text: reading lines into text columns, writing
// with a header line, the matrix text of a computer-algebra program and the
// tagged text export of a laboratory program.
#include "data/records/TV_Table.h"
#include "commands/import/TV_VMesImportDataSourceLDM.h"
#include "data/records/TV_MesValueExtension.h"

#include "core/VorlixResText.h"
#include "core/VorlixStringTables.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"
#include "schema/TV_TableStructure.h"
#include "util/Ext_Str_Numbers.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixFormatSettings.h"
#include "util/VorlixIOUtils.h"

#include <QDir>
#include <QHash>
#include <QMap>

namespace {

// Parameter names sorted without regard to case, each once, with a hashed
// look-up of their column.
class TParameterColumns {
public:
  void Add(const QString& AName) {
    if (!AName.isEmpty()) FNames.insert(AName.toUpper(), AName);
  }
  const QMap<QString, QString>& Names() const { return FNames; }
  void AssignColumns(qint32 AFirstColumn) {
    qint32 column = AFirstColumn;
    for (auto it = FNames.cbegin(); it != FNames.cend(); ++it)
      FColumns.insert(it.key(), column++);
  }
  qint32 Column(const QString& AName) const { return FColumns.value(AName.toUpper(), -1); }

private:
  QMap<QString, QString> FNames;
  QHash<QString, qint32> FColumns;
};

QString AfterFirstGreater(const QString& AText) {
  return AText.mid(AText.indexOf(u'>') + 1).trimmed();
}

} // namespace

void TVClass_Table::ReadFromASCII(const QStringList& AASCIIData, QChar ADelimiter,
                                  bool AHasHeader) {
  QStringList header;
  qint32 columns = 0;
  for (qint32 l = 0; l < AASCIIData.size(); ++l) {
    QString line = AASCIIData[l];
    // Columns aligned with blanks: a pair of blanks counts as one delimiter.
    if (ADelimiter == u' ') line.replace(QLatin1String("  "), QLatin1String(" "));
    QStringList parts = line.split(ADelimiter);
    for (QString& part : parts)
      part = part.trimmed();
    columns = std::max(columns, static_cast<qint32>(parts.size()));
    if (l == 0 && AHasHeader) {
      header = parts;
      continue;
    }
    TVClass_Record* record = AppendRecord();
    for (qint32 i = 0; i < parts.size(); ++i)
      record->SetValue(i, parts[i]);
  }
  TVClass_FieldDefs* fields = GetFieldDefs();
  for (qint32 i = 0; i < columns; ++i) {
    const QString name = i < header.size() ? header[i] : QStringLiteral("Col %1").arg(i + 1);
    fields->AddTextFieldDef(name, 255, QString());
  }
}

void TVClass_Table::ReadFromASCII(const QString& AFileName, QChar ADelimiter, bool AHasHeader) {
  QString text = LoadTextFromFile(AFileName);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  QStringList lines = text.split(u'\n');
  // The line break after the last line starts no line of its own.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  ReadFromASCII(lines, ADelimiter, AHasHeader);
}

void TVClass_Table::CreateASCII(QStringList& ADestination, QChar ADelimiter,
                                TExportHeaderType AHeaderType, const QString& AUnitSystem) const {
  const TVClass_FieldDefs* fields = GetFieldDefs();
  if (AHeaderType != meh_None) {
    const bool shortNames = AHeaderType == meh_Shortname || AHeaderType == meh_ShortWithUnit;
    const bool withUnit = AHeaderType == meh_ShortWithUnit || AHeaderType == meh_LongWithUnit;
    QString line;
    for (qint32 f = 0; f < fields->Count(); ++f) {
      const TVClass_FieldDef* field = fields->Field(f);
      QString caption = shortNames ? field->Field_Name() : field->Field_Long();
      if (withUnit)
        caption = field->CheckAddFieldUnit(
            caption, TFieldUnitType::FieldUnitSystemUnit, AUnitSystem,
            TBuildLocalizeStringType::BuildLocalizeUIString, TResourceLanguage::vstr_automatic);
      line += caption + ADelimiter;
    }
    while (line.endsWith(ADelimiter))
      line.chop(1);
    if (!line.isEmpty()) ADestination.append(line);
  }
  const qint32 columns = fields->Count();
  // With ";" the reader is a spreadsheet of a comma locale: numbers take the comma.
  const bool commaNumbers = ADelimiter == u';';
  for (qint32 r = 0; r < GetRecordCount(); ++r) {
    const TVClass_Record* record = GetRecord(r);
    QStringList texts;
    for (qint32 f = 0; f < columns; ++f) {
      QString text = record->GetValue(f);
      if (commaNumbers && text.size() >= 2 && IsFloatText(text)) text.replace(u'.', u',');
      texts.append(text);
    }
    ADestination.append(texts.join(ADelimiter));
  }
}

void TVClass_Table::SaveToSimpleCSV(const QString& AFileName, TExportHeaderType AHeaderType,
                                    const QString& AUnitSystem) const {
  QStringList lines;
  CreateASCII(lines, FormatSettings()->ListSeparator, AHeaderType, AUnitSystem);
  SaveTextToFile(AFileName, lines.isEmpty() ? QString() : lines.join("\r\n") + "\r\n");
}

void TVClass_Table::SaveMaximaMatrix(const QString& AFileName) const {
  QStringList lines;
  CreateASCII(lines, u',', meh_None, QString());
  for (qint32 i = 0; i < lines.size(); ++i)
    lines[i] =
        u'[' + lines[i] + (i + 1 < lines.size() ? QStringLiteral("],") : QStringLiteral("]"));
  SaveTextToFile(AFileName,
                 QStringLiteral("M : matrix(\r\n") + lines.join("\r\n") + QStringLiteral(");\r\n"));
}

void TVClass_Table::DebugTable() const {
  QStringList lines{GetTableDescriptor()};
  CreateASCII(lines, u';', meh_Shortname, QString());
  SaveTextToFile(QDir(GetTempFolder()).filePath(QStringLiteral("Table.txt")),
                 lines.join("\r\n") + "\r\n");
}

bool TVClass_Table::TransformOctowareTable(const QString& AFileName) {
  GetFieldDefs()->FreeAll();
  GetTableData()->ClearRecords();
  auto source = TV_Vorlix::CreateRoot<TVClass_Table>();
  source->ReadFromASCII(AFileName, u'\\', false);

  TParameterColumns parameters;
  for (qint32 i = 0; i < source->GetRecordCount(); ++i) {
    const QString tag = source->GetRecord(i)->GetValue(0);
    if (tag.startsWith(QLatin1String("PPA>"))) parameters.Add(AfterFirstGreater(tag));
  }
  TVClass_FieldDefs* fields = GetFieldDefs();
  fields->AddField("ID", "C", 0, 0);
  fields->AddField(LoadResText(6211), "C", 100, 0);
  fields->AddField("SMPNAME", "C", 50, 0);
  fields->AddField("SMPDATE", "D", 10, 0);
  fields->AddField("SMPTIME", "C", 5, 0);
  parameters.AssignColumns(fields->Count());
  for (const QString& name : parameters.Names())
    fields->AddField(name, "C", 255, 0);

  TVClass_Record* current = nullptr;
  for (qint32 i = 0; i < source->GetRecordCount(); ++i) {
    const TVClass_Record* line = source->GetRecord(i);
    const QString tag = line->GetValue(0);
    if (tag.startsWith(QLatin1String("OCT>"))) {
      current = AppendRecord();
      current->SetValue(0, AfterFirstGreater(tag));
      const QString dateTime = line->GetValue(1);
      const qsizetype blank = dateTime.indexOf(u' ');
      current->SetValue(3, blank < 0 ? dateTime : dateTime.left(blank));
      current->SetValue(4, blank < 0 ? QString() : dateTime.mid(blank + 1).trimmed());
      current->SetValue(2, line->GetValue(6));
    } else if (!current) {
      continue;
    } else if (tag.startsWith(QLatin1String("EST>"))) {
      current->SetValue(1, AfterFirstGreater(tag));
    } else if (tag.startsWith(QLatin1String("PPA>"))) {
      const qint32 column = parameters.Column(AfterFirstGreater(tag));
      if (column >= 0) current->SetValue(column, line->GetValue(2) + line->GetValue(3));
    }
  }
  return GetRecordCount() > 0;
}

// --- Long-format pivot --------------------------------------------------------

bool TVClass_Table::TransformLDMTable(const TVClass_Table* ASourceTable,
                                      const TVClass_VMesImportDataSourceLDM* AOptions) {
  TVClass_FieldDefs* fields = GetFieldDefs();
  fields->FreeAll();
  GetTableData()->ClearRecords();
  if (!ASourceTable || !AOptions) return false;

  const QStringList groupNames = AOptions->GetGroupFields();
  const qint32 parameterField = ASourceTable->FindFieldIndex(AOptions->ParameterField());
  const qint32 valueField = ASourceTable->FindFieldIndex(AOptions->ValueField());
  if (groupNames.isEmpty() || parameterField < 0 || valueField < 0) return false;
  QList<qint32> groupFields;
  for (const QString& name : groupNames) {
    const qint32 index = ASourceTable->FindFieldIndex(name);
    if (index < 0) return false;
    groupFields.append(index);
  }

  const TVClass_FieldDefs* sourceFields = ASourceTable->GetFieldDefs();
  for (const qint32 index : groupFields) fields->AddClassCopyToCollection(sourceFields->Field(index));

  // Parameter columns: distinct names without regard to case, sorted; the
  // spelling met first names the column.
  QMap<QString, QString> parameterNames;
  for (qint32 row = 0; row < ASourceTable->GetRecordCount(); ++row) {
    const QString name = ASourceTable->GetRecord(row)->GetValue(parameterField).trimmed();
    if (!name.isEmpty() && !parameterNames.contains(name.toLower()))
      parameterNames.insert(name.toLower(), name);
  }
  QHash<QString, qint32> parameterColumn;
  for (auto it = parameterNames.cbegin(); it != parameterNames.cend(); ++it) {
    parameterColumn.insert(it.key(), fields->Count());
    fields->AddField(it.value(), "C", 255, 0);
  }

  // Every other source column travels along in the values' comments.
  auto otherFields = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  QList<qint32> otherIndexes;
  for (qint32 i = 0; i < sourceFields->Count(); ++i) {
    if (i == parameterField || i == valueField || groupFields.contains(i)) continue;
    otherFields->AddClassCopyToCollection(sourceFields->Field(i));
    otherIndexes.append(i);
  }
  SetTableClassData(std::move(otherFields));

  QHash<QString, TVClass_Record*> recordOfGroup;
  for (qint32 row = 0; row < ASourceTable->GetRecordCount(); ++row) {
    const TVClass_Record* source = ASourceTable->GetRecord(row);
    const QString name = source->GetValue(parameterField).trimmed().toLower();
    const QString value = source->GetValue(valueField).trimmed();
    const auto column = parameterColumn.constFind(name);
    if (column == parameterColumn.cend() || value.isEmpty()) continue;
    QString key;
    for (const qint32 index : groupFields) key += source->GetValue(index);
    TVClass_Record*& record = recordOfGroup[key.toLower()];
    if (!record) {
      record = AppendRecord();
      for (qint32 i = 0; i < groupFields.size(); ++i)
        record->SetValue(i, source->GetValue(groupFields[i]));
    }
    record->SetValue(*column, value);
    if (otherIndexes.isEmpty()) continue;
    QStringList comment;
    for (const qint32 index : otherIndexes)
      comment.append(sourceFields->Field(index)->Field_Name() + u':' + source->GetValue(index));
    record->ValueNeeded(*column)->MesValueExtensionNeed()->SetMesComment(
        comment.join(QStringLiteral("\r\n")));
  }
  return GetRecordCount() > 0;
}
