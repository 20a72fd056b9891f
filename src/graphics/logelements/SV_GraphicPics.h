// Pictures of the borehole-log drawing: one item per depth or depth interval
// that a log column draws, made from an object's data before drawing.
#pragma once

#include "core/VorlixCollections.h"

#include <memory>
#include <QString>

class TVClass_FieldDef;

// One groundwater level: its depth below the top of the object, its kind and
// the texts beside its symbol.
class TSVO_GWaterPic : public TObject {
public:
  TSVO_GWaterPic(double ALG, quint8 AGWType, const QString& AGWTypeText, const QString& ATxt,
                 const QString& ATxt2, qint32 ASNumb, qint32 AGWColor,
                 const TVClass_FieldDef* ADBFieldDef)
      : LG(ALG), GWType(AGWType), GWTypeText(AGWTypeText), Txt(ATxt), Txt2(ATxt2), SNumb(ASNumb),
        GWColor(AGWColor), DBFieldDef(ADBFieldDef) {}

  double LG = 0;
  quint8 GWType = 0;
  QString GWTypeText;
  QString Txt;
  QString Txt2;
  // The index of the source record, -1 for general data.
  qint32 SNumb = -1;
  // -1 for the default colour.
  qint32 GWColor = -1;
  // The field the level came from, for its unit.
  const TVClass_FieldDef* DBFieldDef = nullptr;
};

// Groundwater pictures kept in ascending order of their depth; equal depths
// keep the order in which they came.
class TSVO_GWaterPics : public TVorlixObjectSortedCollection<TSVO_GWaterPic> {
public:
  TSVO_GWaterPics();
};
