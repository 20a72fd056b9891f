// Blobs of object data travel as zip archives with one entry: these two
// routines turn a stream's content into such an archive and back in place.
#pragma once

#include <QString>

class TVorlixStream;

// Replaces the content by a zip archive holding the old content as one
// (deflated) entry named AEntryName; the position is 0 afterwards.
void ZipStreamInPlace(TVorlixStream& AStream, const QString& AEntryName);
// Replaces the content by the uncompressed first entry of the zip archive it
// holds; the position is 0 afterwards. A content that is no readable archive
// (damaged, truncated, empty archive) raises EVorlixError and stays as it was.
void UnzipStreamInPlace(TVorlixStream& AStream);
