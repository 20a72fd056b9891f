// The layer XML that the standards' style sheets turn into layer texts: one
// main layer or sub-layer with its depths, interbedding, ground types and
// each property's code string decomposed into codes, transitions and
// attribute groups. The element writers are members of the layer classes
// (TV_UGL_Layers.h); this unit holds them and the grammatical agreement.
#pragma once

#include "schema/dictionaries/TV_DictionaryFinder.h"
#include "schema/TV_SchemaServices.h"

#include <QString>

enum class TCWB_GrammatikType : quint8;
struct _xmlNode;

// Only these translation types inflect adjectives: Portuguese and Russian.
inline constexpr qint32 UGLPortugueseTRC = 8;
inline constexpr qint32 UGLRussianTRC = 22;

// AText agreeing with AType: the language's ending of the code's own type
// cut off and that of AType appended. Unchanged for other languages and
// for gcgrat_unknown.
QString UGLGrammarAgreement(const QString& AText, qint32 ATranslateTRC, TCWB_GrammatikType AType);

// A new element AName as last child of AParent (an element or a document
// node); raises EVorlixError when the document cannot take it.
_xmlNode* UGLAppendElement(_xmlNode* AParent, const char* AName);
void UGLSetAttribute(_xmlNode* AElement, const char* AName, const QString& AValue);

// The program's dictionary registration as a finder for code-string trees.
class TUGLRegistryFinder : public IDictionaryFinder {
public:
  explicit TUGLRegistryFinder(const IVorlixDictionaryAccess& AAccess) : FAccess(AAccess) {}
  TVClass_Dictionary* GetDictionaryByDescriptor(const QString& ADescriptor) const override {
    return FAccess.GetDictionaryByDescriptor(ADescriptor);
  }

private:
  const IVorlixDictionaryAccess& FAccess;
};
