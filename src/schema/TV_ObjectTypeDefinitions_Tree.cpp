// The object types of the definitions files below a folder, for the
// installation, export and update dialogs: name lists, install state and
// the tree of folders and object types.
#include "schema/TV_ObjectTypeDefinitions.h"

#include "config/VorlixConfig.h"
#include "core/VorlixResText.h"
#include "core/VorlixTree.h"
#include "data/object/TV_ObjectTypes.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_InputMaskRegistration.h"
#include "schema/TV_ObjectTypeEntries.h"
#include "schema/TV_SchemaTypes.h"
#include "util/VorlixIOUtils.h"

#include <algorithm>
#include <QRegularExpression>

namespace {

// The folder parts of a path; both separators count.
QStringList PathParts(const QString& AFolder) {
  return ExcludeTrailingPathDelimiter(AFolder).split(QRegularExpression(QStringLiteral("[/\\\\]")));
}

QString EntryName(const QString& AText) {
  const qsizetype open = AText.lastIndexOf(u'[');
  QString name = open < 0 ? AText : AText.left(open);
  while (!name.isEmpty() && name.back().isSpace()) name.chop(1);
  return name;
}

bool ListHas(const QStringList& AList, const QString& AText) {
  return AList.contains(AText, Qt::CaseInsensitive);
}

} // namespace

TObjectTypeEntry* TObjectTypeEntries::FindEntry(const QString& ADescriptor) const {
  for (TObjectTypeEntry* entry : *this)
    if (entry->LTPDesc.compare(ADescriptor, Qt::CaseInsensitive) == 0) return entry;
  return nullptr;
}

void TVClass_ObjectTypeDefinitions::BuildObjectTypesTV(const QString& ASourceFolder,
                                                       TVClass_VorlixTree* ATree,
                                                       TObjectTypeEntries& AEntries,
                                                       const QString& ASelection,
                                                       quint8 AOptions) const {
  const auto has = [AOptions](LTPBuildType AOption) { return (AOptions & AOption) != 0; };
  AEntries.FreeAll();
  QStringList selection;
  if (has(bt_SelectLTP) && !ASelection.isEmpty()) selection = ASelection.split(u',');

  QStringList files;
  FindFilesInFolders(ASourceFolder, QStringLiteral("LTPDEF.SYS"), files, true);
  TVClass_VorlixTreeNodes* nodes = ATree ? ATree->Items() : nullptr;
  TVClass_VorlixTreeNode* root = nullptr;
  if (!files.isEmpty() && nodes) {
    root = nodes->AddChild(nullptr, LoadResText(1982));
    root->SetNodeImage(ObjectTypeTreeRootImage);
  }

  const TVClass_VorlixConfig* config = VorlixConfig();
  const QString syslib = config ? config->ConfigSystem()->SyslibFolder() : QString();
  const QStringList sourceParts = PathParts(ASourceFolder);
  bool pathWanted = false;
  for (const QString& fileName : files) {
    if (!FileExists(fileName)) continue;
    const QString folder = ExtractFilePath(fileName);
    if (!has(bt_ExportLTP) && !syslib.isEmpty() &&
        ExcludeTrailingPathDelimiter(folder).compare(ExcludeTrailingPathDelimiter(syslib),
                                                     Qt::CaseInsensitive) == 0)
      continue;
    if (!has(bt_InstallFromWeb) && fileName.toUpper().indexOf(QStringLiteral("DISCONTINUED")) > 0)
      continue;

    auto definitions = TV_Vorlix::CreateRoot<TVClass_ObjectTypeDefinitions>();
    definitions->LoadVorlixClassFromFile(fileName, true);
    TVorlixStringObjects names;
    definitions->GetObjectTypeNames(names, -1, -1, true, QString());
    std::sort(names.begin(), names.end(),
              [](const TVorlixStringObject& A, const TVorlixStringObject& B) {
                return A.Text.compare(B.Text, Qt::CaseInsensitive) < 0;
              });
    std::vector<TObjectTypeEntry*> added;
    for (const TVorlixStringObject& name : names) {
      const QString descriptor = MaskDescriptorOfEntry(name.Text);
      const bool selected = ListHas(selection, descriptor);
      if (has(bt_SelectLTP) && has(bt_DisplayOnlySelected) && !selected) continue;
      if (has(bt_InstallFromWeb) &&
          !definitions->ObjectType_ShowInstall(descriptor, SystemObjectTypeDefinitions()))
        continue;
      const TVClass_ObjectType* objectType = definitions->FindObjectType(descriptor, false);
      auto entry = std::make_unique<TObjectTypeEntry>();
      entry->SourceDir = IncludeTrailingPathDelimiter(folder);
      entry->LTPName = EntryName(name.Text);
      entry->LTPDesc = descriptor;
      entry->LinkInfo = objectType ? objectType->LinkInfo() : QString();
      entry->VersionStr = objectType ? objectType->VersionStr() : QString();
      entry->Enabled = !has(bt_Disabled);
      if (has(bt_InstallFromWeb))
        entry->Enabled = entry->Enabled &&
                         definitions->ObjectType_CanInstall(descriptor, SystemObjectTypeDefinitions());
      entry->Checked = entry->Enabled && has(bt_SelectLTP) && selected;
      if (entry->Checked || has(bt_SelectLTP)) pathWanted = true;
      added.push_back(AEntries.Add(std::move(entry)));
    }
    if (added.empty() || !root) continue;

    // The path below the source folder, or the file's own folder name.
    QStringList path;
    if (!has(bt_DisplayOnlySelected) || pathWanted) {
      const QStringList parts = PathParts(folder);
      path = sourceParts.size() < parts.size() ? parts.mid(sourceParts.size())
                                               : QStringList{parts.back()};
    }
    TVClass_VorlixTreeNode* parent = root;
    for (const QString& part : path) {
      TVClass_VorlixTreeNode* child =
          ATree->FindNode(parent, TVorlixNodeSearchOption::vns_SearchInChilds | TVorlixNodeSearchOption::vnc_NodeName, part);
      if (!child) {
        child = nodes->AddChild(parent, part);
        child->SetNodeImage(ObjectTypeTreeFolderImage);
        child->StateIndex = ObjectTypeStateUnchecked;
      }
      parent = child;
    }
    for (TObjectTypeEntry* entry : added) {
      TVClass_VorlixTreeNode* node =
          nodes->AddChild(parent, entry->LTPName + QStringLiteral(" [") + entry->LTPDesc + u']');
      node->SetNodeImage(ObjectTypeTreeObjectTypeImage);
      node->StateIndex = !entry->Enabled  ? ObjectTypeStateDisabled
                         : entry->Checked ? ObjectTypeStateChecked
                                          : ObjectTypeStateUnchecked;
      node->SetData(entry);
    }
  }
}
