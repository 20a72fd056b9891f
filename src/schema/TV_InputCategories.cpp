#include "schema/TV_InputCategories.h"

#include "config/VorlixConfig.h"
#include "core/VorlixResText.h"
#include "util/Ext_Str_Text.h"

#include <QLocale>

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_ObjectTypeInputCategory, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyString>,   {},      "CategoryCode"},
  {2,       VType<TV_PropertyString>,   {},      "CategoryName"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_ObjectTypeInputCategories, TV_Vorlix, {
  {0,       VType<TVClass_ObjectTypeInputCategory>, {}, ""},
})

VORLIX_IMPLEMENT_CLASS(TVClass_DataSequenceNameObj, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyString>,   {},      "SNDName"},
  {2,       VType<TV_PropertyString>,   {},      "DisplayName"},
  {3,       VType<TV_PropertyString>,   {},      "ParDesc"},
  {4,       VType<TV_PropertyString>,   {},      "ZIDI_ID"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_DataSequenceNameObjs, TV_Vorlix, {
  {0,       VType<TVClass_DataSequenceNameObj>, {}, ""},
})
// clang-format on

void DataSequenceListFrameOptions(TCollectionOptions& ACollectionOptions) {
  const TVClass_VorlixConfig* config = VorlixConfig();
  if (config && config->ConfigSystem()->SystemEdit()) {
    ACollectionOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_SpecialButtonSet;
    ACollectionOptions.CollectionFrameButton =
        TCollectionFrameButton::tcfbtn_Add | TCollectionFrameButton::tcfbtn_Delete;
  } else {
    ACollectionOptions.CollectionFrameOption = TCollectionFrameOption::tcfb_hidebuttons;
  }
}

// --- Input categories -----------------------------------------------------------

QString TVClass_ObjectTypeInputCategory::GetUserClassName() const {
  return CategoryCode() + QStringLiteral(": ") + CategoryName();
}

bool TVClass_ObjectTypeInputCategory::CollectionCompareItemID(QString& AID) const {
  AID = CategoryCode();
  return true;
}

void TVClass_ObjectTypeInputCategories::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_ObjectTypeInputCategory>();
}

QString TVClass_ObjectTypeInputCategories::GetUserClassName() const { return LoadResText(2758); }

void TVClass_ObjectTypeInputCategories::GetCollectionClassInfo(
    TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ACollectionOptions.CollectionClass = &TVClass_ObjectTypeInputCategory::StaticClass();
  ACollectionOptions.CollectionFrameOption =
      TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
  ACollectionOptions.HintRes = 3256;
  ACollectionOptions.PropsMsg = 0;
  ACollectionOptions.MinItemCount = 0;
  ACollectionOptions.OrderImportant = false;
}

QString TVClass_ObjectTypeInputCategories::InputCategoriesCodes() const {
  QStringList codes;
  for (qint32 i = 0; i < Count(); ++i) codes.append(Category(i)->CategoryCode());
  return codes.join(u',');
}

void TVClass_ObjectTypeInputCategories::GetCategoriesNames(TVorlixStringObjects& AList) const {
  TVorlixStringObjects lines;
  for (qint32 i = 0; i < Count(); ++i) {
    TVClass_ObjectTypeInputCategory* category = Category(i);
    lines.append({category->CategoryName() + QStringLiteral(" [") + category->CategoryCode() +
                      QStringLiteral("]"),
                  category});
  }
  AList.append(lines);
}

void TVClass_ObjectTypeInputCategories::GetCategoriesNamesDefault(TVorlixStringObjects& AList) const {
  AList.append({QStringLiteral("(") + LoadResText(2454) + QStringLiteral(")"), nullptr});
  GetCategoriesNames(AList);
}

bool TVClass_ObjectTypeInputCategories::HasCategoryCode(const QString& ACode) const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (Category(i)->CategoryCode() == ACode) return true;
  }
  return false;
}

QString TVClass_ObjectTypeInputCategories::CategoryNameOfCode(const QString& ACode) const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (Category(i)->CategoryCode() == ACode) return Category(i)->CategoryName();
  }
  return QString();
}

// --- Data-sequence names ----------------------------------------------------------

QString TVClass_DataSequenceNameObj::GetUserClassName() const {
  return TextOrResText(SNDName(), 8119);
}

void TVClass_DataSequenceNameObjs::InitClassProperties() {
  inherited::InitClassProperties();
  LoadClassCollection<TVClass_DataSequenceNameObj>();
}

QString TVClass_DataSequenceNameObjs::GetUserClassName() const { return LoadResText(8701); }

void TVClass_DataSequenceNameObjs::GetCollectionClassInfo(
    TCollectionOptions& ACollectionOptions) const {
  inherited::GetCollectionClassInfo(ACollectionOptions);
  ACollectionOptions.CollectionClass = &TVClass_DataSequenceNameObj::StaticClass();
  ACollectionOptions.HintRes = 8695;
  ACollectionOptions.MinItemCount = 0;
  DataSequenceListFrameOptions(ACollectionOptions);
}

void TVClass_DataSequenceNameObjs::GetClipboardInfo(TV_VorlixClass /*AClipboardClass*/,
                                                    TTV_ClipboardInfo& AClipboardInfo) const {
  AClipboardInfo = TTV_ClipboardInfo();
}

void TVClass_DataSequenceNameObjs::List_AddSNDNAMES(QStringList& AList) const {
  const QLocale locale;
  for (qint32 i = 0; i < Count(); ++i) AList.append(locale.toLower(NameObj(i)->SNDName()));
}

void TVClass_DataSequenceNameObjs::List_AddZIDI_IDS(QStringList& AList) const {
  const QLocale locale;
  for (qint32 i = 0; i < Count(); ++i) {
    const QString id = NameObj(i)->ZIDI_ID();
    if (!id.isEmpty()) AList.append(locale.toLower(id));
  }
}

void TVClass_DataSequenceNameObjs::List_AddDisplayNames(TVorlixStringObjects& AList) const {
  for (qint32 i = 0; i < Count(); ++i) AList.append({NameObj(i)->DisplayName(), NameObj(i)});
}

TVClass_DataSequenceNameObj* TVClass_DataSequenceNameObjs::FindSNDName(
    const QString& ASimpleSNDName) const {
  for (qint32 i = 0; i < Count(); ++i) {
    if (SameTextLocale(NameObj(i)->SNDName(), ASimpleSNDName)) return NameObj(i);
  }
  return nullptr;
}

QString TVClass_DataSequenceNameObjs::GetDisplayName(const QString& ASimpleSNDName) const {
  const TVClass_DataSequenceNameObj* name = FindSNDName(ASimpleSNDName);
  return name ? name->DisplayName() : QString();
}

QString TVClass_DataSequenceNameObjs::GetParDesc(const QString& ASimpleSNDNAME) const {
  const TVClass_DataSequenceNameObj* name = FindSNDName(ASimpleSNDNAME);
  return name ? name->ParDesc() : QString();
}
