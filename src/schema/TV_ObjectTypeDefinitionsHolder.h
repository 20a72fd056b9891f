// One complete schema set in memory (object-type definitions, measurement
// description, input-mask registration and dictionary registration), loaded
// from and saved to the system-structure files of one folder: "LTPDEF.SYS",
// "MSKREG.SYS", "DICREG.SYS" and the measurement-description files.
#pragma once

#include "core/TV_OBJ.h"

#include <QString>

class TVClass_DictionaryRegistration;
class TVClass_InputMaskRegistration;
class TVClass_MeasurementDescription;
class TVClass_ObjectTypeDefinitions;

// Lets other modules reach the holder's operation without knowing the class.
class IVorlixObjectTypeDefinitionsHolder {
public:
  virtual ~IVorlixObjectTypeDefinitionsHolder() = default;
  virtual void RemoveSysDTFromObjectTypes(const QString& ADataTypeDescriptor) = 0;
};

class TVClass_ObjectTypeDefinitionsHolder : public TV_Vorlix,
                                            public IVorlixObjectTypeDefinitionsHolder {
  VORLIX_CLASS(TVClass_ObjectTypeDefinitionsHolder, TV_Vorlix)
public:
  TVClass_ObjectTypeDefinitions* ObjectTypeDefinitions() const;
  TVClass_MeasurementDescription* MeasurementDescription() const;
  TVClass_InputMaskRegistration* InputMaskRegistration() const;
  TVClass_DictionaryRegistration* DictionaryRegistration() const;

  // Both work inside AFolderName (a trailing delimiter is added when
  // missing). The first failing file ends the operation with its error;
  // what was read or written before stays.
  void SaveStructures(const QString& AFolderName);
  void LoadStructures(const QString& AFolderName);
  // The descriptor of the first object type; empty when there is none.
  QString GetObjectTypeDescriptor() const;
  // Removes the first equal entry (case ignored) from every object type's
  // system data types.
  void RemoveSysDTFromObjectTypes(const QString& ADataTypeDescriptor) override;

  QString GetUserClassName() const override;
  qint32 GetImageIndex() const override { return 462; }
  bool GetTreeViewUI_NodeHasChildren() const override { return true; }
  void TreeViewUI_CreateChildNodes() override;
};
