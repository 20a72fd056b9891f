#include "graphics/primitives/TV_BasicSign.h"

#include "core/VorlixStreams.h"

#include <gtest/gtest.h>

TEST(BasicSigns, NewSignHasThreeEmptyListsPerSetAndLoadsItsCommandsBack) {
  auto sign = TV_Vorlix::CreateRoot<TVClass_BasicSign>();
  EXPECT_EQ(sign->SignType(), SgnInvalid);
  EXPECT_EQ(sign->SignHWide(), 100);
  EXPECT_EQ(sign->FillDrawCommandsSet()->Count(), 3);
  EXPECT_EQ(sign->EmptyDrawCommandsSet()->Count(), 3);
  EXPECT_FALSE(sign->HasCommands());
  EXPECT_EQ(sign->GetCommands(3, true), nullptr);

  sign->SetSignType(Sgn4);
  auto* circle = sign->GetCommands(1, true)->AddClassToCollection<TVClass_BasicDrawCommand>();
  circle->SetCommandType(SymCircle);
  circle->Points()->AddPoint(50, 50);
  circle->Points()->AddPoint(20, 0);
  circle->Points()->AddPoint(1, 1);
  sign->DrawExt()->SetRect(30, 30, 70, 70);
  EXPECT_TRUE(sign->HasCommands());
  EXPECT_EQ(circle->XYPointsCount(), 1);
  EXPECT_EQ(circle->Points()->GetX(5), 0);
  circle->Points()->SetX(5, 7); // no such point: nothing changes
  EXPECT_EQ(circle->Points()->Count(), 3);

  TVorlixStream stream;
  sign->SaveVorlixClassToStream(stream);
  stream.SetPosition(0);
  auto loaded = TV_Vorlix::CreateRoot<TVClass_BasicSign>();
  loaded->LoadVorlixClassFromStream(stream);
  EXPECT_EQ(loaded->SignType(), Sgn4);
  EXPECT_EQ(loaded->DrawExt()->Right(), 70);
  const TVClass_BasicDrawCommands* list = loaded->GetCommands(1, true);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Count(), 1);
  EXPECT_EQ(list->Command(0)->CommandType(), SymCircle);
  EXPECT_EQ(list->Command(0)->X(2), 20);
}

TEST(BasicSigns, SignWithFewerListsGetsTheMissingOnesAtLoad) {
  auto sign = TV_Vorlix::CreateRoot<TVClass_BasicSign>();
  sign->EmptyDrawCommandsSet()->AtFree(2);
  sign->EmptyDrawCommandsSet()->AtFree(1);
  TVorlixStream stream;
  sign->SaveVorlixClassToStream(stream);
  stream.SetPosition(0);
  auto loaded = TV_Vorlix::CreateRoot<TVClass_BasicSign>();
  loaded->LoadVorlixClassFromStream(stream);
  EXPECT_EQ(loaded->EmptyDrawCommandsSet()->Count(), 3);
}

TEST(BasicSigns, LinesAreStoredInDrawingDirection) {
  struct Case {
    qint32 X1, Y1, X2, Y2;
    qint32 EX1, EY1, EX2, EY2;
  };
  const Case cases[] = {
      {50, 80, 10, 20, 10, 20, 50, 80}, // by growing y
      {80, 30, 20, 30, 20, 30, 80, 30}, // horizontal: left to right
      {40, 90, 40, 10, 40, 10, 40, 90}, // vertical: top to bottom
      {10, 20, 50, 80, 10, 20, 50, 80}, // already in order
  };
  for (const Case& c : cases) {
    auto line = TV_Vorlix::CreateRoot<TVClass_BasicDrawCommand>();
    line->SetCommandType(SymLine);
    line->Points()->AddPoint(c.X1, c.Y1);
    line->Points()->AddPoint(c.X2, c.Y2);
    line->RotateLine();
    EXPECT_EQ(line->X(1), c.EX1);
    EXPECT_EQ(line->Y(1), c.EY1);
    EXPECT_EQ(line->X(2), c.EX2);
    EXPECT_EQ(line->Y(2), c.EY2);
  }
}
