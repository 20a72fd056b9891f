// Validation of input into fields bound to a dictionary: a long text picked
// from a list, a single code, a string of codes or a SEP3 layer description,
// with error numbers, positions and lengths in the validation record, and the
// spell marks under codes in edit controls.
#pragma once

#include "schema/TV_FieldDef.h"

#include <QString>

class IDictionaryFinder;
class TDictionaryParseHelper;
class TTV_ValidInfo;
class TVorlixEditSpellChecker;

// The validation services of the dictionary registry; the registry passes
// itself as the finder. Validation never raises.
namespace DictionaryRegistration {
bool ValidateDictionary(const IDictionaryFinder& AFinder, TVAL_InpFldType InpFldType,
                        const QString& FieldData, TTV_ValidInfo& ValidInfo);
// The data as a code string of the dictionary with a maximum length of 254.
bool ValidateMultiCode(const IDictionaryFinder& AFinder, const QString& FieldData,
                       const QString& Dictionary, QString& ErrorMsg);
bool ValidateCode(TDictionaryParseHelper& Cutter, TTV_ValidInfo& ValidInfo);
QString ValidateMessage_EmptyClass(const TTV_ValidInfo& ValidInfo);
// ASpellCheckerWord: the editors' option to check whole words only, so a
// code still being typed at the end of the text gets no error mark.
void ValidateCodeSpell(const IDictionaryFinder& AFinder, TVorlixEditSpellChecker& EditSpellChecker,
                       TTV_ValidInfo& ValidInfo, bool ASpellCheckerWord);
} // namespace DictionaryRegistration
