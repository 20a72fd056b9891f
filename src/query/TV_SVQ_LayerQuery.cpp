#include "query/TV_SVQ_LayerQuery.h"

#include "core/VorlixResText.h"
#include "core/VorlixStreams.h"

// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_SVQ_LayerQuery, TV_Vorlix, {
  // ident  type                            default  JSON key
  {1,       VType<TV_PropertyString>,       {},      "ObjectTypeDesc"},
  {2,       VType<TV_PropertyString>,       {},      "SignDesc"},
  {3,       VType<TV_PropertyDateTime>,     {},      "ModifyTimeStamp"},
  {4,       VType<TVClass_SVQ_Definitions>, {},      "Definitions"},
  {5,       VType<TVClass_SVQ_Execute>,     {},      "Execute"},
})
// clang-format on

TSTMIdf& TVClass_SVQ_LayerQuery::GetStmIdf(qint16& AOldStreamClassID) {
  AOldStreamClassID = 3627;
  return StmIdf(QStringLiteral("Vorlix-VLQOBJECT"));
}

QString TVClass_SVQ_LayerQuery::GetUserClassName() const {
  return LoadResText(2099);
}
