// Format(): the run-time library's format routine with Delphi's format
// specifiers (%s %d %u %x %e %f %g %n %m %p, index, width, precision, '*').
#pragma once

#include <QString>
#include <QVariantList>

// Raises EConvertError when a specifier does not match its argument or arguments are missing.
QString Format(const QString& AFormat, const QVariantList& Args);
