// Older layout lists ("Vorlix20-LAYLST"): the layouts of a list with its
// groups, reports and pictures. Read only; the layout-list loader converts them.
#pragma once

#include "core/older/SObj_LayoutElements.h"
#include "core/older/TSObject.h"

// A 16-bit number kept in a collection.
class TInt16Obj : public TSObject {
  SOBJECT_CLASS(TInt16Obj)
public:
  void Load(TSReader& S) override;

  qint16 Wert = 0;
};

class TVL_LayoutGroup : public TSObject {
  SOBJECT_CLASS(TVL_LayoutGroup)
public:
  void Load(TSReader& S) override;

  QString GroupName;
  std::unique_ptr<TColl> LayoutIDs; // of TInt16Obj: the numbers of the group's layouts
};

class TVL_LayoutReport : public TSObject {
  SOBJECT_CLASS(TVL_LayoutReport)
public:
  void Load(TSReader& S) override;

  QString ReportName;
  std::unique_ptr<TColl> LayoutIDs; // of TInt16Obj
};

class TVL_LayoutImage : public TSObject {
  SOBJECT_CLASS(TVL_LayoutImage)
public:
  void Load(TSReader& S) override;

  QString ImageName;
  TVLBT_PictParam Image;
};

// The root of a layout-list file.
class TVL_LayoutList : public TSObject {
  SOBJECT_CLASS(TVL_LayoutList)
public:
  void Load(TSReader& S) override;

  quint8 CodeWord1 = 0;
  std::unique_ptr<TColl> LayoutList; // of layout roots, each with its own header
  quint8 CodeWord2 = 0;
  std::unique_ptr<TColl> LayoutGroups;  // of TVL_LayoutGroup
  std::unique_ptr<TColl> LayoutReports; // of TVL_LayoutReport
  std::unique_ptr<TColl> LayoutImages;  // of TVL_LayoutImage
};

// Registers the layout-list records (3006-3009) and TInt16Obj (71).
void RegisterLayoutListSClasses();
