#include "schema/TV_SchemaServices.h"

#include <atomic>

namespace {
std::atomic<IVorlixDictionaryAccess*> DictionaryAccess{nullptr};
} // namespace

void SetVorlixDictionaryAccess(IVorlixDictionaryAccess* AAccess) { DictionaryAccess = AAccess; }

IVorlixDictionaryAccess* VorlixDictionaryAccess() { return DictionaryAccess; }

const std::vector<TMesValueExtensionField>& MesValueExtensionFields() {
  static const std::vector<TMesValueExtensionField> fields{
      {"MESCHAR", 2, mvert_string},      {"MESSENSIB", 4, mvert_float},
      {"METHODID", 5, mvert_integer},    {"MESCOMMENT", 7, mvert_string},
      {"MESLABORAT", 8, mvert_string},   {"MESLABNR", 9, mvert_string},
      {"MESEVIDENC", 10, mvert_float},   {"MESCONFIDE", 11, mvert_float},
      {"MESMATRIX", 12, mvert_string},   {"MESEXTRACT", 13, mvert_string},
      {"MESLABDATE", 14, mvert_date},    {"MESLABTIME", 15, mvert_string},
      {"MESPLAUSI", 16, mvert_string},   {"MESPREPARA", 17, mvert_string},
      {"MESRESRELA", 18, mvert_string},  {"MESINTERPR", 19, mvert_string},
      {"MESCOND", 20, mvert_string},     {"FIELD_LAB", 21, mvert_string},
      {"MESMATURE", 22, mvert_date},     {"MESCREADAT", 23, mvert_datetime},
      {"MESCREAUSR", 24, mvert_string},  {"MESEDITDAT", 25, mvert_datetime},
      {"MESEDITUSR", 26, mvert_string},  {"QUALI_FLAG", 27, mvert_integer},
      {"QUALI_TEXT", 28, mvert_string},  {"QUALI_DATE", 29, mvert_datetime},
      {"QUALI_USER", 30, mvert_string},
  };
  return fields;
}
