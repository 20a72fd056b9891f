// The variant rules that the typed properties rely on, kept in one place:
// how a QVariant standing for a Delphi Variant turns into integers, reals,
// Booleans and texts. An invalid QVariant stands for Null.
#pragma once

#include "util/VorlixDateTime.h"

#include <QString>
#include <QVariant>

// Conversions raise EVariantTypeCastError when the value cannot be converted
// (Null, or a text that is no number); integer targets keep the low bits.
qint32 VarToInt32(const QVariant& V);
qint64 VarToInt64(const QVariant& V);
quint64 VarToUInt64(const QVariant& V);
double VarToDouble(const QVariant& V);
bool VarToBool(const QVariant& V);
QString VarToText(const QVariant& V);

// A variant of the given run-time kind.
inline QVariant VarByte(quint8 A) { return QVariant::fromValue(A); }
inline QVariant VarInt16(qint16 A) { return QVariant::fromValue(A); }
inline QVariant VarWord16(quint16 A) { return QVariant::fromValue(A); }
inline QVariant VarWord32(quint32 A) { return QVariant::fromValue(A); }
inline QVariant VarDateTime(double A) { return QVariant::fromValue(TDateTime(A)); }

bool VarIsNull(const QVariant& V);
bool VarIsNumeric(const QVariant& V);
bool VarIsText(const QVariant& V);
bool VarIsDateTime(const QVariant& V);

// Variant equality as the run-time library compares two variants: numbers
// by value across their kinds, texts exactly, Null only equal to Null.
bool VarSameValue(const QVariant& A, const QVariant& B);
