#include "core/VorlixIDList.h"
#include "core/VorlixValidation.h"
#include "graphics/logconfig/TV_SVQ_Geothermic.h"
#include "query/TV_SVQ_Execute.h"

#include <gtest/gtest.h>

namespace {

qint32 ErrorOf(TV_Vorlix& AObject) {
  TTV_ValidInfo info;
  AObject.CheckClassValid(info, false);
  return info.ErrorNumber;
}

} // namespace

TEST(LayerQueryOperations, KindFollowsTheCollectionAndIdZeroMeansAll) {
  auto execute = TV_Vorlix::CreateRoot<TVClass_SVQ_Execute>();
  auto* sands = execute->Classifications()->AddClassToCollection<TVClass_SVQ_Operation>();
  auto* general = execute->Generalisations()->AddClassToCollection<TVClass_SVQ_Operation>();
  auto* profile = execute->ProfileTypes()->AddClassToCollection<TVClass_SVQ_Operation>();
  EXPECT_EQ(sands->GetOperationType(), vlqo_class);
  EXPECT_EQ(general->GetOperationType(), vlqo_general);
  EXPECT_EQ(profile->GetOperationType(), vlqo_abfolge);

  // Empty names fail first, then empty id lists by kind.
  EXPECT_EQ(ErrorOf(*sands), 1643);
  const std::pair<TVClass_SVQ_Operation*, qint32> empties[] = {
      {sands, 4397}, {general, 4474}, {profile, 4510}};
  for (const auto& [operation, error] : empties) {
    operation->SetOperationName(QStringLiteral("Op"));
    EXPECT_EQ(ErrorOf(*operation), error);
  }
  sands->GetIDs()->AddID(0);
  EXPECT_EQ(ErrorOf(*sands), 0);
  EXPECT_TRUE(sands->OperationID0());
  sands->GetIDs()->AddID(3);
  EXPECT_FALSE(sands->OperationID0());

  // Operations keep their id when pasted.
  auto* copy = execute->Classifications()->AddClassToCollection<TVClass_SVQ_Operation>();
  EXPECT_EQ(copy->OperationID(), 2);
  copy->SetOperationID(1);
  copy->AfterUserAddCollectionItem();
  EXPECT_EQ(copy->OperationID(), 1);
}

TEST(LayerQueryOperations, OperationListsNameAndIdAndFilterCalculations) {
  auto execute = TV_Vorlix::CreateRoot<TVClass_SVQ_Execute>();
  auto* sands = execute->Classifications()->AddClassToCollection<TVClass_SVQ_Operation>();
  sands->SetOperationName(QStringLiteral("Sands"));
  sands->SetOperationID(4);
  QStringList list = {QStringLiteral("kept")};
  execute->Classifications()->GetOperationList(list);
  EXPECT_EQ(list, QStringList({"kept", "Sands [4]"}));

  auto* geothermic = execute->Geothermics()->AddClassToCollection<TVClass_SVQ_Geothermic>();
  geothermic->SetGeothermicName(QStringLiteral("Heat"));
  list.clear();
  execute->Geothermics()->GetOperationList(list);
  EXPECT_EQ(list, QStringList({"Heat [1]"}));

  TVClass_SVQ_Calculations* calculations = execute->Calculations();
  const std::pair<const char*, TSVQ_CalcBasis> items[] = {
      {"Layer", qlc_layer}, {"Geo", qlc_geothermic}, {"Multi", qlc_MultiClassification}};
  for (const auto& [name, basis] : items) {
    auto* calculation = calculations->AddClassToCollection<TVClass_SVQ_Calculation>();
    calculation->SetCalculationName(QString::fromLatin1(name));
    calculation->SetCalculationBasis(basis);
  }
  const std::pair<TSVQ_CalculationBasis, QStringList> filters[] = {
      {qlcb_normal, {"Layer [1]", "Geo [2]"}},
      {qlcb_MultiClassifications, {"Multi [3]"}},
      {qlcb_all, {"Layer [1]", "Geo [2]", "Multi [3]"}},
  };
  for (const auto& [filter, expected] : filters) {
    list.clear();
    calculations->GetOperationList(list, filter);
    EXPECT_EQ(list, expected);
  }
}

TEST(LayerQueryOperations, CalculationRulesInOrder) {
  struct TCase {
    const char* Name;
    TSVQ_CalcBasis Basis;
    quint16 BasisID, GeneralID;
    const char* Expression;
    bool MultiList;
    qint32 Error;
  } cases[] = {
      {"", qlc_layer, 1, 0, "x", false, 1643},
      {"C", qlc_paket, 1, 0, "x", false, 4565},
      {"C", qlc_MultiClassification, 0, 0, "", false, 8383},
      {"C", qlc_MultiClassification, 0, 0, "", true, 0},
      {"C", qlc_layer, 0, 0, "x", false, 4564},
      {"C", qlc_paket, 0, 2, "x", false, 4540},
      {"C", qlc_geothermic, 0, 0, "x", false, 4540},
      {"C", qlc_geothermic, 3, 0, "", false, 4541},
      {"C", qlc_paket, 3, 2, "MEAN($2$)", false, 0},
  };
  for (const TCase& c : cases) {
    auto calculation = TV_Vorlix::CreateRoot<TVClass_SVQ_Calculation>();
    calculation->SetCalculationName(QString::fromLatin1(c.Name));
    calculation->SetCalculationBasis(c.Basis);
    calculation->SetBasisID(c.BasisID);
    calculation->SetGeneralID(c.GeneralID);
    calculation->SetExpression(QString::fromLatin1(c.Expression));
    if (c.MultiList) calculation->MultiClassification()->AddIDs({1, 2});
    EXPECT_EQ(ErrorOf(*calculation), c.Error) << c.Error;
  }
}

TEST(LayerQueryOperations, ClassErrorTexts) {
  struct TCase {
    TSVQ_ClassError Error;
    bool Single;
    qint16 Message, Hint;
  } cases[] = {
      {vlqce_OK, false, 11, 22},       {vlqce_classfile, false, 4402, 4403},
      {vlqce_opid, false, 4404, 4405}, {vlqce_loctype, false, 4450, 0},
      {vlqce_tabs, false, 1186, 22},   {vlqce_calc, true, 4406, 4451},
      {vlqce_calc, false, 4406, 4407}, {vlqce_params, false, 2282, 0},
  };
  for (const TCase& c : cases) {
    qint16 message = 11;
    qint16 hint = 22;
    GetClassErrorTextIDs(c.Error, c.Single, message, hint);
    EXPECT_EQ(message, c.Message) << int(c.Error);
    EXPECT_EQ(hint, c.Hint) << int(c.Error);
  }
}
