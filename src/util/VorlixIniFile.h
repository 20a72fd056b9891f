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
// and a file that is not valid UTF-8 is taken as Latin-1) and always written as
// UTF-8 without byte-order mark, with CR LF after every line, through QSaveFile.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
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
  // change the text's structure (a line break anywhere; "=" in the name, or a
  // name starting with ";" or "[") raises EVorlixError and changes nothing.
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
};
