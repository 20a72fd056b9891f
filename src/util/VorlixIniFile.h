// The program's own ini reader and writer: sections of "name=value" lines held
// in memory, compared without regard to case, loaded from and saved to a file.
// Every ini text of the program (configuration ini, parameter blocks, link files,
// the settings store) goes through this unit.
//
// Text form: a section starts with a line "[name]"; the lines up to the next
// section are its lines, in their order, duplicates included. A line holding "="
// is a value (the name before the first "=", the value after it); a line without
// "=" is a raw line of the section that has no name. Lines starting with ";" are
// comments: kept in place and written back, but never read as values. Blank lines
// are dropped. Names and values lose leading and trailing blanks when read from
// text, as with every ini reader. A section header that repeats an earlier one
// (in any case) continues that section.
//
// Files are read as UTF-8 (a byte-order mark for UTF-8 or UTF-16 is honoured,
// and a line that is not valid UTF-8 is taken as Latin-1) and always written as
// UTF-8 without byte-order mark, with CR LF after every line, through QSaveFile.
//
// TMemIniFile holds the text in memory; TIniFile works on the file itself, as
// the platform's profile routines do: every change is written at once and reads
// see what other writers saved meanwhile. TExtIniFile and TExtMemIniFile add the
// program's section and list routines to them.
#pragma once

#include <functional>
#include <optional>
#include <QByteArray>
#include <QFileDevice>
#include <QHash>
#include <QString>
#include <QStringList>
#include <sys/types.h>
#include <vector>

class TMemIniFile {
public:
  // Loads AFileName when it exists; an empty name or a missing file gives an
  // empty ini. A file that exists but cannot be read raises EVorlixError.
  explicit TMemIniFile(const QString& AFileName = QString());
  virtual ~TMemIniFile() = default;

  const QString& FileName() const { return FFileName; }
  // Points the ini at another file; with AReload the contents are replaced by
  // that file's (empty when it does not exist), else they are kept.
  void Rename(const QString& AFileName, bool AReload);
  // Writes the contents to FileName atomically; raises EVorlixError when the
  // file cannot be written, leaving the file on disk as it was.
  void UpdateFile();
  // Permissions UpdateFile gives the file before it takes the old one's place,
  // so that it is never readable by more; by default those of the file it replaces.
  void SetFilePermissions(QFileDevice::Permissions APermissions) {
    FFilePermissions = APermissions;
  }
  // True after a change of the contents, until the next load or UpdateFile.
  bool Modified() const { return FModified; }
  void SetModified(bool AValue) { FModified = AValue; }

  void Clear();
  // The whole contents as lines, in the form UpdateFile writes them.
  void GetStrings(QStringList& AList) const;
  // Replaces the whole contents by the ini text of AList (items may hold line breaks).
  void SetStrings(const QStringList& AList);

  bool SectionExists(const QString& ASection) const;
  bool ValueExists(const QString& ASection, const QString& AIdent) const;

  // The first value named AIdent in the section, or ADefault when there is none.
  QString ReadString(const QString& ASection, const QString& AIdent, const QString& ADefault) const;
  // Replaces the first value named AIdent (its stored name is kept) or appends
  // one, adding the section when needed. A section, name or value that would
  // change the text's structure (a line break anywhere; "=" in the name, a name
  // with leading or trailing blanks, or one starting with ";" or "[") raises
  // EVorlixError and changes nothing.
  void WriteString(const QString& ASection, const QString& AIdent, const QString& AValue);
  // A decimal or hexadecimal ("$1F", "0x1F") 32-bit integer; ADefault when the
  // value is missing or no such number.
  qint32 ReadInteger(const QString& ASection, const QString& AIdent, qint32 ADefault) const;
  void WriteInteger(const QString& ASection, const QString& AIdent, qint32 AValue);
  // ReadInteger with ADefault as 1 or 0; any number other than 0 is true.
  virtual bool ReadBool(const QString& ASection, const QString& AIdent, bool ADefault) const;
  // Writes "1" or "0".
  void WriteBool(const QString& ASection, const QString& AIdent, bool AValue);

  // Clears AStrings, then adds the section's value names in order (raw lines have none).
  void ReadSection(const QString& ASection, QStringList& AStrings) const;
  // Clears AStrings, then adds the name of every section once, in order.
  void ReadSections(QStringList& AStrings) const;
  // Clears AStrings, then adds the section's lines ("name=value" and raw lines)
  // in order, without comments.
  void ReadSectionValues(const QString& ASection, QStringList& AStrings) const;
  // Removes the section with all its lines.
  void EraseSection(const QString& ASection);
  // Removes every value named AIdent from the section.
  void DeleteKey(const QString& ASection, const QString& AIdent);

private:
  struct TIniSection {
    QString Name;
    QStringList Lines;
  };

  void LoadFromFile();
  void AddLines(const QString& AText);
  void RebuildIndex();
  const TIniSection* FindSection(const QString& ASection) const;
  TIniSection* FindSection(const QString& ASection);

  QString FFileName;
  // Lines before the first section (comments and stray lines), written back first.
  QStringList FPreamble;
  std::vector<TIniSection> FSections;
  // Case-folded section name to its position in FSections.
  QHash<QString, qsizetype> FIndex;
  bool FModified = false;
  std::optional<QFileDevice::Permissions> FFilePermissions;
};

// An ini file on disk. Each change reads the file's current contents, applies
// the change and replaces the file atomically, so that several objects (and
// processes) on the same file do not undo each other's values. Reads reload the
// file when it changed on disk since it was last read or written. A missing
// file reads as empty; a change that cannot be written raises EVorlixError and
// leaves the file and this object as they were.
class TIniFile {
public:
  explicit TIniFile(const QString& AFileName);
  virtual ~TIniFile() = default;

  const QString& FileName() const { return FData.FileName(); }
  // Changes are on disk already; kept for callers written against buffered inis.
  void UpdateFile() {}

  bool SectionExists(const QString& ASection) const;
  bool ValueExists(const QString& ASection, const QString& AIdent) const;
  QString ReadString(const QString& ASection, const QString& AIdent, const QString& ADefault) const;
  void WriteString(const QString& ASection, const QString& AIdent, const QString& AValue);
  qint32 ReadInteger(const QString& ASection, const QString& AIdent, qint32 ADefault) const;
  void WriteInteger(const QString& ASection, const QString& AIdent, qint32 AValue);
  virtual bool ReadBool(const QString& ASection, const QString& AIdent, bool ADefault) const;
  void WriteBool(const QString& ASection, const QString& AIdent, bool AValue);
  void ReadSection(const QString& ASection, QStringList& AStrings) const;
  void ReadSections(QStringList& AStrings) const;
  void ReadSectionValues(const QString& ASection, QStringList& AStrings) const;
  void EraseSection(const QString& ASection);
  void DeleteKey(const QString& ASection, const QString& AIdent);

protected:
  // Applies AChange to the current contents of the file and writes them in one
  // step; when AChange or the write fails, nothing is changed.
  void Change(const std::function<void(TMemIniFile&)>& AChange);
  // The contents as on disk now.
  const TMemIniFile& Current() const;

private:
  // What identifies one state of the file: a replaced file has another inode.
  struct TFileStamp {
    bool Exists = false;
    ino_t Inode = 0;
    qint64 Size = 0;
    qint64 ModifiedNs = 0;
    bool operator==(const TFileStamp&) const = default;
  };
  TFileStamp ReadStamp() const;

  mutable TMemIniFile FData;
  mutable TFileStamp FStamp;
};

class TExtIniFile : public TIniFile {
public:
  using TIniFile::TIniFile;

  // Erases the section, then writes each line: the name before the first "="
  // and the value after it, or the whole line as a name with an empty value.
  // Names and values are trimmed as a reader would; lines with an empty name
  // are skipped. All in one write of the file.
  void WriteSectionValues(const QString& ASection, const QStringList& AStrings);
  void WriteSectionValues(const QString& ASection, const QString& AS);
  // The section's lines reduced to their values (the part after the first "=").
  void ReadSectionValuesReduced(const QString& ASection, QStringList& AStrings) const;
  // The section's first line as "name=value"; empty when it has none.
  QString ReadSectionFirstLine(const QString& ASection) const;
  // "true"/"1" and "false"/"0" in any case; any other text gives ADefault.
  bool ReadBool(const QString& ASection, const QString& AIdent, bool ADefault) const override;
};

class TExtMemIniFile : public TMemIniFile {
public:
  using TMemIniFile::TMemIniFile;

  // Replaces the whole contents by the ini text AString.
  void SetStringsFromString(const QString& AString);
  // The whole contents, every line followed by CR LF.
  QString GetText() const;
  // "[" + ASection + "]" and the section's lines, each followed by CR LF.
  QString GetSectionString(const QString& ASection) const;
  // The values of the section's lines whose names begin with AParamName,
  // ignoring case; AList is replaced.
  void CheckSectionParams(const QString& ASection, const QString& AParamName,
                          QStringList& AList) const;
  // The non-empty values named AIdentPrefix + 0 .. AEntries - 1, in order; gaps
  // are skipped. AStrings is replaced.
  void ReadListOfStrings(const QString& ASection, const QString& AIdentPrefix,
                         QStringList& AStrings, qint32 AEntries) const;
};
