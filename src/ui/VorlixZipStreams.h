// Compressed streams: a stream that holds a zip archive is replaced by the
// uncompressed contents of its first entry, and the other way round.
#pragma once

#include "core/VorlixStreams.h"

#include <QString>

// Replaces the stream's bytes by the first entry of the zip archive they
// hold; text 2916 when the archive has no entry, an error for bytes that are
// no zip archive. The position is 0 afterwards.
void UnzipStreamInPlace(TVorlixStream& AStream);
// Replaces the stream's bytes by a zip archive with one deflated entry of
// that name holding them. The position is 0 afterwards.
void ZipStreamInPlace(TVorlixStream& AStream, const QString& AEntryName);
