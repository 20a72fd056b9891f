#include "query/TSVQ_LayerQueries.h"

#include "config/VorlixConfig.h"
#include "core/VorlixResText.h"
#include "data/object/TV_ObjectTypes.h"
#include "data/records/TV_Table.h"
#include "graphics/primitives/TV_DrawSign.h"
#include "query/TSVO_QSchichten.h"
#include "query/TV_SVQ_Clausel.h"
#include "query/TV_SVQ_Layer.h"
#include "schema/TV_ObjectType.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "util/Ext_Str_Numbers.h"
#include "util/Ext_Str_Text.h"
#include "util/VorlixError.h"
#include "util/VorlixIOUtils.h"
#include "util/VorlixRegistry.h"

#include <algorithm>
#include <QDebug>

namespace {

std::unique_ptr<TSVQ_LayerQueries>& SharedLayerQueries() {
  static std::unique_ptr<TSVQ_LayerQueries> shared;
  return shared;
}

// The lines of one layer of the preview; ANumber 0 is the main layer.
void DescribePreviewLayer(const TVClass_SVQ_LayerQuery& AQuery, const TSVO_QSSchicht& ALayer,
                          qint32 ANumber, QStringList& AText) {
  QString heading = LoadResText(ALayer.IsSub ? 2660 : 2659);
  if (ANumber != 0) heading += u' ' + QString::number(ANumber);
  heading += QStringLiteral(" (") + FloatToFixedLocal(ALayer.HG, 2) + QStringLiteral(" - ") +
             FloatToFixedLocal(ALayer.LG, 2) + u')';
  const QString rule(120, u'-');
  AText << heading + u' ' + LoadResText(4089) + u':' << QString();
  const TVClass_SVQ_Layers* layers = AQuery.Definitions()->GetLayers();
  for (const TSVQ_CalculatedSingleLayer* entry : ALayer.CalcLay.CalculatedLayers) {
    if (!entry->LayerTrue) continue;
    if (const TVClass_SVQ_Layer* layer = layers->FindLayer(entry->LayerID))
      AText << IntToZeroPadded(entry->LayerID, 4) + QStringLiteral(": ") + layer->LayerName();
  }
  TSVO_VLQExecuteResult result;
  ALayer.GetExecuteResult(result);
  AText << LoadResText(4430) +
               (result.ExprError ? QStringLiteral(": -")
                                 : QStringLiteral(": ") + FloatToFixedLocal(result.ExprValue, 2));
  AText << rule << QString();
  AText << heading + u' ' + LoadResText(4085) + u':' << QString();
  for (qint32 id : ALayer.CalcLay.TrueClausels)
    if (const TVClass_SVQ_Clausel* clause = AQuery.FindClausel(static_cast<quint16>(id)))
      AText << IntToZeroPadded(id, 4) + QStringLiteral(": ") + clause->ClauselName();
  AText << rule << QString();
}

const TVClass_VorlixConfigSystem* ConfigSystem() {
  const TVClass_VorlixConfig* config = VorlixConfig();
  return config ? config->ConfigSystem() : nullptr;
}

} // namespace

TSVQ_LayerQueries::TSVQ_LayerQueries() {
  QStringList userFolders;
  RegReadStringList(QStringLiteral("ChildWindows\\VLQEDIT"), QStringLiteral("SearchPath"),
                    QStringLiteral("P"), userFolders, 100);
  SearchFolders = GetSystemFolder();
  const QString joined = JoinNonEmpty(userFolders, QStringLiteral(";"));
  if (!joined.isEmpty()) SearchFolders += u';' + joined;
}

QString TSVQ_LayerQueries::GetSystemFolder() {
  const TVClass_VorlixConfigSystem* system = ConfigSystem();
  return system ? system->QueryDefFolder() : QString();
}

void TSVQ_LayerQueries::GetFileNames() {
  if (!DoNewSearch) return;
  try {
    FileNames.clear();
    QStringList found;
    FindFilesInFolders(SearchFolders, QStringLiteral("*.VLQ"), found, false);
    FileNames.append(found);
  } catch (const Exception&) {
    ReRaiseWithMessageRes(std::current_exception(), 2, 4401, {SearchFolders},
                          TVorlixErrorCategorie::EC_IOError, -1);
  }
  DoNewSearch = false;
}

void TSVQ_LayerQueries::GetLayerQueriesList(QStringList& AList) {
  GetFileNames();
  for (qint32 i = 0; i < FileNames.size(); ++i)
    AList.append(ExtractFileBaseName(FileNames.at(i)) + QStringLiteral(" [") + QString::number(i) +
                 u']');
}

QString TSVQ_LayerQueries::GetIndexFileName(const QString& AAuswahl) const {
  const qint32 index = GetLastEnclosedInt(AAuswahl, u'[', u']');
  return index >= 0 && index < FileNames.size() ? FileNames.at(index) : QString();
}

void TSVQ_LayerQueries::SetSearchPath(const QStringList& ANewPaths) {
  SearchFolders = JoinNonEmpty(ANewPaths, QStringLiteral(";"));
  // The settings keep the user's folders only; the system folder is always searched.
  QStringList userFolders = ANewPaths;
  userFolders.removeAll(GetSystemFolder());
  const QString key = QStringLiteral("ChildWindows\\VLQEDIT");
  const QString section = QStringLiteral("SearchPath");
  RegEraseSection(key, section);
  RegWriteStringList(key, section, QStringLiteral("P"), userFolders);
  DoNewSearch = true;
}

void TSVQ_LayerQueries::AddSearchPath(const QString& ANewPath) {
  QStringList folders = SearchFolders.split(u';');
  if (folders.contains(ANewPath)) return;
  folders.append(ANewPath);
  SetSearchPath(folders);
}

TVClass_SVQ_LayerQuery* TSVQ_LayerQueries::GetLayerQuery(const QString& AFileName) const {
  for (const auto& query : FQueries) {
    if (query->SourceFile.compare(AFileName, Qt::CaseInsensitive) == 0) return query.get();
  }
  return nullptr;
}

TVClass_SVQ_LayerQuery* TSVQ_LayerQueries::LoadLayerQuery(const QString& AFileName) {
  if (TVClass_SVQ_LayerQuery* loaded = GetLayerQuery(AFileName)) return loaded;
  if (!FileExists(AFileName)) return nullptr;
  auto query = TV_Vorlix::CreateRoot<TVClass_SVQ_LayerQuery>();
  query->LoadVorlixClassFromFile(ExpandFileNameCase(AFileName), true);
  query->SourceFile = AFileName;
  FQueries.push_back(std::move(query));
  return FQueries.back().get();
}

void TSVQ_LayerQueries::UnLoadLayerQuery(TVClass_SVQ_LayerQuery* ALayerQuery) {
  std::erase_if(FQueries, [&](const auto& AQuery) { return AQuery.get() == ALayerQuery; });
}

void TSVQ_LayerQueries::LoadSyntaxClasses(const TVClass_ObjectTypeDefinitions& AOTD) {
  if (const TVClass_VorlixConfigSystem* system = ConfigSystem())
    LoadSyntaxClasses(AOTD, system->SyslibFolder());
}

void TSVQ_LayerQueries::LoadSyntaxClasses(const TVClass_ObjectTypeDefinitions& AOTD,
                                          const QString& ASyslibFolder) {
  const TVClass_ObjectTypes* objectTypes = AOTD.ObjectTypes();
  if (!objectTypes) return;
  for (qint32 i = 0; i < objectTypes->Count(); ++i) {
    const TVClass_ObjectType* objectType = objectTypes->ObjectType(i);
    if (!objectType || !objectType->AllowCreateObject()) continue;
    // The files lie in a shared folder: one that cannot be read is reported
    // with its name and the other object types still get their classes.
    try {
      const QString descriptor = objectType->Descriptor();
      // The descriptor becomes a file name; it must not reach out of the folder.
      if (!IsSafeFileNamePart(descriptor))
        throw EVorlixError::CreateResFmt(11283, TVorlixErrorCategorie::EC_IOError, {descriptor});
      if (TVClass_SVQ_LayerQuery* query =
              LoadLayerQuery(ASyslibFolder + descriptor + QStringLiteral(".VLS")))
        query->IsSyntax = true;
    } catch (const Exception&) {
      const QString text = GetErrorTextSingleLine(std::current_exception());
      LoadErrors.append(text);
      qWarning().noquote() << text;
    }
  }
}

TVClass_SVQ_LayerQuery* TSVQ_LayerQueries::GetSyntaxClass(const QString& AObjectTypeDesc) const {
  for (const auto& query : FQueries) {
    if (query->IsSyntax &&
        query->ObjectTypeDesc().compare(AObjectTypeDesc, Qt::CaseInsensitive) == 0)
      return query.get();
  }
  return nullptr;
}

qint32 TSVQ_LayerQueries::GetSyntaxOperationID(const QString& AObjectTypeDesc,
                                               const QString& ALayerTabDesc) const {
  const TVClass_SVQ_LayerQuery* syntax = GetSyntaxClass(AObjectTypeDesc);
  if (!syntax) return -1;
  const auto* operation = static_cast<const TVClass_SVQ_Operation*>(
      syntax->Execute()->Classifications()->CollectionClassItemByValue(2, ALayerTabDesc));
  return operation ? operation->OperationID() : -1;
}

QString TSVQ_LayerQueries::SVQMain_CheckSchichtSyntaxVLS(const TVorlixObjectLayerQueryInfo& AInfo,
                                                         const TVClass_Table* TheTab,
                                                         TVClass_Record* TheRecord) {
  TVClass_SVQ_LayerQuery* syntax = GetSyntaxClass(AInfo.ObjectDescriptor);
  if (!syntax) return QString();
  const qint32 id = GetSyntaxOperationID(AInfo.ObjectDescriptor, TheTab->GetTableDescriptor());
  if (id < 0) return QString();
  syntax->SVQMain_InitLayerQueryExecute(AInfo);
  syntax->PrepareClassification(static_cast<quint16>(id));
  TSVO_QSchichten result;
  syntax->AddLayerRecord(TheTab, TheRecord, 0, 0, false, result);
  syntax->CalculateLayers(static_cast<quint16>(id), TheTab->GetTableStructure(), result);
  const TVClass_SVQ_Layers* layers = syntax->Definitions()->GetLayers();
  for (const TSVQ_CalculatedSingleLayer* entry :
       result.Schichten.At(0)->MSchicht->CalcLay.CalculatedLayers) {
    const TVClass_SVQ_Layer* layer = layers->FindLayer(entry->LayerID);
    if (layer && entry->LayerTrue) return layer->LayerName();
  }
  return QString();
}

bool TSVQ_LayerQueries::SVQMain_LayerQueryPreview(
    const QString& AVLQFileName, quint16 AClassificationID,
    const TVorlixObjectLayerQueryInfo& AInfo, const TVClass_Table* ALayerTable,
    TVClass_Record* ALayerRecord, QString& AResultSignDesc, TLayerSign& AResultLayerSign,
    QStringList& AResultText) {
  TVClass_SVQ_LayerQuery* query = LoadLayerQuery(AVLQFileName);
  if (!query || !query->FindClassification(AClassificationID)) return false;
  query->SVQMain_InitLayerQueryExecute(AInfo);
  query->PrepareClassification(AClassificationID);
  AResultSignDesc = query->SignDesc();
  TSVO_QSchichten result;
  query->AddLayerRecord(ALayerTable, ALayerRecord, 0, 0, false, result);
  query->CalculateLayers(AClassificationID, ALayerTable->GetTableStructure(), result);
  const TSVO_QMSchicht* main = result.Schichten.At(0);
  main->MSchicht->GetClassSign(query, ALayerTable->GetTableStructure(), AResultLayerSign);
  DescribePreviewLayer(*query, *main->MSchicht, 0, AResultText);
  for (qint32 i = 0; i < main->SubSchichten.Count(); ++i)
    DescribePreviewLayer(*query, *main->SubSchichten.At(i), i + 1, AResultText);
  return true;
}

TSVQ_LayerQueries* VorlixLayerQueries() {
  return SharedLayerQueries().get();
}

void CreateVorlixLayerQueries() {
  FreeVorlixLayerQueries();
  SharedLayerQueries() = std::make_unique<TSVQ_LayerQueries>();
}

void FreeVorlixLayerQueries() {
  std::unique_ptr<TSVQ_LayerQueries> shared = std::move(SharedLayerQueries());
  shared.reset();
}
