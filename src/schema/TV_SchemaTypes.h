// Shared types of the schema model: the enumerations that field lists, table
// structures, masks and object types use, and the fixed code tests by which a
// few object types and tables are known to the program.
#pragma once

#include "util/Ext_Str_Numbers.h" // TVorlixFieldType

#include <initializer_list>
#include <QString>

// A set of the members of a small enumeration, one bit per member.
template <class E> class TVorlixSet {
public:
  TVorlixSet() = default;
  TVorlixSet(std::initializer_list<E> AMembers) {
    for (E member : AMembers) FBits |= Bit(member);
  }
  bool Has(E AMember) const { return FBits & Bit(AMember); }
  TVorlixSet& operator<<(E AMember) {
    FBits |= Bit(AMember);
    return *this;
  }
  TVorlixSet operator+(E AMember) const {
    TVorlixSet result = *this;
    return result << AMember;
  }
  void Exclude(E AMember) { FBits &= ~Bit(AMember); }
  bool operator==(const TVorlixSet&) const = default;

private:
  static quint64 Bit(E AMember) { return quint64(1) << static_cast<quint8>(AMember); }
  quint64 FBits = 0;
};

enum class TVorlixMaskType : quint8 {
  vmaskt_GeneralData,
  vmaskt_GeneralDataWellDesign,
  vmaskt_GeneralDataLayerData,
  vmaskt_GeneralDataDataSequence,
  vmaskt_GeneralDataPumpTest,
  vmaskt_LayerData,
  vmaskt_SubLayerData,
  vmaskt_FilterData,
  vmaskt_GridData,
  vmaskt_GraphicAttributes,
  vmaskt_Documents,
  vmaskt_SearchAndReplace,
};

enum class TObjectEditorType : quint8 {
  NoEditor,
  GenDataGrid_Editor,
  GenData_Editor,
  Layer_Editor,
  Sample_Editor,
  Well_Editor,
  DataSeq_Editor,
  Pumpingtest_Editor,
  One2N_Editor,
  ObjectLink_Editor,
  DynMesData_Editor,
  GWSingle_Editor,
};

enum TGeometryMode : quint8 { gmPoint, gmMultipoint, gmLine, gmPolygon };
using TSupportedGeometries = TVorlixSet<TGeometryMode>;

enum TAppendFieldsOption : quint8 { appfo_WithoutDuplicates };
using TAppendFieldsOptions = TVorlixSet<TAppendFieldsOption>;

// What field and table lists contain.
enum TLTO_BuildFieldListOption : quint8 {
  lbtvo_addsingletable,
  lbtvo_addallheadtables,
  lbtvo_addsummaryheadtable,
  lbtvo_locvars,
  lbtvo_vlqlocvars,
  lbtvo_AddInvTables,
  lbtvo_AddHeadTablesForPRBAndFil,
  lbtvo_AddMesswerte,
  lbtvo_AddMesswerteHeader,
  lbtvo_DatTypeTabsOnly,
  lbtvo_DatTypeTabsExcluse,
  lbtvo_AppendTabDesc,
  lbtvo_SndForXY,
  lbtvo_DynForXY,
  lbtvo_AppendDatTypeDesc,
  lbtvo_AddTableLocvars,
  lbtvo_AddBegOffsetField,
  lbtvo_AddKein,
  lbtvo_AddAuto,
  lbtvo_SndAddDepth,
  lbtvo_NumberFieldsOnly,
  lbtvo_TextFieldsOnly,
  lbtvo_DictionaryFieldsOnly,
  lbtvo_PrefixDelCharDD,
  lbtvo_PrefixDelCharNone,
  lbtvo_RemoveUGLStyleSheetFields,
  lbtvo_FieldNames,
  lbtvo_FieldNamesDollar,
  lbtvo_FieldLongOnly,
  lbtvo_AddCASNumber,
  lbtvo_WithoutReadOnlyField,
};
using TLTO_BuildFieldListOptions = TVorlixSet<TLTO_BuildFieldListOption>;

// The layer-description object types whose layer tables the layer queries read.
bool IsLayerQueryObjectType(const QString& ACode);
bool IsLayerQueryTableOfObjectType(const QString& ACode, const QString& ATableDesc);
// The object types of the agency system whose forms behave specially.
bool IsWelkObjectType(const QString& ACode);
bool IsSearchClassObjectType(const QString& ACode);
bool IsNiproObjectType(const QString& ACode);

// The customer project that the tests above accept beside the fixed codes: an
// installation setting (two codes of up to eight characters), empty by default,
// which then matches nothing.
void SetCustomerProjectCodes(const QString& AObjectTypeCode, const QString& ALayerTableDesc);
QString CustomerProjectObjectType();
QString CustomerProjectLayerTable();
