#include "editors/base/TV_DatabaseSettingsDocuments.h"

#include "core/VorlixResText.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixIniFile.h"


// clang-format off
VORLIX_IMPLEMENT_CLASS(TVClass_DatabaseSettingsDocType, TV_Vorlix, {
  // ident  type                        default  JSON key
  {1,       VType<TV_PropertyString>,   {},      "DocExtension"},
  {2,       VType<TV_PropertyByte>,     0,       "ZipType"},
  {3,       VType<TV_PropertyString>,   {},      "PossibleDescriptors"},
  {4,       VType<TV_PropertyByte>,     true,    "AllowStoreDB"},
  {5,       VType<TV_PropertyByte>,     true,    "AllowStoreLink"},
  {6,       VType<TV_PropertyByte>,     true,    "AllowEdit"},
  {7,       VType<TV_PropertyWord32>,   2048,    "MaxDBSize"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_DatabaseSettingsDocTypes, TV_Vorlix, {
  // ident  type                                      default  JSON key
  {0,       VType<TVClass_DatabaseSettingsDocType>,   {},      "DatabaseSettingsDocType"},
})

VORLIX_IMPLEMENT_CLASS(TVClass_DatabaseSettingsDocuments, TV_Vorlix, {
  // ident  type                                       default  JSON key
  {1,       VType<TV_PropertyByte>,                    true,    "Enabled"},
  {2,       VType<TV_PropertyByte>,                    false,   "VOMHideEmptyAutoFolders"},
  {3,       VType<TV_PropertyByte>,                    false,   "FolderStructureReadOnly"},
  {4,       VType<TV_PropertyByte>,                    true,    "AllowOnDatabase"},
  {5,       VType<TV_PropertyByte>,                    true,    "AllowOnProject"},
  {6,       VType<TV_PropertyByte>,                    true,    "AllowOnLocation"},
  {7,       VType<TV_PropertyByte>,                    true,    "AllowOnMeasurementpoint"},
  {8,       VType<TV_PropertyString>,                  {},      "CompatibilityConfigs"},
  {9,       VType<TVClass_DatabaseSettingsDocTypes>,   {},      "DatabaseSettingsDocTypes"},
  {10,      VType<TV_PropertyByte>,                    false,   "RegisteredDocTypesOnly"},
  {11,      VType<TV_PropertyByte>,                    true,    "AllowURL"},
  {12,      VType<TV_PropertyByte>,                    true,    "AllowLinks"},
  {13,      VType<TV_PropertyByte>,                    true,    "AllowNULL"},
})
// clang-format on

namespace {

// Two readings of a flag; both keep AValue when the text is empty.
bool ReadTrueOnly(const QString& AText, bool AValue) {
  if (AText.isEmpty()) return AValue;
  return AText.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || AText == "1";
}
bool ReadFalseOnly(const QString& AText, bool AValue) {
  if (AText.isEmpty()) return AValue;
  return !(AText.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || AText == "0");
}

const char* const DefTreeSections[4] = {"DataBase_DocumentTree", "Project_DocumentTree",
                                        "Location_DocumentTree", "Measurementpoint_DocumentTree"};

} // namespace

QString TVClass_DatabaseSettingsDocTypes::GetUserClassName() const {
  return LoadResText(11036);
}

TVClass_DatabaseSettingsDocuments::~TVClass_DatabaseSettingsDocuments() = default;

QString TVClass_DatabaseSettingsDocuments::GetUserClassName() const {
  return LoadResText(3812);
}

const QStringList* TVClass_DatabaseSettingsDocuments::GetDefTreeLevel(qint32 ALevel) const {
  return ALevel >= 0 && ALevel < 4 ? FDefTrees[ALevel].get() : nullptr;
}

TVClass_DatabaseSettingsDocType*
TVClass_DatabaseSettingsDocuments::GetDocType(const QString& ADocTypeDesc) const {
  for (TV_Object* item : *DatabaseSettingsDocTypes()) {
    auto* docType = static_cast<TVClass_DatabaseSettingsDocType*>(item);
    if (docType->DocExtension() == ADocTypeDesc) return docType;
  }
  return nullptr;
}

void TVClass_DatabaseSettingsDocuments::ReadFromConfigFile(const TExtIniFile& AIniFile) {
  const QString documents = QStringLiteral("Documents");
  SetPVBoolean(2, ReadFalseOnly(AIniFile.ReadString(documents, "VOMHideEmptyAutoFolders", ""),
                                VOMHideEmptyAutoFolders()));
  SetPVBoolean(3, ReadTrueOnly(AIniFile.ReadString(documents, "FolderStructureReadOnly", ""),
                               FolderStructureReadOnly()));
  FAllowEditAutoDocuments = ReadTrueOnly(
      AIniFile.ReadString(documents, "AllowEditAutoDocuments", ""), FAllowEditAutoDocuments);

  QStringList lines;
  AIniFile.ReadSectionValues(QStringLiteral("DocumentLinks"), lines);
  if (!lines.isEmpty()) {
    ReduceToValues(lines);
    const char* const levels[4] = {"Database", "Project", "Location", "Measurementpoint"};
    for (quint8 i = 0; i < 4; ++i)
      SetPVBoolean(4 + i, lines.contains(QLatin1String(levels[i]), Qt::CaseInsensitive));
  }

  AIniFile.ReadSectionValues(QStringLiteral("DocumentTypes"), lines);
  ReduceToValues(lines);
  for (const QString& line : lines) {
    const QString ext = TrimBlanks(line);
    if (ext.isEmpty()) continue;
    auto* docType =
        DatabaseSettingsDocTypes()->AddClassToCollection<TVClass_DatabaseSettingsDocType>();
    docType->SetDocExtension(ext);
    const QString compression = AIniFile.ReadString(ext, "Compression", "").toUpper();
    if (compression == "TRUE") docType->SetZipType(zo_compressedOnly);
    if (compression == "FALSE") docType->SetZipType(zo_uncompressedOnly);
    const std::pair<const char*, quint8> flags[] = {
        {"StoreInDB", 4}, {"LinkToFile", 5}, {"EditDocument", 6}};
    for (const auto& [key, ident] : flags) {
      const QString value = AIniFile.ReadString(ext, key, "");
      if (!value.isEmpty()) docType->SetPVBoolean(ident, value.toUpper() == "TRUE");
    }
    bool ok = false;
    const qint32 size = AIniFile.ReadString(ext, "MaxDBDocSize", "").toInt(&ok);
    if (ok && size >= 0) docType->SetPVWord32(7, static_cast<quint32>(size));
  }

  for (qint32 i = 0; i < 4; ++i) {
    AIniFile.ReadSectionValues(QLatin1String(DefTreeSections[i]), lines);
    if (lines.isEmpty()) continue;
    if (!FDefTrees[i]) FDefTrees[i] = std::make_unique<QStringList>();
    *FDefTrees[i] = lines;
  }
}

