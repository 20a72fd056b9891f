// The start-up registration of the older record classes.
#include "config/VorlixSClassRegistration.h"
#include "core/older/TSObject.h"

#include <gtest/gtest.h>

TEST(OlderRecordRegistration, EveryFamilyOnceWithItsNumbers) {
  RegisterAllSClasses();
  RegisterAllSClasses(); // a second call does nothing
  const struct {
    quint16 Number;
    const char* ClassName;
  } cases[] = {
      {50, "TColl"},          {71, "TInt16Obj"},      {1554, "TVAL_PictureValid"},
      {1605, "TAllSym"},      {1616, "TPALO_UserPals"}, {2000, "TSVO_LOCOBJ"},
      {2022, "TMasken"},      {2049, "TWBO_DIC"},     {2094, "TADCDocumentTree"},
      {2133, "TSVO_InvID"},   {2150, "TBAO_ShortCut"}, {3000, "TVL_Coll"},
      {3074, "TVLO_LTable"},  {3109, "TVLO_PScenen"}, {3556, "TCTO_VDZeitreihe"},
      {3627, "TSVQ_Calculations"},
  };
  for (const auto& c : cases) {
    const TSClassEntry* entry = FindSClass(c.Number);
    ASSERT_NE(entry, nullptr) << c.Number;
    EXPECT_EQ(entry->ClassName, c.ClassName) << c.Number;
  }
}
