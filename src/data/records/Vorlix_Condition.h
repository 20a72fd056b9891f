// The condition evaluator: a formula that names record fields ($DEPTH$) and
// may use INTREE, HAS, LIKE, =NULL and <>NULL is compiled once into a formula
// with placeholders and then evaluated record by record, each placeholder
// replaced by a formula fragment for that record.
#pragma once

#include "util/Ext_Str_Numbers.h" // TVorlixFieldType

#include <memory>
#include <QString>
#include <QStringList>
#include <vector>

class IVorlixRecord;

enum Tint_OpParamType : quint8 {
  opt_FieldValue = 0,
  opt_InTree = 1,
  opt_Like = 2,
  opt_Has = 3,
  opt_IsNULL = 4,
  opt_IsNotNULL = 5,
};

// What conditions need of a table structure's field definitions; the field
// definitions of the schema implement it.
class IVorlixConditionFieldDefs {
public:
  virtual ~IVorlixConditionFieldDefs() = default;
  // Index of the field with the upper-cased name; -1 when there is none.
  virtual qint32 ConditionFieldIndex(const QString& AUpperName) const = 0;
  virtual TVorlixFieldType ConditionFieldType(qint32 AIndex) const = 0;
  // Appends the codes at and below ACode in the code tree of the field's
  // dictionary; nothing when the dictionary is not loaded, has no tree or
  // lacks the code.
  virtual void ConditionTreeCodes(qint32 AIndex, const QString& ACode, QStringList& ACodes) const = 0;
};

// One operator construct or field reference of a compiled condition.
class int_OpParam {
public:
  Tint_OpParamType OpType = opt_FieldValue;
  // "$§OPCODE_<n>$" for a construct, the reference with its dollars for a field.
  QString OpName;
  bool OpNot = false;
  qint32 FldIndex = -1;
  TVorlixFieldType FldType = vorlft_Text;
  QString OpValue;
  std::unique_ptr<QStringList> TreeCodes;  // INTREE
  std::unique_ptr<QStringList> OpCodeList; // HAS
};

using TVorlixOpParams = std::vector<std::unique_ptr<int_OpParam>>;

// A value list behind an operator word: "('a','b')" or "'a,b'" (AQuotedValue
// the text of the quoted form). The index of its last character, or -1 when
// it cannot be read.
qsizetype ReadConditionValueList(const QString& AText, qsizetype APos, QStringList& AList,
                                 QString& AQuotedValue);

// AFieldDefs may be nil: then only "$%CELLTEXT$" is found, as index 0 of type ACellType.
void CompileCondition(QString& ACompiled, const IVorlixConditionFieldDefs* AFieldDefs,
                      TVorlixFieldType ACellType, const QString& ACondition,
                      TVorlixOpParams& AParams);
// ARecord nil takes AValue for every reference. An erroneous formula raises
// its error unless the condition carries an error rule.
bool EvaluateCompiledCondition(const QString& ACompiled, const TVorlixOpParams& AParams,
                               const IVorlixRecord* ARecord, const QString& AValue,
                               QString& AResultText, bool AEmptyNumberAsNothing,
                               bool AStopOnUnknown, bool& AIncomplete, QChar AAnyChar,
                               QChar AOneChar);
// False for an empty value or condition and on any error.
bool EvaluateValueCondition(const QString& AValue, const QString& ACondition,
                            TVorlixFieldType ACellType, bool AEmptyNumberAsNothing,
                            QChar AAnyChar, QChar AOneChar);
bool EvaluateConditionOnRecord(const QString& ACondition, const IVorlixRecord* ARecord,
                               const IVorlixConditionFieldDefs* AFieldDefs,
                               bool AEmptyNumberAsNothing, bool& AIncomplete, QChar AAnyChar,
                               QChar AOneChar);
// Wildcards "%" and "_"; false whenever a field was missing or empty where it counts.
bool EvaluateRecordCondition(const QString& ACondition, const IVorlixRecord* ARecord,
                             const IVorlixConditionFieldDefs* AFieldDefs);
