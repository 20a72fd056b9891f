// Collection options: how a child collection is edited in its collection
// frame, and the small types of its look-ups.
// Part of the persistent object core; TV_OBJ.h gathers it.
#pragma once

#include "core/TV_OBJ_ClassInfo.h"

#include <QFlags>
#include <QList>
#include <QString>

class TV_Vorlix;

// ---------------------------------------------------------------------------
// Child collections: the answer of GetCollectionClassInfo (how a collection
// object is edited in its collection frame) and the types its lookups use.

enum class TCollectionFrameOption : quint16 {
  tcfb_allbuttons = 1 << 0,
  tcfb_onlymovedeletebuttons = 1 << 1,
  tcfb_hidebuttons = 1 << 2,
  tcfb_hideworkbutton = 1 << 3,
  tcfb_selectnewclass = 1 << 4,
  tcfb_addnewclassinstance = 1 << 5,
  tcfb_SpecialButtonSet = 1 << 6,
  tcfb_DisableMultiSelect = 1 << 7,
  tcfb_HideNameInput = 1 << 8,
  tcfb_AddNewClassesUserDialog = 1 << 9,
  tcfb_SearchPanel = 1 << 10,
};
Q_DECLARE_FLAGS(TCollectionFrameOptions, TCollectionFrameOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TCollectionFrameOptions)

enum class TCollectionFrameButton : quint16 {
  tcfbtn_Add = 1 << 0,
  tcfbtn_Insert = 1 << 1,
  tcfbtn_Duplicate = 1 << 2,
  tcfbtn_Delete = 1 << 3,
  tcfbtn_Up = 1 << 4,
  tcfbtn_Down = 1 << 5,
  tcfbtn_Work = 1 << 6,
  tcfbtn_Import = 1 << 7,
  tcfbtn_Export = 1 << 8,
  tcfbtn_ImportCol = 1 << 9,
  tcfbtn_ExportCol = 1 << 10,
};
Q_DECLARE_FLAGS(TCollectionFrameButtons, TCollectionFrameButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(TCollectionFrameButtons)

class TCollectionOptions {
public:
  TCollectionFrameOptions CollectionFrameOption;
  TCollectionFrameButtons CollectionFrameButton;
  TV_VorlixClass CollectionClass = nullptr;
  TV_PropertyClass PropertyClass = nullptr;
  quint16 PropsMsg = 0;
  quint16 HintRes = 0;
  quint16 MinItemCount = 0;
  quint16 MaxItemCount = 0;
  bool NeedFullRefresh = false;
  quint8 CheckUniqueProperty = 0;
  bool OrderImportant = true;
};

// stst_IgnoreCase folds only the letters A to Z.
enum class TStringSearchType : quint8 { stst_IgnoreCase = 0, stst_CaseSensitive = 1 };

// One line of a list for the user interface with the item it stands for
// (not owned; nil where the list carries no objects).
struct TVorlixStringObject {
  QString Text;
  TV_Vorlix* Object = nullptr;
};
using TVorlixStringObjects = QList<TVorlixStringObject>;
