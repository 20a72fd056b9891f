// The dictionary registration as the layer-description tests reach it.
#pragma once

#include "Sep3TestSupport.h"

#include "schema/TV_SchemaServices.h"

// The registry as the layers reach it: the test's own dictionaries.
class TTestDictionaryAccess : public IVorlixDictionaryAccess {
public:
  explicit TTestDictionaryAccess(const TTestDictionaries& ADictionaries)
      : FDictionaries(ADictionaries) {
    SetVorlixDictionaryAccess(this);
  }
  ~TTestDictionaryAccess() override { SetVorlixDictionaryAccess(nullptr); }
  TVClass_Dictionary* GetDictionaryByDescriptor(const QString& ADescriptor) const override {
    return FDictionaries.GetDictionaryByDescriptor(ADescriptor);
  }
  bool DictionaryUseRecode(const TVClass_Dictionary&) const override { return false; }
  qint32 PARAMS_GetBreakProzent(const TVClass_Dictionary&) const override { return 0; }
  bool IsRegisteredSEPDictionary(const QString&) const override { return false; }
  QString TRANSLATE_Content(const QString& AContent, const QString&, qint32, TWB_WhatText,
                            TSVO_TransOpts, bool, qint32) const override {
    return QStringLiteral("<") + AContent + u'>';
  }

private:
  const TTestDictionaries& FDictionaries;
};
