#include "updater/Manifest.h"

#include "platform/Files.h"
#include "support/ClientTest.h"

namespace updater {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ManifestTest = ClientTest;

// The remark between the values makes each test also check that the reader passes over XML
// comments.
QString entry(const QStringList& values)
{
    return "<e><v>" + values.join("</v><!-- remark --><v>") + "</v></e>\n";
}

// Expects exactly this entry to be taken: first() needs a list that is not empty.
TUpdateInfos mainFile(const QString& name, const QString& time = "2026-03-01 09:00:01")
{
    return readMainManifest("<r>" + entry({"11", "http://u/f", name, time}) + "</r>", 11).first();
}

TEST_F(ManifestTest, TakesTheEditionsEntriesAmongTheFirstSeventy)
{
    // 1 + 68 + 1 entries make seventy, so "late" is the seventy-first and must be missing although
    // its edition fits.
    const QString text = "<?xml version='1.0' encoding='euc-kr'?><r>" + entry({"T", "u", "test", "t"})
                         + entry({"1", "u", "other", "t"}).repeated(68) + entry({"11", "http://u/a", "도움말", "time"})
                         + entry({"11", "u", "late", "t"}) + "</r>";

    // Edition 11 must not take the entries marked "1".
    EXPECT_THAT(readMainManifest(text, 11),
                ElementsAre(testing::FieldsAre("http://u/a", "도움말", installation.path("도움말"), "time")));
    // Edition 0 takes the entry marked "T".
    EXPECT_THAT(readMainManifest(text, 0), ElementsAre(testing::Field(&TUpdateInfos::dest_path, "test")));
}

TEST_F(ManifestTest, TakesTheAddressEntriesOfTheKindAmongTheFirstSeventy)
{
    // The "A" entry is the seventieth and "late" the seventy-first.
    const QString text = "<r>" + entry({"R", "5", "u", "a", "t"}) + entry({"T", "1", "u", "b", "t"}).repeated(68)
                         + entry({"A", "x", "u", "c", "t"}) + entry({"R", "0", "u", "late", "t"}) + "</r>";

    // Asking for "R" brings the "A" entry as well, but none marked "T".
    const QList<AddressEntry> entries = readAddressManifest(text, "R");
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].area, 5);
    EXPECT_EQ(entries[0].file.dest_path, "a");
    // "x" is no number, so the entry is kept without an area.
    EXPECT_EQ(entries[1].area, std::nullopt);
}

TEST_F(ManifestTest, FileCountLimitsTheCommonEntries)
{
    const QString entries = entry({"u", "a", "t"}).repeated(80);
    // Of 80 entries, 75 may be taken, so the limit of seventy does not hold here; 99 gives the 80
    // there are, and -1 gives none.
    for (const auto& [count, expected] : {std::pair{"2", 2}, {"75", 75}, {"99", 80}, {"-1", 0}})
        EXPECT_EQ(readCommonManifest(QString("<r filecnt='%1'>%2</r>").arg(count, entries)).size(), expected);
    // A missing count is an error, whereas an empty text is an empty list.
    EXPECT_THROW(readCommonManifest("<r>" + entries + "</r>"), std::runtime_error);
    EXPECT_THAT(readCommonManifest(""), IsEmpty());
}

TEST_F(ManifestTest, RefusesMalformedText)
{
    // Plain text, a root that is never closed, and two roots.
    for (const char* text : {"hello", "<r><e><v>11</v></e>", "<r/><r/>"})
        EXPECT_THROW(readMainManifest(text, 11), std::runtime_error) << text;
}

TEST_F(ManifestTest, NamesStayInTheProgramFolderAndTimesAreExact)
{
    EXPECT_EQ(mainFile("DOC\\addr1.dat").full_path, installation.path("DOC/addr1.dat"));
    // Two dots matter only as a whole part of the path.
    EXPECT_TRUE(mainFile("..a").isUsable());
    // "DOC/.." does not leave the program folder but names the folder itself, which is no file.
    for (const char* name : {"", ".", "..", "../a", "DOC\\..\\..\\a", "DOC/..", "/etc/a", "\\\\host\\a", "C:\\a"})
        EXPECT_FALSE(mainFile(name).isUsable()) << name;
    // No time of day, missing leading zeros, and a day that February does not have.
    for (const char* time : {"", "2026-03-01", "2026-3-1 9:00:01", "2026-02-30 09:00:01"})
        EXPECT_FALSE(mainFile("a", time).isUsable()) << time;
}

TEST_F(ManifestTest, AFileIsCurrentOnlyAtTheVerySecond)
{
    // The file does not exist yet.
    EXPECT_FALSE(mainFile("a").isCurrent());
    platform::replaceFile(installation.path("a"), "a");
    // The 700 milliseconds must be cut off, not rounded up to second 2.
    platform::setModificationTime(installation.path("a"), QDateTime({2026, 3, 1}, {9, 0, 1, 700}));

    EXPECT_TRUE(mainFile("a", "2026-03-01 09:00:01").isCurrent());
    EXPECT_FALSE(mainFile("a", "2026-03-01 09:00:00").isCurrent());
    EXPECT_FALSE(mainFile("a", "2026-03-01 09:00:02").isCurrent());
}

TEST_F(ManifestTest, AsksTwiceAtMost)
{
    server.scriptHttp("/update/KEP_MAIN_INFO.xml", {.status = 500});
    // The failure is scripted once, so the second attempt gets the server's own manifest, which
    // has no entries for edition 11.
    EXPECT_THAT(readMainManifest(fetchManifest(MainManifest, {}).value(), 11), IsEmpty());

    server.scriptHttp("/update/KEP_MAIN_INFO.xml", {.status = 500}, Repeat::Always);
    EXPECT_EQ(fetchManifest(MainManifest, {}), std::nullopt);
    // Two attempts for each of the two fetches.
    EXPECT_EQ(server.httpRequests().size(), 4);
}

} // namespace
} // namespace updater
