#include "measure/TV_ParameterViews.h"

#include "core/VorlixResText.h"
#include "core/VorlixStreams.h"
#include "core/VorlixStringList.h"
#include "core/VorlixValidation.h"
#include "data/records/TV_Record.h"
#include "measure/TV_UnitSystems.h"
#include "schema/TV_FieldDef.h"
#include "schema/TV_FieldDefs.h"

#include <gtest/gtest.h>

namespace {

// A grid row as the list editor hands it to the items.
class TGridRow : public TObject, public TVorlixValueRecord {};

} // namespace

TEST(TV_ParameterViews, ViewDecimalsFromFormat) {
  auto views = TV_Vorlix::CreateRoot<TVClass_ParameterViews>();
  TVClass_ParameterView* view = views->AddView("ft", "20.2", "A");
  EXPECT_EQ(view->ViewDecimals(), 2);
  for (const char* format : {"12", "20.x", ""}) {
    view->SetFormat(format);
    EXPECT_EQ(view->ViewDecimals(), 4) << format;
  }
  view->SetViewDecimals(0);
  EXPECT_EQ(view->Format(), "20.0");
}

TEST(TV_ParameterViews, UnitSystemStandsInOneViewAtMost) {
  auto views = TV_Vorlix::CreateRoot<TVClass_ParameterViews>();
  views->AddView("ft", "", "US");
  views->AddView("in", "", QString());
  views->SetUnitSystem("in", "US");
  EXPECT_EQ(views->GetUnitSymbolByUnitSystemGUID("US"), "in");
  EXPECT_FALSE(views->Item(0)->HasUnitSystem("US"));
  views->SetUnitSystem("yd", "US");
  EXPECT_EQ(views->GetByUnitSystemGUID("US"), nullptr);
  EXPECT_TRUE(views->IsUnitSystemAvailable("US"));
  EXPECT_EQ(views->GetUnitSymbolByUnitSystemGUID("US"), LoadResText(8628));

  QStringList symbols;
  views->GetSymbolList(symbols);
  EXPECT_EQ(symbols, QStringList({LoadResText(8628), "ft", "in"}));
}

TEST(TV_ParameterViews, EmptySymbolIsInvalid) {
  auto views = TV_Vorlix::CreateRoot<TVClass_ParameterViews>();
  TVClass_ParameterView* view = views->AddView("", "", "");
  TTV_ValidInfo info;
  EXPECT_FALSE(view->ClassIsValid(view, info));
  EXPECT_EQ(info.ErrorMessage, LoadResText(8400));
}

TEST(TV_ParameterViews, DisplayUnitsAndDecimalsPerUnitSystemSurviveStoring) {
  const QString user = QStringLiteral("{0D7A7F0C-6D3B-4C1E-9E0A-1B2C3D4E5F60}");
  auto fields = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  TVClass_ParameterViews* views =
      fields->AddField("PB", "N", 10, 3, QStringLiteral("Lead"))->Field_ParameterViews();
  views->AddView("µg/l", "20.1", MetricUnitSystemGUID.toString())->SetDefaultValue("0.5");
  views->AddView("mg/l", "12.3", USCustomaryUnitSystemGUID.toString());
  views->SetUnitSystem("mg/l", user);

  TVorlixStream stream;
  fields->SaveVorlixClassToStream(stream);
  auto loaded = TV_Vorlix::CreateRoot<TVClass_FieldDefs>();
  stream.SetPosition(0);
  loaded->LoadVorlixClassFromStream(stream);
  const TVClass_ParameterViews* loadedViews = loaded->Field(0)->Field_ParameterViews();

  struct TCase {
    QString GUID;
    QString Symbol;
    qint32 Decimals; // -1: no view, the database unit
    QString DefaultValue;
  } const cases[] = {
      {MetricUnitSystemGUID.toString(), "µg/l", 1, "0.5"},
      {USCustomaryUnitSystemGUID.toString(), "mg/l", 3, ""},
      {user, "mg/l", 3, ""},
      {QString(), LoadResText(8628), -1, ""},
      {user.toLower(), LoadResText(8628), -1, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.GUID.toStdString());
    EXPECT_EQ(loadedViews->GetUnitSymbolByUnitSystemGUID(c.GUID), c.Symbol);
    const TVClass_ParameterView* view = loadedViews->GetByUnitSystemGUID(c.GUID);
    ASSERT_EQ(view != nullptr, c.Decimals >= 0);
    if (!view) continue;
    EXPECT_EQ(view->ViewDecimals(), c.Decimals);
    EXPECT_EQ(view->DefaultValue(), c.DefaultValue);
  }
  EXPECT_EQ(loadedViews->Item(1)->UnitSystems()->Count(), 2);
}

TEST(TV_ParameterViews, GridRowCarriesSymbolDecimalsAndDefault) {
  auto views = TV_Vorlix::CreateRoot<TVClass_ParameterViews>();
  TVClass_ParameterView* view = views->AddView("ft", "20.2", "A");
  view->SetDefaultValue("1.5");

  TGridRow row;
  view->CollectionItemToRecord(&row);
  EXPECT_EQ(row.Values(), QStringList({"ft", "2", "1.5"}));

  struct TCase {
    QStringList Row;
    QString Symbol;
    QString Format;
    QString DefaultValue;
  } const cases[] = {
      {{"in", "3", "0"}, "in", "20.3", "0"},
      {{"m", "", ""}, "m", "20.0", ""},
      {{"cm", "x", "7"}, "cm", "20.0", "7"},
  };
  for (const TCase& c : cases) {
    TGridRow source;
    for (qint32 i = 0; i < c.Row.size(); ++i)
      source.SetValue(i, c.Row[i]);
    view->CollectionItemFromRecord(&source);
    EXPECT_EQ(view->UnitSymbol(), c.Symbol);
    EXPECT_EQ(view->Format(), c.Format);
    EXPECT_EQ(view->DefaultValue(), c.DefaultValue);
    // The unit systems of the view are not part of the row.
    EXPECT_TRUE(view->HasUnitSystem("A"));
  }

  // An object without the record interface changes nothing.
  TObject plain;
  view->CollectionItemFromRecord(&plain);
  view->CollectionItemToRecord(&plain);
  EXPECT_EQ(view->UnitSymbol(), "cm");
}
