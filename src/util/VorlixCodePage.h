// 8-bit texts of older files and their code pages (1250-1258, the system
// code page), converted through iconv.
#pragma once

#include <QByteArray>
#include <QString>

// Decodes ABytes from the Windows code page ACodePage; one byte gives one character.
QString DecodeCodePage(const QByteArray& ABytes, int ACodePage);
// Encodes AText into ACodePage; a character the code page lacks becomes "?".
QByteArray EncodeCodePage(const QString& AText, int ACodePage);
