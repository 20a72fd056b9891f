// A data object with a layer table and a loaded soil dictionary, for the
// layer sign, text, macro and formula tests.
#pragma once

#include "schema/dictionaries/TV_DictionaryCode.h"
#include "schema/dictionaries/TV_DictionaryCodes.h"
#include "schema/dictionaries/TV_DictionaryDescription.h"
#include "schema/dictionaries/TV_DictionaryParams.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "schema/TV_FieldDef.h"

#include "../../schema/dictionaries/DictionaryTestSupport.h"
#include "VorlixObjectFixture.h"

class LayerObjectFixture : public VorlixObjectFixture {
protected:
  TVClass_Dictionary* Soil = nullptr;
  TVClass_TableStructure* Layers = nullptr;

  void SetUp() override {
    SetSystemDictionaryRegistration(TV_Vorlix::CreateRoot<TVClass_DictionaryRegistration>());
    Soil = SystemDictionaryRegistration()->AddLoadedDictionary(MakeDictionary(
        {{u"G", u"Kies"}, {u"S", u"Sand"}, {u"u", u"schluffig"}}, 0, QStringLiteral("SOIL")));
    Core(QStringLiteral("GEN"), 1, {QStringLiteral("QUALITAET")});
    Layers = Core(QStringLiteral("LAY"), 2, {});
    TVClass_FieldDefs* fields = Layers->GetFieldDefs();
    fields->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 8, 2);
    TVClass_FieldDef* petro = fields->AddField(QStringLiteral("PETRO"), QStringLiteral("C"), 80, 0);
    petro->SetField_Dic(QStringLiteral("SOIL"));
    petro->SetField_Opt(1u << 2); // sign level 1
    fields->AddField(QStringLiteral("GRBMIN"), QStringLiteral("N"), 8, 0);
    fields->AddField(QStringLiteral("GRBMAX"), QStringLiteral("N"), 8, 0);
    fields->AddField(QStringLiteral("COLOR"), QStringLiteral("C"), 40, 0);
    Type(QStringLiteral("BOHR"), {QStringLiteral("GEN"), QStringLiteral("LAY")});
    Obj->Params()->SetProjectID(QStringLiteral("PRJ001"));
    Obj->Params()->SetLocationID(12);
  }
  void TearDown() override { SetSystemDictionaryRegistration(nullptr); }

  // A code of the soil dictionary with the sign the log draws for it.
  TVClass_DictionaryCode* Code(const QString& ACode, const QString& ANorm, quint16 ASign,
                               quint8 AIntensity, const QString& AExpression = QString(),
                               quint8 ADefaultPercent = 100) {
    TVClass_DictionaryCode* code = Soil->Codes()->SEARCH_SearchCode(ACode, false);
    if (!code) {
      code = Soil->Codes()->CODE_Add(ACode, ACode + QStringLiteral(" long"), QString());
      Soil->REFRESH_CodesRuntimes();
    }
    TVClass_DictionaryCodeDef* definition = code->DefaultCodeDef();
    definition->SetNorm(ANorm);
    definition->Sign()->SetSign1(ASign);
    definition->Sign()->SetIntensity(AIntensity);
    definition->Sign()->SetPercentFormula(AExpression);
    definition->Sign()->SetBarWide(ADefaultPercent);
    return code;
  }

  void Param(const QString& AName, const QString& AContent, const QString& ANorm) {
    auto* param = Soil->Params()->AddClassToCollection<TVClass_DictionaryParam>();
    param->SetParamName(AName);
    param->SetDefaultContent(AContent);
    param->ParamDefs()->DefaultParamDef()->SetNorm(ANorm);
    Soil->PARAMS_PrepareAllowedNumbers();
  }

  TVClass_Record* Layer(const QStringList& AValues) {
    TVClass_Record* record = Obj->TABLES_TableNeeded(QStringLiteral("LAY"))->AppendRecord();
    for (qint32 i = 0; i < AValues.size(); ++i)
      record->SetValue(i + 2, AValues[i]);
    return record;
  }
};
