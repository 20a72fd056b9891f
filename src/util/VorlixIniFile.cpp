#include "util/VorlixIniFile.h"

#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"

#include <QFile>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringDecoder>

#include <sys/stat.h>

namespace {

QString SectionKey(const QString& ASection) {
  return TrimBlanks(ASection).toCaseFolded();
}

bool IsComment(const QString& ALine) {
  return ALine.startsWith(u';');
}

// True when ALine is a value line named AIdent.
bool LineHasName(const QString& ALine, const QString& AIdent) {
  if (IsComment(ALine)) return false;
  const qsizetype eq = ALine.indexOf(u'=');
  return eq >= 0 && QStringView(ALine).first(eq).compare(AIdent, Qt::CaseInsensitive) == 0;
}

qsizetype FindLine(const QStringList& ALines, const QString& AIdent) {
  for (qsizetype i = 0; i < ALines.size(); ++i)
    if (LineHasName(ALines[i], AIdent)) return i;
  return -1;
}

bool HasLineBreak(const QString& AText) {
  return AText.contains(u'\r') || AText.contains(u'\n');
}

[[noreturn]] void RaiseBadText(const QString& AWhat, const QString& ASection,
                               const QString& AIdent) {
  throw EVorlixError::CreateStr(
      QStringLiteral("Ini file: %1 in section [%2], name \"%3\" would break the file's lines.")
          .arg(AWhat, ASection, AIdent));
}

// Integer texts as the run-time library reads them: optional sign, then decimal
// digits or "$"/"0x" and hex digits.
bool TryParseInteger(const QString& AText, qint32& AValue) {
  const QString text = TrimBlanks(AText);
  qsizetype pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) {
    negative = text[pos] == u'-';
    ++pos;
  }
  int base = 10;
  if (pos < text.size() && text[pos] == u'$') {
    base = 16;
    ++pos;
  } else if (pos + 1 < text.size() && text[pos] == u'0' &&
             (text[pos + 1] == u'x' || text[pos + 1] == u'X')) {
    base = 16;
    pos += 2;
  }
  if (pos >= text.size()) return false;
  quint64 magnitude = 0;
  for (; pos < text.size(); ++pos) {
    const char16_t c = text[pos].unicode();
    int digit = -1;
    if (c >= u'0' && c <= u'9')
      digit = c - u'0';
    else if (base == 16 && c >= u'a' && c <= u'f')
      digit = c - u'a' + 10;
    else if (base == 16 && c >= u'A' && c <= u'F')
      digit = c - u'A' + 10;
    if (digit < 0) return false;
    magnitude = magnitude * base + digit;
    if (magnitude > 0xFFFFFFFFull) return false;
  }
  if (base == 16) {
    // Hex texts name the 32 bits, so "$FFFFFFFF" is -1.
    const qint32 bits = static_cast<qint32>(static_cast<quint32>(magnitude));
    AValue = negative ? static_cast<qint32>(0u - static_cast<quint32>(bits)) : bits;
    return true;
  }
  if (negative ? magnitude > 0x80000000ull : magnitude > 0x7FFFFFFFull) return false;
  AValue = negative ? static_cast<qint32>(-static_cast<qint64>(magnitude))
                    : static_cast<qint32>(magnitude);
  return true;
}

// One line's bytes: UTF-8, or Latin-1 where they are no valid UTF-8.
QString DecodeLine(QByteArrayView ALine) {
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  QString text = decoder(ALine);
  return decoder.hasError() ? QString::fromLatin1(ALine) : text;
}

// A byte-order mark names the encoding of the whole file. Without one each line
// is decoded on its own, so that a line saved in an 8-bit code page by a hand
// edit does not turn the UTF-8 of every other line into Latin-1.
QString DecodeFileText(const QByteArray& AData) {
  const auto encoding = QStringConverter::encodingForData(AData);
  if (encoding && *encoding != QStringConverter::Utf8) {
    QStringDecoder decoder(*encoding);
    return decoder(AData);
  }
  QByteArrayView data(AData);
  if (data.startsWith("\xEF\xBB\xBF")) data = data.sliced(3);
  QString text;
  text.reserve(data.size());
  qsizetype start = 0;
  while (start < data.size()) {
    qsizetype end = start;
    while (end < data.size() && data[end] != '\r' && data[end] != '\n')
      ++end;
    text += DecodeLine(data.sliced(start, end - start));
    if (end < data.size()) text += QChar::fromLatin1(data[end]);
    start = end + 1;
  }
  return text;
}

} // namespace

TMemIniFile::TMemIniFile(const QString& AFileName) : FFileName(AFileName) {
  LoadFromFile();
}

void TMemIniFile::Rename(const QString& AFileName, bool AReload) {
  FFileName = AFileName;
  if (AReload) LoadFromFile();
}

void TMemIniFile::LoadFromFile() {
  Clear();
  FModified = false;
  if (FFileName.isEmpty() || !QFile::exists(FFileName)) return;
  QFile file(FFileName);
  if (!file.open(QIODevice::ReadOnly))
    throw EVorlixError::CreateStr(
        QStringLiteral("Cannot read the ini file %1: %2").arg(FFileName, file.errorString()),
        TVorlixErrorCategorie::EC_IOError);
  AddLines(DecodeFileText(file.readAll()));
  FModified = false;
}

void TMemIniFile::UpdateFile() {
  QStringList lines;
  GetStrings(lines);
  QByteArray data;
  for (const QString& line : lines) {
    data += line.toUtf8();
    data += "\r\n";
  }
  QSaveFile file(FFileName);
  if (!file.open(QIODevice::WriteOnly) ||
      (FFilePermissions && !file.setPermissions(*FFilePermissions)) ||
      file.write(data) != data.size() || !file.commit())
    throw EVorlixError::CreateStr(
        QStringLiteral("Cannot write the ini file %1: %2").arg(FFileName, file.errorString()),
        TVorlixErrorCategorie::EC_IOError);
  FModified = false;
}

void TMemIniFile::Clear() {
  if (!FPreamble.isEmpty() || !FSections.empty()) FModified = true;
  FPreamble.clear();
  FSections.clear();
  FIndex.clear();
}

void TMemIniFile::GetStrings(QStringList& AList) const {
  AList.clear();
  AList += FPreamble;
  if (!FPreamble.isEmpty() && !FSections.empty()) AList.append(QString());
  for (const TIniSection& section : FSections) {
    AList.append(u'[' + section.Name + u']');
    AList += section.Lines;
    AList.append(QString());
  }
}

void TMemIniFile::SetStrings(const QStringList& AList) {
  Clear();
  AddLines(AList.join(u'\n'));
  FModified = true;
}

void TMemIniFile::AddLines(const QString& AText) {
  qsizetype current = -1;
  qsizetype start = 0;
  while (start <= AText.size()) {
    qsizetype end = start;
    while (end < AText.size() && AText[end] != u'\r' && AText[end] != u'\n')
      ++end;
    const QString line = TrimBlanks(AText.mid(start, end - start));
    start =
        end + (end + 1 < AText.size() && AText[end] == u'\r' && AText[end + 1] == u'\n' ? 2 : 1);
    if (line.isEmpty()) continue;
    if (line.size() >= 2 && line.startsWith(u'[') && line.endsWith(u']')) {
      const QString name = TrimBlanks(line.mid(1, line.size() - 2));
      const QString key = name.toCaseFolded();
      current = FIndex.value(key, -1);
      if (current < 0) {
        FSections.push_back({name, {}});
        current = static_cast<qsizetype>(FSections.size()) - 1;
        FIndex.insert(key, current);
      }
      continue;
    }
    QString stored = line;
    if (!IsComment(line)) {
      const qsizetype eq = line.indexOf(u'=');
      if (eq >= 0) stored = TrimBlanks(line.left(eq)) + u'=' + TrimBlanks(line.mid(eq + 1));
    }
    if (current < 0)
      FPreamble.append(stored);
    else
      FSections[current].Lines.append(stored);
  }
}

void TMemIniFile::RebuildIndex() {
  FIndex.clear();
  for (qsizetype i = 0; i < static_cast<qsizetype>(FSections.size()); ++i)
    FIndex.insert(FSections[i].Name.toCaseFolded(), i);
}

const TMemIniFile::TIniSection* TMemIniFile::FindSection(const QString& ASection) const {
  const qsizetype i = FIndex.value(SectionKey(ASection), -1);
  return i < 0 ? nullptr : &FSections[i];
}

TMemIniFile::TIniSection* TMemIniFile::FindSection(const QString& ASection) {
  const qsizetype i = FIndex.value(SectionKey(ASection), -1);
  return i < 0 ? nullptr : &FSections[i];
}

bool TMemIniFile::SectionExists(const QString& ASection) const {
  return FindSection(ASection) != nullptr;
}

bool TMemIniFile::ValueExists(const QString& ASection, const QString& AIdent) const {
  const TIniSection* section = FindSection(ASection);
  return section && FindLine(section->Lines, AIdent) >= 0;
}

QString TMemIniFile::ReadString(const QString& ASection, const QString& AIdent,
                                const QString& ADefault) const {
  const TIniSection* section = FindSection(ASection);
  if (!section) return ADefault;
  const qsizetype i = FindLine(section->Lines, AIdent);
  if (i < 0) return ADefault;
  const QString& line = section->Lines[i];
  return line.sliced(line.indexOf(u'=') + 1);
}

void TMemIniFile::WriteString(const QString& ASection, const QString& AIdent,
                              const QString& AValue) {
  if (HasLineBreak(ASection))
    RaiseBadText(QStringLiteral("a line break in the section name"), ASection, AIdent);
  // A reader trims names, so blanks around one would be lost and a trimmed ";"
  // or "[" would read back as a comment or a section.
  const QString trimmed = TrimBlanks(AIdent);
  if (HasLineBreak(AIdent) || AIdent.contains(u'=') || trimmed != AIdent ||
      trimmed.startsWith(u';') || trimmed.startsWith(u'['))
    RaiseBadText(QStringLiteral("the value name"), ASection, AIdent);
  if (HasLineBreak(AValue))
    RaiseBadText(QStringLiteral("a line break in the value"), ASection, AIdent);

  TIniSection* section = FindSection(ASection);
  if (!section) {
    FSections.push_back({TrimBlanks(ASection), {}});
    FIndex.insert(SectionKey(ASection), static_cast<qsizetype>(FSections.size()) - 1);
    section = &FSections.back();
    FModified = true;
  }
  QStringList& lines = section->Lines;
  const qsizetype i = FindLine(lines, AIdent);
  if (i >= 0) {
    const QString line = lines[i].first(lines[i].indexOf(u'=') + 1) + AValue;
    if (line != lines[i]) {
      lines[i] = line;
      FModified = true;
    }
    return;
  }
  // New values go after the section's last value, before comments that end it.
  qsizetype at = lines.size();
  while (at > 0 && IsComment(lines[at - 1]))
    --at;
  if (at == 0) at = lines.size();
  lines.insert(at, AIdent + u'=' + AValue);
  FModified = true;
}

qint32 TMemIniFile::ReadInteger(const QString& ASection, const QString& AIdent,
                                qint32 ADefault) const {
  qint32 value = 0;
  return TryParseInteger(ReadString(ASection, AIdent, QString()), value) ? value : ADefault;
}

void TMemIniFile::WriteInteger(const QString& ASection, const QString& AIdent, qint32 AValue) {
  WriteString(ASection, AIdent, QString::number(AValue));
}

bool TMemIniFile::ReadBool(const QString& ASection, const QString& AIdent, bool ADefault) const {
  return ReadInteger(ASection, AIdent, ADefault ? 1 : 0) != 0;
}

void TMemIniFile::WriteBool(const QString& ASection, const QString& AIdent, bool AValue) {
  WriteString(ASection, AIdent, AValue ? QStringLiteral("1") : QStringLiteral("0"));
}

void TMemIniFile::ReadSection(const QString& ASection, QStringList& AStrings) const {
  AStrings.clear();
  if (const TIniSection* section = FindSection(ASection))
    for (const QString& line : section->Lines) {
      const qsizetype eq = line.indexOf(u'=');
      if (!IsComment(line) && eq >= 0) AStrings.append(line.first(eq));
    }
}

void TMemIniFile::ReadSections(QStringList& AStrings) const {
  AStrings.clear();
  for (const TIniSection& section : FSections)
    AStrings.append(section.Name);
}

void TMemIniFile::ReadSectionValues(const QString& ASection, QStringList& AStrings) const {
  AStrings.clear();
  if (const TIniSection* section = FindSection(ASection))
    for (const QString& line : section->Lines)
      if (!IsComment(line)) AStrings.append(line);
}

void TMemIniFile::EraseSection(const QString& ASection) {
  const qsizetype i = FIndex.value(SectionKey(ASection), -1);
  if (i < 0) return;
  FSections.erase(FSections.begin() + i);
  RebuildIndex();
  FModified = true;
}

void TMemIniFile::DeleteKey(const QString& ASection, const QString& AIdent) {
  TIniSection* section = FindSection(ASection);
  if (!section) return;
  const qsizetype removed = section->Lines.removeIf(
      [&AIdent](const QString& ALine) { return LineHasName(ALine, AIdent); });
  if (removed > 0) FModified = true;
}

// TIniFile

TIniFile::TIniFile(const QString& AFileName) {
  FData.Rename(AFileName, false);
  Current();
}

TIniFile::TFileStamp TIniFile::ReadStamp() const {
  struct stat info {};
  if (FData.FileName().isEmpty() || ::stat(QFile::encodeName(FData.FileName()).constData(), &info))
    return {};
  return {true, info.st_ino, static_cast<qint64>(info.st_size),
          static_cast<qint64>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

const TMemIniFile& TIniFile::Current() const {
  const TFileStamp stamp = ReadStamp();
  if (!(stamp == FStamp) || !stamp.Exists) {
    // The stamp is taken before reading, so a write in between shows up next time.
    FData.Rename(FData.FileName(), true);
    FStamp = stamp;
  }
  return FData;
}

void TIniFile::Change(const std::function<void(TMemIniFile&)>& AChange) {
  TMemIniFile next = Current();
  next.SetModified(false);
  AChange(next);
  if (!next.Modified()) return;
  next.UpdateFile();
  FData = std::move(next);
  FStamp = ReadStamp();
}

bool TIniFile::SectionExists(const QString& ASection) const {
  return Current().SectionExists(ASection);
}

bool TIniFile::ValueExists(const QString& ASection, const QString& AIdent) const {
  return Current().ValueExists(ASection, AIdent);
}

QString TIniFile::ReadString(const QString& ASection, const QString& AIdent,
                             const QString& ADefault) const {
  return Current().ReadString(ASection, AIdent, ADefault);
}

void TIniFile::WriteString(const QString& ASection, const QString& AIdent, const QString& AValue) {
  Change([&](TMemIniFile& AIni) { AIni.WriteString(ASection, AIdent, AValue); });
}

qint32 TIniFile::ReadInteger(const QString& ASection, const QString& AIdent,
                             qint32 ADefault) const {
  return Current().ReadInteger(ASection, AIdent, ADefault);
}

void TIniFile::WriteInteger(const QString& ASection, const QString& AIdent, qint32 AValue) {
  Change([&](TMemIniFile& AIni) { AIni.WriteInteger(ASection, AIdent, AValue); });
}

bool TIniFile::ReadBool(const QString& ASection, const QString& AIdent, bool ADefault) const {
  return Current().TMemIniFile::ReadBool(ASection, AIdent, ADefault);
}

void TIniFile::WriteBool(const QString& ASection, const QString& AIdent, bool AValue) {
  Change([&](TMemIniFile& AIni) { AIni.WriteBool(ASection, AIdent, AValue); });
}

void TIniFile::ReadSection(const QString& ASection, QStringList& AStrings) const {
  Current().ReadSection(ASection, AStrings);
}

void TIniFile::ReadSections(QStringList& AStrings) const {
  Current().ReadSections(AStrings);
}

void TIniFile::ReadSectionValues(const QString& ASection, QStringList& AStrings) const {
  Current().ReadSectionValues(ASection, AStrings);
}

void TIniFile::EraseSection(const QString& ASection) {
  Change([&](TMemIniFile& AIni) { AIni.EraseSection(ASection); });
}

void TIniFile::DeleteKey(const QString& ASection, const QString& AIdent) {
  Change([&](TMemIniFile& AIni) { AIni.DeleteKey(ASection, AIdent); });
}

// TExtIniFile

void TExtIniFile::WriteSectionValues(const QString& ASection, const QStringList& AStrings) {
  Change([&](TMemIniFile& AIni) {
    AIni.EraseSection(ASection);
    for (const QString& line : AStrings) {
      const qsizetype eq = line.indexOf(u'=');
      const QString name = TrimBlanks(eq < 0 ? line : line.first(eq));
      if (name.isEmpty()) continue;
      AIni.WriteString(ASection, name, eq < 0 ? QString() : TrimBlanks(line.sliced(eq + 1)));
    }
  });
}

void TExtIniFile::WriteSectionValues(const QString& ASection, const QString& AS) {
  WriteSectionValues(ASection, QStringList{AS});
}

void TExtIniFile::ReadSectionValuesReduced(const QString& ASection, QStringList& AStrings) const {
  ReadSectionValues(ASection, AStrings);
  ReduceToValues(AStrings);
}

QString TExtIniFile::ReadSectionFirstLine(const QString& ASection) const {
  QStringList lines;
  ReadSectionValues(ASection, lines);
  return lines.isEmpty() ? QString() : lines.first();
}

bool TExtIniFile::ReadBool(const QString& ASection, const QString& AIdent, bool ADefault) const {
  const QString value =
      ReadString(ASection, AIdent, ADefault ? QStringLiteral("true") : QStringLiteral("false"));
  if (value.compare(u"true", Qt::CaseInsensitive) == 0 || value == u"1") return true;
  if (value.compare(u"false", Qt::CaseInsensitive) == 0 || value == u"0") return false;
  return ADefault;
}

// TExtMemIniFile

namespace {
const QString CrLf = QStringLiteral("\r\n");
}

void TExtMemIniFile::SetStringsFromString(const QString& AString) {
  SetStrings(QStringList{AString});
}

QString TExtMemIniFile::GetText() const {
  QStringList lines;
  GetStrings(lines);
  QString text;
  for (const QString& line : lines)
    text += line + CrLf;
  return text;
}

QString TExtMemIniFile::GetSectionString(const QString& ASection) const {
  QStringList lines;
  ReadSectionValues(ASection, lines);
  QString text = u'[' + ASection + u']' + CrLf;
  for (const QString& line : lines)
    text += line + CrLf;
  return text;
}

void TExtMemIniFile::CheckSectionParams(const QString& ASection, const QString& AParamName,
                                        QStringList& AList) const {
  ReadSectionValues(ASection, AList);
  const QString prefix = UpperCaseLocale(AParamName);
  AList.removeIf(
      [&prefix](const QString& ALine) { return !UpperCaseLocale(ALine).startsWith(prefix); });
  ReduceToValues(AList);
}

void TExtMemIniFile::ReadListOfStrings(const QString& ASection, const QString& AIdentPrefix,
                                       QStringList& AStrings, qint32 AEntries) const {
  AStrings.clear();
  for (qint32 i = 0; i < AEntries; ++i) {
    const QString value = ReadString(ASection, AIdentPrefix + QString::number(i), QString());
    if (!value.isEmpty()) AStrings.append(value);
  }
}
