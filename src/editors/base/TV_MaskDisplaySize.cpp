#include "editors/base/TV_MaskDisplaySize.h"

#include "util/VorlixRegistry.h"

#include <QString>

namespace {

qint32 FEditDimension = 0;

const QString EditorKey = QStringLiteral("ChildWindows\\LOCEDIT");
const QString EditOptionsSection = QStringLiteral("EditOptions");
const QString EditDimensionName = QStringLiteral("EditDimension");

} // namespace

qint32 MaskEditDimension() { return FEditDimension; }

void SetMaskEditDimension(qint32 AValue) { FEditDimension = AValue; }

void LoadMaskEditDimension() {
  FEditDimension = RegReadInteger(EditorKey, EditOptionsSection, EditDimensionName, 0);
}

void SaveMaskEditDimension(qint32 AValue) {
  FEditDimension = AValue;
  RegWriteInteger(EditorKey, EditOptionsSection, EditDimensionName, AValue);
}
