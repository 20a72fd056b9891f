// The mask display size of the base data editor: normal (0) or enlarged (1).
// The mask selection dialog chooses it; input masks scale by it.
#pragma once

#include <QtGlobal>

// The process-wide value; 0 until read or set.
qint32 MaskEditDimension();
void SetMaskEditDimension(qint32 AValue);
// Reads the user setting "EditDimension" of "EditOptions" below
// "ChildWindows\LOCEDIT" (0 when absent) into the process-wide value.
void LoadMaskEditDimension();
// Sets the value and writes the user setting.
void SaveMaskEditDimension(qint32 AValue);
