#include "graphics/primitives/TV_Font.h"

#include "core/VorlixResText.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_Font, TV_Vorlix, {
  // ident  type                         default             JSON key
  {1,       VType<TV_PropertyString>,    QStringLiteral("Arial"), "FontName"},
  {2,       VType<TV_PropertyWord16>,    quint16(8),         "FontSize"},
  {3,       VType<TV_PropertyByte>,      false,              "FontBold"},
  {4,       VType<TV_PropertyByte>,      false,              "FontItalic"},
  {5,       VType<TV_PropertyByte>,      false,              "FontUnderline"},
  {6,       VType<TV_PropertyByte>,      false,              "FontStrikeOut"},
  {7,       VType<TV_PropertyInt32>,     0,                  "FontColor"},
  {8,       VType<TV_PropertyWord16>,    quint16(0),         "FontAngle"},
  {9,       VType<TV_PropertyWord16>,    quint16(0),         "TextAlign"},
  {10,      VType<TV_PropertyByte>,      true,               "Transparent"},
  {11,      VType<TV_PropertyInt32>,     0xFFFFFF,           "BackColor"},
  {12,      VType<TV_PropertyByte>,      quint8(0),          "FontCharSet"},
})
// clang-format on

void TVClass_Font::AfterInitClass() {
  inherited::AfterInitClass();
  CheckFontCharSet();
}

void TVClass_Font::CheckFontCharSet() {
  if (FontCharSet() == 0) SetFontCharSet(1);
}

QString TVClass_Font::GetUserClassName() const { return LoadResText(1022); }
