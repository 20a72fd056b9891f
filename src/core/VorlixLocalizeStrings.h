// Multilingual texts: display names, captions and descriptions that a
// configuration object keeps in several languages at once, read back with
// fallbacks so that a text entered in one language still shows in another.
#pragma once

#include "core/TV_OBJ.h"
#include "core/VorlixStringTables.h"

#include <functional>
#include <QString>
#include <QStringList>

// Which language GetLocalizeString reads.
enum class TBuildLocalizeStringType : quint8 {
  BuildLocalizeUIString = 0,
  BuildLocalizeDataInputString = 1,
  BuildLocalizeLanguageString = 2,
};

// One text in one language.
class TVClass_LocalizeString : public TV_Vorlix {
  VORLIX_CLASS(TVClass_LocalizeString, TV_Vorlix)
public:
  TResourceLanguage Language() const { return static_cast<TResourceLanguage>(PV<TV_PropertyByte>(1)); }
  void SetLanguage(TResourceLanguage AValue) { SetPV<TV_PropertyByte>(1, static_cast<quint8>(AValue)); }
  QString Content() const { return PV<TV_PropertyString>(2); }
  void SetContent(const QString& AValue) { SetPV<TV_PropertyString>(2, AValue); }

  // The name of its language.
  QString GetUserClassName() const override;
  void GetJSONExportPropertyNames(QStringList& AList) const override;
  // Two texts are paired by language when compared.
  bool CollectionCompareItemID(QString& ID) const override;
};

// The multilingual text: one TVClass_LocalizeString item per language.
// SetString keeps at most one item per language and none with an empty text.
class TVClass_LocalizeStrings : public TV_Vorlix {
  VORLIX_CLASS(TVClass_LocalizeStrings, TV_Vorlix)
public:
  // Fired at the end of every SetString, with the texts object as sender.
  std::function<void(TVClass_LocalizeStrings* ASender)> OnSetString_Event;

  // Exactly that language; empty when it has no item.
  QString GetString(TResourceLanguage Language) const;
  // Appends without looking for an item of that language.
  void AddString(TResourceLanguage Language, const QString& S);
  // Replaces the language's text; an empty S removes it.
  void SetString(TResourceLanguage Language, const QString& S);
  void SetUIString(const QString& S) { SetString(UserLanguage, S); }

  // The text of Language (0: the user's), else English, German, Dutch, else
  // the first item's text.
  QString GetUIString(TResourceLanguage Language) const;
  // The text of the language the type chooses, else English, German, else the
  // first item's text.
  QString GetLocalizeString(TBuildLocalizeStringType ABuildLocalizeStringType,
                            TResourceLanguage ALanguage) const;
  // The user-interface (data-input) text, or DefaultString when there is
  // none; DefaultLanguage is not consulted.
  QString BuildUIString(TResourceLanguage DefaultLanguage, const QString& DefaultString) const;
  QString BuildIPString(TResourceLanguage DefaultLanguage, const QString& DefaultString) const;

  // Stores the program's own texts of ResourceID for the languages 1 to 11;
  // existing items stay.
  void SetupFromResource(qint32 ResourceID);
  // The one text AText, stored without a language.
  void SetupNew(const QString& AText);
  // True where the owner edits the text on several lines.
  bool MemoContent() const;
  // Cuts the first unit placeholder "$%du...$" out of every language; with
  // AKeepBrackets false the brackets around it go too.
  void RemoveDynamicUnits(bool AKeepBrackets);
  // Keeps every language's text up to its first "[", trimmed.
  void RemoveBrackets();

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 369; }
  quint16 GetClassChangeMsg() const override { return 201; }
  // The owner decides which languages its frame edits.
  void GetEditResourceLanguages(const TV_Vorlix* AFrameClass,
                                TResourceLanguages& EditLanguages) const override;
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;
  // The languages get nodes of their own only while the object carries
  // comparison data.
  void TreeViewUI_CreateChildNodes() override;

protected:
  void InitClassProperties() override;

private:
  TVClass_LocalizeString* FindLanguageItem(TResourceLanguage Language) const;
  QString FirstItemString() const;
};
