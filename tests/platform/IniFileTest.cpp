/*
 * Checks how INI files are read, changed and stored, mostly by writing raw bytes, working through
 * IniFile and comparing the bytes left on disk. Two IniFile objects on one path play separate
 * writers, which shows when a file is parsed again and how a batch merges with foreign changes.
 * Others count the bytes the process reads, watch its peak memory, or take away descriptors and
 * rights to make reading fail. Those last tests alter state of the process or thread and must put
 * it back.
 */
#include "platform/IniFile.h"

#include "platform/Files.h"
#include "platform/IniDocument.h"

#include "Fixtures.h"
#include "support/FloodPeer.h"

#include <QRegularExpression>

#include <QFile>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

using platform::IniEntries;
using platform::IniFile;
using IniFileTest = FolderTest;

TEST_F(IniFileTest, ReadsWithoutRegardToCase)
{
    // The two headers differ only in case and act as one section, so entries joins their keys in
    // file order. "Empty" exists, hence "" and not the fallback, while ";Old" is a comment and
    // counts as missing. A value that is no number gives readInt's fallback.
    const IniFile ini(write("a.ini", "[USER]\n ID = a,b;c=d \n;Old=1\nEmpty=\n[Other]\nID=x\n[User]\nSize=12\n"));

    EXPECT_EQ(ini.readString("user", "id"), "a,b;c=d");
    EXPECT_EQ(ini.readString("User", "Empty", "fallback"), "");
    EXPECT_EQ(ini.readString("User", "Old", "fallback"), "fallback");
    EXPECT_EQ(ini.readInt("USER", "SIZE", 10), 12);
    EXPECT_EQ(ini.readInt("USER", "ID", 10), 10);
    EXPECT_EQ(ini.entries("User"), (IniEntries{{"ID", "a,b;c=d"}, {"Empty", ""}, {"Size", "12"}}));
}

TEST_F(IniFileTest, WritesKeepEverythingElse)
{
    // A changed key keeps its own spelling, and a new one goes after the last key of its section,
    // ahead of the blank line. The file is plain ASCII, so the "가" added to it is stored in the
    // Korean code page and not in UTF-8.
    IniFile ini(write("a.ini", "; top\r\n[User]\r\nId=1\r\nOdd = 2\r\nGone=3\r\n\r\n[Old]\r\nA=1\r\n[Empty]\r\n"));

    EXPECT_TRUE(ini.writeString("USER", "ID", "x"));
    EXPECT_TRUE(ini.writeInt("user", "New", 5));
    EXPECT_TRUE(ini.removeKey("User", "GONE"));
    EXPECT_TRUE(ini.eraseSection("OLD"));
    EXPECT_TRUE(ini.writeInt("Empty", "B", 1));
    EXPECT_TRUE(ini.writeString("Grid", "가", "1"));

    EXPECT_EQ(read("a.ini"),
              "; top\r\n[User]\r\nId=x\r\nOdd = 2\r\nNew=5\r\n\r\n[Empty]\r\nB=1\r\n[Grid]\r\n\xB0\xA1=1\r\n");
}

TEST_F(IniFileTest, ASectionWrittenAnewKeepsItsPlace)
{
    IniFile ini(write("a.ini", "[A]\r\nX=1\r\n[B]\r\nY=2\r\n"));
    {
        // Within the batch the file is not stored between the two calls, so the erased section's
        // place is still known when it is written again. Outside a batch, as below, the erased
        // section is gone from the file at once.
        const IniFile::Batch batch(ini);
        ini.eraseSection("a");
        ini.writeString("A", "Z", "3");
    }
    EXPECT_EQ(read("a.ini"), "[A]\r\nZ=3\r\n[B]\r\nY=2\r\n");
    ini.eraseSection("A");
    EXPECT_EQ(read("a.ini"), "[B]\r\nY=2\r\n");
}

TEST_F(IniFileTest, AHeaderIsABracketWithOnlyBlanksBeforeIt)
{
    const QByteArray longName = "[A_SECTION_NAME_LONGER_THAN_SIXTEEN]";
    // The section decides who owns K: in "[A]\nx[B]\nK=1" the bracket follows an "x", so K belongs
    // to A and B has none. The name ends at the closing bracket and loses the blanks around it, so
    // "[ b ] ; note" opens section B.
    const struct {
        QByteArray file;
        QString section;
        QString value; ///< Of its key K; empty when it has none.
    } cases[] = {
        {"[A]\nX=[B]\n[B]\nK=1\n", "B", "1"},
        {"[A]\nK=[B]\n", "A", "[B]"},
        {"[A]\n \t[B]\nK=1\n", "B", "1"},
        {"[ b ] ; note\nK=1\n", "B", "1"},
        {longName + "\r\nK=1\r\n", "a_section_name_longer_than_sixteen", "1"},
        {"[A]\nx[B]\nK=1\n", "A", "1"},
        {"[A]\nx[B]\nK=1\n", "B", ""},
        {"\xA1\xA1[B]\nK=1\n", "B", "1"},                 // an ideographic space in the code page
        {"\xE3\x80\x80[B]\nK=\xEC\xB9\x98\n", "B", "치"}, // and in UTF-8
        {"[A]\n\xB0\xA1[B]\nK=1\n", "B", ""},             // "가" before it
        {"[\xB0\xA1]\nK=1\n", "가", "1"},
        {"[A]\nK=1\n[B]", "B", ""},
    };
    for (const auto& [file, section, value] : cases) {
        const IniFile ini(write("a.ini", file));
        EXPECT_EQ(ini.readString(section, "K"), value) << file.toStdString();
    }
}

TEST(IniDocumentTest, FindingItsHeadersCopiesNoBytesThatItShares)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer's allocator holds freed blocks back, so the high-water mark tells nothing";
#endif
    // A file of 32 MiB, still held by its reader, whose headers have blanks before their brackets.
    QByteArray bytes = "[USER]\r\nID=a\r\n";
    // The growing size goes into each name, so no two of these sections share one.
    while (bytes.size() < (32 << 20))
        bytes += " [ST_" + QByteArray::number(bytes.size()) + "]\r\nMEMO=" + QByteArray(200, 'x') + "\r\n";
    // The document shares its bytes with the variable above, so any access that detaches them
    // would copy all 32 MiB.
    const platform::IniDocument document(bytes);
    // Measuring starts after the file is built and handed over, so the rise covers the index
    // alone. The bound of 16 MiB is half of what one copy would cost.
    const PeakMemory memory;
    document.index();
    EXPECT_LT(memory.riseMiB(), 16);
    EXPECT_EQ(document.value("USER", "ID"), "a");
}

TEST_F(IniFileTest, ALargeFileFindsEachSectionWhereverItLies)
{
    // Sections near the end of the bytes, past the last whole run of sixteen, and spread across many runs of marks.
    QByteArray content = "; kept\r\n[USER]\r\nA=1\r\n";
    for (int store = 0; store < 3'000; ++store)
        content += "[ST_" + QByteArray::number(store) + "]\r\nMEMO=\xB9\xAE \xBE\xD5\r\n";
    // The second [User] must be joined with the [USER] at the top, and the last line has no line
    // end.
    content += "[User]\r\nB=2\r\n[Z]\r\nC=3";
    IniFile ini(write("a.ini", content));

    EXPECT_EQ(ini.entries("user"), (IniEntries{{"A", "1"}, {"B", "2"}}));
    EXPECT_EQ(ini.readString("st_1234", "MEMO"), "문 앞");
    EXPECT_EQ(ini.readString("ST_2999", "MEMO"), "문 앞");
    EXPECT_EQ(ini.readString("z", "c"), "3");
    // The stores run from 0 to 2999, so this is the first name past them.
    EXPECT_FALSE(ini.contains("ST_3000", "MEMO"));

    EXPECT_TRUE(ini.writeString("USER", "A", "x"));
    EXPECT_TRUE(ini.writeString("New", "D", "4"));
    // Beyond the changed value, the unfinished last line gets its line end before the new section
    // is appended. The rest must match byte for byte, including the code page text.
    QByteArray expected = content;
    expected.replace("[USER]\r\nA=1", "[USER]\r\nA=x");
    EXPECT_EQ(read("a.ini"), expected + "\r\n[New]\r\nD=4\r\n");
    // A new object has to parse the stored file afresh, so this checks the file and not what the
    // writer remembers.
    EXPECT_EQ(IniFile(path("a.ini")).readString("ST_0", "MEMO"), "문 앞");
}

TEST_F(IniFileTest, WritesBackOneKindOfLineEnd)
{
    // A file of mixed line ends is written back with carriage returns, wherever the odd ones lie.
    const struct {
        QByteArray content;
        QByteArray written;
    } cases[] = {
        {"a=1\n[A]\r\nkey_one=1\r\n", "a=1\r\n[A]\r\nkey_one=0\r\n"},
        {"[A]\r\nkey_one=1\r\n[B]\r\nkey_two=2\nkey_three=3\r\n",
         "[A]\r\nkey_one=0\r\n[B]\r\nkey_two=2\r\nkey_three=3\r\n"},
        {"[A]\nkey_one=1\n[B]\nkey_two=2\nkey_three=3\r\nkey_four=4\n",
         "[A]\r\nkey_one=0\r\n[B]\r\nkey_two=2\r\nkey_three=3\r\nkey_four=4\r\n"},
        {"[A]\nkey_one=1\nkey_two=2\nkey_three=3\n", "[A]\nkey_one=0\nkey_two=2\nkey_three=3\n"},
        {"[A]\r\nkey_one=1", "[A]\r\nkey_one=0\r\n"},
        {"[A]\nkey_one=1", "[A]\nkey_one=0\n"},
        {"[A]\r\nkey_one=1\r\n[B]\nX=1", "[A]\r\nkey_one=0\r\n[B]\r\nX=1\r\n"},
        // A file of bare line feeds whose last byte is a carriage return keeps its line feeds.
        {"[A]\nkey_one=1\n[B]\nX=1\r", "[A]\nkey_one=0\n[B]\nX=1\r\n"},
    };
    // The value changes from "1" to "0", so any other difference comes from the line ends. One
    // CRLF turns all of them into CRLF, even on lines before the first section. A last line
    // without an end gets one of the file's kind.
    for (const auto& [content, written] : cases) {
        IniFile ini(write("a.ini", content));
        EXPECT_EQ(ini.readString("a", "KEY_ONE"), "1") << content.toStdString();
        EXPECT_TRUE(ini.writeString("A", "key_one", "0"));
        EXPECT_EQ(read("a.ini"), written) << content.toStdString();
    }
}

TEST_F(IniFileTest, ASectionOfTwoHeadersOutsideAsciiIsErasedWhole)
{
    // Two headers of one name, that of the second erased with its lines, and the name read by each later look.
    for (const QByteArray& header : {QByteArray("[상점]"), QByteArray("\xE3\x80\x80[USER]")}) {
        IniFile ini(write("a.ini", header + "\r\nk=1\r\n" + header + "\r\nk=2\r\n[B]\r\nk=3\r\n"));
        // The name is looked up in another case than the ASCII header has, and without the
        // ideographic space before it.
        const QString name = header.endsWith("[USER]") ? "user" : "상점";
        {
            // One document through all of it, as the file is stored once at the batch's end.
            const IniFile::Batch batch(ini);
            EXPECT_EQ(ini.readString(name, "k"), "1");
            EXPECT_TRUE(ini.eraseSection(name));
            EXPECT_TRUE(ini.writeString("X", "k", "v"));
            EXPECT_EQ(ini.readString(name, "k"), "");
            // Erasing a section that is already gone still succeeds.
            EXPECT_TRUE(ini.eraseSection(name));
            // The section comes back where its first header stood, ahead of [B], although [X] was
            // added in the meantime. One header is left of the two.
            EXPECT_TRUE(ini.writeString(name, "k", "4"));
            EXPECT_EQ(ini.readString(name, "k"), "4");
            EXPECT_EQ(ini.readString("B", "k"), "3");
        }
        EXPECT_EQ(read("a.ini"), header + "\r\nk=4\r\n[B]\r\nk=3\r\n[X]\r\nk=v\r\n");
    }
}

TEST_F(IniFileTest, ValuesComeBackAsWritten)
{
    for (const QString value : {"치킨", "똠방각하", " padded ", "\"quoted\"", "C:\\dir", "é", "배달😀"}) {
        // Each value starts with no file, so the encoding chosen for one cannot carry over to the
        // next. Separate objects write and read, so the value has to survive the trip through the
        // disk, with its outer blanks and quotes.
        QFile::remove(path("a.ini"));
        EXPECT_TRUE(IniFile(path("a.ini")).writeString("S", "K", value));
        EXPECT_EQ(IniFile(path("a.ini")).readString("S", "K"), value);
    }
}

TEST_F(IniFileTest, AUtf8FileStaysUtf8)
{
    // With and without a byte order mark the text must be recognised as UTF-8. The added line then
    // has to be UTF-8 too, as Korean in the code page would mix two encodings in one file, and the
    // mark must stay as it was.
    for (const QByteArray mark : {"", "\xEF\xBB\xBF"}) {
        IniFile ini(write("a.ini", mark + "[S]\n상호=치킨\n"));
        EXPECT_EQ(ini.readString("S", "상호"), "치킨");
        ini.writeString("S", "메모", "빨리");
        EXPECT_EQ(read("a.ini"), mark + "[S]\n상호=치킨\n메모=빨리\n");
    }
}

TEST_F(IniFileTest, OutsideTextCannotAddKeys)
{
    IniFile ini(path("a.ini"));

    // A line break in a value becomes a single space, so "Admin=Y" stays part of Memo and "[T]"
    // opens no section.
    EXPECT_TRUE(ini.writeString("S", "Memo", "a\r\nAdmin=Y\n[T]"));
    // These keys would read back as something else, such as a header, a comment or a shorter key,
    // so the write is refused and the file stays as it was.
    for (const QString key : {"", "a=b", "a\nb", "[T]", ";a"})
        EXPECT_FALSE(ini.writeString("S", key, "1")) << qPrintable(key);
    EXPECT_FALSE(ini.writeString("S]\n[T", "K", "1"));

    EXPECT_EQ(read("a.ini"), "[S]\r\nMemo=a Admin=Y [T]\r\n");
}

TEST_F(IniFileTest, ABatchIsStoredOnceAndOnTopOfOtherWriters)
{
    IniFile mine(path("a.ini"));
    IniFile other(path("a.ini"));
    {
        const IniFile::Batch batch(mine);
        // This write waits in the batch while the next one goes to disk. A read through "mine"
        // then puts the pending change on top of the fresh file, which is why "Theirs" comes
        // first, and "other" cannot see "Mine" until the batch ends.
        mine.writeInt("S", "Mine", 1);
        other.writeInt("S", "Theirs", 2);
        EXPECT_EQ(mine.entries("S"), (IniEntries{{"Theirs", "2"}, {"Mine", "1"}}));
        EXPECT_FALSE(other.contains("S", "Mine"));
    }
    EXPECT_EQ(other.entries("S"), (IniEntries{{"Theirs", "2"}, {"Mine", "1"}}));

    // After its batch, "mine" must not hold on to its own value of 1 once another writer has
    // stored 3.
    other.writeInt("S", "Mine", 3);
    EXPECT_EQ(mine.readInt("S", "Mine", 0), 3);
}

namespace {

/// What this process has read from files and sockets so far.
qint64 bytesRead()
{
    // The kernel's rchar counts what read calls return, even from the page cache. Reading this
    // very file adds a little too, so callers compare with wide margins.
    return QRegularExpression(R"(rchar:\s*(\d+))")
        .match(platform::readFile("/proc/self/io").value_or(""))
        .captured(1)
        .toLongLong();
}

} // namespace

TEST_F(IniFileTest, IsParsedOnceAndAgainOnlyWhenItChanged)
{
    // The key appears twice, and the first one is the one that is read.
    QByteArray content = "[User]\nID=a\nid=second\n";
    for (int line = 0; line < 50'000; ++line)
        content += "Key" + QByteArray::number(line) + "=value\n";
    IniFile mine(write("a.ini", content));
    IniFile other(path("a.ini"));

    qint64 before = bytesRead();
    EXPECT_EQ(mine.readString("user", "ID"), "a");
    // The first read has to take in the whole file. The 100 lookups after it may cost less than a
    // tenth of that, which rules out even one more full read.
    EXPECT_GE(bytesRead() - before, content.size());
    before = bytesRead();
    for (int key = 0; key < 50'000; key += 500)
        EXPECT_EQ(mine.readString("User", "key" + QString::number(key)), "value");
    EXPECT_LT(bytesRead() - before, content.size() / 10);

    // The values have the same length as the one they replace, so the file's size stays the same
    // and cannot be what reveals the change.
    for (const QString value : {"b", "c"}) {
        EXPECT_TRUE(other.writeString("User", "ID", value));
        EXPECT_EQ(mine.readString("User", "ID"), value);
    }
    EXPECT_TRUE(mine.writeString("User", "New", "d"));
    before = bytesRead();
    // An object's own write must leave its parsed state current, so reading back costs no new pass
    // over the file.
    EXPECT_EQ(mine.readString("User", "New"), "d");
    EXPECT_EQ(mine.readString("User", "ID"), "c");
    EXPECT_LT(bytesRead() - before, content.size() / 10);
    EXPECT_EQ(other.readString("User", "New"), "d");
}

TEST_F(IniFileTest, AFileReadAheadIsSeenAsItIsAtTheFirstRead)
{
    // Large enough that looking at the count of bytes read cannot make up that much before the reading is done.
    QByteArray content = "[User]\nID=a\n";
    for (int line = 0; content.size() < 1024 * 1024; ++line)
        content += "[ST_" + QByteArray::number(line) + "]\nMEMO=x\n";
    const QByteArray withSavedId = QByteArray(content).replace("ID=a\n", "ID=a\nSAVEID=Y\n");
    // A null fileAfterWrite stands for the original content with SAVEID added. After the removal
    // the write starts a new file, which gets CRLF line ends.
    const struct {
        const char* meanwhile;
        std::function<void()> change;
        const char* id;
        const char* fileAfterWrite;
    } cases[] = {
        {"nothing", [] {}, "a", nullptr},
        {"another writer", [this] { write("a.ini", "[User]\nID=b\n"); }, "b", "[User]\nID=b\nSAVEID=Y\n"},
        {"removal", [this] { QFile::remove(path("a.ini")); }, "none", "[User]\r\nSAVEID=Y\r\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.meanwhile);
        write("a.ini", content);
        IniFile ini(path("a.ini"));
        const qint64 before = bytesRead();
        ini.readAhead();
        // Waits up to about 5 s for the background read to finish, so that the change below comes
        // after it. The first real read must then show the changed file and not the one read
        // ahead.
        for (int wait = 0; wait < 5'000 && bytesRead() - before < content.size(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        test.change();

        EXPECT_EQ(ini.readString("user", "ID", "none"), test.id);
        EXPECT_TRUE(ini.writeString("User", "SAVEID", "Y"));
        // The whole file is not printed when it differs.
        EXPECT_TRUE(read("a.ini") == (test.fileAfterWrite ? QByteArray(test.fileAfterWrite) : withSavedId));
    }

    // A write before any read keeps the rest of the file.
    write("a.ini", content);
    IniFile ini(path("a.ini"));
    ini.readAhead();
    // No wait here: the write may meet a background read that is still under way and must not
    // store a file made of the new key alone.
    EXPECT_TRUE(ini.writeString("User", "SAVEID", "Y"));
    EXPECT_TRUE(read("a.ini") == withSavedId);
}

TEST_F(IniFileTest, SurvivesDamageAndReportsAFailedWrite)
{
    // The broken lines ahead of [S] and the unfinished last line must not hide K or stop the
    // write.
    IniFile damaged(write("a.ini", QByteArray::fromHex("ff00fe0a5b0a3d0ab00a") + "[S]\nK=1"));
    EXPECT_TRUE(damaged.writeInt("S", "L", 2));
    EXPECT_EQ(damaged.entries("S"), (IniEntries{{"K", "1"}, {"L", "2"}}));

    // The folder does not exist, so nothing can be stored. The failed key must not show up in a
    // later read either.
    IniFile unwritable(path("missing/a.ini"));
    EXPECT_FALSE(unwritable.writeInt("S", "K", 1));
    EXPECT_FALSE(unwritable.contains("S", "K"));
    IniFile::Batch batch(unwritable);
    unwritable.writeInt("S", "K", 1);
    // Inside a batch the outcome is known only when it is stored, so the failure is reported by
    // commit.
    EXPECT_FALSE(batch.commit());
}

namespace {

/// Keeps what a caller with every right could do from this thread, so that a file's permissions hold for it too.
/// Only the rights are dropped: the file still looks readable to a superuser that asks, yet it cannot be opened.
class WithoutFileRights {
public:
    WithoutFileRights()
    {
        // The current rights are saved first, as the destructor restores them. Version 3 of this
        // interface passes two structures of 32 bits each, and both rights dropped here lie in the
        // first. Only the effective set is cleared: the permitted set stays, without which the
        // rights could not be raised again.
        syscall(SYS_capget, &m_header, m_saved);
        __user_cap_data_struct dropped[2] = {m_saved[0], m_saved[1]};
        dropped[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &m_header, dropped);
    }
    // Capabilities belong to a thread, and pid 0 means the calling one, so the object has to be
    // destroyed on the thread that made it.
    ~WithoutFileRights() { syscall(SYS_capset, &m_header, m_saved); }
    Q_DISABLE_COPY_MOVE(WithoutFileRights)

private:
    __user_cap_header_struct m_header = {.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct m_saved[2] = {};
};

} // namespace

TEST_F(IniFileTest, AFileThatCouldNotBeReadIsNeverWrittenOver)
{
    const QByteArray content = "[User]\nID=a\n[Status]\nCB_1001=clWhite\n";
    IniFile ini(write("a.ini", content));
    QStringList logged;
    // The receiver is set for the class, not for one object, and refers to a local list. It
    // therefore has to be taken out again before the test ends.
    IniFile::logRefusalsTo([&](const QString& line) { logged.append(line); });

    // Read while no more files can be opened: what the next write stores is still the whole file.
    rlimit limit = {};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    // Only the soft limit is lowered. With the hard limit untouched, the old value can be set
    // again without special rights.
    const rlimit lowered = {.rlim_cur = 64, .rlim_max = limit.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    QList<int> taken;
    // Opens until it fails, so that no descriptor is left for reading the INI file.
    for (int descriptor; (descriptor = ::open("/dev/null", O_RDONLY)) >= 0;)
        taken.append(descriptor);
    // The failed read gives the fallback but must not be remembered as an empty file, or the write
    // below would store SAVEID alone and lose the rest.
    EXPECT_EQ(ini.readString("User", "ID", "none"), "none");
    for (const int descriptor : taken)
        ::close(descriptor);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    EXPECT_TRUE(ini.writeString("User", "SAVEID", "Y"));
    EXPECT_EQ(read("a.ini"), "[User]\nID=a\nSAVEID=Y\n[Status]\nCB_1001=clWhite\n");
    // The write went through once descriptors were free again, so no refusal may have been logged.
    EXPECT_EQ(logged, QStringList());

    // A file that still cannot be read when it is written is left alone, and the write fails.
    QFile::setPermissions(path("a.ini"), QFile::WriteOwner);
    {
        // The owner may still write the file but not read it, so a write that went ahead would
        // replace content nobody had seen. Dropping the rights makes this hold for a superuser as
        // well.
        const WithoutFileRights withoutRights;
        EXPECT_FALSE(ini.writeString("User", "SAVEPW", "Y"));
        // The refused value must not linger in memory as if it had been stored.
        EXPECT_FALSE(ini.contains("User", "SAVEPW"));
    }
    QFile::setPermissions(path("a.ini"), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(read("a.ini"), "[User]\nID=a\nSAVEID=Y\n[Status]\nCB_1001=clWhite\n");
    // The refused write logs one line, and the lookup after it adds none.
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains(path("a.ini"))) << logged[0].toStdString();
    IniFile::logRefusalsTo({});

    // The same object recovers once the file can be read again, so the refusal leaves no lasting
    // mark on it.
    EXPECT_EQ(ini.readString("User", "ID"), "a");
    EXPECT_TRUE(ini.writeString("User", "SAVEPW", "Y"));
    EXPECT_EQ(IniFile(path("a.ini")).readString("User", "SAVEPW"), "Y");
}
