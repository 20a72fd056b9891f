// The list-view binding through which a collection shows its items in a list:
// one implementation per kind of list control. Model code holds items only as
// opaque pointers, so this header includes no widget header and the object
// core may include it.
#pragma once

#include "util/V3_TC.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class TObject;
class TV_Object;

// An object's item in a list view; only the handler that made it looks inside.
using TVE_ListItem = void*;

class TVE_CustomListViewHandler {
public:
  virtual ~TVE_CustomListViewHandler() = default;

  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
  // A new item for AObject (a child object or a property of a property
  // collection) at AInsertIndex; -1 appends.
  virtual TVE_ListItem Add(TV_Object* AObject, qint32 AInsertIndex, const QString& ACaption,
                           const QString& ADetails, qint32 AImageIndex) = 0;
  virtual void AddSubItems(TVE_ListItem /*AItem*/, const QString& /*AFirstText*/,
                           const QString& /*ASecondText*/) {}
  virtual void SetImageIndex(TVE_ListItem AItem, qint32 AIndex) = 0;
  virtual qint32 GetImageIndex(TVE_ListItem AItem) = 0;
  virtual void Clear() = 0;
  virtual bool IsSelected(TVE_ListItem AItem) = 0;
  virtual void Select(TVE_ListItem AItem, bool AValue) = 0;
  // Appends the objects of the selected items in display order.
  virtual void GetSelectedClasses(QList<TV_Object*>& AList) = 0;
  virtual bool IsVisible(TVE_ListItem AItem) = 0;
  virtual void DeleteItems(const QList<TVE_ListItem>& AItems) = 0;
  virtual void UnSelectAll() = 0;
  // The display indexes of the items to move to ADestinationIndex; false when
  // no move is possible.
  virtual bool GetMovedItems(qint32 ADestinationIndex, TIntegerList& AList) = 0;
  // Selects the moved items, which now start at ANewPosition.
  virtual void SelectMovedItems(qint32 ANewPosition, const TIntegerList& AList) = 0;
  virtual void AddDescItem(const QString& AName, const QString& ADescriptor, TObject* AData) = 0;
  virtual void AddDescItems(const QStringList& ATextList) = 0;
  virtual void AsTopItem(TVE_ListItem /*AItem*/) {}
};
