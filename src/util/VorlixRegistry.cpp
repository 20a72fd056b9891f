#include "util/VorlixRegistry.h"

#include "util/VorlixError.h"
#include "util/VorlixIniFile.h"

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

QString RegistryRoot = QStringLiteral("SOFTWARE\\Vorlix-System\\");
const QString SystemRegistryRoot = QStringLiteral("SOFTWARE\\Vorlix-System\\");

namespace {

QString StoreFolder;

// Another instance holds the lock for one read-change-write only; waiting
// longer than this would freeze the window when it holds it for good.
constexpr int LockWaitMs = 300;

// User settings are private to the user, like the user's registry hive.
constexpr QFileDevice::Permissions StoreFilePermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
    QFileDevice::WriteUser;
constexpr QFileDevice::Permissions StoreFolderPermissions =
    StoreFilePermissions | QFileDevice::ExeOwner | QFileDevice::ExeUser;

const QString IntegerMarker = QStringLiteral("@Integer(");
const QString BinaryMarker = QStringLiteral("@Binary(");

[[noreturn]] void RaiseStoreError(const QString& AText) {
  throw EVorlixError::CreateStr(AText, TVorlixErrorCategorie::EC_IOError);
}

// ---- stored text forms ----

enum class TTextRole { Key, Name, Value };

bool IsLoneSurrogate(const QString& AText, qsizetype AIndex) {
  const QChar c = AText[AIndex];
  if (c.isHighSurrogate()) return AIndex + 1 >= AText.size() || !AText[AIndex + 1].isLowSurrogate();
  if (c.isLowSurrogate()) return AIndex == 0 || !AText[AIndex - 1].isHighSurrogate();
  return false;
}

bool NeedsEscape(const QString& AText, qsizetype AIndex) {
  const char16_t c = AText[AIndex].unicode();
  return c < 0x20 || c == 0x7F || IsLoneSurrogate(AText, AIndex);
}

// Whether the ini text would not give AText back unchanged.
bool NeedsQuotes(const QString& AText, TTextRole ARole) {
  if (AText.isEmpty()) return false;
  const QChar first = AText.front();
  if (first.unicode() <= 0x20 || AText.back().unicode() <= 0x20 || first == u'"') return true;
  if (ARole == TTextRole::Value && first == u'@') return true;
  if (ARole == TTextRole::Name && (first == u';' || first == u'[' || AText.contains(u'=')))
    return true;
  for (qsizetype i = 0; i < AText.size(); ++i)
    if (NeedsEscape(AText, i)) return true;
  return false;
}

QString Quote(const QString& AText, TTextRole ARole) {
  QString out;
  out.reserve(AText.size() + 2);
  out += u'"';
  for (qsizetype i = 0; i < AText.size(); ++i) {
    const QChar c = AText[i];
    if (c == u'\\')
      out += QStringLiteral("\\\\");
    else if (c == u'"')
      out += QStringLiteral("\\\"");
    else if (c == u'\n')
      out += QStringLiteral("\\n");
    else if (c == u'\r')
      out += QStringLiteral("\\r");
    else if (c == u'\t')
      out += QStringLiteral("\\t");
    // "=" would end a quoted name for the ini reader.
    else if (NeedsEscape(AText, i) || (ARole == TTextRole::Name && c == u'='))
      out += QStringLiteral("\\u") +
             QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
    else
      out += c;
  }
  out += u'"';
  return out;
}

bool TryUnquote(const QString& AText, QString& AResult) {
  if (AText.size() < 2 || !AText.startsWith(u'"') || !AText.endsWith(u'"')) return false;
  QString out;
  const qsizetype end = AText.size() - 1;
  for (qsizetype i = 1; i < end; ++i) {
    const QChar c = AText[i];
    if (c == u'"') return false;
    if (c != u'\\') {
      out += c;
      continue;
    }
    if (++i >= end) return false;
    switch (AText[i].unicode()) {
    case u'\\':
      out += u'\\';
      break;
    case u'"':
      out += u'"';
      break;
    case u'n':
      out += u'\n';
      break;
    case u'r':
      out += u'\r';
      break;
    case u't':
      out += u'\t';
      break;
    case u'u': {
      if (i + 4 >= end) return false;
      bool ok = false;
      const ushort code = QStringView(AText).sliced(i + 1, 4).toUShort(&ok, 16);
      if (!ok) return false;
      out += QChar(code);
      i += 4;
      break;
    }
    default:
      return false;
    }
  }
  AResult = out;
  return true;
}

QString EncodeText(const QString& AText, TTextRole ARole) {
  return NeedsQuotes(AText, ARole) ? Quote(AText, ARole) : AText;
}

// Stored text back to the caller's text; a quoted text that does not parse
// (edited by hand) is taken as it stands.
QString DecodeText(const QString& AStored) {
  QString text;
  return AStored.startsWith(u'"') && TryUnquote(AStored, text) ? text : AStored;
}

// ---- keys ----

// Backslash-separated key path without empty parts, so "A\", "A" and "\A\\" agree.
QString NormalizeKey(const QString& AKey) {
  return AKey.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
}

QString KeyOf(const QString& ARoot, const QString& APath, const QString& ASection) {
  return NormalizeKey(ARoot + APath + u'\\' + ASection);
}

QString SectionOf(const QString& AKey) {
  return EncodeText(AKey, TTextRole::Key);
}

bool IsSameOrBelow(const QString& AKey, const QString& AParent) {
  if (!AKey.startsWith(AParent, Qt::CaseInsensitive)) return false;
  return AKey.size() == AParent.size() || AParent.isEmpty() || AKey[AParent.size()] == u'\\';
}

// Every stored key, decoded; hand-edited sections are normalised here too.
QStringList StoredKeys(const TMemIniFile& AIni) {
  QStringList sections;
  AIni.ReadSections(sections);
  for (QString& section : sections)
    section = NormalizeKey(DecodeText(section));
  return sections;
}

// The registry deletes a key with all its sub-keys.
void EraseKeyTree(TMemIniFile& AIni, const QString& AKey) {
  if (AKey.isEmpty()) return; // the hive root is never deleted
  QStringList sections;
  AIni.ReadSections(sections);
  for (const QString& section : sections)
    if (IsSameOrBelow(NormalizeKey(DecodeText(section)), AKey)) AIni.EraseSection(section);
}

// ---- values ----

struct TRegValue {
  enum TKind { Missing, Text, Integer, Binary };
  TKind Kind = Missing;
  QString Str;
  qint32 Int = 0;
  QByteArray Bytes;
};

bool TryParseDecimal(QStringView AText, qint32& AValue) {
  bool ok = false;
  const qint32 value = AText.toInt(&ok, 10);
  if (ok) AValue = value;
  return ok;
}

bool TryParseHex(QStringView AText, QByteArray& ABytes) {
  if (AText.size() % 2 != 0) return false;
  for (const QChar c : AText)
    if (!(c >= u'0' && c <= u'9') && !(c >= u'a' && c <= u'f') && !(c >= u'A' && c <= u'F'))
      return false;
  ABytes = QByteArray::fromHex(AText.toLatin1());
  return true;
}

TRegValue DecodeValue(const QString& AStored) {
  TRegValue value;
  if (AStored.endsWith(u')')) {
    if (AStored.startsWith(IntegerMarker, Qt::CaseInsensitive) &&
        TryParseDecimal(QStringView(AStored).sliced(IntegerMarker.size()).chopped(1), value.Int)) {
      value.Kind = TRegValue::Integer;
      return value;
    }
    if (AStored.startsWith(BinaryMarker, Qt::CaseInsensitive) &&
        TryParseHex(QStringView(AStored).sliced(BinaryMarker.size()).chopped(1), value.Bytes)) {
      value.Kind = TRegValue::Binary;
      return value;
    }
  }
  value.Kind = TRegValue::Text;
  value.Str = DecodeText(AStored);
  return value;
}

TRegValue ReadValue(const TMemIniFile& AIni, const QString& AKey, const QString& AName) {
  const QString section = SectionOf(AKey);
  const QString name = EncodeText(AName, TTextRole::Name);
  if (!AIni.ValueExists(section, name)) return {};
  return DecodeValue(AIni.ReadString(section, name, QString()));
}

QString IntegerForm(qint32 AValue) {
  return IntegerMarker + QString::number(AValue) + u')';
}

void WriteStored(TMemIniFile& AIni, const QString& AKey, const QString& AName,
                 const QString& AStored) {
  AIni.WriteString(SectionOf(AKey), EncodeText(AName, TTextRole::Name), AStored);
}

void WriteText(TMemIniFile& AIni, const QString& AKey, const QString& AName,
               const QString& AValue) {
  WriteStored(AIni, AKey, AName, EncodeText(AValue, TTextRole::Value));
}

// ---- the store file ----

QString StoreFile() {
  const QString fileName = RegStoreFileName();
  if (fileName.isEmpty())
    RaiseStoreError(QStringLiteral("No configuration folder is known for the settings store."));
  return fileName;
}

TMemIniFile OpenStore() {
  return TMemIniFile(StoreFile());
}

// One read-change-write under the store's lock; the file is written only when
// AChange altered its text.
template <typename TChange> void ChangeStore(TChange&& AChange) {
  const QString fileName = StoreFile();
  const QString folder = QFileInfo(fileName).absolutePath();
  if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, StoreFolderPermissions))
    RaiseStoreError(QStringLiteral("Cannot create the settings folder %1.").arg(folder));
  QLockFile lock(fileName + QStringLiteral(".lock"));
  if (!lock.tryLock(LockWaitMs)) {
    if (lock.error() == QLockFile::LockFailedError)
      RaiseStoreError(QStringLiteral("The setting was not saved: another running instance of "
                                     "the program holds the settings file %1. Try again when it "
                                     "has finished.")
                          .arg(fileName));
    RaiseStoreError(QStringLiteral("Cannot lock the settings file %1 (error %2).")
                        .arg(fileName)
                        .arg(static_cast<int>(lock.error())));
  }
  TMemIniFile ini(fileName);
  ini.SetFilePermissions(StoreFilePermissions);
  QStringList before;
  ini.GetStrings(before);
  AChange(ini);
  QStringList after;
  ini.GetStrings(after);
  if (after == before) return;
  ini.UpdateFile();
}

QString ReadStringAt(const QString& ARoot, const QString& APath, const QString& ASection,
                     const QString& AName, const QString& ADefault) {
  const TRegValue value = ReadValue(OpenStore(), KeyOf(ARoot, APath, ASection), AName);
  switch (value.Kind) {
  case TRegValue::Text:
    return value.Str;
  case TRegValue::Integer:
    return QString::number(value.Int);
  default:
    return ADefault;
  }
}

qint32 ReadIntegerAt(const QString& ARoot, const QString& APath, const QString& ASection,
                     const QString& AName, qint32 ADefault) {
  const TRegValue value = ReadValue(OpenStore(), KeyOf(ARoot, APath, ASection), AName);
  qint32 result = ADefault;
  if (value.Kind == TRegValue::Integer)
    result = value.Int;
  else if (value.Kind == TRegValue::Text)
    TryParseDecimal(value.Str, result);
  return result;
}

void WriteStringAt(const QString& ARoot, const QString& APath, const QString& ASection,
                   const QString& AName, const QString& AValue) {
  ChangeStore(
      [&](TMemIniFile& AIni) { WriteText(AIni, KeyOf(ARoot, APath, ASection), AName, AValue); });
}

void WriteIntegerAt(const QString& ARoot, const QString& APath, const QString& ASection,
                    const QString& AName, qint32 AValue) {
  ChangeStore([&](TMemIniFile& AIni) {
    WriteStored(AIni, KeyOf(ARoot, APath, ASection), AName, IntegerForm(AValue));
  });
}

// Value names of a key as the caller wrote them, each once (the first one wins,
// as reads take the first).
QStringList NamesAndStored(const TMemIniFile& AIni, const QString& AKey,
                           QStringList* AStoredValues) {
  QStringList lines;
  AIni.ReadSectionValues(SectionOf(AKey), lines);
  QStringList names;
  for (const QString& line : lines) {
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0) continue; // a raw line has no name
    const QString name = DecodeText(line.first(eq));
    if (names.contains(name, Qt::CaseInsensitive)) continue;
    names.append(name);
    if (AStoredValues) AStoredValues->append(line.sliced(eq + 1));
  }
  return names;
}

} // namespace

void RegSetStoreFolder(const QString& AFolder) {
  StoreFolder = AFolder;
}

QString RegStoreFileName() {
  const QString folder = StoreFolder.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                             : StoreFolder;
  return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("registry.ini"));
}

QString RegReadString(const QString& APath, const QString& ASection, const QString& AName,
                      const QString& ADefault) {
  return ReadStringAt(RegistryRoot, APath, ASection, AName, ADefault);
}

void RegWriteString(const QString& APath, const QString& ASection, const QString& AName,
                    const QString& AValue) {
  WriteStringAt(RegistryRoot, APath, ASection, AName, AValue);
}

QString RegReadStringSystemRoot(const QString& APath, const QString& ASection, const QString& AName,
                                const QString& ADefault) {
  return ReadStringAt(SystemRegistryRoot, APath, ASection, AName, ADefault);
}

void RegWriteStringSystemRoot(const QString& APath, const QString& ASection, const QString& AName,
                              const QString& AValue) {
  WriteStringAt(SystemRegistryRoot, APath, ASection, AName, AValue);
}

qint32 RegReadInteger(const QString& APath, const QString& ASection, const QString& AName,
                      qint32 ADefault) {
  return ReadIntegerAt(RegistryRoot, APath, ASection, AName, ADefault);
}

void RegWriteInteger(const QString& APath, const QString& ASection, const QString& AName,
                     qint32 AValue) {
  WriteIntegerAt(RegistryRoot, APath, ASection, AName, AValue);
}

qint32 RegReadIntegerSystemRoot(const QString& APath, const QString& ASection, const QString& AName,
                                qint32 ADefault) {
  return ReadIntegerAt(SystemRegistryRoot, APath, ASection, AName, ADefault);
}

void RegWriteIntegerSystemRoot(const QString& APath, const QString& ASection, const QString& AName,
                               qint32 AValue) {
  WriteIntegerAt(SystemRegistryRoot, APath, ASection, AName, AValue);
}

bool RegReadBool(const QString& APath, const QString& ASection, const QString& AName,
                 bool ADefault) {
  switch (RegReadInteger(APath, ASection, AName, -1)) {
  case 1:
    return true;
  case 0:
    return false;
  default:
    return ADefault;
  }
}

void RegWriteBool(const QString& APath, const QString& ASection, const QString& AName,
                  bool AValue) {
  RegWriteInteger(APath, ASection, AName, AValue ? 1 : 0);
}

void RegWriteBinaryStream(const QString& APath, const QString& ASection, const QString& AName,
                          const QByteArray& AStream) {
  ChangeStore([&](TMemIniFile& AIni) {
    WriteStored(AIni, KeyOf(RegistryRoot, APath, ASection), AName,
                BinaryMarker + QString::fromLatin1(AStream.toHex().toUpper()) + u')');
  });
}

qint32 RegReadBinaryStream(const QString& APath, const QString& ASection, const QString& AName,
                           QByteArray& AStream) {
  const TRegValue value = ReadValue(OpenStore(), KeyOf(RegistryRoot, APath, ASection), AName);
  if (value.Kind != TRegValue::Binary) return 0;
  AStream = value.Bytes;
  return static_cast<qint32>(AStream.size());
}

void RegReadSectionValues(const QString& APath, const QString& ASection, QStringList& AList) {
  AList.clear();
  QStringList stored;
  const QStringList names =
      NamesAndStored(OpenStore(), KeyOf(RegistryRoot, APath, ASection), &stored);
  for (qsizetype i = 0; i < names.size(); ++i) {
    const TRegValue value = DecodeValue(stored[i]);
    QString text;
    if (value.Kind == TRegValue::Integer)
      text = QString::number(value.Int);
    else if (value.Kind == TRegValue::Binary)
      text = QString::fromLatin1(value.Bytes.toHex().toUpper());
    else
      text = value.Str;
    AList.append(names[i] + u'=' + text);
  }
}

void RegWriteSectionValues(const QString& APath, const QString& ASection,
                           const QStringList& AList) {
  const QString key = KeyOf(RegistryRoot, APath, ASection);
  ChangeStore([&](TMemIniFile& AIni) {
    EraseKeyTree(AIni, key);
    for (const QString& line : AList) {
      const qsizetype eq = line.indexOf(u'=');
      if (eq < 0)
        WriteText(AIni, key, line, QString());
      else
        WriteText(AIni, key, line.first(eq), line.sliced(eq + 1));
    }
  });
}

void RegReadSections(const QString& APath, QStringList& AList) {
  AList.clear();
  const QString parent = KeyOf(RegistryRoot, APath, QString());
  for (const QString& key : StoredKeys(OpenStore())) {
    if (key.size() == parent.size() || !IsSameOrBelow(key, parent)) continue;
    const QString below = parent.isEmpty() ? key : key.sliced(parent.size() + 1);
    const QString child = below.section(u'\\', 0, 0);
    if (!child.isEmpty() && !AList.contains(child, Qt::CaseInsensitive)) AList.append(child);
  }
  std::sort(AList.begin(), AList.end(), [](const QString& A, const QString& B) {
    return A.compare(B, Qt::CaseInsensitive) < 0;
  });
}

void RegReadSection(const QString& APath, const QString& ASection, QStringList& AList) {
  AList = NamesAndStored(OpenStore(), KeyOf(RegistryRoot, APath, ASection), nullptr);
}

void RegReadStringList(const QString& APath, const QString& ASection, const QString& APrefix,
                       QStringList& AList, quint8 AMaximum) {
  AList.clear();
  const TMemIniFile ini = OpenStore();
  const QString key = KeyOf(RegistryRoot, APath, ASection);
  for (int i = 0; i < AMaximum; ++i) {
    const TRegValue value = ReadValue(ini, key, APrefix + QString::number(i));
    QString text;
    if (value.Kind == TRegValue::Text)
      text = value.Str;
    else if (value.Kind == TRegValue::Integer)
      text = QString::number(value.Int);
    if (text.isEmpty()) break;
    AList.append(text);
  }
}

void RegWriteStringList(const QString& APath, const QString& ASection, const QString& APrefix,
                        const QStringList& AList) {
  const QString key = KeyOf(RegistryRoot, APath, ASection);
  ChangeStore([&](TMemIniFile& AIni) {
    EraseKeyTree(AIni, key);
    for (qsizetype i = 0; i < AList.size(); ++i)
      WriteText(AIni, key, APrefix + QString::number(i), AList[i]);
  });
}

void RegEraseSection(const QString& APath, const QString& ASection) {
  const QString key = KeyOf(RegistryRoot, APath, ASection);
  ChangeStore([&](TMemIniFile& AIni) { EraseKeyTree(AIni, key); });
}

void RegResetSection(const QString& APath, const QString& ASection) {
  const QString key = KeyOf(RegistryRoot, APath, ASection);
  ChangeStore([&](TMemIniFile& AIni) {
    EraseKeyTree(AIni, key);
    WriteText(AIni, key, QStringLiteral("Empty"), QString());
  });
}

bool RegSectionExists(const QString& APath, const QString& ASection) {
  const QString key = KeyOf(RegistryRoot, APath, ASection);
  const QStringList keys = StoredKeys(OpenStore());
  return std::any_of(keys.begin(), keys.end(),
                     [&key](const QString& AStored) { return IsSameOrBelow(AStored, key); });
}

QString GetActiveDSUserName() {
  return RegReadStringSystemRoot(QString(), QStringLiteral("System\\"),
                                 QStringLiteral("ActiveDSUserName"),
                                 QStringLiteral("ActiveDS not available"));
}
