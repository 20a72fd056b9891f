#include "util/V3_TC.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QMetaObject>

TEST(V3_TC, DescriptorAndFileTypeTests) {
  using Test = bool (*)(const QString&);
  const struct {
    const char* Name;
    Test Routine;
    const char* Input;
    bool Expected;
  } Cases[] = {
      {"SpecialLayer", IsSpecialLayerTable, "plokern", true},
      {"SpecialLayer", IsSpecialLayerTable, "PLOKERN2", false},
      {"Sep3", IsSep3LayerStructure, "KWESCHS3", true},
      {"Sep3", IsSep3LayerStructure, "s3schdat", true},
      {"Sep3", IsSep3LayerStructure, "V1SAMPLE", false},
      {"Sample", IsSampleTableDescriptor, "UGSAMPLE", true},
      {"Sample", IsSampleTableDescriptor, "vtsample", true},
      {"Sample", IsSampleTableDescriptor, "V2SAMPLE", false},
      {"Test", IsTestTableDescriptor, "V2SAMPLE", true},
      {"Test", IsTestTableDescriptor, "RWAUTEIL", true},
      {"Test", IsTestTableDescriptor, "VTSAMPLE", false},
      {"Layout", IsLayoutFileType, "vll", true},
      {"Layout", IsLayoutFileType, ".VLO", false}, // extensions come without the point
      {"Metafile", IsMetafileType, "Emf", true},
      {"Metafile", IsMetafileType, "SVG", false},
      {"Image", IsImageFormatExt, "pcx", true},
      {"Image", IsImageFormatExt, "GIF", false},
      {"Internal", IsInternalDocumentType, "rtf", true},
      {"Internal", IsInternalDocumentType, "VGM", true},
      {"Internal", IsInternalDocumentType, "wmf", true},
      {"Internal", IsInternalDocumentType, "png", true},
      {"Internal", IsInternalDocumentType, "vgf", true},
      {"Internal", IsInternalDocumentType, "DOC", false},
      {"Internal", IsInternalDocumentType, "", false},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(std::string(C.Name) + " " + C.Input);
    EXPECT_EQ(C.Routine(QString::fromLatin1(C.Input)), C.Expected);
  }
}

TEST(V3_TC, TryGetImageFormat) {
  const struct {
    const char* Ext;
    bool Found;
    TVorlixImageFormat Format;
  } Cases[] = {
      {"jpeg", true, TVorlixImageFormat::gifmt_jpeg},
      {"JPG", true, TVorlixImageFormat::gifmt_jpg},
      {"Tiff", true, TVorlixImageFormat::gifmt_tiff},
      {"tif", true, TVorlixImageFormat::gifmt_tif},
      {"ico", true, TVorlixImageFormat::gifmt_ico},
      {"", false, TVorlixImageFormat::gifmt_unknown},
      {"GIF", false, TVorlixImageFormat::gifmt_unknown},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Ext);
    TVorlixImageFormat Format = TVorlixImageFormat::gifmt_png; // must be reset on failure
    EXPECT_EQ(TryGetImageFormat(QString::fromLatin1(C.Ext), Format), C.Found);
    EXPECT_EQ(Format, C.Format);
  }
  EXPECT_EQ(ImageFormatExt(TVorlixImageFormat::gifmt_unknown), QString());
}

TEST(V3_TC, NoValueAndTextMarkers) {
  for (double V : {-99.0, -88.0, -66.0, -77.0})
    EXPECT_TRUE(IsNoValueMarker(V)) << V;
  for (double V : {-99.000001, 99.0, -55.0, 0.0})
    EXPECT_FALSE(IsNoValueMarker(V)) << V;

  for (const char* T : {"-99", "-88", "-66", "-77"})
    EXPECT_TRUE(IsNoValueMarkerText(QString::fromLatin1(T))) << T;
  for (const char* T : {"-99.0", " -99", "-99 ", "99", ""})
    EXPECT_FALSE(IsNoValueMarkerText(QString::fromLatin1(T))) << T;

  for (const char* T : {"-}  a", "-;  ", "-:  x", "-|  y", "-+  z"})
    EXPECT_TRUE(StartsWithTextMarker(QString::fromLatin1(T))) << T;
  for (const char* T : {"-} a", " -}  a", "-#  a", "-}", ""})
    EXPECT_FALSE(StartsWithTextMarker(QString::fromLatin1(T))) << T;
}

TEST(V3_TC, ExtNodeFromObjectType) {
  EXPECT_EQ(ExtNodeFromObjectType(0), TVorlixExtNode::gen_Object);
  EXPECT_EQ(ExtNodeFromObjectType(1), TVorlixExtNode::gen_Mes);
  EXPECT_EQ(ExtNodeFromObjectType(2), TVorlixExtNode::gen_None);
  EXPECT_EQ(ExtNodeFromObjectType(3), TVorlixExtNode::gen_ADC);
  EXPECT_EQ(ExtNodeFromObjectType(4), TVorlixExtNode::gen_None);
  EXPECT_EQ(ExtNodeFromObjectType(-1), TVorlixExtNode::gen_None);
}

TEST(V3_TC, ParseProjectHistoryEntry) {
  const struct {
    const char* Entry;
    qint32 Type;
    const char* DBName;
    const char* Ident;
    const char* Name;
  } Cases[] = {
      {"2,Main,ABC", 2, "Main", "ABC", ""},
      {"x,a,b,c", 0, "a", "b", "c"},
      {"7, db , id,name,ignored,more", 7, " db ", " id", "name"},
      {"", 0, "", "", ""},
      {"-3", -3, "", "", ""},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Entry);
    const TPJ_MiniPrjParam P = ParseProjectHistoryEntry(QString::fromLatin1(C.Entry));
    EXPECT_EQ(P.PrjType, C.Type);
    EXPECT_EQ(P.DBName, QString::fromLatin1(C.DBName));
    EXPECT_EQ(P.PrjIdent, QString::fromLatin1(C.Ident));
    EXPECT_EQ(P.PrjName, QString::fromLatin1(C.Name));
  }
}

TEST(V3_TC, DisplayPageCountAndNumber) {
  TPageInformation Info;
  Info.PageCount = 5;
  Info.CurrentPage = 3;
  Info.FFolderPageStartsAt = 10;
  Info.FPrintPreviewPageCount = 40;
  Info.FPrintPreviewCurrentPage = 22;
  EXPECT_EQ(GetDisplayPageCount(Info), 5);
  EXPECT_EQ(GetDisplayPageNumber(Info), 13);
  Info.FFolderMaxPage = 30;
  EXPECT_EQ(GetDisplayPageCount(Info), 30);
  Info.FUsePrintPreviewPageCounts = true;
  EXPECT_EQ(GetDisplayPageCount(Info), 40);
  EXPECT_EQ(GetDisplayPageNumber(Info), 22);
}

TEST(V3_TC, AlphaColorToColor) {
  const struct {
    quint32 In;
    quint32 Out;
  } Cases[] = {
      {0xFF0000FF, 0x00FF0000}, // opaque blue
      {0xFF112233, 0x00332211}, {0x80112233, 0x81332211},
      {0x00000000, 0x01000000}, {0xFFFFFFFF, 0x00FFFFFF},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(AlphaColorToColor(C.In), C.Out) << std::hex << C.In;
}

TEST(V3_TC, NestedWaitCursorsCountToTheOutermostEnd) {
  ASSERT_EQ(BusyCount(), 0);
  BeginWaitCursor();
  BeginWaitCursor();
  EndWaitCursor();
  EXPECT_EQ(BusyCount(), 1); // still busy after the inner end
  EndWaitCursor();
  EXPECT_EQ(BusyCount(), 0);
  EndWaitCursor(); // unpaired: stays at zero
  EXPECT_EQ(BusyCount(), 0);
  BeginWaitCursor();
  EXPECT_EQ(BusyCount(), 1);
  EndWaitCursor();
}

TEST(V3_TC, UserNameIsTrimmedAndBounded) {
  const QString Name = GetWindowsUserName();
  EXPECT_LE(Name.size(), 40);
  EXPECT_EQ(Name, Name.trimmed());
  EXPECT_FALSE(Name.isEmpty()); // the test process always runs as some user
  EXPECT_EQ(GetWindowsUserNameCased(), QLocale::system().toUpper(Name));
}

TEST(V3_TC, ScreenValuesWithoutGuiApplication) {
  // The tests run under a plain QCoreApplication: no screen to ask.
  EXPECT_DOUBLE_EQ(ScreenScaleFactor(), 1.0);
  EXPECT_EQ(ReadAppliedDPI(), 96);
  InitAppliedScreenDPI();
  EXPECT_EQ(AppliedScreenDPI(), 96);
}

TEST(V3_TC, ProcessAppMessagesRunsPendingEvents) {
  bool Ran = false;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [&Ran] { Ran = true; }, Qt::QueuedConnection);
  EXPECT_FALSE(Ran);
  ProcessAppMessages();
  EXPECT_TRUE(Ran);
}

TEST(V3_TC, RegularExpressions) {
  const QString Subject = QStringLiteral("abc123def45");
  EXPECT_EQ(RegExFirstMatch(Subject, QStringLiteral("\\d+")), QStringLiteral("123"));
  EXPECT_EQ(RegExFirstMatch(Subject, QStringLiteral("x+")), QString());
  EXPECT_EQ(RegExFirstMatch(Subject, QStringLiteral("ABC")), QString()); // case-sensitive
  EXPECT_EQ(RegExFirstMatch(QStringLiteral("a\nb"), QStringLiteral("^b")), QString());

  QStringList List{QStringLiteral("old")};
  EXPECT_TRUE(RegExMatchAll(Subject, QStringLiteral("\\d+"), List, false));
  EXPECT_EQ(List, (QStringList{"old", "123", "45"}));
  EXPECT_TRUE(RegExMatchAll(Subject, QStringLiteral("[a-z]+"), List, true));
  EXPECT_EQ(List, (QStringList{"abc", "def"}));
  EXPECT_FALSE(RegExMatchAll(Subject, QStringLiteral("x"), List, false));
  EXPECT_EQ(List, (QStringList{"abc", "def"}));
  EXPECT_FALSE(RegExMatchAll(Subject, QStringLiteral("x"), List, true));
  EXPECT_TRUE(List.isEmpty());

  EXPECT_EQ(RegExMatchEndingAt(Subject, QStringLiteral("\\d+"), 6), QStringLiteral("123"));
  EXPECT_EQ(RegExMatchEndingAt(Subject, QStringLiteral("\\d+"), 11), QStringLiteral("45"));
  EXPECT_EQ(RegExMatchEndingAt(Subject, QStringLiteral("\\d+"), 5), QString());
  EXPECT_EQ(RegExMatchEndingAt(QStringLiteral("ab ab"), QStringLiteral("ab"), 5),
            QStringLiteral("ab"));
  // Matches are taken from the start: "aaa" is one match, none ends at 2.
  EXPECT_EQ(RegExMatchEndingAt(QStringLiteral("aaa"), QStringLiteral("a+"), 2), QString());

  EXPECT_THROW(RegExFirstMatch(Subject, QStringLiteral("(")), ERegularExpressionError);
  EXPECT_THROW(RegExMatchAll(Subject, QStringLiteral("["), List, true), ERegularExpressionError);
}

TEST(V3_TC, IntegerListHasID) {
  const TIntegerList List{3, -7, 12};
  EXPECT_TRUE(List.HasID(-7));
  EXPECT_FALSE(List.HasID(4));
}
