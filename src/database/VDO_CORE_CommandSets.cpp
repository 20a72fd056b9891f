// The command sets of the access layer: read commands into table objects,
// execute commands over data records in array batches, the structure check
// of a result against a definition, and the DDL commands.
#include "database/VDO_CORE.h"

#include "core/VorlixResText.h"
#include "data/records/TV_Table.h"
#include "database/TV_DatabaseSettingsDDL.h"
#include "schema/TV_FieldDefs.h"
#include "util/V3_TC.h"
#include "util/Ext_Str_Numbers.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"

#include <cmath>
#include <optional>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <sqlite3.h>

namespace {

constexpr auto VDOError = TVorlixErrorCategorie::EC_VDO_Error;
const QString CRLF = QStringLiteral("\r\n");
// Rows bound into one parameter array.
constexpr qint32 ArrayDMLSize = 5000;

struct TWaitCursor {
  explicit TWaitCursor(bool AShow) : FShow(AShow) {
    if (FShow) BeginWaitCursor();
  }
  ~TWaitCursor() {
    if (FShow) EndWaitCursor();
  }
  bool FShow;
};

// A statement as the driver receives it: every text literal of the program's
// SQL text becomes the bound value ":L<n>", so that a value never changes the
// statement; ":P<n>" stay as the command's parameters.
struct TStatement {
  QString Text;
  QVariantList Literals;
  QList<qint32> Params;
  qint32 StatementCount = 0;
};

bool IsWordChar(QChar C) {
  return C.isLetterOrNumber() || C == u'_';
}

TStatement ParseStatement(const QString& ASQL) {
  TStatement result;
  const qsizetype n = ASQL.size();
  bool content = false; // text since the last ";"
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = ASQL.at(i);
    if (c == u'\'') {
      QString value;
      qsizetype j = i + 1;
      for (; j < n; ++j) {
        if (ASQL.at(j) == u'\'') {
          if (j + 1 < n && ASQL.at(j + 1) == u'\'') {
            value += u'\'';
            ++j;
            continue;
          }
          break;
        }
        value += ASQL.at(j);
      }
      if (j >= n)
        throw EVorlixError::CreateStr(QStringLiteral("Unterminated text literal in: ") + ASQL,
                                      VDOError);
      result.Text += ":L" + QString::number(result.Literals.size());
      result.Literals.append(value);
      i = j;
      content = true;
    } else if (c == u'"') {
      const qsizetype j = ASQL.indexOf(u'"', i + 1);
      const qsizetype end = j < 0 ? n - 1 : j;
      result.Text += ASQL.mid(i, end - i + 1);
      i = end;
      content = true;
    } else if (c == u'-' && i + 1 < n && ASQL.at(i + 1) == u'-') {
      const qsizetype j = ASQL.indexOf(u'\n', i);
      const qsizetype end = j < 0 ? n - 1 : j;
      result.Text += ASQL.mid(i, end - i + 1);
      i = end;
    } else if (c == u'/' && i + 1 < n && ASQL.at(i + 1) == u'*') {
      const qsizetype j = ASQL.indexOf(QStringLiteral("*/"), i + 2);
      const qsizetype end = j < 0 ? n - 1 : j + 1;
      result.Text += ASQL.mid(i, end - i + 1);
      i = end;
    } else if (c == u';') {
      if (content) ++result.StatementCount;
      content = false;
      result.Text += c;
    } else {
      if (c == u':' && i + 2 < n && ASQL.at(i + 1) == u'P' && ASQL.at(i + 2).isDigit() &&
          (i == 0 || (!IsWordChar(ASQL.at(i - 1)) && ASQL.at(i - 1) != u':'))) {
        qsizetype j = i + 2;
        while (j < n && ASQL.at(j).isDigit())
          ++j;
        if (j >= n || !IsWordChar(ASQL.at(j))) {
          const qint32 number = ASQL.mid(i + 2, j - i - 2).toInt();
          if (!result.Params.contains(number)) result.Params.append(number);
        }
      }
      if (!c.isSpace()) content = true;
      result.Text += c;
    }
  }
  if (content) ++result.StatementCount;
  return result;
}

QString ParamName(qint32 AFieldNr) {
  return ":P" + QString::number(AFieldNr);
}

// The data type a definition binds by; an unchecked definition (type 0) binds
// by its field type.
quint8 BindDataType(quint8 ADataType, TVorlixFieldType AFieldType) {
  if (ADataType != vdoft_Unknown) return ADataType;
  switch (AFieldType) {
  case vorlft_Int: return vdoft_Integer;
  case vorlft_Double: return vdoft_Float;
  case vorlft_Date: return vdoft_Date;
  case vorlft_TimeStamp: return vdoft_DateTime;
  case vorlft_Blob: return vdoft_Blob;
  case vorlft_Memo: return vdoft_Memo;
  default: return vdoft_String;
  }
}

QMetaType NullType(quint8 ADataType) {
  if (VDO_IsIntegerDataType(ADataType)) return QMetaType::fromType<qlonglong>();
  if (VDO_IsFloatDataType(ADataType)) return QMetaType::fromType<double>();
  if (VDO_IsDateDataType(ADataType) || ADataType == vdoft_Time)
    return QMetaType::fromType<QDateTime>();
  return QMetaType::fromType<QString>();
}

double QDateTimeToDateTime(const QDateTime& AValue) {
  static const QDate Base(1899, 12, 30);
  return static_cast<double>(Base.daysTo(AValue.date())) +
         AValue.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime DateTimeToQDateTime(double AValue) {
  static const QDate Base(1899, 12, 30);
  const double days = std::floor(AValue);
  const qint64 ms = std::llround((AValue - days) * 86400000.0);
  return QDateTime(Base.addDays(static_cast<qint64>(days)), QTime(0, 0).addMSecs(static_cast<int>(ms)));
}

// A date value of a result: driver dates, or the texts SQLite keeps.
double VariantToDateTime(const QVariant& AValue) {
  if (AValue.typeId() == QMetaType::QDateTime) return QDateTimeToDateTime(AValue.toDateTime());
  if (AValue.typeId() == QMetaType::QDate) return QDateTimeToDateTime(AValue.toDate().startOfDay());
  const QString text = AValue.toString().trimmed();
  if (text.isEmpty()) return 0;
  for (const char* format : {"yyyy-MM-ddTHH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss.zzz",
                             "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"}) {
    const QDateTime value = QDateTime::fromString(text, QLatin1String(format));
    if (value.isValid()) return QDateTimeToDateTime(value);
  }
  return TextToDateDMY(text);
}

// One parameter value from a record's text (empty: NULL).
QVariant BindValue(const QString& AText, quint8 ADataType, quint8 AFldLen, bool AFullMemo) {
  if (AText.isEmpty()) return QVariant(NullType(ADataType));
  if (VDO_IsTextDataType(ADataType)) {
    if (AFullMemo || AFldLen == 0) return AText;
    return AText.left(AFldLen);
  }
  if (VDO_IsIntegerDataType(ADataType)) {
    bool ok = false;
    const qlonglong value = AText.trimmed().toLongLong(&ok);
    if (!ok) throw EVorlixError::CreateStr(QStringLiteral("'%1' is not a valid integer.").arg(AText), VDOError);
    return value;
  }
  if (VDO_IsFloatDataType(ADataType)) {
    bool ok = false;
    const double value = TextToFloatChecked(AText.trimmed(), ok);
    if (!ok) throw EVorlixError::CreateStr(QStringLiteral("'%1' is not a valid floating point value.").arg(AText), VDOError);
    return value;
  }
  if (VDO_IsDateDataType(ADataType) || ADataType == vdoft_Time) {
    const double value = TextToTimestampDMY(AText);
    if (value == 0) return QVariant(NullType(ADataType));
    return DateTimeToQDateTime(value);
  }
  throw EVorlixError::CreateStr(QStringLiteral("IVDO16"), VDOError);
}

// --- Result columns -------------------------------------------------------------

struct TResultColumn {
  QString Name;
  quint8 DataType = vdoft_Unknown;
  qint32 Size = 0;
  qint32 Position = 0;
};

quint8 DataTypeOfMetaType(int AType) {
  switch (AType) {
  case QMetaType::Int: case QMetaType::UInt: case QMetaType::Short: case QMetaType::UShort:
    return vdoft_Integer;
  case QMetaType::LongLong: case QMetaType::ULongLong: return vdoft_Largeint;
  case QMetaType::Double: case QMetaType::Float: return vdoft_Float;
  case QMetaType::QDate: return vdoft_Date;
  case QMetaType::QTime: return vdoft_Time;
  case QMetaType::QDateTime: return vdoft_DateTime;
  case QMetaType::QByteArray: return vdoft_Blob;
  case QMetaType::Bool: return vdoft_Boolean;
  default: return vdoft_String;
  }
}

// SQLite keeps the declared type of a column; it decides the column's kind.
quint8 DataTypeOfDeclaration(const QString& ADeclared, qint32& ASize) {
  const QString t = ADeclared.trimmed().toUpper();
  static const QRegularExpression size(QStringLiteral("\\((\\d+)"));
  const QRegularExpressionMatch m = size.match(t);
  if (m.hasMatch()) ASize = m.captured(1).toInt();
  if (t.contains(QLatin1String("CHAR"))) return vdoft_String;
  if (t == QLatin1String("BIGINT")) return vdoft_Largeint;
  if (t.contains(QLatin1String("INT"))) return vdoft_Integer;
  if (t.contains(QLatin1String("TEXT")) || t.contains(QLatin1String("MEMO")) ||
      t.contains(QLatin1String("CLOB")))
    return vdoft_Memo;
  if (t.contains(QLatin1String("BLOB")) || t.contains(QLatin1String("IMAGE")) ||
      t.contains(QLatin1String("BINARY")) || t.contains(QLatin1String("BYTEA")))
    return vdoft_Blob;
  if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) ||
      t.contains(QLatin1String("DOUB")) || t.contains(QLatin1String("NUMERIC")) ||
      t.contains(QLatin1String("DECIMAL")))
    return vdoft_Float;
  if (t.startsWith(QLatin1String("DATETIME"))) return vdoft_DateTime;
  if (t.startsWith(QLatin1String("TIMESTAMP"))) return vdoft_TimeStamp;
  if (t == QLatin1String("DATE")) return vdoft_Date;
  if (t == QLatin1String("TIME")) return vdoft_Time;
  if (t.startsWith(QLatin1String("BOOL"))) return vdoft_Boolean;
  return vdoft_Unknown;
}

// PostgreSQL names its column types by their type oid.
quint8 DataTypeOfPostgresOid(int AOid) {
  switch (AOid) {
  case 16: return vdoft_Boolean;
  case 17: return vdoft_Blob;
  case 20: return vdoft_Largeint;
  case 21: return vdoft_Smallint;
  case 23: return vdoft_Integer;
  case 25: return vdoft_Memo;
  case 700: case 701: return vdoft_Float;
  case 1700: return vdoft_FMTBcd;
  case 1042: return vdoft_FixedChar;
  case 19: case 1043: return vdoft_String;
  case 1082: return vdoft_Date;
  case 1083: return vdoft_Time;
  case 1114: case 1184: return vdoft_DateTime;
  case 2950: return vdoft_Guid;
  default: return vdoft_Unknown;
  }
}

std::vector<TResultColumn> ResultColumns(const QSqlQuery& AQuery, TVDO_ProviderType AProvider) {
  std::vector<TResultColumn> columns;
  const QSqlRecord record = AQuery.record();
  sqlite3_stmt* statement = nullptr;
  if (AProvider == ProviderType_SQLite) {
    const QVariant handle = AQuery.result() ? AQuery.result()->handle() : QVariant();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3_stmt*") == 0)
      statement = *static_cast<sqlite3_stmt* const*>(handle.data());
  }
  for (int i = 0; i < record.count(); ++i) {
    const QSqlField field = record.field(i);
    TResultColumn column;
    column.Name = field.name();
    while (column.Name.endsWith(u' '))
      column.Name.chop(1);
    // PostgreSQL folds unquoted names to lower case; the program names its
    // columns in upper case.
    if (AProvider == ProviderType_PostGre) column.Name = column.Name.toUpper();
    column.Position = i;
    column.Size = field.length() > 0 ? field.length() : 0;
    if (statement) {
      if (const char* declared = sqlite3_column_decltype(statement, i))
        column.DataType = DataTypeOfDeclaration(QString::fromUtf8(declared), column.Size);
    } else if (AProvider == ProviderType_PostGre) {
      column.DataType = DataTypeOfPostgresOid(field.typeID());
    }
    if (column.DataType == vdoft_Unknown) column.DataType = DataTypeOfMetaType(field.metaType().id());
    if (!VDO_IsTextDataType(column.DataType)) column.Size = 0;
    columns.push_back(column);
  }
  return columns;
}

const TResultColumn* FindColumn(const std::vector<TResultColumn>& AColumns, const QString& AName) {
  for (const TResultColumn& column : AColumns)
    if (column.Name.compare(AName, Qt::CaseInsensitive) == 0) return &column;
  return nullptr;
}

quint8 ByteLength(qint32 ASize) {
  return static_cast<quint8>(std::min(ASize, 255));
}

void MapFieldType(const TResultColumn& AColumn, TCheckTableOptions AOptions,
                  TVorlixFieldType& AFieldType, quint8& ALength) {
  const quint8 t = AColumn.DataType;
  if (VDO_IsIntegerDataType(t)) {
    AFieldType = vorlft_Int;
    ALength = 10;
  } else if (VDO_IsFloatDataType(t)) {
    AFieldType = vorlft_Double;
    ALength = 20;
  } else if (VDO_IsDateTimeDataType(t) && (AOptions & CTOPT(ctopt_DetectDateTimeFields))) {
    AFieldType = vorlft_TimeStamp;
    ALength = 20;
  } else if (VDO_IsDateDataType(t) || t == vdoft_Time) {
    AFieldType = vorlft_Date;
    ALength = 10;
  } else if (t == vdoft_Memo || t == vdoft_FmtMemo || t == vdoft_WideMemo) {
    AFieldType = vorlft_Memo;
    ALength = 0;
  } else {
    AFieldType = vorlft_Text;
    ALength = AColumn.Size >= 1 ? ByteLength(AColumn.Size) : 254;
  }
}

// The expected fields of a structure check: a table definition or the field
// definitions of a table object.
class TExpectedFields {
public:
  virtual ~TExpectedFields() = default;
  virtual qint32 Count() const = 0;
  virtual QString Name(qint32 AIndex) const = 0;
  virtual TVorlixFieldType Type(qint32 AIndex) const = 0;
  virtual void SetLength(qint32 AIndex, quint8 ALength) = 0;
  virtual void SetColumn(qint32 AIndex, quint8 ADataType, qint32 APosition) = 0;
  virtual bool Has(const QString& AName) const = 0;
  virtual void Append(const QString& AName, TVorlixFieldType AType, quint8 ALength,
                      quint8 ADataType, qint32 APosition) = 0;
};

class TTabDefFields : public TExpectedFields {
public:
  explicit TTabDefFields(TVDO_DF_TabDef& ADef) : FDef(ADef) {}
  qint32 Count() const override { return FDef.Count(); }
  QString Name(qint32 AIndex) const override { return FDef.At(AIndex)->FldName; }
  TVorlixFieldType Type(qint32 AIndex) const override { return FDef.At(AIndex)->FldType; }
  void SetLength(qint32 AIndex, quint8 ALength) override { FDef.At(AIndex)->FldLen = ALength; }
  void SetColumn(qint32 AIndex, quint8 ADataType, qint32 APosition) override {
    FDef.At(AIndex)->FldBDETyp = ADataType;
    FDef.At(AIndex)->PhysIndex = APosition;
  }
  bool Has(const QString& AName) const override { return FDef.FindField(AName) != nullptr; }
  void Append(const QString& AName, TVorlixFieldType AType, quint8 ALength, quint8 ADataType,
              qint32 APosition) override {
    FDef.Add(std::make_unique<TVDO_DF_FldEntry>(AName, AType, ALength, 0, ADataType, APosition));
  }

private:
  TVDO_DF_TabDef& FDef;
};

class TFieldDefsFields : public TExpectedFields {
public:
  explicit TFieldDefsFields(IVorlixFieldDefs& ADefs) : FDefs(ADefs) {}
  qint32 Count() const override { return FDefs.Count(); }
  QString Name(qint32 AIndex) const override { return FDefs.GetFieldDef_Intf(AIndex)->GetFieldName(); }
  TVorlixFieldType Type(qint32 AIndex) const override {
    return FDefs.GetFieldDef_Intf(AIndex)->GetFieldTypeType();
  }
  void SetLength(qint32 AIndex, quint8 ALength) override {
    FDefs.GetFieldDef_Intf(AIndex)->SetFieldLen(ALength);
  }
  void SetColumn(qint32 AIndex, quint8 ADataType, qint32 APosition) override {
    IVorlixFieldDef* field = FDefs.GetFieldDef_Intf(AIndex);
    field->SetPhysicalDataType(ADataType);
    field->SetPhysicalIndex(APosition);
  }
  bool Has(const QString& AName) const override { return FDefs.HasField(AName); }
  void Append(const QString& AName, TVorlixFieldType AType, quint8 ALength, quint8 ADataType,
              qint32 APosition) override {
    FDefs.AddField_Intf(AName, AType, ALength, ADataType, APosition);
  }

private:
  IVorlixFieldDefs& FDefs;
};

[[noreturn]] void StructureError(quint16 AIdent, const QVariantList& AArgs) {
  throw EVorlixError::CreateResFmt(AIdent, VDOError, AArgs);
}

// Compares the columns of a result with the expected fields and completes them.
void CheckStructure(const std::vector<TResultColumn>& AColumns, TExpectedFields& AExpected,
                    const TVDO_DF_TabDef* AExtension, const QString& ATableName,
                    TCheckTableOptions AOptions) {
  try {
    const qint32 columnCount = static_cast<qint32>(AColumns.size());
    const bool byName = AOptions & CTOPT(ctopt_AllowAlternateOrder);
    if (columnCount < AExpected.Count()) StructureError(1887, {columnCount, AExpected.Count()});
    for (qint32 i = 0; i < AExpected.Count(); ++i) {
      const QString name = AExpected.Name(i);
      const TResultColumn* column = nullptr;
      if (byName) {
        column = FindColumn(AColumns, name);
        if (!column) StructureError(1888, {i, name, QStringLiteral("-")});
      } else {
        column = &AColumns[static_cast<size_t>(i)];
        if (column->Name.compare(name, Qt::CaseInsensitive) != 0)
          StructureError(1888, {i + 1, name, column->Name});
      }
      const quint8 t = column->DataType;
      switch (AExpected.Type(i)) {
      case vorlft_Text:
      case vorlft_Memo:
        if (!VDO_IsTextDataType(t)) StructureError(1889, {name});
        if (AExpected.Type(i) == vorlft_Text && column->Size > 0)
          AExpected.SetLength(i, ByteLength(column->Size));
        break;
      case vorlft_Int:
      case vorlft_Double:
        if (!VDO_IsNumericDataType(t)) StructureError(1890, {name});
        break;
      case vorlft_Date:
        if (!VDO_IsDateDataType(t)) StructureError(1891, {name});
        break;
      case vorlft_TimeStamp:
        if (!VDO_IsDateTimeDataType(t)) StructureError(5868, {name});
        break;
      default:
        break;
      }
      AExpected.SetColumn(i, t, column->Position);
    }
    const auto appendColumn = [&](const TResultColumn& AColumn) {
      TVorlixFieldType type = vorlft_Text;
      quint8 length = 0;
      MapFieldType(AColumn, AOptions, type, length);
      AExpected.Append(AColumn.Name, type, length, AColumn.DataType, AColumn.Position);
    };
    if ((AOptions & CTOPT(ctopt_AppendExtendedFields)) && AExtension) {
      for (const TResultColumn& column : AColumns)
        if (!AExpected.Has(column.Name) && AExtension->FindField(column.Name)) appendColumn(column);
    }
    if ((AOptions & CTOPT(ctopt_ExpandStructure)) && columnCount > AExpected.Count()) {
      for (qint32 i = byName ? 0 : AExpected.Count(); i < columnCount; ++i) {
        const TResultColumn& column = AColumns[static_cast<size_t>(i)];
        if (byName && AExpected.Has(column.Name)) continue;
        appendColumn(column);
      }
    }
  } catch (...) {
    ReRaiseWithMessageRes(std::current_exception(), 2, 1892, {ATableName}, VDOError);
  }
}

// The text of one parameter for the log and the error line.
QString ParamLine(const QString& AName, const QString& AText) {
  return AName + ": " + (AText.isEmpty() ? QStringLiteral("NULL") : AText);
}

[[noreturn]] void RaiseCommandError(std::exception_ptr E, const QString& ASQL,
                                    const QString& AParams) {
  ReRaiseWithMessage(E, 1,
                     LoadResText(1405) + ":" + CRLF + ASQL + CRLF + "PARAMETER" + CRLF + AParams,
                     {}, VDOError);
}

} // namespace

// ---------------------------------------------------------------------------
// Names and statements

bool TVDODatabase::VDO_IsValidName(const QString& AName) {
  static const QRegularExpression name(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
  return name.match(AName.toUpper()).hasMatch();
}

void TVDODatabase::VDO_CheckName(const QString& AName) {
  if (!VDO_IsValidName(AName))
    throw EVorlixError::CreateStr(
        QStringLiteral("'%1' is not a valid table, column or index name.").arg(AName), VDOError);
}

qint32 TVDODatabase::VDO_StatementCount(const QString& ASQL) {
  return ParseStatement(ASQL).StatementCount;
}

QSqlQuery TVDODatabase::PreparedQuery(const QString& ASQL) const {
  const TStatement statement = ParseStatement(ASQL);
  if (statement.StatementCount > 1)
    throw EVorlixError::CreateStr(QStringLiteral("Only one SQL statement may be run at a time."),
                                  VDOError);
  QSqlQuery query(NativeConnection());
  query.setForwardOnly(true);
  // A statement without values runs as it is (no driver needs to prepare DDL).
  if (statement.Literals.isEmpty() && statement.Params.isEmpty()) return query;
  if (!query.prepare(statement.Text)) VDO_RaiseDatabaseError(query.lastError(), ASQL);
  for (qsizetype i = 0; i < statement.Literals.size(); ++i)
    query.bindValue(":L" + QString::number(i), statement.Literals.at(i));
  return query;
}

bool TVDODatabase::ExecPrepared(QSqlQuery& AQuery, const QString& ASQL) const {
  return AQuery.lastQuery().isEmpty() ? AQuery.exec(ASQL) : AQuery.exec();
}

QVariant TVDODatabase::VDO_SelectScalar(const QString& ASQL) {
  CheckOpen("IVDO17");
  FLogger.VDO_AddLogCmd("QUERY", ASQL);
  QSqlQuery query = PreparedQuery(ASQL);
  if (!ExecPrepared(query, ASQL)) VDO_RaiseDatabaseError(query.lastError(), ASQL);
  const QVariant value = query.next() ? query.value(0) : QVariant();
  FLogger.VDO_AddLogSuccess();
  return value;
}

QSqlQuery TVDODatabase::VDO_OpenQuery(const QString& ASQL) {
  CheckOpen("IVDO17");
  FLogger.VDO_AddLogCmd("QUERY", ASQL);
  QSqlQuery query = PreparedQuery(ASQL);
  if (!ExecPrepared(query, ASQL)) VDO_RaiseDatabaseError(query.lastError(), ASQL);
  FLogger.VDO_AddLogSuccess();
  return query;
}

void TVDODatabase::VDO_ExecuteUserSQL(const QString& ASQL) {
  CheckOpen("IVDO10");
  QSqlQuery query = PreparedQuery(ASQL);
  if (!ExecPrepared(query, ASQL)) VDO_RaiseDatabaseError(query.lastError(), ASQL);
}

// ---------------------------------------------------------------------------
// Read commands

void TVDODatabase::VDO_ReadCommandSet2(TVDO_DF_ReadCommandSet2& AReadCommandSet) {
  TWaitCursor cursor(FShowVDOCursor);
  FLogger.VDO_AddLogHeader("READCMDSET:", FDatabaseName);
  for (const auto& command : AReadCommandSet.CommandSet)
    VDO_RunReadCommand(*command);
  FLogger.VDO_AddLogFooter("READCMDSET:");
}

void TVDODatabase::VDO_RunReadCommand(TVDO_DF_ReadCommand2& ACommand) {
  CheckOpen("IVDO4");
  IVorlixTable* table = ACommand.FTable;
  if (!table) throw EVorlixError::CreateStr(QStringLiteral("IVDO4"), VDOError);
  IVorlixFieldDefs* defs = table->GetFieldDefs_Intf();
  QString paramText = QStringLiteral("-");
  const TReadTableContentOptions options = ACommand.CommandOptions;
  try {
    // The parameter records, taken before the table receives the rows.
    std::vector<std::vector<QString>> paramRecords;
    const qint32 fieldCount = defs ? defs->Count() : 0;
    for (qint32 r = 0; r < table->GetRecordCount(); ++r) {
      std::vector<QString> values;
      for (qint32 f = 0; f < fieldCount; ++f)
        values.push_back(table->GetRecord_Intf(r)->GetValue(f));
      paramRecords.push_back(std::move(values));
    }
    table->ClearRecords();
    const TStatement statement = ParseStatement(ACommand.SQLCmd);
    QSqlQuery query = PreparedQuery(ACommand.SQLCmd);
    FLogger.VDO_AddLogCmd(paramRecords.empty() ? "QUERY" : "PARAMQUERY", ACommand.SQLCmd);
    if (!paramRecords.empty()) FLogger.VDO_AddLogRecordCount(static_cast<qint32>(paramRecords.size()));

    const qint32 runs = paramRecords.empty() ? 1 : static_cast<qint32>(paramRecords.size());
    for (qint32 run = 0; run < runs; ++run) {
      if (!paramRecords.empty()) {
        QStringList lines;
        for (qint32 n : statement.Params) {
          if (n >= fieldCount) throw EVorlixError::CreateStr(QStringLiteral("IVDO16"), VDOError);
          const IVorlixFieldDef* def = defs->GetFieldDef_Intf(n);
          const QString text = paramRecords[static_cast<size_t>(run)][static_cast<size_t>(n)];
          lines << ParamLine(def->GetFieldName(), text);
          paramText = lines.join(CRLF);
          const quint8 type = BindDataType(static_cast<quint8>(def->GetPhysicalDataType()),
                                           def->GetFieldTypeType());
          query.bindValue(ParamName(n), BindValue(text, type, def->GetFieldLen(), def->IsUnboundedMemo()));
        }
        paramText = lines.join(CRLF);
        FLogger.VDO_AddLogRecordParameters(run + 1, paramText);
      }
      if (!ExecPrepared(query, ACommand.SQLCmd)) VDO_RaiseDatabaseError(query.lastError(), ACommand.SQLCmd);
      qint32 readColumns = ACommand.ReadColumns;
      const std::vector<TResultColumn> columns = ResultColumns(query, FProviderType);
      if (run == 0 && (options & RTCOO(rtcoo_ExpandStructure)) && defs) {
        const bool alternate = options & RTCOO(rtcoo_AllowAlternateOrder);
        if (static_cast<qint32>(columns.size()) > defs->Count() || alternate) {
          TCheckTableOptions checkOptions = CTOPT(ctopt_ExpandStructure);
          if (alternate) checkOptions |= CTOPT(ctopt_AllowAlternateOrder);
          if (options & RTCOO(rtcoo_DetectDateTimeFields)) checkOptions |= CTOPT(ctopt_DetectDateTimeFields);
          TFieldDefsFields expected(*defs);
          CheckStructure(columns, expected, nullptr, QString(), checkOptions);
        }
      }
      if ((options & RTCOO(rtcoo_ExpandStructure)) && readColumns == -1 && defs)
        readColumns = defs->Count();
      if (!(options & RTCOO(rtcoo_GetStructureOnly))) {
        qint32 runningNumber = 0;
        while (query.next()) {
          const qint32 recordID = ACommand.RecIDField == -1
                                      ? ++runningNumber
                                      : query.value(ACommand.RecIDField).toInt();
          IVorlixRecord* record = table->AppendRecord_Intf(recordID);
          for (qint32 i = 0; i < readColumns && defs; ++i) {
            const IVorlixFieldDef* def = defs->GetFieldDef_Intf(i);
            const qint32 column =
                (options & RTCOO(rtcoo_AllowAlternateOrder)) ? def->GetPhysicalIndex() : i;
            if (column < 0 || column >= static_cast<qint32>(columns.size())) continue;
            const QVariant value = query.value(column);
            if (value.isNull()) continue;
            // A value that does not convert leaves its column empty.
            try {
              switch (def->GetFieldTypeType()) {
              case vorlft_Int: record->SetValueInt(i, value.toLongLong()); break;
              case vorlft_Double: record->SetValueReal(i, value.toDouble()); break;
              case vorlft_Date:
              case vorlft_TimeStamp: {
                const double dt = VariantToDateTime(value);
                if (dt == 0) break;
                if (def->GetFieldTypeType() == vorlft_Date)
                  record->SetValueDate(i, dt);
                else
                  record->SetValueTimeStamp(i, dt);
                break;
              }
              case vorlft_Blob: break;
              default: record->SetValue(i, value.toString()); break;
              }
            } catch (const std::exception&) {
            }
          }
        }
      }
      query.finish();
    }
    FLogger.VDO_AddLogSuccess();
  } catch (...) {
    const std::exception_ptr e = std::current_exception();
    FLogger.VDO_AddLogExc(e);
    RaiseCommandError(e, ACommand.SQLCmd, paramText);
  }
}

// ---------------------------------------------------------------------------
// Execute commands

void TVDODatabase::VDO_ExecuteCommandSet(TVDO_DF_ExecuteCommandSet& AExecuteCommandSet) {
  CheckFireDAC("IVDO10");
  CheckOpen("IVDO10");
  TWaitCursor cursor(FShowVDOCursor);
  FLogger.VDO_AddLogHeader("EXECCMDSET:", FDatabaseName);
  // A set is written as a whole or not at all, unless the caller's own
  // transaction decides.
  const bool ownTransaction = !FInTransaction;
  if (ownTransaction) VDO_BeginTransaction();
  try {
    for (const auto& command : AExecuteCommandSet.CommandSet) {
      qint32 recordNumber = 0;
      VDO_RunExecuteCommand(*command, recordNumber);
    }
    if (ownTransaction) VDO_CommitTransaction();
  } catch (...) {
    if (ownTransaction && FInTransaction) {
      try {
        VDO_RollbackTransaction();
      } catch (...) {
      }
    }
    throw;
  }
  FLogger.VDO_AddLogFooter("EXECCMDSET:");
}

void TVDODatabase::VDO_RunExecuteCommand(TVDO_DF_ExecuteCommand& ACommand, qint32& ARecordNumber) {
  QString paramText = QStringLiteral("-");
  try {
    const TStatement statement = ParseStatement(ACommand.SQLCmd);
    QSqlQuery query = PreparedQuery(ACommand.SQLCmd);
    FLogger.VDO_AddLogCmd("EXECUTE", ACommand.SQLCmd);
    TVDO_DF_DataRecords& records = ACommand.DataRecords;
    if (!records.IsEmpty()) {
      const qint32 total = records.Count();
      FLogger.VDO_AddLogRecordCount(total);
      for (qint32 n : statement.Params)
        if (n >= ACommand.TabDef.Count()) throw EVorlixError::CreateStr(QStringLiteral("IVDO16"), VDOError);
      while (!records.IsEmpty()) {
        const qint32 batch = std::min(records.Count(), ArrayDMLSize);
        std::vector<QVariantList> values(static_cast<size_t>(statement.Params.size()));
        for (qint32 i = 0; i < batch; ++i) {
          const std::unique_ptr<TVDO_DF_DataRecord> record = records.TakeFirst();
          QStringList lines;
          for (qsizetype p = 0; p < statement.Params.size(); ++p) {
            const TVDO_DF_FldEntry* entry = ACommand.TabDef.At(statement.Params.at(p));
            const QString text = record->GetStringValue(statement.Params.at(p));
            lines << ParamLine(entry->FldName, text);
            paramText = lines.join(CRLF);
            values[static_cast<size_t>(p)].append(BindValue(
                text, BindDataType(entry->FldBDETyp, entry->FldType), entry->FldLen, entry->IsFullMemo()));
          }
          paramText = lines.join(CRLF);
          FLogger.VDO_AddLogRecordParameters(++ARecordNumber, paramText);
        }
        for (qsizetype p = 0; p < statement.Params.size(); ++p)
          query.bindValue(ParamName(statement.Params.at(p)), values[static_cast<size_t>(p)]);
        for (qsizetype l = 0; l < statement.Literals.size(); ++l)
          query.bindValue(":L" + QString::number(l), QVariantList(batch, statement.Literals.at(l)));
        if (!query.execBatch()) VDO_RaiseDatabaseError(query.lastError(), ACommand.SQLCmd);
      }
      FLogger.VDO_AddLogRecordMore(total);
    } else {
      FLogger.VDO_AddLogLine(paramText);
      if (!ExecPrepared(query, ACommand.SQLCmd)) VDO_RaiseDatabaseError(query.lastError(), ACommand.SQLCmd);
    }
    FLogger.VDO_AddLogSuccess();
  } catch (...) {
    const std::exception_ptr e = std::current_exception();
    FLogger.VDO_AddLogExc(e);
    RaiseCommandError(e, ACommand.SQLCmd, paramText);
  }
}

// ---------------------------------------------------------------------------
// DDL commands

QString TVDODatabase::VDO_DDLFieldType(const TVDO_DF_FldEntry& AEntry) const {
  const TVClass_DatabaseSettingsDDL& ddl = *FDatabaseSettings->DDL();
  switch (AEntry.FldType) {
  case vorlft_Text: return ddl.DDLVARCHAR() + "(" + QString::number(AEntry.FldLen) + ")";
  case vorlft_Int: return ddl.DDLINTEGER();
  case vorlft_Double: return ddl.DDLFLOAT();
  case vorlft_Date: return ddl.DDLDATE();
  case vorlft_TimeStamp: return ddl.DDLTIMESTAMP();
  case vorlft_Blob: return ddl.DDLBLOB();
  case vorlft_Memo: return ddl.DDLMEMO();
  default: return QStringLiteral("UNKNOWN FIELDTYPE");
  }
}

QString TVDODatabase::VDO_CheckSelect(const QString& ATableName, const TVDO_DF_TabDef& ATabDef) const {
  QString condition;
  if (ATabDef.Count() > 0) {
    const TVDO_DF_FldEntry* first = ATabDef.At(0);
    VDO_CheckName(first->FldName);
    if (first->FldType == vorlft_Text || first->FldType == vorlft_Memo)
      condition = first->FldName + "=''";
    else if (first->FldType == vorlft_Int || first->FldType == vorlft_Double)
      condition = first->FldName + "=0";
    else
      condition = first->FldName + " is null";
  } else {
    condition = QStringLiteral("1=2");
  }
  QString param;
  return VDO_CreateSimpleSelect(ATableName, false, "*", condition, QString(), param);
}

void TVDODatabase::VDO_DDLCommandSet(TVDO_DF_DDLCommandSet& ADDLCommandSet, const QStringList& AList) {
  TWaitCursor cursor(FShowVDOCursor);
  FLogger.VDO_AddLogHeader("DDLCMDSET:", FDatabaseName);
  for (const auto& command : ADDLCommandSet.CommandSet) {
    try {
      VDO_RunDDLCommand(*command, AList);
    } catch (...) {
      if (command->CommandOptions & CTOPT(ctopt_RaiseException)) throw;
    }
  }
  FLogger.VDO_AddLogFooter("DDLCMDSET:");
}

void TVDODatabase::VDO_RunDDLCommand(TVDO_DF_DDLCommand& ACommand, const QStringList& AList) {
  switch (ACommand.DDLAction) {
  case tddl_Exists:
    VDO_CheckName(ACommand.TableName);
    ACommand.TabExists = VDO_TableExists(ACommand.TableName);
    break;
  case tddl_Check:
    VDO_CheckTable(ACommand);
    VDO_AddExtendedFields(ACommand);
    ACommand.TabExists = true;
    ACommand.StrCheckOK = true;
    break;
  case tddl_CheckOrCreate:
    VDO_CheckName(ACommand.TableName);
    if (VDO_TableExists(ACommand.TableName)) {
      ACommand.TabExists = true;
      VDO_CheckTable(ACommand);
      VDO_AddExtendedFields(ACommand);
    } else {
      VDO_CreateTable(ACommand);
      ACommand.TabExists = true;
      VDO_CheckTable(ACommand);
    }
    ACommand.StrCheckOK = true;
    break;
  case tddl_Create:
    VDO_CreateTable(ACommand);
    ACommand.TabExists = true;
    VDO_CheckTable(ACommand);
    ACommand.StrCheckOK = true;
    break;
  case tddl_Delete: VDO_DropTable(ACommand); break;
  case tddl_DropFields: VDO_DropFields(ACommand, AList); break;
  case tddl_AddField: VDO_AddField(ACommand); break;
  case tddl_ModifyField: VDO_ModifyField(ACommand); break;
  case tddl_unknown: break;
  }
}

void TVDODatabase::VDO_CheckTable(TVDO_DF_DDLCommand& ACommand) {
  CheckOpen("IVDO3");
  VDO_CheckName(ACommand.TableName);
  FLogger.VDO_AddLogCmd("CHECKTABLE:" + ACommand.TableName);
  // A condition that needs no column: one on the first expected field fails
  // before the check can name the misfit when that field is missing or of
  // another type (PostgreSQL compares no text with 0).
  QString param;
  const QString sql = VDO_CreateSimpleSelect(ACommand.TableName, false, "*", "1=2", QString(), param);
  FLogger.VDO_AddLogLine(sql);
  try {
    QSqlQuery query = Executed(sql, {});
    const std::vector<TResultColumn> columns = ResultColumns(query, FProviderType);
    query.finish();
    TTabDefFields expected(ACommand.TabDef);
    CheckStructure(columns, expected, &ACommand.TabDefExt, ACommand.TableName, ACommand.CommandOptions);
  } catch (...) {
    FLogger.VDO_AddLogExc(std::current_exception());
    throw;
  }
  FLogger.VDO_AddLogSuccess();
}

void TVDODatabase::VDO_AddExtendedFields(TVDO_DF_DDLCommand& ACommand) {
  if (!(ACommand.CommandOptions & CTOPT(ctopt_AppendExtendedFields))) return;
  bool added = false;
  for (qint32 i = 0; i < ACommand.TabDefExt.Count(); ++i) {
    const TVDO_DF_FldEntry* extra = ACommand.TabDefExt.At(i);
    if (ACommand.TabDef.FindField(extra->FldName)) continue;
    TVDO_DF_DDLCommand add;
    add.TableName = ACommand.TableName;
    add.TabDef.Add(std::make_unique<TVDO_DF_FldEntry>(*extra));
    try {
      VDO_AddField(add);
    } catch (...) {
      return;
    }
    added = true;
  }
  if (added) VDO_CheckTable(ACommand);
}

void TVDODatabase::VDO_RunDDLStatement(const QString& ASQL) {
  FLogger.VDO_AddLogLine(ASQL);
  QSqlQuery query(NativeConnection());
  if (!query.exec(ASQL)) VDO_HandleDDLError(query.lastError(), ASQL);
}

void TVDODatabase::VDO_CreateTable(TVDO_DF_DDLCommand& ACommand) {
  CheckOpen("IVDO2");
  VDO_CheckName(ACommand.TableName);
  const QString name = VDO_GetSchemaTabName(ACommand.TableName);
  FLogger.VDO_AddLogCmd("CREATETABLE:" + name);
  try {
    TVDO_DF_TabDef definition;
    definition.Assign(ACommand.TabDef);
    if (ACommand.CommandOptions & CTOPT(ctopt_AppendExtendedFields))
      definition.AppendCopies(ACommand.TabDefExt);
    QStringList columns;
    for (qint32 i = 0; i < definition.Count(); ++i) {
      const TVDO_DF_FldEntry* entry = definition.At(i);
      VDO_CheckName(entry->FldName);
      columns << entry->FldName + " " + VDO_DDLFieldType(*entry);
    }
    VDO_RunDDLStatement("CREATE TABLE " + name + " (" + columns.join(QStringLiteral(", ")) + ")");
    VDOCreateIndexTable(definition, ACommand.TableName, ACommand.CombinationIndexDefs);
    FLogger.VDO_AddLogSuccess();
  } catch (...) {
    const std::exception_ptr e = std::current_exception();
    FLogger.VDO_AddLogExc(e);
    ReRaiseWithMessageRes(e, 2, 1884, {name, FDatabaseName}, VDOError);
  }
}

void TVDODatabase::VDOCreateIndexTable(const TVDO_DF_TabDef& ATabDef, const QString& ATableName,
                                       const QStringList& ACombList) {
  VDO_CheckName(ATableName);
  const QString name = VDO_GetSchemaTabName(ATableName);
  const auto run = [&](const QString& ASQL) {
    FLogger.VDO_AddLogCmd("CREATEINDEX:" + name, ASQL);
    QSqlQuery query(NativeConnection());
    if (!query.exec(ASQL)) VDO_HandleDDLError(query.lastError(), ASQL);
    FLogger.VDO_AddLogSuccess();
  };
  for (qint32 p = 0; p < ATabDef.Count(); ++p) {
    const TVDO_DF_FldEntry* entry = ATabDef.At(p);
    if (!(entry->FldOpt & 1)) continue;
    VDO_CheckName(entry->FldName);
    const QString index = ATableName + "_I" + QString::number(p + 1);
    const char* format = (entry->FldOpt & 2) ? "CREATE UNIQUE INDEX %1 ON %2 (%3)"
                                             : "CREATE INDEX %1 ON %2 (%3)";
    run(QString::fromLatin1(format).arg(index, name, entry->FldName));
  }
  for (qsizetype k = 0; k < ACombList.size(); ++k) {
    QStringList fields;
    for (const QString& field : ACombList.at(k).split(u',')) {
      VDO_CheckName(field.trimmed());
      fields << field.trimmed();
    }
    const QString index = ATableName + "_C" + QString::number(k + 1);
    run(QStringLiteral("CREATE INDEX %1 ON %2 (%3)").arg(index, name, fields.join(u',')));
  }
}

void TVDODatabase::VDO_DropTable(const TVDO_DF_DDLCommand& ACommand) {
  CheckOpen("IVDO5");
  VDO_CheckName(ACommand.TableName);
  const QString name = VDO_GetSchemaTabName(ACommand.TableName);
  FLogger.VDO_AddLogCmd("DROPTABLE:" + name);
  try {
    VDO_RunDDLStatement("DROP TABLE " + name);
    FLogger.VDO_AddLogSuccess();
  } catch (...) {
    const std::exception_ptr e = std::current_exception();
    FLogger.VDO_AddLogExc(e);
    ReRaiseWithMessageRes(e, 2, 1924, {name, FDatabaseName}, VDOError);
  }
}

QStringList TVDODatabase::VDO_DropFieldsStatements(const QString& ATableName,
                                                   const QStringList& AFields) const {
  VDO_CheckName(ATableName);
  for (const QString& field : AFields)
    VDO_CheckName(field);
  const QString name = VDO_GetSchemaTabName(ATableName);
  const QString drop = FDatabaseSettings->DDL()->DDLDROPCOLUMN();
  QStringList statements;
  if (AFields.isEmpty()) return statements;
  if (FProviderType == ProviderType_PostGre) {
    QStringList parts;
    for (const QString& field : AFields)
      parts << " " + drop + " " + field;
    statements << "ALTER TABLE " + name + " " + parts.join(u',');
  } else if (FProviderType == ProviderType_SQLite) {
    // SQLite changes one column per ALTER TABLE.
    for (const QString& field : AFields)
      statements << "ALTER TABLE " + name + " " + drop + " " + field;
  } else {
    const QString list = " " + AFields.join(u',');
    const QString tail = drop.contains(QLatin1String("%s")) ? QString(drop).replace(QLatin1String("%s"), list.trimmed())
                                                            : drop + list;
    statements << "ALTER TABLE " + name + " " + tail;
  }
  return statements;
}

void TVDODatabase::VDO_DropFields(const TVDO_DF_DDLCommand& ACommand, const QStringList& AList) {
  CheckOpen("IVDO6");
  const QString name = VDO_GetSchemaTabName(ACommand.TableName);
  FLogger.VDO_AddLogCmd("DROPFIELDS:", name);
  try {
    const QStringList statements = VDO_DropFieldsStatements(ACommand.TableName, AList);
    // Several statements change the table together or not at all.
    const bool ownTransaction = statements.size() > 1 && !FInTransaction;
    if (ownTransaction) VDO_BeginTransaction();
    try {
      for (const QString& sql : statements)
        VDO_RunDDLStatement(sql);
      if (ownTransaction) VDO_CommitTransaction();
    } catch (...) {
      if (ownTransaction && FInTransaction) VDO_RollbackTransaction();
      throw;
    }
    FLogger.VDO_AddLogSuccess();
  } catch (...) {
    const std::exception_ptr e = std::current_exception();
    FLogger.VDO_AddLogExc(e);
    ReRaiseWithMessageRes(e, 2, 5181, {name}, VDOError);
  }
}

void TVDODatabase::VDO_AddField(const TVDO_DF_DDLCommand& ACommand) {
  CheckOpen("IVDO7");
  VDO_CheckName(ACommand.TableName);
  const QString name = VDO_GetSchemaTabName(ACommand.TableName);
  const TVDO_DF_FldEntry* entry = ACommand.TabDef.Count() > 0 ? ACommand.TabDef.At(0) : nullptr;
  FLogger.VDO_AddLogCmd("ALTERTABLE:" + name);
  try {
    if (!entry) throw EVorlixError::CreateStr(QStringLiteral("IVDO7"), VDOError);
    VDO_CheckName(entry->FldName);
    VDO_RunDDLStatement("ALTER TABLE " + name + " " + FDatabaseSettings->DDL()->DDLADDCOLUMN() + " " +
                        entry->FldName + " " + VDO_DDLFieldType(*entry));
    FLogger.VDO_AddLogSuccess();
  } catch (...) {
    const std::exception_ptr e = std::current_exception();
    FLogger.VDO_AddLogExc(e);
    ReRaiseWithMessageRes(e, 2, 5164, {entry ? entry->FldName : QString(), name}, VDOError);
  }
}

void TVDODatabase::VDO_ModifyField(const TVDO_DF_DDLCommand& ACommand) {
  CheckOpen("IVDO8");
  VDO_CheckName(ACommand.TableName);
  const QString name = VDO_GetSchemaTabName(ACommand.TableName);
  const TVDO_DF_FldEntry* entry = ACommand.TabDef.Count() > 0 ? ACommand.TabDef.At(0) : nullptr;
  FLogger.VDO_AddLogCmd("ALTERTABLE:" + name);
  try {
    if (!entry) throw EVorlixError::CreateStr(QStringLiteral("IVDO8"), VDOError);
    VDO_CheckName(entry->FldName);
    const QString alter = FDatabaseSettings->DDL()->DDLALTERCOLUMN();
    const QString type = VDO_DDLFieldType(*entry);
    QString clause;
    if (alter.contains(QLatin1String("%s"), Qt::CaseInsensitive)) {
      clause = alter;
      clause.replace(clause.indexOf(QLatin1String("%s"), 0, Qt::CaseInsensitive), 2, entry->FldName);
      const qsizetype second = clause.indexOf(QLatin1String("%s"), 0, Qt::CaseInsensitive);
      if (second >= 0) clause.replace(second, 2, type);
    } else {
      clause = alter + " " + entry->FldName + " " + type;
    }
    VDO_RunDDLStatement("ALTER TABLE " + name + " " + clause);
    FLogger.VDO_AddLogSuccess();
  } catch (...) {
    const std::exception_ptr e = std::current_exception();
    FLogger.VDO_AddLogExc(e);
    ReRaiseWithMessageRes(e, 2, 5251, {entry ? entry->FldName : QString(), name}, VDOError);
  }
}
