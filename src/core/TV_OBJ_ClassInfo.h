// Class records: declaration tables, the class of every persistent item,
// and the root of everything that stands in an item list.
// Part of the persistent object core; TV_OBJ.h gathers it.
#pragma once

#include "core/VorlixCollections.h"
#include "util/V3_TC.h"

#include <atomic>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <QString>
#include <QVariant>
#include <type_traits>
#include <vector>


class TV_Object;
class TV_Property;
class TV_Vorlix;
class TV_VorlixLoaded;
class TV_ClassInfo;
class TSReader;
class TSWriter;
class TV_StreamCursor;
class TV_StreamSink;


// A class reference: the record of a class of the object model.
using TV_ClassRef = const TV_ClassInfo*;
using TV_VorlixClass = const TV_ClassInfo*;
using TV_PropertyClass = const TV_ClassInfo*;

// One declared item of a class: identifier, class, default and JSON key
// names (comma-separated; the last is the current name, earlier ones are
// older names still read). A collection names its item class on a line
// with identifier 0, which declares nothing.
struct TV_ItemDecl {
  quint8 Ident = 0;
  const TV_ClassInfo& (*ItemClass)() = nullptr;
  QVariant Default;
  const char* JSONNames = "";
};

// The class of an item in a declaration table.
template <class T> constexpr auto VType = &T::StaticClass;

class TV_ClassInfo {
public:
  using TFactory = TV_Object* (*)();

  TV_ClassInfo(const char* AName, const TV_ClassInfo* AParent, TFactory AFactory,
               std::initializer_list<TV_ItemDecl> AItems = {});
  TV_ClassInfo(const TV_ClassInfo&) = delete;
  TV_ClassInfo& operator=(const TV_ClassInfo&) = delete;

  const QString& ClassName() const { return FName; }
  TV_ClassRef ClassParent() const { return FParent; }
  bool InheritsFrom(TV_ClassRef AClass) const;
  bool IsAbstract() const { return FFactory == nullptr; }
  // The items this class itself declares, in declaration order.
  const std::vector<TV_ItemDecl>& Items() const { return FItems; }
  // The same items (without collection item lines) with their classes looked
  // up: objects of a class declare them on every creation and load.
  struct TDeclaredItem {
    quint8 Ident;
    TV_ClassRef ItemClass;
    bool IsProperty;
    const QVariant* Default;
  };
  const std::vector<TDeclaredItem>& DeclaredItems() const;
  // The class that the tables of this class and its ancestors declare under
  // AIdent; nil when none does.
  TV_ClassRef DeclaredClass(quint8 AIdent) const;
  // A new object of exactly this class with its fields set up; nothing declared.
  std::unique_ptr<TV_Object> NewInstance() const;
  // The registry number found for the class name; 0 until first found. The
  // registry only grows, so a number once found stays valid.
  quint16 CachedRegistryNumber() const { return FRegistryNumber.load(std::memory_order_relaxed); }
  void SetCachedRegistryNumber(quint16 ANumber) const {
    FRegistryNumber.store(ANumber, std::memory_order_relaxed);
  }

  template <class T, class TBase>
  static TV_ClassInfo Of(const char* AName, std::initializer_list<TV_ItemDecl> AItems = {}) {
    TFactory factory = nullptr;
    if constexpr (!std::is_abstract_v<T>) factory = []() -> TV_Object* { return new T(); };
    return TV_ClassInfo(AName, &TBase::StaticClass(), factory, AItems);
  }
  template <class T> static TV_ClassInfo Root(const char* AName) {
    TFactory factory = nullptr;
    if constexpr (!std::is_abstract_v<T>) factory = []() -> TV_Object* { return new T(); };
    return TV_ClassInfo(AName, nullptr, factory);
  }

private:
  QString FName;
  TV_ClassRef FParent;
  TFactory FFactory;
  std::vector<TV_ItemDecl> FItems;
  // Looked up on first use: item classes may not exist yet when this record is made.
  mutable std::once_flag FDeclaredOnce;
  mutable std::vector<TDeclaredItem> FDeclaredItems;
  mutable std::atomic<quint16> FRegistryNumber{0};
};

// Declares the class record of a class inside its body.
#define VORLIX_CLASS(Name, Base)                                                                   \
public:                                                                                            \
  using inherited = Base;                                                                          \
  static const TV_ClassInfo& StaticClass();                                                        \
  const TV_ClassInfo& ClassType() const override {                                                 \
    return StaticClass();                                                                          \
  }                                                                                                \
                                                                                                   \
private:

// Lists a class of this program, so that the class-id tables bind it to the
// number of its name (BindListedVorlixClasses). Only the function is kept:
// class records are made when first asked for, never during static start-up.
bool VorlixListBuiltClass(const TV_ClassInfo& (*AStaticClass)());

#define VORLIX_CONCAT_INNER(A, B) A##B
#define VORLIX_CONCAT(A, B) VORLIX_CONCAT_INNER(A, B)

// Defines the class record with the class's declaration table, and lists the
// class as built.
#define VORLIX_IMPLEMENT_CLASS(Name, Base, ...)                                                    \
  const TV_ClassInfo& Name::StaticClass() {                                                        \
    static const TV_ClassInfo Info = TV_ClassInfo::Of<Name, Base>(#Name, __VA_ARGS__);             \
    return Info;                                                                                   \
  }                                                                                                \
  [[maybe_unused]] static const bool VORLIX_CONCAT(VorlixListed, __COUNTER__) =                    \
      VorlixListBuiltClass(&Name::StaticClass);

// Root of everything that can stand in an item list.
class TV_Object : public TObject {
public:
  ~TV_Object() override = default;

  quint8 Ident() const { return FIdent; }
  void SetIdent(quint8 AIdent) { FIdent = AIdent; }

  virtual const TV_ClassInfo& ClassType() const = 0;
  static const TV_ClassInfo& StaticClass();
  QString ClassName() const { return ClassType().ClassName(); }
  bool InheritsFrom(TV_ClassRef AClass) const { return ClassType().InheritsFrom(AClass); }
  template <class T> bool Is() const { return InheritsFrom(&T::StaticClass()); }

  // Items are many and small: they live in the slots of a pool (TV_OBJ_Pool.cpp).
  static void* operator new(std::size_t ASize);
  static void operator delete(void* APtr, std::size_t ASize) noexcept;

  // A new property of exactly ASource's class with its identifier and value.
  static std::unique_ptr<TV_Property> Create(const TV_Property& ASource);

  // Writes the item to a class stream / reads it (its type code already read).
  virtual void TVStore(TSWriter& AWriter);
  virtual void TVLoad(TSReader& AReader);
  // The same on the byte buffers that TVStore and TVLoad hand down the tree.
  virtual void StoreRecord(TV_StreamSink& ASink) = 0;
  virtual void LoadRecord(TV_StreamCursor& ACursor) = 0;

protected:
  friend class TV_ClassInfo;
  TV_Object() = default;
  quint8 FIdent = 0;
};
