// The object types that the definitions files below a folder offer, as the
// installation, export and update dialogs list them, and the options of
// building that list with its tree (BuildObjectTypesTV of the definitions).
#pragma once

#include "core/VorlixCollections.h"

#include <QString>

class TObjectTypeEntry : public TObject {
public:
  QString SourceDir; // folder of the definitions file, with a trailing delimiter
  QString LTPDesc;
  QString LTPName;
  bool Checked = false;
  bool Enabled = true;
  QString VersionStr;
  QString LinkInfo;
};

class TObjectTypeEntries : public TVorlixObjectCollectionBase<TObjectTypeEntry> {
public:
  // The first entry of the descriptor (case ignored); nil when there is none.
  TObjectTypeEntry* FindEntry(const QString& ADescriptor) const;
};

enum LTPBuildType : quint8 {
  bt_SelectLTP = 1,           // entries of the selection text are checked
  bt_DisplayOnlySelected = 2, // with bt_SelectLTP: only those are listed
  bt_ExportLTP = 4,           // the system library's own file is listed too
  bt_InstallFromWeb = 8,      // an unpacked update archive
  bt_Disabled = 16,           // nothing may be selected
};
using LTPBuildTypes = quint8;

// Tree images and state indexes of the object-type tree.
inline constexpr qint32 ObjectTypeTreeRootImage = 170;
inline constexpr qint32 ObjectTypeTreeFolderImage = 129;
inline constexpr qint32 ObjectTypeTreeObjectTypeImage = 171;
inline constexpr qint32 ObjectTypeStateChecked = 1;
inline constexpr qint32 ObjectTypeStateUnchecked = 2;
inline constexpr qint32 ObjectTypeStateDisabled = 4;
