// The long-format options of a measurement import source: each source row
// holds one value, named by a parameter column, for the sample that the
// group columns identify together.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>
#include <QStringList>

class TVClass_StringList;

class TVClass_VMesImportDataSourceLDM : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VMesImportDataSourceLDM, TV_Vorlix)
public:
  TVClass_StringList* GroupFields() const;
  QStringList GetGroupFields() const;
  void SetGroupFields(const QStringList& AFields);
  QString ParameterField() const { return GetPVString(2); }
  void SetParameterField(const QString& AValue) { SetPVString(2, AValue); }
  QString ValueField() const { return GetPVString(3); }
  void SetValueField(const QString& AValue) { SetPVString(3, AValue); }
};
