// Class clipboard: the actions an object offers and the clipboard record.
// Part of the persistent object core; TV_OBJ.h gathers it.
#pragma once

#include "core/TV_OBJ_ClassInfo.h"

#include <initializer_list>
#include <memory>
#include <QByteArray>
#include <QString>

class TV_Vorlix;


// --- Class clipboard
// The clipboard and tree actions an object offers; the value is the option's
// position, which ExecutePasteFromClipboard takes.
enum class TClipInsertOption : quint8 {
  tclpo_CopyClass = 0,
  tclpo_PasteClass = 1,
  tclpo_ReplaceItems = 2,
  tclpo_AddItems = 3,
  tclpo_AddNewElement = 4,
  tclpo_InsertNewElement = 5,
  tclpo_DeleteElement = 6,
  tclpo_ExpandElement = 7,
  tclpo_CollapseElement = 8,
};

// A 16-bit set of TClipInsertOption: bit n stands for the option at position n.
class TClipInsertOptions {
public:
  constexpr TClipInsertOptions() = default;
  constexpr TClipInsertOptions(std::initializer_list<TClipInsertOption> AOptions) {
    for (TClipInsertOption option : AOptions)
      Include(option);
  }
  constexpr bool Contains(TClipInsertOption AOption) const { return (FBits & Bit(AOption)) != 0; }
  constexpr void Include(TClipInsertOption AOption) { FBits |= Bit(AOption); }
  constexpr quint16 Bits() const { return FBits; }
  friend constexpr bool operator==(TClipInsertOptions, TClipInsertOptions) = default;

private:
  static constexpr quint16 Bit(TClipInsertOption AOption) {
    return static_cast<quint16>(1u << static_cast<unsigned>(AOption));
  }
  quint16 FBits = 0;
};

// The answer of GetClipboardInfo: the actions allowed on an object, the
// messages for replacing its properties or changing a collection's items
// (text ids, 0 for none) and the display name of what an action creates.
struct TTV_ClipboardInfo {
  TClipInsertOptions ClipboardInfo;
  quint16 ClassChangeMsg = 0;
  quint16 ItemsChangeMsg = 0;
  QString ItemClassName;
};

// The clipboard format "CFVorlixClass" as the program's own MIME type; empty
// until RegisterVorlixClipboardFormat ran at program start, and before that
// nothing can be copied or pasted.
QString CF_VorlixClass();
void RegisterVorlixClipboardFormat();
// The clipboard holds one object record without identity header, as TVStore
// writes it. The class of the object on the clipboard; nil when there is
// none, no application clipboard, or data that does not name a registered class.
TV_VorlixClass GetClipboardVorlixClass();
// A new parentless object read from the clipboard; nil when it holds no
// object of a registered class. Raises 1631 for data that is no object
// record and passes read errors on.
std::unique_ptr<TV_Vorlix> CreateClassFromClipboard();
// The same two for clipboard data already taken from the clipboard.
TV_VorlixClass GetClipboardDataVorlixClass(const QByteArray& AData);
std::unique_ptr<TV_Vorlix> CreateClassFromClipboardData(const QByteArray& AData);
// --- End of class clipboard
