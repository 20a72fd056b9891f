#include "ui/VorlixZipStream.h"

#include "core/VorlixStreams.h"
#include "util/VorlixError.h"

#include <limits>
#include <zip.h>

namespace {

[[noreturn]] void RaiseZipError(const QString& AReason) {
  throw EVorlixError::CreateStr(QStringLiteral("The zip archive cannot be read: %1").arg(AReason));
}

QString ZipErrorText(zip_error_t* AError) {
  return QString::fromLocal8Bit(zip_error_strerror(AError));
}

// The bytes the source holds after the archive was written into it.
QByteArray SourceBytes(zip_source_t* ASource) {
  if (zip_source_open(ASource) < 0) RaiseZipError(ZipErrorText(zip_source_error(ASource)));
  QByteArray bytes;
  char buffer[16384];
  zip_int64_t count = 0;
  while ((count = zip_source_read(ASource, buffer, sizeof buffer)) > 0)
    bytes.append(buffer, static_cast<qsizetype>(count));
  const bool failed = count < 0;
  zip_source_close(ASource);
  if (failed) RaiseZipError(ZipErrorText(zip_source_error(ASource)));
  return bytes;
}

} // namespace

void ZipStreamInPlace(TVorlixStream& AStream, const QString& AEntryName) {
  const QByteArray content = AStream.Data();
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!target) RaiseZipError(ZipErrorText(&error));
  // The archive would free the source on close; the bytes are read from it afterwards.
  zip_source_keep(target);
  struct TFreeSource {
    zip_source_t* Source;
    ~TFreeSource() { zip_source_free(Source); }
  } freeTarget{target};
  zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
  if (!archive) RaiseZipError(ZipErrorText(&error));
  zip_source_t* entry = zip_source_buffer(archive, content.constData(),
                                          static_cast<zip_uint64_t>(content.size()), 0);
  const QByteArray name = AEntryName.toUtf8();
  if (!entry || zip_file_add(archive, name.constData(), entry, ZIP_FL_ENC_UTF_8) < 0) {
    const QString reason = QString::fromLocal8Bit(zip_strerror(archive));
    if (entry) zip_source_free(entry);
    zip_discard(archive);
    RaiseZipError(reason);
  }
  if (zip_close(archive) < 0) {
    const QString reason = QString::fromLocal8Bit(zip_strerror(archive));
    zip_discard(archive);
    RaiseZipError(reason);
  }
  AStream.SetData(SourceBytes(target));
  AStream.SetPosition(0);
}

void UnzipStreamInPlace(TVorlixStream& AStream) {
  const QByteArray content = AStream.Data();
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(
      content.constData(), static_cast<zip_uint64_t>(content.size()), 0, &error);
  if (!source) RaiseZipError(ZipErrorText(&error));
  // ZIP_CHECKCONS: a truncated or inconsistent archive is refused up front.
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!archive) {
    zip_source_free(source);
    RaiseZipError(ZipErrorText(&error));
  }
  struct TCloseArchive {
    zip_t* Archive;
    ~TCloseArchive() { zip_discard(Archive); }
  } closeArchive{archive};
  if (zip_get_num_entries(archive, 0) < 1) RaiseZipError(QStringLiteral("no entry"));
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive, 0, 0, &stat) < 0 || !(stat.valid & ZIP_STAT_SIZE))
    RaiseZipError(QString::fromLocal8Bit(zip_strerror(archive)));
  // The stated size is checked against what the entry really yields below.
  if (stat.size > static_cast<zip_uint64_t>(std::numeric_limits<qint32>::max()))
    RaiseZipError(QStringLiteral("entry too large"));
  zip_file_t* file = zip_fopen_index(archive, 0, 0);
  if (!file) RaiseZipError(QString::fromLocal8Bit(zip_strerror(archive)));
  QByteArray bytes;
  char buffer[16384];
  zip_int64_t count = 0;
  while ((count = zip_fread(file, buffer, sizeof buffer)) > 0) {
    bytes.append(buffer, static_cast<qsizetype>(count));
    if (static_cast<zip_uint64_t>(bytes.size()) > stat.size) break;
  }
  const QString reason = count < 0 ? QString::fromLocal8Bit(zip_file_strerror(file)) : QString();
  zip_fclose(file);
  if (count < 0) RaiseZipError(reason);
  if (static_cast<zip_uint64_t>(bytes.size()) != stat.size)
    RaiseZipError(QStringLiteral("entry size does not match"));
  AStream.SetData(bytes);
  AStream.SetPosition(0);
}
