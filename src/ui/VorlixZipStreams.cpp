#include "ui/VorlixZipStreams.h"

#include "util/VorlixError.h"

#include <memory>
#include <zip.h>

namespace {

// An entry larger than this is refused rather than allocated.
constexpr zip_uint64_t MaxEntrySize = zip_uint64_t(1) << 30;

[[noreturn]] void RaiseZipError(zip_error_t& AError) {
  const QString text = QString::fromLocal8Bit(zip_error_strerror(&AError));
  zip_error_fini(&AError);
  throw EVorlixError::CreateStr("Zip: " + text);
}

struct TZipCloser {
  void operator()(zip_t* AArchive) const { zip_discard(AArchive); }
};

} // namespace

void UnzipStreamInPlace(TVorlixStream& AStream) {
  const QByteArray data = AStream.Data();
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(data.constData(),
                                                  static_cast<zip_uint64_t>(data.size()), 0, &error);
  if (!source) RaiseZipError(error);
  std::unique_ptr<zip_t, TZipCloser> archive(zip_open_from_source(source, ZIP_RDONLY, &error));
  if (!archive) {
    zip_source_free(source);
    RaiseZipError(error);
  }
  zip_error_fini(&error);
  if (zip_get_num_entries(archive.get(), 0) <= 0) throw EVorlixError::CreateRes(2916);
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive.get(), 0, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
      stat.size > MaxEntrySize)
    throw EVorlixError::CreateRes(2916);
  zip_file_t* file = zip_fopen_index(archive.get(), 0, 0);
  if (!file) throw EVorlixError::CreateRes(2916);
  QByteArray content(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
  const zip_int64_t read = zip_fread(file, content.data(), stat.size);
  zip_fclose(file);
  if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size)
    throw EVorlixError::CreateStr(QStringLiteral("Zip: the compressed data could not be read."));
  AStream.SetData(content);
  AStream.SetPosition(0);
}

void ZipStreamInPlace(TVorlixStream& AStream, const QString& AEntryName) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!target) RaiseZipError(error);
  zip_source_keep(target);
  zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
  if (!archive) {
    zip_source_free(target);
    RaiseZipError(error);
  }
  const QByteArray data = AStream.Data();
  zip_source_t* entry =
      zip_source_buffer(archive, data.constData(), static_cast<zip_uint64_t>(data.size()), 0);
  const QByteArray name = AEntryName.toUtf8();
  if (!entry || zip_file_add(archive, name.constData(), entry, ZIP_FL_ENC_UTF_8) < 0) {
    if (entry) zip_source_free(entry);
    zip_discard(archive);
    zip_source_free(target);
    throw EVorlixError::CreateStr(QStringLiteral("Zip: the data could not be compressed."));
  }
  if (zip_close(archive) != 0) {
    zip_discard(archive);
    zip_source_free(target);
    throw EVorlixError::CreateStr(QStringLiteral("Zip: the data could not be compressed."));
  }
  QByteArray result;
  if (zip_source_open(target) == 0) {
    char buffer[65536];
    zip_int64_t count = 0;
    while ((count = zip_source_read(target, buffer, sizeof(buffer))) > 0)
      result.append(buffer, static_cast<qsizetype>(count));
    zip_source_close(target);
  }
  zip_source_free(target);
  AStream.SetData(result);
  AStream.SetPosition(0);
}
