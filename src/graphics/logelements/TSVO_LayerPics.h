// The pictures of a layer column of the borehole log: one per depth range,
// with its fill-sign set, its consistency signs and, for packets, sequences
// and geothermics, the record of its sign parameters.
#pragma once

#include "core/VorlixCollections.h"
#include "data/records/TV_Record.h"
#include "graphics/logelements/TWBO_GAnteile.h"
#include "graphics/primitives/TV_DrawSign.h"

#include <memory>

class TSVO_LayerPic {
public:
  TSVO_LayerPic(double ATop, double ABottom, const TLayerSign& ASign,
                const TWBO_Konsistenz& AKonsistenz)
      : Top(ATop), Bottom(ABottom), Sign(ASign), Konsistenz(AKonsistenz) {}

  double Top = 0;
  double Bottom = 0;
  TLayerSign Sign;
  TWBO_Konsistenz Konsistenz;
  // The sign parameters of the layer query; nil for a classification.
  std::unique_ptr<TVClass_Record> VLQParams;
};

class TSVO_LayerPics : public TVorlixObjectCollectionBase<TSVO_LayerPic> {};
