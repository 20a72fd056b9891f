// Installing an object type from a folder of system files into the program's
// system library (or exporting it into another folder): the schema, the
// dictionaries, masks, signs, formulas, layouts and the measurement
// description that belong to it.
#include "config/VorlixSystemData.h"

#include "config/VorlixConfig.h"
#include "graphics/primitives/TV_SignLib.h"
#include "measure/TV_MeasurementDescription.h"
#include "schema/TV_InputMaskRegistration.h"
#include "schema/TV_ObjectTypeDefinitions.h"
#include "schema/dictionaries/TV_DictionaryRegistration.h"
#include "schema/dictionaries/UGL_REG.h"
#include "util/VorlixError.h"
#include "util/VorlixIOUtils.h"

namespace {

constexpr quint16 UnsafeInstallFileNameText = 11190;

// The side files of an installation are a convenience: the object type works
// without them, so a copy that fails must not undo what was installed.
template <class TCopy> void CopyIgnoringFailure(TCopy ACopy) {
  try {
    ACopy();
  } catch (...) {
  }
}

template <class T> std::unique_ptr<T> LoadSourceFile(const QString& AFolder, const QString& AName) {
  auto object = TV_Vorlix::CreateRoot<T>();
  object->LoadVorlixClassFromFile(ExpandFileNameCase(AFolder + AName), true);
  return object;
}

} // namespace

void InstallObjectType(const QString& ASPath, const QString& AFolder,
                       const QString& AObjectTypeDescriptor, bool AExport,
                       TVClass_ObjectTypeDefinitions* ADefinitions,
                       TVClass_DictionaryRegistration* ADestinationDIC,
                       TVClass_InputMaskRegistration* ADestinationMaskRegistration,
                       TVClass_MeasurementDescription* ADestinationMesDescription,
                       bool ACopyLayouts) {
  // The descriptor names the view file of both folders; one from an update
  // list must not lead outside them. Checked before anything changes.
  if (!IsSafeFileNamePart(AObjectTypeDescriptor))
    throw EVorlixError::CreateResFmt(UnsafeInstallFileNameText,
                                     {AObjectTypeDescriptor + QStringLiteral(".VLS")});
  const QString source = IncludeTrailingPathDelimiter(ASPath);
  const QString destination = IncludeTrailingPathDelimiter(AFolder);
  const bool installing = !AExport;
  const bool existed = ADefinitions->HasObjectType(AObjectTypeDescriptor, false);

  CopySEPFilters(source, destination, installing);
  TUGLConfigs::UpdateConfigs(source, destination);

  const auto sourceDefinitions =
      LoadSourceFile<TVClass_ObjectTypeDefinitions>(source, QStringLiteral("LTPDEF.SYS"));
  const auto sourceMasks = LoadSourceFile<TVClass_InputMaskRegistration>(
      source, QString::fromLatin1(TVClass_InputMaskRegistration::RegistrationFileName));
  const auto sourceDictionaries = LoadSourceFile<TVClass_DictionaryRegistration>(
      source, QString::fromLatin1(TVClass_DictionaryRegistration::RegistrationFileName));

  // A new version brings its own tables: the structures are taken over.
  if (existed) ADefinitions->RemoveObjectType(AObjectTypeDescriptor);
  ADefinitions->AddObjectType(sourceDefinitions.get(), AObjectTypeDescriptor, true, false);
  if (installing) ADefinitions->GroundDescription_LoadConfigs(destination);

  sourceDefinitions->CopyObjectTypeDictionaries(AObjectTypeDescriptor, sourceDictionaries.get(),
                                                ADestinationDIC, source, destination);
  sourceDefinitions->CopyObjectTypeMasks(AObjectTypeDescriptor, sourceMasks.get(),
                                         ADestinationMaskRegistration, source, destination);
  sourceDefinitions->CopyObjectTypeSign(AObjectTypeDescriptor, source, destination);
  sourceDefinitions->CopyObjectTypeFormulas(AObjectTypeDescriptor, source, destination);

  ADefinitions->UpdateParameterViews(sourceDefinitions.get());
  ADefinitions->SaveUpdates(destination);

  const TVClass_VorlixConfigSystem& system = *VorlixConfig()->ConfigSystem();
  const auto copyFile = [&](const QString& AName, const QString& ATargetFolder, quint8 AMode) {
    // The target takes the source file's own spelling, so that a descriptor
    // in other case finds the file there instead of adding a second one.
    const QString from = ExpandFileNameCase(source + AName);
    CopyIgnoringFailure([&] { UpdateFileCopy(from, ATargetFolder + ExtractFileName(from), AMode); });
  };
  const auto copyFolder = [&](const QString& ASubFolder, const QString& ATargetFolder,
                              const QString& AMasks) {
    const QString folder = ExpandFileNameCase(source + ASubFolder);
    if (!FolderExists(folder)) return;
    CopyIgnoringFailure([&] {
      CopyFolderFiles(IncludeTrailingPathDelimiter(folder), ATargetFolder, AMasks, true,
                      ufcNotOlder, false, false);
    });
  };
  if (installing && AObjectTypeDescriptor.compare(QStringLiteral("ABDBSEP3"), Qt::CaseInsensitive) == 0)
    copyFile(QStringLiteral("PTK25_SC.VLO"), system.LayoutFolder(), ufcNotOlder);
  if (AObjectTypeDescriptor.compare(QStringLiteral("V1BORLOG"), Qt::CaseInsensitive) == 0)
    copyFile(QStringLiteral("AGSLegend.VLQ"), destination, ufcNotOlder);
  if (installing && ACopyLayouts)
    copyFolder(QStringLiteral("LAYOUTS"), system.LayoutFolder(), QStringLiteral("*.VLO;*.VLL"));
  if (installing)
    copyFolder(QStringLiteral("QUERYDEF"), system.QueryDefFolder(), QStringLiteral("*.VLQ;*.VSQ"));
  copyFile(AObjectTypeDescriptor + QStringLiteral(".VLS"), destination, ufcNewer);

  {
    auto description = TV_Vorlix::CreateRoot<TVClass_MeasurementDescription>();
    description->DESCRIPTION_LoadFromFolder(source, QString());
    ADestinationMesDescription->DESCRIPTION_SYSTEM_Update(description.get(),
                                                          sourceDictionaries.get(), ADestinationDIC,
                                                          source, destination, false);
    ADestinationMesDescription->DESCRIPTION_SaveToFolder(destination);
  }

  if (installing) {
    if (SignRegistry()) SignRegistry()->ReadSignList();
    if (SymbolRegistry()) SymbolRegistry()->ReadSymbList();
  }
}
