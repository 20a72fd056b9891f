#include "core/VorlixResText.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Cat = TVorlixErrorCategorie;

const QString CRLF = QStringLiteral("\r\n");

template <typename F> EVorlixError RaisedVorlix(F ABody) {
  try {
    ABody();
  } catch (const EVorlixError& E) {
    return E;
  } catch (...) {
    ADD_FAILURE() << "raised something other than EVorlixError";
  }
  ADD_FAILURE() << "nothing was raised";
  return EVorlixError::CreateStr(QString());
}

// Wraps whatever AInner raises with one line of context, as a calling layer does.
template <typename F> void Layer(const QString& ALine, F AInner) {
  try {
    AInner();
  } catch (...) {
    ReRaiseWithMessage(std::current_exception(), 1, ALine);
  }
}

} // namespace

TEST(VorlixError, ConstructorsSetNumberCategoryHelpAndOneLine) {
  struct Case {
    const char* Name;
    EVorlixError Error;
    QString Message;
    quint16 Number;
    Cat Categorie;
    qint32 Help;
  };
  const QString Text1631 = QStringLiteral("The file has an internal error (bad block).");
  const Case Cases[] = {
      {"Create", EVorlixError(7, QStringLiteral("m"), Cat::EC_IOError, 12), QStringLiteral("m"), 7,
       Cat::EC_IOError, 12},
      {"CreateStr", EVorlixError::CreateStr(QStringLiteral("plain")), QStringLiteral("plain"), 0,
       Cat::EC_Unknown, -1},
      {"CreateStr+cat", EVorlixError::CreateStr(QStringLiteral("plain"), Cat::EC_VDO_Error),
       QStringLiteral("plain"), 0, Cat::EC_VDO_Error, -1},
      {"CreateStrFmt",
       EVorlixError::CreateStrFmt(44, QStringLiteral("%s has %d"), {QStringLiteral("A"), 3}),
       QStringLiteral("A has 3"), 44, Cat::EC_Unknown, -1},
      {"CreateRes", EVorlixError::CreateRes(1631), Text1631, 1631, Cat::EC_Unknown, -1},
      {"CreateRes+help", EVorlixError::CreateRes(1631, 55), Text1631, 1631, Cat::EC_Unknown, 55},
      {"CreateRes+cat", EVorlixError::CreateRes(1631, Cat::EC_IOError), Text1631, 1631,
       Cat::EC_IOError, -1},
      {"CreateResFmt", EVorlixError::CreateResFmt(3208, {QStringLiteral("TV_Foo")}),
       QStringLiteral("Class TV_Foo not found."), 3208, Cat::EC_Unknown, -1},
      {"CreateResFmt+help", EVorlixError::CreateResFmt(3208, 9, {QStringLiteral("X")}),
       QStringLiteral("Class X not found."), 3208, Cat::EC_Unknown, 9},
      {"CreateResFmt+cat",
       EVorlixError::CreateResFmt(2343, Cat::EC_DataStructureError,
                                  {QStringLiteral("P1"), QStringLiteral("Bore"), 17}),
       QStringLiteral(
           "The project definition 'P1' of the type 'Bore' with the ID: 17 could not be loaded."),
       2343, Cat::EC_DataStructureError, -1},
      // No formatting takes place: the placeholder stays.
      {"CreateRes keeps %s", EVorlixError::CreateRes(1633),
       QStringLiteral("The object type is not %s."), 1633, Cat::EC_Unknown, -1},
      // An id without a text still carries its number.
      {"unknown id", EVorlixError::CreateRes(65000), QString(), 65000, Cat::EC_Unknown, -1},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    EXPECT_EQ(C.Error.Message(), C.Message);
    EXPECT_EQ(QString::fromUtf8(C.Error.what()), C.Message);
    EXPECT_EQ(C.Error.VDError(), C.Number);
    EXPECT_EQ(C.Error.ErrorCategorie(), C.Categorie);
    EXPECT_EQ(C.Error.ErrorHelpClassID(), C.Help);
    EXPECT_EQ(C.Error.Errors(), QStringList{C.Message});
  }
}

TEST(VorlixError, FormatMismatchInConstructorRaisesConvertError) {
  EXPECT_THROW(EVorlixError::CreateResFmt(3208, {}), EConvertError);
  EXPECT_THROW(EVorlixError::CreateStrFmt(1, QStringLiteral("%d"), {QStringLiteral("x")}),
               EConvertError);
}

TEST(VorlixError, CreateListHoldsExactlyTheLines) {
  const QStringList Lines{QStringLiteral("one"), QStringLiteral("two")};
  const EVorlixError E = EVorlixError::CreateList(Lines);
  EXPECT_EQ(E.Errors(), Lines);
  EXPECT_TRUE(E.Message().isEmpty());
  EXPECT_EQ(E.VDError(), 0);
  EXPECT_TRUE(EVorlixError::CreateList({}).Errors().isEmpty());
}

TEST(VorlixError, CopiesTakeLinesAndNumberButNotCategoryOrHelp) {
  EVorlixError Prev(1633, QStringLiteral("first"), Cat::EC_IOError, 17);
  Prev.SetErrors({QStringLiteral("first"), QStringLiteral("second")});

  const EVorlixError Copy = EVorlixError::CreateE(Prev);
  EXPECT_EQ(Copy.Message(), QStringLiteral("first"));
  EXPECT_EQ(Copy.VDError(), 1633);
  EXPECT_EQ(Copy.Errors(), Prev.Errors());
  EXPECT_EQ(Copy.ErrorCategorie(), Cat::EC_Unknown);
  EXPECT_EQ(Copy.ErrorHelpClassID(), -1);

  const EVorlixError WithRes = EVorlixError::CreateERes(Prev, 1631);
  EXPECT_EQ(WithRes.VDError(), 1633);
  EXPECT_EQ(WithRes.Errors(),
            (QStringList{QStringLiteral("first"), QStringLiteral("second"), LoadResText(1631)}));

  const EVorlixError WithFmt =
      EVorlixError::CreateEResFmt(Prev, 1686, {QStringLiteral("/tmp/a.vxc")});
  EXPECT_EQ(WithFmt.Errors().last(), QStringLiteral("Unable to open file /tmp/a.vxc."));
  EXPECT_EQ(WithFmt.Errors().size(), 3);
  EXPECT_EQ(WithFmt.Message(), QStringLiteral("first"));
}

TEST(VorlixError, ThreeNestedReRaisesChainLinesOldestFirstAndMessageNewestFirst) {
  const EVorlixError E = RaisedVorlix([] {
    Layer(QStringLiteral("C"), [] {
      Layer(QStringLiteral("B"),
            [] { Layer(QStringLiteral("A"), [] { throw EVorlixError::CreateRes(1633); }); });
    });
  });
  const QString X = LoadResText(1633);
  EXPECT_EQ(E.Errors(),
            (QStringList{X, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
  EXPECT_EQ(E.Message(), QStringLiteral("C") + CRLF + "B" + CRLF + "A" + CRLF + X + CRLF);
  EXPECT_EQ(E.VDError(), 1633); // the number survives, so callers can let it pass
}

TEST(VorlixError, ForeignExceptionBecomesNumber2000WithPeriodAppended) {
  struct Case {
    const char* Name;
    std::exception_ptr Foreign;
    QString FirstLine;
  };
  const Case Cases[] = {
      {"no period", std::make_exception_ptr(std::runtime_error("disk full")),
       QStringLiteral("disk full.")},
      {"period already", std::make_exception_ptr(std::runtime_error("disk full.")),
       QStringLiteral("disk full..")},
      {"own non-program exception",
       std::make_exception_ptr(EConvertError(QStringLiteral("'x' is no number"))),
       QStringLiteral("'x' is no number.")},
      {"unknown", std::make_exception_ptr(42), QStringLiteral("Unknown exception.")},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    const EVorlixError E = RaisedVorlix(
        [&] { ReRaiseWithMessage(C.Foreign, 1, QStringLiteral("while reading"), {}); });
    EXPECT_EQ(E.VDError(), 2000);
    EXPECT_EQ(E.Errors(), (QStringList{C.FirstLine, QStringLiteral("while reading")}));
    EXPECT_EQ(E.Message(), QStringLiteral("while reading") + CRLF + C.FirstLine + CRLF);
  }
}

TEST(VorlixError, ReRaiseSetsCategoryAlwaysAndHelpOnlyWhenGiven) {
  const auto Prev =
      std::make_exception_ptr(EVorlixError(5, QStringLiteral("x"), Cat::EC_IOError, 17));
  const EVorlixError Plain = RaisedVorlix([&] { ReRaiseWithMessage(Prev, 0, QString()); });
  EXPECT_EQ(Plain.ErrorCategorie(), Cat::EC_Unknown);
  EXPECT_EQ(Plain.ErrorHelpClassID(), -1);
  EXPECT_EQ(Plain.Errors(), QStringList{QStringLiteral("x")}); // mode 0 adds no line
  EXPECT_EQ(Plain.Message(), QStringLiteral("x") + CRLF);

  const EVorlixError Given =
      RaisedVorlix([&] { ReRaiseWithMessage(Prev, 0, QString(), {}, Cat::EC_VDO_Error, 23); });
  EXPECT_EQ(Given.ErrorCategorie(), Cat::EC_VDO_Error);
  EXPECT_EQ(Given.ErrorHelpClassID(), 23);
}

TEST(VorlixError, ReRaiseModesOneAndTwoAndTextIds) {
  const auto Prev = std::make_exception_ptr(EVorlixError::CreateStr(QStringLiteral("x")));

  // Mode 1 takes the line as it stands, placeholders included.
  const EVorlixError Mode1 = RaisedVorlix(
      [&] { ReRaiseWithMessage(Prev, 1, QStringLiteral("%s kept"), {QStringLiteral("no")}); });
  EXPECT_EQ(Mode1.Errors().last(), QStringLiteral("%s kept"));

  const EVorlixError Mode2 = RaisedVorlix([&] {
    ReRaiseWithMessageRes(Prev, 2, 2343, {QStringLiteral("P"), QStringLiteral("T"), 4},
                          Cat::EC_DataStructureError);
  });
  EXPECT_EQ(Mode2.Errors().last(),
            QStringLiteral("The project definition 'P' of the type 'T' with the ID: 4 could not "
                           "be loaded."));
  EXPECT_EQ(Mode2.ErrorCategorie(), Cat::EC_DataStructureError);

  const EVorlixError Res =
      RaisedVorlix([&] { ReRaiseWithMessageRes(Prev, 1, 1631, {}, Cat::EC_IOError); });
  EXPECT_EQ(Res.Errors(),
            (QStringList{QStringLiteral("x"), QStringLiteral("The file has an internal error "
                                                             "(bad block).")}));
  EXPECT_EQ(Res.ErrorCategorie(), Cat::EC_IOError);
  EXPECT_EQ(Res.VDError(), 0);
}

TEST(VorlixError, ContextLineThatDoesNotFormatKeepsTheOriginalFailure) {
  const auto Prev = std::make_exception_ptr(EVorlixError::CreateRes(1633));
  const EVorlixError E =
      RaisedVorlix([&] { ReRaiseWithMessage(Prev, 2, QStringLiteral("object %d"), {}); });
  EXPECT_EQ(E.VDError(), 1633);
  EXPECT_EQ(E.Errors(), (QStringList{LoadResText(1633), QStringLiteral("object %d")}));
}

TEST(VorlixError, HasADOErrorNeedsLeadingNumberAndColon) {
  EVorlixError E = EVorlixError::CreateStr(QStringLiteral("first"));
  E.SetErrors({QStringLiteral("80004005 unspecified failure"),
               QStringLiteral("context: 80040E14 later in the line")});
  EXPECT_FALSE(E.HasADOError(QStringLiteral("80004005"))); // no colon in its line
  EXPECT_FALSE(E.HasADOError(QStringLiteral("80040E14"))); // colon, but not at the start
  E.SetErrors({QStringLiteral("80004005: unspecified failure")});
  EXPECT_TRUE(E.HasADOError(QStringLiteral("80004005")));
  EXPECT_FALSE(E.HasADOError(QStringLiteral("80004005").toLower() + "x"));
  E.SetErrors({QStringLiteral("80040e14: syntax")});
  EXPECT_FALSE(E.HasADOError(QStringLiteral("80040E14"))); // case-sensitive
  EXPECT_FALSE(E.HasADOError(QString()));
}

TEST(VorlixError, ErrorTextRoutines) {
  EVorlixError Chain = EVorlixError::CreateStr(QStringLiteral("X"));
  Chain.SetErrors({QStringLiteral("X"), QStringLiteral("A"), QStringLiteral("B")});
  const auto E = std::make_exception_ptr(Chain);

  QStringList Target{QStringLiteral("kept")};
  ErrorToStrings(E, Target);
  EXPECT_EQ(Target, (QStringList{"kept", "X", "A", "B"}));
  QStringList Reversed;
  ErrorToStringsReversed(E, Reversed);
  EXPECT_EQ(Reversed, (QStringList{"B", "A", "X"}));

  EXPECT_EQ(GetErrorText(E, false), "X" + CRLF + "A" + CRLF + "B" + CRLF);
  EXPECT_EQ(GetErrorText(E, true), "B" + CRLF + "A" + CRLF + "X" + CRLF);
  EXPECT_EQ(GetErrorTextSingleLine(E), QStringLiteral("B A X "));

  const auto OneLine = std::make_exception_ptr(EVorlixError::CreateStr(QStringLiteral("only")));
  EXPECT_EQ(GetErrorTextSingleLine(OneLine), QStringLiteral("only "));

  // Another class contributes its message as one line.
  const auto Foreign = std::make_exception_ptr(std::runtime_error("boom"));
  QStringList ForeignLines;
  ErrorToStrings(Foreign, ForeignLines);
  EXPECT_EQ(ForeignLines, QStringList{QStringLiteral("boom")});
  EXPECT_EQ(GetErrorText(Foreign, true), "boom" + CRLF);
}

TEST(VorlixError, NullExceptionPointerIsHandled) {
  QStringList Lines;
  ErrorToStrings(nullptr, Lines);
  EXPECT_TRUE(Lines.isEmpty());
  const EVorlixError E = RaisedVorlix([] { ReRaiseWithMessage(nullptr, 1, QStringLiteral("L")); });
  EXPECT_EQ(E.VDError(), 2000);
  EXPECT_EQ(E.Errors(), (QStringList{QStringLiteral("Unknown exception."), QStringLiteral("L")}));
}
