// Start-up and shut-down of the system data: the global objects that every
// subsystem reads (object-type definitions, dictionaries, measurement
// description, users, unit systems, ...), loaded once in a fixed order at the
// program's start and freed in a fixed order at its end.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include "schema/TV_ObjectTypeDefinitions.h"

class IDictionaryFinder;
class TVClass_DictionaryRegistration;
class TVClass_InputMaskRegistration;
class TVClass_MeasurementDescription;
class TSVO_SEPFltrs;
class TVClass_ObjectTypeDefinitions;
class TVClass_StructureDefinition;
class TVClass_SystemPaperSizes;
class TVClass_VorlixApplication;
class TVClass_ObjectTypeUpdates;
class TVClass_SystemStructures;
class TVorlixHTTP;

// The class registrations of the older stream units; once.
void RegisterStreamObjectClasses();

// The roots that exist from the main window's creation to its end.
void CreateSystemRoots();
void FreeSystemRoots();

// Creates and loads the system data. With AProcessMessages pending events are
// processed between the steps so that a splash window stays responsive.
// Raises EVorlixError 5032 when the system library folder is missing, and the
// loader's text chain when a required system file is missing or damaged.
void LoadSystemData(bool AProcessMessages);
// Frees what LoadSystemData created; also after a LoadSystemData that failed.
void FreeSystemData();
// Connects the events between the global objects after they are loaded.
void ConnectSystemDataEvents();

// The SEP import filters of SyslibFolder + "IMEXFLTR.SYS"; raises 1626, 1629
// or 1630 under 1686 when the file is missing or damaged.
std::unique_ptr<TSVO_SEPFltrs> LoadSEPFilters();
// Copies "IMEXFLTR.SYS" from ASourceFolder to ADestFolder unless the target
// is newer; after a copy with AReload the global filters are read again.
void CopySEPFilters(const QString& ASourceFolder, const QString& ADestFolder, bool AReload);

// Installs (AExport false: into the system library folder and the global
// objects) or exports (AExport true: into another folder and the caller's
// objects) the object type ADescriptor from the system files of ASPath. An
// object type the definitions have is replaced. Failing copies of layouts,
// queries and the legend/view files are ignored; any other failure is raised
// and what was copied before it stays.
void InstallObjectType(const QString& ASPath, const QString& AFolder,
                       const QString& AObjectTypeDescriptor, bool AExport,
                       TVClass_ObjectTypeDefinitions* ADefinitions,
                       TVClass_DictionaryRegistration* ADestinationDIC,
                       TVClass_InputMaskRegistration* ADestinationMaskRegistration,
                       TVClass_MeasurementDescription* ADestinationMesDescription,
                       bool ACopyLayouts);

// --- The global objects and program-wide values (nil, 0 or false while the
// system data are not loaded)
// SystemObjectTypeDefinitions() itself lives with the definitions.
// Takes the system definitions over (nil frees them).
void AdoptSystemObjectTypeDefinitions(std::unique_ptr<TVClass_ObjectTypeDefinitions> ADefinitions);
TVClass_ObjectTypeUpdates* SystemObjectTypeUpdates();
TVClass_SystemPaperSizes* SystemPaperSizes();
TSVO_SEPFltrs* SystemSEPFilters();
TVClass_VorlixApplication* SystemApplication();
TVClass_StructureDefinition* SystemStructureDefinition();
TVClass_SystemStructures* SystemStructures();
TVorlixHTTP* SystemHTTPClient();
// The edit dimension of the base data editor.
qint32 SystemEditDimension();
bool SystemDataLoaded();
// The code-string services' view of the system dictionary registration: the
// loaded dictionaries by descriptor; answers nil without a registration.
const IDictionaryFinder& SystemDictionaryFinder();

// --- First start (after the default configuration ini was installed)
// Creates the configured folders and copies the default system files of a
// fresh installation into place. A file already there is never overwritten.
void InstallDefaultSystemFiles();
// One line per loaded global object with what it holds, for the console.
QStringList SystemDataSummary();
