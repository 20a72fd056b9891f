// 8-bit texts of older files and their code pages (Windows numbers such as
// 1250-1258, 866, 932, 65001), converted through iconv.
#pragma once

#include <QByteArray>
#include <QString>

// Code page 0 stands for the system code page. Stored 8-bit texts must read the
// same on every machine, so it is Windows-1252 here whatever the locale.
int ResolveCodePage(int ACodePage);

// Decodes ABytes from ACodePage. A byte that a single-byte code page leaves
// undefined becomes the character of the same number (as Windows does), so that
// every byte survives a decode and encode; a broken multi-byte sequence gives U+FFFD.
// An unknown code page raises EConvertError.
QString DecodeCodePage(const QByteArray& ABytes, int ACodePage);
// Encodes AText into ACodePage; a character the code page lacks becomes "?"
// (a surrogate pair gives one "?").
QByteArray EncodeCodePage(const QString& AText, int ACodePage);
// Like EncodeCodePage, but first composes combining sequences (NFC) and drops
// the non-spacing marks that still have no place in the code page.
QByteArray EncodeCodePageComposed(const QString& AText, int ACodePage);
// True when iconv knows the code page.
bool IsCodePageAvailable(int ACodePage);
