// All definitions of a layer query: clauses, layer classifications, packets
// and packet sequences.
#pragma once

#include "core/TV_OBJ.h"

class TVClass_SVQ_Clausels;
class TVClass_SVQ_Layers;
class TVClass_SVQ_Pakete;
class TVClass_SVQ_Folgen;

class TVClass_SVQ_Definitions : public TV_Vorlix {
  VORLIX_CLASS(TVClass_SVQ_Definitions, TV_Vorlix)
public:
  TVClass_SVQ_Clausels* Clausels() const;
  TVClass_SVQ_Layers* GetLayers() const;
  TVClass_SVQ_Pakete* Pakete() const;
  TVClass_SVQ_Folgen* Folgen() const;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 45; }

protected:
  void InitClassProperties() override;
};
