// Code dictionary: reading dictionary files of earlier versions, which hold
// the older dictionary record instead of a class stream, and converting that
// record field by field. Files are always written in the current form.
#include "schema/dictionaries/TV_Dictionary.h"

#include "core/VorlixIDList.h"
#include "core/VorlixStreams.h"
#include "config/VorlixSClassRegistration.h"
#include "core/older/SObj_Dictionary.h"
#include "util/VorlixError.h"

namespace {

quint8 ByteAt(qint32 AValue, int AByte) {
  return static_cast<quint8>((static_cast<quint32>(AValue) >> (8 * AByte)) & 0xFFu);
}

// Norm text, sign, graphic and grammar of one code text.
void ApplySignDef(const TWBO_SignDefR& ADef, TVClass_DictionaryCodeDef& ACodeDef) {
  ACodeDef.SetNorm(ADef.DinKurz);
  const quint8 low = ByteAt(ADef.Opt1, 0);
  if (TVClass_DictionaryCodeSign* sign = ACodeDef.Sign()) {
    sign->SetIntensity(low <= 15 ? low : 0);
    sign->SetSign1(static_cast<quint16>(ADef.SignNr1));
    sign->SetSign2(static_cast<quint16>(ADef.SignNr2));
    sign->SetSignColor(ADef.SignC);
    sign->SetBackColor(ADef.BackC);
    sign->SetBarWide(ADef.RelWide);
    sign->SetPercentFormula(ADef.RelFormel);
  }
  if (TVClass_DictionaryCodeGraphic* graphic = ACodeDef.Graphic()) {
    graphic->SetGraphicType(ByteAt(ADef.Opt2, 0));
    graphic->SetLineStyle(ByteAt(ADef.Opt2, 1));
    const quint32 opt2 = static_cast<quint32>(ADef.Opt2);
    graphic->SetDrawOrder(static_cast<quint8>((opt2 >> 16) & 7u));
    graphic->SetTextAlign(static_cast<quint8>((opt2 >> 19) & 7u));
    graphic->SetSymbolNumber(ByteAt(ADef.Opt2, 3));
  }
  if (TVClass_DictionaryCodeGrammar* grammar = ACodeDef.Grammar()) {
    const quint32 opt1 = static_cast<quint32>(ADef.Opt1);
    const quint32 type = (opt1 >> 16) & 15u;
    grammar->SetGrammarType(type >= 1 && type <= 4 ? static_cast<TCWB_GrammatikType>(type)
                                                   : TCWB_GrammatikType::gcgrat_unknown);
    grammar->SetUseGrammar(((opt1 >> 20) & 1u) != 0);
  }
}

// The values that only the default language's definition carries.
void ApplyCodeLevel(const TWBO_SignDefR& ADef, TVClass_DictionaryCode& ACode) {
  const quint8 low = ByteAt(ADef.Opt1, 0);
  if (low >= 16 && low <= 30) ACode.SetSymbolLogGroup(static_cast<quint8>(low - 15));
  const quint32 opt1 = static_cast<quint32>(ADef.Opt1);
  ACode.SetCodeBaseOption(TVClass_DictionaryCode::cbo_SyntaxOptionMeasurementPoint, (opt1 >> 8) & 1u);
  ACode.SetCodeBaseOption(TVClass_DictionaryCode::cbo_SyntaxOptionWellDesignPoint, (opt1 >> 9) & 1u);
  ACode.SetCodeBaseOption(TVClass_DictionaryCode::cbo_TranslateOptionUseCommaSeparator,
                          (opt1 >> 10) & 1u);
  ACode.SetCodeBaseOption(TVClass_DictionaryCode::cbo_TranslateOptionTopDepthOnly,
                          (opt1 >> 11) & 1u);
  ACode.SetCodeGroupOptions(static_cast<quint32>(ADef.Opt3));
}

void SetIDs(TVClass_IDList* AList, const QStringList& AIDs) {
  if (!AList) return;
  AList->FreeAll();
  AList->SetIDsFromList(AIDs);
}

void ConvertCodes(const TWBO_DIC& AOlder, TVClass_Dictionary& ADictionary) {
  if (!AOlder.CodeTab) return;
  const quint16 defaultLanguage = static_cast<quint16>(AOlder.Dic_DefTrc);
  for (qint32 i = 0; i < AOlder.CodeTab->Count(); ++i) {
    const TWBO_CItem* entry = AOlder.CodeTab->Item(i);
    if (!entry) continue;
    QString longText;
    if (AOlder.LongTab && entry->LongIdx >= 0 && entry->LongIdx < AOlder.LongTab->Count())
      if (const TWBO_LItem* item = AOlder.LongTab->Item(entry->LongIdx)) longText = item->Code_Txt;
    TVClass_DictionaryCode* code = ADictionary.Codes()->CODE_Add(entry->Code_Inp, longText, QString());
    code->SetCodeDB(entry->Code_Db);
    code->SetObjectCodeOpt(static_cast<quint32>(entry->Code_Opt));

    for (int language = 1; language <= TWBO_DIC::LanguageCount; ++language) {
      if (language == defaultLanguage) continue;
      const TWBO_LongIdx* table = AOlder.LngTab(language);
      qint32 index = 0;
      if (!table || !table->Search(static_cast<qint16>(i), index)) continue;
      const TWBO_LItem* item = table->Item(index);
      if (!item || item->Code_Txt.isEmpty()) continue;
      code->CodeDefs()->LanguageCodeDefNeeded(static_cast<quint16>(language))->SetLong(item->Code_Txt);
    }

    const TWBO_CodeDIN* signs = AOlder.CODE_GetSignDefs(entry->Code_Inp);
    if (!signs) continue;
    if (const TWBO_SignDef* def = signs->ReturnSignDef(defaultLanguage)) {
      ApplyCodeLevel(def->TheSignDef, *code);
      if (TVClass_DictionaryCodeDef* codeDef = code->DefaultCodeDef())
        ApplySignDef(def->TheSignDef, *codeDef);
    }
    if (TVClass_DictionaryCodeTypes* types = code->CodeTypes()) {
      SetIDs(types->Types(), signs->S3Types);
      SetIDs(types->Transitions(), signs->S3Transitions);
      SetIDs(types->Attributes(), signs->S3Attributes);
    }
    if (!signs->SignDefs) continue;
    for (qint32 k = 0; k < signs->SignDefs->Count(); ++k) {
      const auto* def = signs->SignDefs->AtAs<TWBO_SignDef>(k);
      if (!def || def->TheSignDef.TrcDrv == defaultLanguage) continue;
      ApplySignDef(def->TheSignDef,
                   *code->CodeDefs()->LanguageCodeDefNeeded(def->TheSignDef.TrcDrv));
    }
  }
}

void ConvertParams(const TColl* AList, bool ANorm, quint16 ADefaultLanguage,
                   TVClass_DictionaryParams& AParams) {
  if (!AList) return;
  for (qint32 i = 0; i < AList->Count(); ++i) {
    const auto* entry = AList->AtAs<TWBO_DicPar>(i);
    if (!entry || entry->IsTYP()) continue;
    TVClass_DictionaryParam* param = AParams.FindParam(entry->ParamName);
    if (!param) {
      param = AParams.AddClassToCollection<TVClass_DictionaryParam>();
      param->SetParamName(entry->ParamName);
    }
    const quint16 language = entry->ParamTrc == 0 ? ADefaultLanguage : entry->ParamTrc;
    TVClass_DictionaryParamDef* def = param->ParamDefs()->LanguageParamDefNeeded(language);
    if (ANorm)
      def->SetNorm(entry->ParamTxt);
    else
      def->SetContent(entry->ParamTxt);
  }
}

void ConvertTypeParams(const TWBO_DIC& AOlder, TVClass_DictionaryTypeParams& ATypes) {
  if (!AOlder.Dic_Params) return;
  for (qint32 i = 0; i < AOlder.Dic_Params->Count(); ++i) {
    const auto* entry = AOlder.Dic_Params->AtAs<TWBO_DicPar>(i);
    if (!entry || !entry->IsTYP()) continue;
    const auto number = static_cast<quint32>(entry->GetTypeNumber());
    if (ATypes.FindParamByID(number)) continue;
    auto* type = ATypes.AddClassToCollection<TVClass_DictionaryTypeParam>();
    type->SetTypeID(number);
    type->SetTypeName(entry->ParamTxt);
    type->SetTypeOption(static_cast<quint32>(AOlder.GetNormTypeOfType(entry->ParamName)));
    const TWBO_DicPar* norm = AOlder.FindSysVar(DinVarTab, entry->ParamName, AOlder.Dic_DefTrc);
    if (norm && norm->ParamDIN && type->TypeTypes()) {
      SetIDs(type->TypeTypes()->Types(), norm->ParamDIN->S3Types);
      SetIDs(type->TypeTypes()->Transitions(), norm->ParamDIN->S3Transitions);
      SetIDs(type->TypeTypes()->Attributes(), norm->ParamDIN->S3Attributes);
    }
  }
}

void ConvertTreeEntry(const TWBO_DIC& AOlder, const TWBO_TreeEntry& AEntry,
                      TVClass_DictionaryTreeNode& ANode) {
  if (AEntry.EntryType == DicTet_Class) {
    ANode.SetNodeType(TDictTreeNodeType::dicttn_class);
    const TColl* classes = AOlder.Dic_TCE ? AOlder.Dic_TCE->TreeClassEntries.get() : nullptr;
    if (classes && AEntry.EntryIdx < classes->Count())
      if (const auto* entry = classes->AtAs<TWBO_TreeClassEntry>(AEntry.EntryIdx)) {
        ANode.SetNodeName(entry->TreeClassName);
        ANode.SetNodeData(entry->TreeClassData);
      }
  } else if (AEntry.EntryType == DicTet_Code) {
    ANode.SetNodeType(TDictTreeNodeType::dicttn_code);
    if (AOlder.CodeTab && AEntry.EntryIdx < AOlder.CodeTab->Count())
      if (const TWBO_CItem* code = AOlder.CodeTab->Item(AEntry.EntryIdx))
        ANode.SetNodeName(code->Code_Inp);
  }
  TWBO_SortIDTreeEntries children(true);
  AOlder.Dic_Tree->GetSortedChildEntries(AEntry.EntryID, children);
  for (qint32 i = 0; i < children.Count(); ++i) {
    const TWBO_TreeEntry* child = children.At(i);
    // A node that names itself as its own parent would never end.
    if (child->EntryID == AEntry.EntryID) continue;
    TVClass_DictionaryTreeNode* node = ANode.AddChildNode(TDictTreeNodeType::dicttn_class, QString());
    ConvertTreeEntry(AOlder, *child, *node);
  }
}

} // namespace

void TVClass_Dictionary::LoadVorlixClassFromStream(TVorlixStream& S) {
  qint16 oldStreamClassID = 0;
  const TSTMVersion version = S.CheckStream(GetStmIdf(oldStreamClassID));
  if (version.VHi > 1) {
    inherited::LoadVorlixClassFromStream(S);
    return;
  }
  RegisterAllSClasses();
  std::unique_ptr<TSObject> record;
  {
    // Older dictionaries hold 8-bit texts; the mode is set back also when
    // reading fails.
    TStreamStringModeScope older(0);
    record = S.Get();
  }
  const auto* older = dynamic_cast<const TWBO_DIC*>(record.get());
  if (!older) throw EVorlixError::CreateRes(1631, TVorlixErrorCategorie::EC_IOError);
  ConvertOlderDictionary(*older);
}

void TVClass_Dictionary::ConvertOlderDictionary(const TWBO_DIC& AOlder) {
  ResetProperties();
  TVClass_DictionaryDescription* description = Description();
  description->SetDescriptor(AOlder.Descriptor);
  description->SetDisplayName(AOlder.DisplayName);
  description->SetOptions(static_cast<quint32>(AOlder.DicOptions));
  description->SetDefaultStandard(static_cast<quint16>(AOlder.Dic_DefTrc));
  description->SetDelimiters(AOlder.Dic_Char);
  description->PrepareDelimiters();

  ConvertCodes(AOlder, *this);
  ConvertParams(AOlder.Dic_Params.get(), false, static_cast<quint16>(AOlder.Dic_DefTrc), *Params());
  ConvertParams(AOlder.Din_Params.get(), true, static_cast<quint16>(AOlder.Dic_DefTrc), *Params());
  ConvertTypeParams(AOlder, *TypeParams());

  if (AOlder.Dic_Tree && DictionaryTree() && DictionaryTree()->RootNode())
    if (const TWBO_TreeEntry* root = AOlder.Dic_Tree->GetByEntryID(1))
      ConvertTreeEntry(AOlder, *root, *DictionaryTree()->RootNode());

  PARAMS_PrepareAllowedNumbers();
  if (description->UseExtIntCodes()) Codes()->PrepareExtIntCodes();
  Codes()->PrepareRuntimes();
}
