#include "query/TV_VQQueryList.h"

#include <gtest/gtest.h>

TEST(VQSingleQueries, FindByNameAndByGraphicDataSource) {
  auto list = TV_Vorlix::CreateRoot<TVClass_VQSingleQueries>();
  list->AddQuery()->SetQueryName("Wells");
  list->AddQuery()->SetQueryName("Samples");
  EXPECT_EQ(list->FindQuery("SAMPLES"), list->QueryAt(1));
  EXPECT_EQ(list->FindQuery("Other"), nullptr);

  QStringList sources;
  list->GetFrameQueryDataSources(sources);
  ASSERT_EQ(sources.size(), 2);
  EXPECT_TRUE(sources[1].endsWith("Object frame query [-> Samples]")) << sources[1].toStdString();
  EXPECT_EQ(list->FindByGraphicDataSourceName("-> wells"), list->QueryAt(0));
  EXPECT_EQ(list->FindByGraphicDataSourceName("Wells"), nullptr);
  EXPECT_EQ(list->FindByGraphicDataSourceName("-> Other"), nullptr);
}

TEST(VQSingleQueries, EmbeddedLayoutQueriesAreRemovedWithoutSkipping) {
  auto list = TV_Vorlix::CreateRoot<TVClass_VQSingleQueries>();
  const qint32 layers[] = {-1, 3, 3, 3, 2, 3};
  for (const qint32 layer : layers) {
    TVClass_VQSingleQuery* query = list->AddQuery();
    query->SetQueryName(QString::number(list->Count()));
    query->EmbeddedLayoutLayer = layer;
  }
  list->RemoveEmbeddedLayoutQueries(3);
  ASSERT_EQ(list->Count(), 2);
  EXPECT_EQ(list->QueryAt(0)->QueryName(), "1");
  EXPECT_EQ(list->QueryAt(1)->QueryName(), "5");
  EXPECT_TRUE(list->QueryAt(1)->IsInEmbeddedLayout());
}

TEST(VQSingleQueries, ParametersAndNamesOfTheLists) {
  auto queries = TV_Vorlix::CreateRoot<TVClass_VQQueries>();
  EXPECT_EQ(queries->SortType(), vqsqs_NoSort);
  TVClass_VQSingleQueries* list = queries->SingleQueries();
  EXPECT_EQ(list->GetUserClassName(), "Sub-query");
  TVClass_VQSingleQuery* query = list->AddQuery();
  EXPECT_FALSE(list->HasParams());
  TVClass_VQAnd* condition = query->Where()->AddOr()->AddAnd("T.A", "= :?", true);
  EXPECT_TRUE(list->HasParams());
  condition->SetFinalConditionParam("1");
  list->ClearParams();
  EXPECT_TRUE(condition->FinalCondition.isEmpty());

  // Two queries of one name are told apart.
  list->AddQuery();
  EXPECT_NE(list->QueryAt(0)->QueryName(), list->QueryAt(1)->QueryName());
}
