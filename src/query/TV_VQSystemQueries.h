// The system queries: object queries kept as ".VSQ" files in the query
// definition folder and its subfolders, one query per file.
#pragma once

#include "core/TV_OBJ.h"
#include "query/TV_VQObjectQuery.h"

#include <QStringList>

class TVClass_VQSystemQuery : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQSystemQuery, TV_Vorlix)
public:
  TVClass_VQQuery* VQQuery() const { return GetChild<TVClass_VQQuery>(1); }

  // The file name without folder and extension.
  QString CompareName() const;
  QString GetUserClassName() const override { return CompareName(); }
  qint32 GetImageIndex() const override { return 203; }
  QVariant GetSortValue() const override { return CompareName(); }
  bool CollectionCompareItemID(QString& AID) const override {
    AID = CompareName().toUpper();
    return true;
  }

  // The full path of its file.
  QString FileName;

protected:
  void AssignRuntime(const TV_Vorlix* ASource) override;
};

class TVClass_VQSystemQueries : public TV_Vorlix {
  VORLIX_CLASS(TVClass_VQSystemQueries, TV_Vorlix)
public:
  TVClass_VQSystemQuery* SystemQuery(qint32 AIndex) const {
    return static_cast<TVClass_VQSystemQuery*>(At(AIndex));
  }
  // Reloads the list from AFolder and its subfolders (empty: the query
  // definition folder). A file that fails keeps its item as far as it was read.
  void LoadSysQueries(const QString& AFolder);
  // Writes the listed system queries to their files, creating folders.
  void SaveSysQueries(const QStringList& AFileList);
  // The system query of that file, ignoring case; nil when none.
  TVClass_VQSystemQuery* FindSystemQueryByFileName(const QString& AFileName) const;
  // Replaces the query of the system query of that file by a copy of ASysQuery.
  void SysQueryChanged(const TVClass_VQQuery* ASysQuery, const QString& ASysQueryFileName);
  // The files of this list whose query is new or differs from the old list;
  // files only the old list has are not reported.
  void GetChangedQueryFiles(QStringList& AFileNames,
                            const TVClass_VQSystemQueries& AOldVQSystemQueries) const;
  // The folder of the last load, with a trailing separator.
  QString Folder() const { return FFolder; }

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 192; }
  void GetCollectionClassInfo(TCollectionOptions& ACollectionOptions) const override;

protected:
  void InitClassProperties() override;
  void AfterInitClass() override;
  void InitHelp() override { SetHelpClassID(9038); }

private:
  QString FFolder;
};

// The shared instance; nil before CreateVorlixSystemQueries and after FreeVorlixSystemQueries.
TVClass_VQSystemQueries* VorlixSystemQueries();
void CreateVorlixSystemQueries();
void FreeVorlixSystemQueries();
