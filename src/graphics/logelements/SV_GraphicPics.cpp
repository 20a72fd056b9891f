#include "graphics/logelements/SV_GraphicPics.h"

#include "util/Ext_math.h"

TSVO_GWaterPics::TSVO_GWaterPics()
    : TVorlixObjectSortedCollection<TSVO_GWaterPic>(
          [](const TSVO_GWaterPic* A, const TSVO_GWaterPic* B) { return CompareFloat(A->LG, B->LG); }) {
}
