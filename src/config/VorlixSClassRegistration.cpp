#include "config/VorlixSClassRegistration.h"

#include "core/older/SObj_Chart.h"
#include "core/older/SObj_CompList.h"
#include "core/older/SObj_DTOptions.h"
#include "core/older/SObj_Dictionary.h"
#include "core/older/SObj_InvType.h"
#include "core/older/SObj_LayoutElements.h"
#include "core/older/SObj_LayoutLists.h"
#include "core/older/SObj_LayoutRoot.h"
#include "core/older/SObj_LocType.h"
#include "core/older/SObj_LogColumns.h"
#include "core/older/SObj_Masks.h"
#include "core/older/SObj_Query.h"
#include "core/older/SObj_Symbols.h"
#include "core/older/TSObject.h"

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
