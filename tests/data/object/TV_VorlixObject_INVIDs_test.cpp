#include "data/object/TV_VorlixObject.h"

#include "VorlixObjectFixture.h"

namespace {

class VorlixObjectINVIDs : public VorlixObjectFixture {
protected:
  void SetUp() override {
    Core(QStringLiteral("GEN"), 1, {QStringLiteral("LONGNAME"), QStringLiteral("ART")})
        ->GetDescription()
        ->SetTab_InvestigationType(QStringLiteral("BOH"));
    Core(QStringLiteral("FIL"), 8,
         {QStringLiteral("INVID"), QStringLiteral("INVNAME"), QStringLiteral("INVZBEG"),
          QStringLiteral("INVZEND"), QStringLiteral("INVART")})
        ->GetDescription()
        ->SetTab_InvestigationType(QStringLiteral("FIL"));
    Core(QStringLiteral("PIPE"), 6, {QStringLiteral("INVID")})
        ->GetDescription()
        ->SetTab_InvestigationType(QStringLiteral("PEG"));
    Core(QStringLiteral("LNK"), 12, {QStringLiteral("OWN"), QStringLiteral("OTHER")});
    Type(QStringLiteral("BOHR"), {QStringLiteral("GEN"), QStringLiteral("FIL"),
                                  QStringLiteral("PIPE"), QStringLiteral("LNK")});
    Obj->Params()->SetProjectID(QStringLiteral("P00123"));
    Obj->Params()->SetLocationID(7);
    Obj->TABLES_TableNeeded(QStringLiteral("GEN"))->AppendRecord()->SetValue(2, "Well 7");
  }

  TVClass_Table* Filters(const QList<QStringList>& ARows) {
    TVClass_Table* table = Obj->TABLES_TableNeeded(QStringLiteral("FIL"));
    for (const QStringList& row : ARows) {
      TVClass_Record* record = table->AppendRecord();
      for (qint32 i = 0; i < row.size(); ++i)
        record->SetValue(i + 2, row[i]);
    }
    return table;
  }
};

TEST_F(VorlixObjectINVIDs, LocationINVIDIsBuiltFromItsFourParts) {
  EXPECT_EQ(Obj->INVID_GetLocationINVID(), QStringLiteral("P001230007BOH000"));
  EXPECT_EQ(Obj->INVID_GetINVIDByDataSourcePosition(1, 0), QStringLiteral("P001230007BOH000"));

  auto bare = TVClass_VorlixObject::Empty_Create();
  bare->VorlixObjectDefinitions()
      ->ObjectTypes()
      ->AddClassToCollection<TVClass_ObjectType>()
      ->SetDescriptor(QStringLiteral("NOGEN"));
  bare->Params()->SetProjectID(QStringLiteral("P00123"));
  bare->Params()->SetLocationID(12);
  EXPECT_EQ(bare->INVID_GetLocationINVID(), QStringLiteral("P001230012???000"));
}

TEST_F(VorlixObjectINVIDs, ChangeObjectKeepsTypeAndNumber) {
  EXPECT_EQ(TVClass_VorlixObject::INVID_ChangeObject(QStringLiteral("P001230007FIL003"),
                                                     QStringLiteral("Q00999"), 42),
            QStringLiteral("Q009990042FIL003"));
  QStringList list{QStringLiteral("P001230007FIL001"), QStringLiteral("P001230007PRB002")};
  TVClass_VorlixObject::INVID_ListChangeObject(list, QStringLiteral("X00001"), 1);
  EXPECT_EQ(list, (QStringList{"X000010001FIL001", "X000010001PRB002"}));
}

TEST_F(VorlixObjectINVIDs, MovingRewritesWellIdsAndLeavesEmptyOnesEmpty) {
  TVClass_Table* filters = Filters({{"P001230007XXX004"}, {""}});
  TVClass_Table* pipes = Obj->TABLES_TableNeeded(QStringLiteral("PIPE"));
  pipes->AppendRecord()->SetValue(2, "P001230007XXX004");
  Obj->INVID_ChangeINVID(QStringLiteral("N00077"), 31);

  EXPECT_EQ(Obj->Params()->INVID(), QStringLiteral("N000770031BOH000"));
  // The type part comes from each structure, the number stays.
  EXPECT_EQ(Value(filters, 0, "INVID"), QStringLiteral("N000770031FIL004"));
  EXPECT_EQ(filters->GetRecord(0)->RecordState(), trst_update);
  EXPECT_EQ(Value(filters, 1, "INVID"), QString());
  EXPECT_EQ(filters->GetRecord(1)->RecordState(), trst_read);
  EXPECT_EQ(Value(pipes, 0, "INVID"), QStringLiteral("N000770031PEG004"));

  // -1 keeps the object's id.
  Obj->INVID_ChangeTableINVID(8, QStringLiteral("M00001"), QStringLiteral("ABC"), -1);
  EXPECT_EQ(Value(filters, 0, "INVID"), QStringLiteral("M000010031ABC004"));
}

TEST_F(VorlixObjectINVIDs, LinksMoveTheLinkedObjectOnlyToTheNewProject) {
  TVClass_Table* links = Obj->TABLES_TableNeeded(QStringLiteral("LNK"));
  TVClass_Record* link = links->AppendRecord();
  link->SetValue(2, "P001230007FIL002");
  link->SetValue(3, "P001230055BOH000");
  links->AppendRecord()->SetValue(3, "P001230056BOH000");
  Obj->INVID_ChangeLinks(QStringLiteral("Z00002"), 9);
  EXPECT_EQ(link->GetValue(2), QStringLiteral("Z000020009FIL002"));
  EXPECT_EQ(link->GetValue(3), QStringLiteral("Z000020055BOH000"));
  EXPECT_EQ(links->GetRecord(1)->GetValue(2), QString());
  EXPECT_EQ(links->GetRecord(1)->GetValue(3), QStringLiteral("Z000020056BOH000"));
}

TEST_F(VorlixObjectINVIDs, PositionsNamesAndListsOfFilters) {
  Filters({{"P001230007FIL001", "F1", "2.5", "4"}, {"P001230007FIL002", "F2", "6", "8"}});
  EXPECT_EQ(Obj->INVID_GetINVIDByDataSourcePosition(8, 0), QString());
  EXPECT_EQ(Obj->INVID_GetINVIDByDataSourcePosition(8, 2), QStringLiteral("P001230007FIL002"));
  EXPECT_EQ(Obj->INVID_GetINVIDByDataSourcePosition(8, 3), QString());
  EXPECT_EQ(Obj->INVID_GetINVIDByDataSourcePosition(9, 1), QString());

  EXPECT_EQ(Obj->INVID_GetLongName(QStringLiteral("P001230007FIL001")),
            QStringLiteral("F1 (2.5 - 4)"));
  EXPECT_EQ(Obj->INVID_GetLongName(QStringLiteral("P001230007FIL009")), QStringLiteral("Well 7"));
  EXPECT_EQ(Obj->INVID_GetLongNameByDataSourcePosition(8, 5), QString());

  QStringList lines;
  Obj->INVID_GetInvIDList(2, lines);
  EXPECT_EQ(lines,
            (QStringList{"F1 (2.5 - 4)\t[P001230007FIL001]", "F2 (6 - 8)\t[P001230007FIL002]"}));
  lines.clear();
  Obj->INVID_GetInvIDList(1, lines);
  EXPECT_EQ(lines, QStringList{"Well 7\t[P001230007BOH000]"});
}

TEST_F(VorlixObjectINVIDs, PrepareINVIDsFiltersByKindFrameAndSelection) {
  Filters({{"P001230007FIL001", "A", "", "", "GW"},
           {"P001230007FIL002", "B", "", "", "SW"},
           {"P001230007FIL003", "C", "", "", "LW"},
           {"", "D", "", "", "XX"},
           {"P001230007FIL005", "E", "", "", "XX"}});
  const auto ids = [](const TVorlixStringObjects& AList) {
    QStringList result;
    for (const TVorlixStringObject& item : AList)
      result << item.Text;
    return result;
  };
  const struct {
    const char* Kinds;
    bool Exclude;
    const char* Frame;
    const char* Selection;
    QStringList Expected;
  } cases[] = {
      {"GW,SW", true, "", "", {"P001230007FIL003", "P001230007FIL005"}},
      {"GW,SW", false, "", "", {"P001230007FIL001", "P001230007FIL002"}},
      {"", false, "P001230007FIL002", "", {"P001230007FIL002"}},
      {"", false, "", "$INVNAME$ = 'C'", {"P001230007FIL003"}},
      {"",
       false,
       "",
       "",
       {"P001230007FIL001", "P001230007FIL002", "P001230007FIL003", "P001230007FIL005"}},
  };
  for (const auto& c : cases) {
    TVorlixStringObjects list;
    Obj->INVID_PrepareINVIDs(8, QString::fromLatin1(c.Frame), QString::fromLatin1(c.Kinds),
                             QStringLiteral("INVART"), c.Exclude, QString::fromLatin1(c.Selection),
                             list);
    EXPECT_EQ(ids(list), c.Expected) << c.Kinds << c.Frame << c.Selection;
  }
  TVorlixStringObjects all;
  Obj->INVID_PrepareINVIDs(8, all);
  ASSERT_EQ(all.size(), 4);
  EXPECT_EQ(all[0].Object, Obj->TABLES_FindTable(QStringLiteral("FIL"))->GetRecord(0));

  // The location passes or fails on its general-data kind.
  Obj->GENDATA_SetFieldContent(QStringLiteral("ART"), QStringLiteral("GW"), true, false);
  TVorlixStringObjects location;
  Obj->INVID_PrepareINVIDs(1, QString(), QStringLiteral("GW,SW"), QStringLiteral("ART"), true,
                           QString(), location);
  EXPECT_TRUE(location.isEmpty());
  Obj->INVID_PrepareINVIDs(1, QString(), QStringLiteral("GW,SW"), QStringLiteral("ART"), false,
                           QString(), location);
  EXPECT_EQ(ids(location), QStringList{"P001230007BOH000"});
}

} // namespace
