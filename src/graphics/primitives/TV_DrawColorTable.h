// The drawing-colour table: the colours that drawing code picks by index,
// taken from the default colour palette when the system data start.
#pragma once

#include <QList>
#include <QtGlobal>

// The Windows colour values ($00BBGGRR) by index; empty before InitDrawColorTable.
const QList<qint32>& DrawColorTable();
// The colour at AIndex; black for an index outside the table.
qint32 DrawColor(qint32 AIndex);
void InitDrawColorTable();
void FreeDrawColorTable();
