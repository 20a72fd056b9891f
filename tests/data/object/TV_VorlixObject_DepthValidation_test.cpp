#include "data/object/TV_VorlixObject.h"

#include "core/VorlixIDList.h"
#include "core/VorlixValidation.h"
#include "util/VorlixFormatSettings.h"

#include "LayerObjectFixture.h"

namespace {

struct TOutcome {
  bool Valid;
  qint32 Field;
  QString Message;
};

class DepthValidation : public LayerObjectFixture {
protected:
  // Validates a working copy of AStored whose field AField is set to AValue.
  TOutcome Validate(TVClass_TableStructure* AStructure, TVClass_Record* AStored, qint32 AField,
                    const QString& AValue) {
    auto copy = TV_Vorlix::CreateRoot<TVClass_Record>();
    copy->AssignValues(AStored);
    copy->SetValue(AField, AValue);
    copy->VorlixTag = static_cast<TV_Vorlix*>(AStored);
    auto changed = TV_Vorlix::CreateRoot<TVClass_IDList>();
    changed->AddID(AField);
    TTV_ValidInfo info;
    Obj->Edit_ValidateLayerDepths(AStructure, copy.get(), changed.get(), info);
    return {info.IsValid, info.InFieldIndex, info.ErrorMessage};
  }
  TOutcome Depth(TVClass_Record* AStored, const char* AValue) {
    return Validate(Layers, AStored, 2, QString::fromLatin1(AValue));
  }
};

const QString Previous = QStringLiteral("Depth must be greater than in the previous layer!");

TEST_F(DepthValidation, LayerSequenceRules) {
  TVClass_Record* first = Layer({QStringLiteral("2")});
  TVClass_Record* second = Layer({QStringLiteral("5")});
  // A new layer without a depth yet does not block the one above it.
  Layer({QString()});
  TVClass_TableDescription* description = Layers->GetDescription();
  const struct {
    TVClass_Record* Record;
    const char* Value;
    bool NullBased;
    bool Negative;
    const char* Message;
  } cases[] = {
      {second, "2", false, false, "Depth must be greater than in the previous layer!"},
      {second, "1", false, false, "Depth must be greater than in the previous layer!"},
      {second, "6", false, false, nullptr},
      {second, "600", false, false, nullptr},
      {first, "0", false, false, "Depth must be greater than in the previous layer!"},
      {first, "0", true, false, nullptr},
      {first, "-1", true, false, "Depth cannot be negative."},
      {first, "-1", false, true, nullptr},
      {first, "5", false, false, "Depth not shallower than the following layer!"},
  };
  for (const auto& c : cases) {
    description->SetOption(TVClass_TableDescription::to_NullBasedLayers, c.NullBased);
    description->SetOption(TVClass_TableDescription::to_AllowNegativeLayerDepth, c.Negative);
    const TOutcome outcome = Depth(c.Record, c.Value);
    EXPECT_EQ(outcome.Valid, c.Message == nullptr) << c.Value;
    EXPECT_EQ(outcome.Message, c.Message ? QString::fromLatin1(c.Message) : QString()) << c.Value;
    if (c.Message) {
      EXPECT_EQ(outcome.Field, 2) << c.Value;
    }
  }
  EXPECT_TRUE(Validate(Layers, second, 3, QStringLiteral("G")).Valid) << "no depth changed";
  EXPECT_EQ(second->GetValue(2), "5") << "the stored record is left alone";
}

TEST_F(DepthValidation, EndDepthOfSomeObjectTypesInTheLocaleForm) {
  Obj->TABLES_FindDataStructure(QStringLiteral("GEN"))
      ->GetFieldDefs()
      ->AddField(QStringLiteral("ZCOORDE"), QStringLiteral("N"), 8, 2);
  Obj->TABLES_TableNeeded(QStringLiteral("GEN"))->AppendRecord()->SetValue(3, QStringLiteral("10"));
  TVClass_Record* layer = Layer({QStringLiteral("2")});
  EXPECT_TRUE(Depth(layer, "10.5").Valid) << "other object types have no end-depth rule";

  Obj->ObjectType()->SetDescriptor(QStringLiteral("abdbsep3"));
  EXPECT_EQ(Depth(layer, "10.5").Message,
            "The depth is greater than the end depth (10.00) drilled!");
  EXPECT_TRUE(Depth(layer, "10").Valid);
  const TVorlixFormatSettings saved = *FormatSettings();
  ChangeFormatSettings([](TVorlixFormatSettings& ASettings) { ASettings.DecimalSeparator = u','; });
  const QString german = Depth(layer, "10.5").Message;
  SetFormatSettings(saved);
  EXPECT_EQ(german, "The depth is greater than the end depth (10,00) drilled!");
}

TEST_F(DepthValidation, MainLayersAgainstTheirSubLayers) {
  TVClass_TableStructure* layers = Core(QStringLiteral("CLAY"), 2, {});
  TVClass_FieldDefs* fields = layers->GetFieldDefs();
  for (const char* name : {"LAYERID", "LAYERCNTR"})
    fields->AddField(QString::fromLatin1(name), QStringLiteral("N"), 4, 0);
  for (const char* name : {"DEPTHFROM", "DEPTHTO"})
    fields->AddField(QString::fromLatin1(name), QStringLiteral("N"), 8, 2);
  layers->GetDescription()->SetOption(TVClass_TableDescription::to_LayerHasComponents, true);
  Obj->ObjectType()->SetCoreTableDescriptors({QStringLiteral("GEN"), QStringLiteral("CLAY")});
  TVClass_Table* table = Obj->TABLES_TableNeeded(QStringLiteral("CLAY"));
  const auto add = [&](const QStringList& AValues) {
    TVClass_Record* record = table->AppendRecord();
    for (qint32 i = 0; i < AValues.size(); ++i)
      record->SetValue(i + 2, AValues[i]);
    return record;
  };
  add({"0", "0", "", "2"});
  TVClass_Record* main = add({"1", "0", "", "5"});
  TVClass_Record* sub = add({"1", "1", "3", "4"});
  add({"1", "2", "4", "4.5"});

  EXPECT_TRUE(Validate(layers, main, 5, QStringLiteral("6")).Valid);
  sub->SetValue(5, QStringLiteral("7.5"));
  const TOutcome deeper = Validate(layers, main, 5, QStringLiteral("7"));
  EXPECT_FALSE(deeper.Valid);
  EXPECT_EQ(deeper.Message, "This layer contains sub-layers that are deeper (to 7.50) than the "
                            "main layer depth. The main layer depth must be at least 7.50.");
  EXPECT_EQ(Validate(layers, main, 5, QStringLiteral("2")).Message, Previous)
      << "the sequence rules come first";

  sub->SetValue(5, QStringLiteral("4"));
  const TOutcome below = Validate(layers, sub, 5, QStringLiteral("5.5"));
  EXPECT_EQ(below.Message, "The depth is not within the defined layer.");
  EXPECT_EQ(below.Field, 5);
  const TOutcome above = Validate(layers, sub, 4, QStringLiteral("1.5"));
  EXPECT_EQ(above.Message, "The depth is not within the defined layer.");
  EXPECT_EQ(above.Field, 4);
  EXPECT_TRUE(Validate(layers, sub, 4, QStringLiteral("2")).Valid);
}

} // namespace
