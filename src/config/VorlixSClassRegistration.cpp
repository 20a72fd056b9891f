#include "config/VorlixSClassRegistration.h"

#include "core/SObj_Chart.h"
#include "core/SObj_CompList.h"
#include "core/SObj_DTOptions.h"
#include "core/SObj_Dictionary.h"
#include "core/SObj_InvType.h"
#include "core/SObj_LayoutElements.h"
#include "core/SObj_LayoutLists.h"
#include "core/SObj_LayoutRoot.h"
#include "core/SObj_LocType.h"
#include "core/SObj_LogColumns.h"
#include "core/SObj_Masks.h"
#include "core/SObj_Query.h"
#include "core/SObj_Symbols.h"
#include "core/TSObject.h"

#include <mutex>

void RegisterAllSClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterSClass<TColl>(50);
    RegisterValidatorSClasses();
    RegisterLocTypeSClasses();
    RegisterMaskSClasses();
    RegisterLayoutListSClasses();
    RegisterQuerySClasses();
    RegisterDictionarySClasses();
    RegisterInvTypeSClasses();
    RegisterCompListSClasses();
    RegisterDTOptionsSClasses();
    RegisterShortCutSClasses();
    RegisterSymbolSClasses();
    RegisterLayoutElementSClasses();
    RegisterLayoutRootSClasses();
    RegisterLogColumnSClasses();
    RegisterChartSClasses();
  });
}
