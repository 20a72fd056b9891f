#include "ui/VorlixZipStreams.h"

#include "core/VorlixStreams.h"
#include "util/VorlixError.h"

#include <gtest/gtest.h>

TEST(ZipStream, RoundTripKeepsEveryByteAndNamesTheEntry) {
  QByteArray content;
  for (int i = 0; i < 5000; ++i)
    content.append(static_cast<char>(i % 251));
  TVorlixStream stream(content);
  ZipStreamInPlace(stream, "VCLASSDATA");
  EXPECT_EQ(stream.Position(), 0);
  EXPECT_TRUE(stream.Data().startsWith("PK\x03\x04"));
  // The local header holds the entry name right after its 30 fixed bytes.
  EXPECT_EQ(stream.Data().mid(30, 10), QByteArray("VCLASSDATA"));
  UnzipStreamInPlace(stream);
  EXPECT_EQ(stream.Data(), content);

  TVorlixStream empty;
  ZipStreamInPlace(empty, "SNDDATA");
  UnzipStreamInPlace(empty);
  EXPECT_TRUE(empty.Data().isEmpty());
}

TEST(ZipStream, DamagedArchivesRaiseAndStayAsTheyWere) {
  TVorlixStream zipped(QByteArray(2000, 'x'));
  ZipStreamInPlace(zipped, "SNDDATA");
  const QByteArray archive = zipped.Data();
  QByteArray flipped = archive;
  flipped[40] = static_cast<char>(flipped[40] ^ 0x55);
  const QByteArray cases[] = {
      QByteArray("not a zip archive"),
      archive.left(archive.size() / 2),
      archive.left(archive.size() - 5),
      flipped,
      QByteArray(),
  };
  for (const QByteArray& bytes : cases) {
    TVorlixStream stream(bytes);
    EXPECT_THROW(UnzipStreamInPlace(stream), EVorlixError) << bytes.size();
    EXPECT_EQ(stream.Data(), bytes);
  }
}
