// Build tool: compiles the text files of resources/strings/ into the binary
// string-table resources, each the class stream of one string table, written
// with the program's own class-stream writer.
//
//   VorlixStringTableCompiler OUTPUT_FOLDER INPUT.txt...
//
// Each INPUT "NAME.txt" becomes OUTPUT_FOLDER/NAME. The file format is
// described in resources/strings/README.md. Any fault in any file stops the
// build with the file name and line number.
#include "config/VorlixClassIDs.h"
#include "core/VorlixStringTables.h"

#include <cstdio>
#include <map>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QTextStream>

namespace {

struct TInputError {
  QString Message;
};

struct TLanguageCode {
  const char* Code;
  TResourceLanguage Language;
};
constexpr TLanguageCode LanguageCodes[] = {
    {"de", TResourceLanguage::vstr_german},  {"en", TResourceLanguage::vstr_english},
    {"fr", TResourceLanguage::vstr_france},  {"ru", TResourceLanguage::vstr_russian},
    {"it", TResourceLanguage::vstr_italian}, {"tr", TResourceLanguage::vstr_turkish},
    {"es", TResourceLanguage::vstr_spanish}, {"pt", TResourceLanguage::vstr_portugese},
};

// Texts of one id by language.
using TTexts = std::map<TResourceLanguage, QString>;

struct TTable {
  QString Name;
  std::map<quint16, TTexts> Entries;
};

[[noreturn]] void Fail(const QString& AFile, int ALine, const QString& AMessage) {
  throw TInputError{QStringLiteral("%1:%2: %3").arg(AFile).arg(ALine).arg(AMessage)};
}

QString Unescape(const QString& AText, const QString& AFile, int ALine) {
  QString text;
  text.reserve(AText.size());
  for (qsizetype i = 0; i < AText.size(); ++i) {
    const QChar c = AText.at(i);
    if (c != QLatin1Char('\\')) {
      text.append(c);
      continue;
    }
    if (++i == AText.size()) Fail(AFile, ALine, QStringLiteral("backslash at the end of the line"));
    switch (AText.at(i).unicode()) {
    case 'n':
      text.append(QStringLiteral("\r\n"));
      break;
    case 't':
      text.append(QLatin1Char('\t'));
      break;
    case 's':
      text.append(QLatin1Char(' '));
      break;
    case '\\':
      text.append(QLatin1Char('\\'));
      break;
    default:
      Fail(AFile, ALine, QStringLiteral("unknown escape \\%1").arg(AText.at(i)));
    }
  }
  return text;
}

TTable ReadTable(const QString& AFileName) {
  QFile file(AFileName);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    throw TInputError{QStringLiteral("%1: %2").arg(AFileName, file.errorString())};
  TTable table;
  table.Name = QFileInfo(AFileName).completeBaseName();
  const bool germanOnly = table.Name == QLatin1String("V3ORI_SRES");
  QTextStream in(&file);
  in.setEncoding(QStringConverter::Utf8);
  int lineNumber = 0;
  while (!in.atEnd()) {
    const QString line = in.readLine();
    ++lineNumber;
    if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const qsizetype firstBlank = line.indexOf(QLatin1Char(' '));
    const qsizetype secondBlank =
        firstBlank < 0 ? -1 : line.indexOf(QLatin1Char(' '), firstBlank + 1);
    if (secondBlank < 0) Fail(AFileName, lineNumber, QStringLiteral("expected: ID LANGUAGE TEXT"));
    bool ok = false;
    const uint id = line.left(firstBlank).toUInt(&ok, 10);
    if (!ok || id < 1 || id > 65535)
      Fail(AFileName, lineNumber, QStringLiteral("text id must be a number from 1 to 65535"));
    const QString code = line.mid(firstBlank + 1, secondBlank - firstBlank - 1);
    const TLanguageCode* language = nullptr;
    for (const TLanguageCode& candidate : LanguageCodes) {
      if (code == QLatin1String(candidate.Code)) language = &candidate;
    }
    if (!language)
      Fail(AFileName, lineNumber, QStringLiteral("unknown language code '%1'").arg(code));
    if (germanOnly && language->Language != TResourceLanguage::vstr_german)
      Fail(AFileName, lineNumber, QStringLiteral("this table holds German texts only"));
    const QString raw = line.mid(secondBlank + 1);
    if (raw.isEmpty()) Fail(AFileName, lineNumber, QStringLiteral("empty text"));
    if (raw.endsWith(QLatin1Char(' ')) || raw.endsWith(QLatin1Char('\t')))
      Fail(AFileName, lineNumber, QStringLiteral("text ends with a blank; write \\s"));
    TTexts& texts = table.Entries[static_cast<quint16>(id)];
    if (texts.count(language->Language))
      Fail(AFileName, lineNumber, QStringLiteral("second %1 text for id %2").arg(code).arg(id));
    texts[language->Language] = Unescape(raw, AFileName, lineNumber);
  }
  return table;
}

QByteArray CompileTable(const TTable& ATable) {
  auto resources = TV_Vorlix::CreateRoot<TVClass_StringResources>();
  for (const auto& [id, texts] : ATable.Entries) {
    TVClass_StringResourceEntry* entry = resources->AddResourceEntry(id);
    for (const auto& [language, text] : texts)
      entry->SetResourceString(language, text);
  }
  TVorlixStream stream;
  resources->SaveVorlixClassToStream(stream);
  return stream.Data();
}

void WriteFile(const QString& AFileName, const QByteArray& AData) {
  QSaveFile file(AFileName);
  if (!file.open(QIODevice::WriteOnly) || file.write(AData) != AData.size() || !file.commit())
    throw TInputError{QStringLiteral("%1: %2").arg(AFileName, file.errorString())};
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER INPUT.txt...\n", argv[0]);
    return 2;
  }
  try {
    RegisterClassIDs();
    const QString outputFolder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(outputFolder))
      throw TInputError{QStringLiteral("cannot create %1").arg(outputFolder)};
    std::vector<TTable> tables;
    QHash<quint16, QString> owner;
    for (int i = 2; i < argc; ++i) {
      tables.push_back(ReadTable(QString::fromLocal8Bit(argv[i])));
      for (const auto& entry : tables.back().Entries) {
        const quint16 id = entry.first;
        if (owner.contains(id))
          throw TInputError{QStringLiteral("text id %1 is in both %2 and %3")
                                .arg(id)
                                .arg(owner.value(id), tables.back().Name)};
        owner.insert(id, tables.back().Name);
      }
    }
    for (const TTable& table : tables)
      WriteFile(QDir(outputFolder).filePath(table.Name), CompileTable(table));
  } catch (const TInputError& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.Message));
    return 1;
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
    return 1;
  }
  return 0;
}
