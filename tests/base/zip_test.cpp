/*
 * Checks that ZipReader gives back what ZipWriter wrote, also across threads, after the file is
 * replaced and with damaged bytes. Every test starts from Sample, an archive with a long, a stored
 * and an empty entry, which ExpectSample reads back.
 */
#include "base/zip.h"

#include <thread>

#include "base/error.h"
#include "base/files.h"
#include "support/matchers.h"
#include "support/temp_folder.h"

namespace Telvar::test {
namespace {

const std::string kLong = std::string(300'000, 'a') + "end";

Bytes Sample() {
    ZipWriter writer;
    writer.Add("Lua/Main.lua", ToBytes(kLong));
    writer.Add("地图", ToBytes("stored text"), ZipMethod::Stored);
    writer.Add("empty", {});
    return writer.Finish();
}

void ExpectSample(const ZipReader& zip) {
    // The search ignores case. Comparing inside EXPECT_TRUE keeps a failure from printing 300,003
    // characters.
    EXPECT_TRUE(AsText(zip.Read("lua/MAIN.lua")) == kLong);
    EXPECT_EQ(AsText(zip.Read("地图")), "stored text");
    EXPECT_THAT(zip.Read("empty"), IsEmpty());
    EXPECT_EQ(zip.Find("lua"), nullptr);
}

TEST(Zip, InnerArchivesAreReadFromManyThreadsAfterTheFileIsReplaced) {
    const TempFolder folder;
    ZipWriter writer;
    writer.Add("stored", Sample(), ZipMethod::Stored);
    writer.Add("deflated", Sample());
    writer.Save(folder / "outer");
    const ZipReader outer = ZipReader::OpenFile(folder / "outer");
    // An empty archive takes over the path while outer is open; outer has to go on reading the old
    // content.
    ZipWriter().Save(folder / "outer");
    EXPECT_THAT(ZipReader::OpenFile(folder / "outer").Entries(), IsEmpty());

    // Each jthread joins when the vector is destroyed, which happens before outer, declared
    // earlier, goes away.
    std::vector<std::jthread> readers;
    for (const char* name : {"stored", "stored", "deflated"}) {
        readers.emplace_back([&outer, name] {
            for (int i = 0; i < 20; ++i) ExpectSample(outer.OpenInner(name));
        });
    }
}

TEST(Zip, BytesDependOnNeitherTheTimeZoneNorCopying) {
    setenv("TZ", "AAA-9", 1);
    tzset();
    const Bytes first = Sample();
    setenv("TZ", "BBB+7", 1);
    tzset();
    EXPECT_EQ(Sample(), first);

    const ZipReader original = ZipReader::OpenBytes(first, "sample");
    ZipWriter writer;
    for (const ZipEntry& entry : original.Entries()) writer.Copy(original, entry);
    // A name already present is refused, and the refusal must leave the writer as it was, since
    // its bytes are compared next.
    EXPECT_THROW(writer.Add("empty", {}), ArgumentError);
    EXPECT_EQ(writer.Finish(), first);
}

TEST(Zip, NoChangedByteGivesWrongData) {
    const Bytes good = Sample();
    for (std::size_t i = 0; i < good.size(); ++i) {
        Bytes bad = good;
        bad[i] ^= 0x41;
        // Either the damage is noticed and throws an Error, or it hit a byte that does not matter
        // and the data must still be right.
        try {
            const ZipReader zip = ZipReader::OpenBytes(bad, "bad");
            EXPECT_EQ(AsText(zip.Read("地图")), "stored text") << i;
            EXPECT_TRUE(AsText(zip.Read("lua/main.lua")) == kLong) << i;
        } catch (const Error&) {
        }
    }
}

TEST(Zip, AFewBytesCannotClaimGigabytes) {
    Bytes bad = Sample();
    const std::size_t record = AsText(bad).find("PK\1\2");
    // Sizes are little-endian, so 0x70 in the top byte claims at least 0x70000000 bytes, about 1.9
    // GB. The archive still opens; the entry itself reports that its size is not readable.
    bad[record + 23] = bad[record + 27] = 0x70;  // The highest bytes of both sizes.
    EXPECT_FALSE(ZipReader::OpenBytes(bad, "bad").Entries().front().HasReadableSize());
}

TEST(Zip, MissingAndTruncatedFilesAreToldApart) {
    const TempFolder folder;
    const std::string whole(AsText(Sample()));
    EXPECT_THROW(ZipReader::OpenFile(folder / "none"), IoError);
    EXPECT_THROW(ZipReader::OpenFile(folder.Write("empty", "")), FormatError);
    EXPECT_THROW(ZipReader::OpenFile(folder.Write("cut", whole.substr(0, whole.size() - 9))), FormatError);
}

}  // namespace
}  // namespace Telvar::test
