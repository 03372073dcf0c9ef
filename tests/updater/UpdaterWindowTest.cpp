/*
 * Runs the updater's window inside the test process and checks which files it installs, deletes,
 * leaves alone or reports as failed, also when replies are cut, slow or of the wrong kind. A test
 * prepares the installation and the server, then calls run, which works through the address,
 * common and main manifests before it returns. Results are read from the files, the request log
 * and the message boxes; the last two pile up until taken, so tests with two runs take them in
 * between. The client starts only after a further advance of 500 ms. Some tests skip the window
 * and call the functions that move files directly.
 */
#include "updater/Eupdater.h"

#include "platform/ConfinedName.h"
#include "support/Screenshot.h"
#include "updater/Placement.h"
#include "updater/UUpdateCommon.h"
#include "updater/UpdateFixture.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <thread>

#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

// Short limits let a failing download end within seconds. A reply that trickles one byte at a time
// never falls silent for 2 s, so `read` alone would not stop it: a manifest is ended by `whole`, a
// file by the floor of 4096 bytes in a second.
const updater::UpdateTimeouts ShortTimeouts{.manifest = {.read = 2s, .whole = 1s},
                                            .file = {.read = 2s, .floor = {{.bytesPerSecond = 4096, .during = 1s}}}};

class UpdaterWindowTest : public UpdateFixture {
protected:
    /// `duringDownload` is called with the file's name once the first bytes of each file have arrived.
    void run(const QString& ownFileName = "UpdaterHULPLOR", updater::UpdateTimeouts timeouts = ShortTimeouts,
             const std::function<void(const QString& name)>& duringDownload = {})
    {
        // Each run gets a new window, which stays afterwards so that the test can look at its
        // labels.
        window = std::make_unique<TfrmUpdater>(timeouts);
        if (duringDownload) {
            // Connected before FormCreate, because the whole run takes place inside that call.
            QObject::connect(window->findChild<QProgressBar*>("imgSBar"), &QProgressBar::valueChanged, [=, this] {
                const QString status = window->findChild<QLabel*>("lblStatus")->text();
                // The bar changes several times for one file, so the last status is remembered and
                // each is acted on once. The brackets and " Downing..." make up 13 characters:
                // "[swapped] Downing..." has 20, which leaves the 7 of "swapped".
                if (status.endsWith("] Downing...") && std::exchange(lastActedOn, status) != status)
                    duringDownload(status.mid(1, status.size() - 13));
            });
        }
        window->FormCreate(ownFileName);
    }

    void publishAddresses(const QString& name, int area, const QString& kind = "A")
    {
        publish(name, {{"manifest", "address"}, {"area", area}, {"kind", kind}});
    }

    // The text of the box that closes a run with failures. It is compared as a whole, so the names
    // must be given in the order in which the files failed: address files first, then common, then
    // main ones.
    QString failureList(const QStringList& names) const
    {
        QString text = "업데이트 실패 파일\r\n";
        for (const QString& name : names)
            text += installation.path(name) + "\r\n";
        return text;
    }

    // The script writes its mark from another process, hence the wait. A mark left by an earlier
    // start would satisfy it too.
    bool starts(const QString& name)
    {
        advance(500ms);
        return QTest::qWaitFor([&] { return has(name + ".started"); }, 20'000);
    }

    std::unique_ptr<TfrmUpdater> window;
    QString lastActedOn;
};

TEST_F(UpdaterWindowTest, FetchesWhatChangedOnceAndStartsTheLastProgram)
{
    install("HELP/guide.txt");
    // The replaced file must keep these permissions: the check below fails if it became readable
    // for others or executable.
    QFile::setPermissions(installation.path("HELP/guide.txt"), QFile::ReadOwner | QFile::WriteOwner);
    publish("HELP\\guide.txt", {{"manifest", "common"}});
    // Backslashes in manifest names separate folders, missing folders are created, and an empty
    // file is a valid download.
    publish("new\\deep\\empty.DLL", {{"manifest", "common"}, {"content", ""}});
    publish("Helper");
    publish("Client", {{"content", clientScript}});
    // An entry of this edition is neither fetched nor started. With the updater's own entry passed
    // over as well, Client is the last program in the main manifest and so the one to start.
    publish("Other", {{"edition", "1"}});
    publish("UpdaterHULPLOR");
    run();

    EXPECT_EQ(installation.read("HELP/guide.txt"), "new");
    EXPECT_FALSE(QFile::permissions(installation.path("HELP/guide.txt")) & (QFile::ReadOther | QFile::ExeOwner));
    for (const char* name : {"HELP/guide.txt", "new/deep/empty.DLL", "Client", "UpdaterHULPLOR"})
        EXPECT_EQ(timeOf(name), "2026-03-01 09:00:01") << name;
    for (const char* folder : {"DOC", "dll", "locales", "GOODS"})
        EXPECT_TRUE(has(folder)) << folder;
    EXPECT_FALSE(has("Other") || has("DNTemp.ems"));

    // The first run gave the files the dates of the manifests, so the second finds nothing to
    // fetch and sends not even a HEAD request.
    takeRequests();
    run();
    EXPECT_EQ(takeRequests(), manifestsOnly);
    // The window stays up after the run and goes away only when the client is started.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->findChild<QProgressBar*>("imgSBar")->size(), QSize(350, 16));
    EXPECT_TRUE(starts("Client"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(UpdaterWindowTest, KeepsOnlyTheAddressFilesOfItsAreas)
{
    // Area 17 is selected and 5 is not; area 2 has no line, which counts as not selected.
    install("addr_info.ini", "[AREA]\nADDR1=Y\nADDR17=Y\nADDR5=N\n");
    for (const char* name : {"all", "kept", "dropped", "unlisted", "test", "beyond", "below"})
        install(name);
    // Area 0 is fetched without a line of its own in addr_info.ini.
    publishAddresses("all", 0);
    publishAddresses("kept", 17, "R");
    publishAddresses("dropped", 5, "R");
    // Deleting a file that is not there, in a folder that is not there either, is no failure.
    publishAddresses("missing\\dropped", 5, "R");
    publishAddresses("unlisted", 2);
    // Entries of kind T, and areas outside the range such as 18 and -1, are neither fetched nor
    // deleted, so their old content stays.
    publishAddresses("test", 5, "T");
    publishAddresses("beyond", 18);
    publishAddresses("below", -1);
    run();

    for (const auto& [name, content] :
         {std::pair{"all", "new"}, {"kept", "new"}, {"test", "old"}, {"beyond", "old"}, {"below", "old"}})
        EXPECT_EQ(installation.read(name), content) << name;
    EXPECT_FALSE(has("dropped") || has("unlisted"));
    EXPECT_THAT(QDir(installation.path("DOC")).entryList(QDir::Files), ElementsAre("addr1.dat", "ADDR_01.dat"));
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(UpdaterWindowTest, TheTestUpdaterPassesTwiceAndRemembersTheFirstFailures)
{
    // The two passes read different keys: ADDR1 selects area 1 for the production pass, TADDR2
    // selects area 2 for the test pass.
    install("addr_info.ini", "[AREA]\nADDR1=Y\nTADDR2=Y\n");
    publishAddresses("production", 1);
    publishAddresses("test", 2, "T");
    publishAddresses("broken", 0, "R");
    server.faultHttp("/update/files/broken", {.cutAfter = 1});
    run("UpdaterPLOR_T");

    // The request shows that the first pass fetched the file, and its absence that the second pass
    // deleted it again.
    EXPECT_THAT(takeRequests(), Contains("/update/files/production"));
    EXPECT_FALSE(has("production"));
    EXPECT_EQ(installation.read("test"), "new");
    // The failure of the first pass is still listed after the second, and only once.
    EXPECT_THAT(boxes.take(), ElementsAre(failureList({"broken"})));
}

TEST_F(UpdaterWindowTest, TheTestRunModeTakesTheTestFiles)
{
    GS_GUBUN = "T";
    // GS_GUBUN is global and outlives the test, so it is set back even when an assertion ends the
    // test early.
    const auto restore = qScopeGuard([] { GS_GUBUN = "R"; });
    // In this mode testCommon replaces the common manifest, and of the main entries the one of
    // edition T is taken while the one without an edition is not.
    publish("a", {{"manifest", "testCommon"}});
    publish("b", {{"edition", "T"}});
    publish("c", {{"manifest", "common"}});
    publish("d");
    run();

    EXPECT_TRUE(has("a") && has("b"));
    EXPECT_FALSE(has("c") || has("d"));
}

TEST_F(UpdaterWindowTest, EveryFailureIsListedLeavesTheOldFileAndIsMadeUpNextTime)
{
    const QStringList spoilt{"UpdaterHULPLOR", "cut", "stalled"};
    for (const QString& name : spoilt)
        install(name);
    // A folder stands where the file "folder" should go, so the download succeeds but cannot be
    // put in place.
    install("folder/inside");
    server.scriptHttp(publish("UpdaterHULPLOR"), {.status = 404, .body = "not found"});
    // The content "new" has 3 bytes, so both the cut and the stall come one byte before the end.
    server.faultHttp(publish("cut"), {.cutAfter = 2});
    server.faultHttp(publish("stalled"), {.stallAfter = 2});
    publish("folder");
    publish("sound");
    // The actions are used up in order: this one lets the box about the 404 pass, and the next one
    // meets the failure list.
    boxes.duringNext([](QDialog&) {});
    boxes.duringNext([](QDialog& box) { saveScreenshot(box, "updater-failures"); });
    run();

    // The refused status has a box of its own; a broken transfer or a failed replacement shows
    // only in the list.
    EXPECT_THAT(boxes.take(), ElementsAre("Failure during InternetOpenUrl HTTP/1.1 404 Error",
                                          failureList({"UpdaterHULPLOR", "cut", "stalled", "folder"})));
    for (const QString& name : spoilt)
        EXPECT_EQ(installation.read(name), "old");
    EXPECT_EQ(installation.read("sound"), "new");
    // Neither the download's working file nor a retired updater may remain, since the updater
    // itself was not replaced either.
    EXPECT_THAT(QDir(installation.folder()).entryList({"*Temp*"}), IsEmpty());

    QDir(installation.path("folder")).removeRecursively();
    // A retired copy from an earlier update is in the way, and the one retired now has to take its
    // place.
    install("UpdaterPLORTemp", "older");
    run();
    EXPECT_THAT(boxes.take(), IsEmpty());
    for (const QString& name : spoilt + QStringList{"folder"})
        EXPECT_EQ(installation.read(name), "new");
    EXPECT_EQ(installation.read("UpdaterPLORTemp"), "old");
}

TEST_F(UpdaterWindowTest, NothingOutsideTheProgramFolderIsWrittenDeletedOrStarted)
{
    const QTemporaryDir outside;
    // Leads outside only if both scratch folders have the same parent folder.
    const QString escape = "../" + QDir(outside.path()).dirName() + '/';
    platform::replaceFile(outside.filePath("victim"), "old");
    ASSERT_TRUE(QFile::link(outside.path(), installation.path("linked")));
    ASSERT_TRUE(QFile::link(outside.filePath("victim"), installation.path("victim link")));
    // Area 3 is not selected, so these three entries ask for a deletion: through a parent path,
    // through a linked folder and through a link to the file itself.
    publishAddresses(escape + "victim", 3);
    publishAddresses("linked\\victim", 3);
    publishAddresses("victim link", 3);
    publish("HULPLOR", {{"content", clientScript}});
    // These come after HULPLOR in the manifest and would be the program to start if a refused name
    // still counted.
    publish(escape + "planted", {{"content", clientScript}});
    publish("linked\\deeper\\planted", {{"content", clientScript}});
    // A time that cannot be read fails the entry, so the file is not installed without a date.
    publish("update.txt", {{"time", "yesterday"}});
    run();

    EXPECT_THAT(boxes.take(), ElementsAre(failureList({escape + "victim", "linked\\victim", "victim link",
                                                       escape + "planted", "linked\\deeper\\planted", "update.txt"})));
    EXPECT_TRUE(starts("HULPLOR"));
    EXPECT_THAT(QDir(outside.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), ElementsAre("victim"));
    EXPECT_EQ(platform::readFile(outside.filePath("victim")), "old");
}

TEST_F(UpdaterWindowTest, AFileIsInstalledOnlyWhenItArrivedWholeAndInTime)
{
    for (const char* name : {"ended", "crawling", "chunked"}) {
        install(name);
        // A date unlike the published one, so that the checks below can tell whether a failed
        // download touched it.
        platform::setModificationTime(installation.path(name), QDateTime({2025, 12, 30}, {8, 0, 2}));
    }
    // With no usable length and no chunks, a reply that simply ends cannot be told from one cut
    // short, so it counts as failed.
    server.scriptHttp(publish("ended"), {.contentType = FileType, .body = "new", .headers = {{"Content-Length", ""}}});
    server.faultHttp(publish("crawling", {{"content", QString(100'000, 'n')}}), {.trickle = 1});
    server.scriptHttp(publish("chunked"), {.contentType = FileType,
                                           .body = "3\r\nnew\r\n0\r\n\r\n",
                                           .headers = {{"Content-Length", ""}, {"Transfer-Encoding", "chunked"}}});
    publish("after");
    const QDeadlineTimer patience(20s);
    run();

    EXPECT_THAT(boxes.take(), ElementsAre(failureList({"ended", "crawling"})));
    for (const auto& [name, content] :
         {std::pair{"ended", "old"}, {"crawling", "old"}, {"chunked", "new"}, {"after", "new"}})
        EXPECT_EQ(installation.read(name), content) << name;
    // A failed file keeps its old date too, so that the next run fetches it again.
    for (const auto& [name, time] : {std::pair{"ended", "2025-12-30 08:00:02"},
                                     {"crawling", "2025-12-30 08:00:02"},
                                     {"chunked", "2026-03-01 09:00:01"}})
        EXPECT_EQ(timeOf(name), time) << name;
    // More than 10 of the 20 seconds are left, so the whole run took less than 10.
    EXPECT_GT(patience.remainingTime(), 10'000);
}

TEST_F(UpdaterWindowTest, OnlyAWholeReplyOfTheFileItselfIsInstalled)
{
    const QStringList spoilt{"partial", "empty", "transformed", "portal", "portal.txt"};
    for (const QString& name : spoilt)
        install(name);
    // Success codes other than 200 are refused too: 206 brings a part, 204 nothing, and 203 a copy
    // that may have been changed on the way.
    server.scriptHttp(publish("partial"), {.status = 206, .contentType = FileType, .body = "ne"});
    server.scriptHttp(publish("empty"), {.status = 204, .contentType = FileType});
    server.scriptHttp(publish("transformed"), {.status = 203, .contentType = FileType, .body = "new"});
    // An HTML page in place of a file is taken for a login page or the like. Neither the charset
    // nor the case of the type hides it, and only names ending in .htm or .html, in either case,
    // may be HTML.
    server.scriptHttp(publish("portal"), {.contentType = "text/html; charset=utf-8", .body = "<html>log in</html>"});
    server.scriptHttp(publish("portal.txt"), {.contentType = "Text/HTML", .body = "<html>log in</html>"});
    server.scriptHttp(publish("HELP\\guide.HTML"), {.contentType = "text/html", .body = "<html>guide</html>"});
    server.scriptHttp(publish("HELP\\guide.htm"), {.contentType = "text/html", .body = "<html>guide</html>"});
    publish("after");
    run();

    EXPECT_THAT(boxes.take(), ElementsAre("Failure during InternetOpenUrl HTTP/1.1 206 OK",
                                          "Failure during InternetOpenUrl HTTP/1.1 204 OK",
                                          "Failure during InternetOpenUrl HTTP/1.1 203 OK", failureList(spoilt)));
    for (const QString& name : spoilt)
        EXPECT_EQ(installation.read(name), "old") << name.toStdString();
    for (const char* name : {"HELP/guide.HTML", "HELP/guide.htm"})
        EXPECT_EQ(installation.read(name), "<html>guide</html>") << name;
    EXPECT_EQ(installation.read("after"), "new");
}

TEST_F(UpdaterWindowTest, ATimeThatTheFileSystemCannotKeepFailsTheFile)
{
    const QStringList times{"9999-12-31 00:00:00", "1800-01-01 00:00:00"};
    install("probe");
    for (const QString& time : times) {
        platform::setModificationTime(installation.path("probe"), QDateTime::fromString(time, "yyyy-MM-dd HH:mm:ss"));
        // If the file system keeps one of the two dates, the failure expected below cannot happen,
        // so there is nothing to test.
        if (timeOf("probe") == time)
            GTEST_SKIP() << "The scratch folder's file system keeps " << time.toStdString();
    }
    install("DOC/far");
    install("early");
    publish("DOC\\far", {{"time", times[0]}});
    publish("early", {{"manifest", "common"}, {"time", times[1]}});
    publish("after");
    run();

    // The common manifest comes before the main one, so "early" is listed first although it was
    // published second.
    EXPECT_THAT(boxes.take(), ElementsAre(failureList({"early", "DOC/far"})));
    // The old content shows that the date is tried on the download before it takes the place of
    // the installed file.
    for (const char* name : {"DOC/far", "early"})
        EXPECT_EQ(installation.read(name), "old") << name;
    EXPECT_EQ(timeOf("after"), "2026-03-01 09:00:01");
    EXPECT_THAT(QDir(installation.folder()).entryList({"*DNTemp*"}), IsEmpty());
}

TEST_F(UpdaterWindowTest, TheUpdatersWorkingNamesAreNoManifestNames)
{
    // DNTemp.ems is the name of a running download and UpdaterPLORTemp that of the retired
    // updater. Both are refused in any case of letters, the first also as the end of a longer
    // name.
    publish("DNTemp.ems");
    publish("updaterplorTEMP");
    publish("after.dntemp.EMS");
    publish("dntemp.EMS", {{"manifest", "common"}});
    publish("after");
    run();

    EXPECT_THAT(boxes.take(),
                ElementsAre(failureList({"dntemp.EMS", "DNTemp.ems", "updaterplorTEMP", "after.dntemp.EMS"})));
    // The names are refused before any request is made, so not even a HEAD request shows up.
    EXPECT_THAT(takeRequests(), Not(Contains(HasText("emp."))));
    // QDir's name filters ignore case by default, so these patterns find the other spellings too.
    EXPECT_THAT(QDir(installation.folder()).entryList({"*.ems", "*temp"}), IsEmpty());
    EXPECT_EQ(installation.read("after"), "new");
}

TEST_F(UpdaterWindowTest, ALinkAtTheOldUpdatersNameNeverBecomesTheUpdater)
{
    const QTemporaryDir outside;
    platform::replaceFile(outside.filePath("victim"), "outside");
    ASSERT_TRUE(QFile::link(outside.filePath("victim"), installation.path("UpdaterPLORTemp")));
    EXPECT_FALSE(updater::putBackRetiredUpdater(installation.path("UpdaterHULPLOR")));
    // exists() follows a link while isSymLink() looks at the name itself, so both are needed to
    // show that nothing was put there.
    EXPECT_FALSE(QFileInfo::exists(installation.path("UpdaterHULPLOR")));
    EXPECT_FALSE(QFileInfo(installation.path("UpdaterHULPLOR")).isSymLink());

    // Removes the link, not the file it points to.
    ASSERT_TRUE(QFile::remove(installation.path("UpdaterPLORTemp")));
    install("UpdaterPLORTemp", "old");
    EXPECT_TRUE(updater::putBackRetiredUpdater(installation.path("UpdaterHULPLOR")));
    EXPECT_EQ(installation.read("UpdaterHULPLOR"), "old");
    // The copy is moved back rather than copied, so its retired name is free again.
    EXPECT_FALSE(QFileInfo::exists(installation.path("UpdaterPLORTemp")));
}

// A link swapped in at the download's name between the last check and the rename must not cost the old copy.
TEST_F(UpdaterWindowTest, ALinkSwappedInAtTheLastMomentNeverCostsTheOldCopy)
{
    const QTemporaryDir outside;
    platform::replaceFile(outside.filePath("victim"), "outside");
    const QByteArray download = QFile::encodeName(installation.path("DNTemp.ems"));
    const QByteArray bait = QFile::encodeName(installation.path("bait"));
    std::atomic<bool> done = false;
    std::thread swapper([&] {
        // RENAME_EXCHANGE swaps the two names in one step, and fails without changing anything
        // while one of them is missing, so the loop can run through all stages of a round.
        while (!done)
            ::renameat2(AT_FDCWD, download.constData(), AT_FDCWD, bait.constData(), RENAME_EXCHANGE);
    });
    // Joins on every way out, also after a failed ASSERT: destroying a thread that was not joined
    // would end the whole test program.
    const auto stop = qScopeGuard([&] {
        done = true;
        swapper.join();
    });
    // The moment to hit is very short and met by chance, hence the many rounds.
    for (int round = 0; round < 3000; ++round) {
        install("target", "old");
        // The last round may have left a file or a link here, and QFile::link does not overwrite.
        QFile::remove(installation.path("bait"));
        QFile::link(outside.filePath("victim"), installation.path("bait"));
        // A round may fail with an IoError or succeed. What counts is that the target is a real
        // file afterwards, with the old or the new content.
        try {
            const platform::ConfinedName name(installation.folder(), "DNTemp.ems");
            name.remove();
            const auto file = name.createNew();
            file->write("new");
            name.moveTo(*file, platform::ConfinedName(installation.folder(), "target"));
        } catch (const platform::IoError&) {
        }
        const QFileInfo target(installation.path("target"));
        ASSERT_TRUE(target.exists() && !target.isSymLink()) << "round " << round;
        ASSERT_THAT(installation.read("target"), testing::AnyOf("old", "new")) << "round " << round;
    }
    EXPECT_EQ(platform::readFile(outside.filePath("victim")), "outside");
}

TEST_F(UpdaterWindowTest, ALinkPlantedBeforeOrDuringADownloadLeadsNothingOutside)
{
    const QTemporaryDir outside;
    platform::replaceFile(outside.filePath("victim"), "outside");
    const auto plantLink = [&](const QString& name, const QString& to) {
        ASSERT_TRUE(QFile::link(to, installation.path(name))) << name.toStdString();
    };
    install("sub/swapped");
    install("replaced");
    install("after");
    publish("sub\\swapped");
    publish("replaced");
    publish("after");
    // A link that was there before the run is no way out either: the first download, the address file, meets it.
    plantLink("DNTemp.ems", outside.filePath("victim"));
    // Acts once part of the file has arrived, after the checks made before the download and before
    // the move into place.
    run("UpdaterHULPLOR", ShortTimeouts, [&](const QString& name) {
        if (name == "swapped") {
            // The folder is moved away and a link takes its name, so the path "sub/swapped" now
            // leads outside.
            ASSERT_TRUE(QFile::rename(installation.path("sub"), installation.path("sub.moved")));
            plantLink("sub", outside.path());
        } else if (name == "replaced") {
            // Here the download's own name becomes a link, so moving by name alone would install
            // the link.
            ASSERT_TRUE(QFile::remove(installation.path("DNTemp.ems")));
            plantLink("DNTemp.ems", outside.filePath("victim"));
        }
    });

    EXPECT_THAT(boxes.take(), ElementsAre(failureList({"sub/swapped", "replaced"})));
    // QDir::System also lists links that point nowhere, so a planted one would show up.
    EXPECT_THAT(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                ElementsAre("victim"));
    EXPECT_EQ(platform::readFile(outside.filePath("victim")), "outside");
    // Shows that the first download got past the link planted before the run, without writing
    // through it.
    EXPECT_TRUE(has("DOC/addr1.dat"));
    for (const auto& [name, content] : {std::pair{"sub.moved/swapped", "old"}, {"replaced", "old"}, {"after", "new"}})
        EXPECT_EQ(installation.read(name), content) << name;
    EXPECT_FALSE(QFileInfo(installation.path("replaced")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(installation.path("DNTemp.ems"))
                 || QFileInfo(installation.path("DNTemp.ems")).isSymLink());
}

TEST_F(UpdaterWindowTest, BurstsCannotHideACrawl)
{
    // 24 KiB at a time keeps any average over 5 seconds above the floor, and the pauses are shorter than the silence
    // that is allowed; but no stretch of 2 seconds between two bursts brings 8 KiB.
    install("bursts");
    server.faultHttp(publish("bursts", {{"content", QString(3 * 24 * 1024, 'n')}}),
                     {.trickle = 24 * 1024, .pause = 6500});
    publish("after");
    const QDeadlineTimer patience(20s);
    run("UpdaterHULPLOR",
        {.manifest = ShortTimeouts.manifest, .file = {.read = 10s, .floor = {{.bytesPerSecond = 4096, .during = 2s}}}});

    EXPECT_THAT(boxes.take(), ElementsAre(failureList({"bursts"})));
    EXPECT_EQ(installation.read("bursts"), "old");
    EXPECT_EQ(installation.read("after"), "new");
    // The run took less than 5 seconds, so the floor ended the download before the second burst,
    // due after 6.5.
    EXPECT_GT(patience.remainingTime(), 15'000);
}

TEST_F(UpdaterWindowTest, AFileIsFetchedOnlyAfterAHeadRequestForItSucceeded)
{
    for (const char* name : {"refused", "silent"})
        install(name);
    publish("fetched");
    // "HEAD " before the path scripts the reply to that request alone; a GET request would still
    // succeed.
    server.scriptHttp("HEAD " + publish("refused"), {.status = 404});
    server.faultHttp("HEAD " + publish("silent"), {.stallAfter = 0, .requestLost = true});
    publish("after");
    const QDeadlineTimer patience(20s);
    run();

    // "refused" and "silent" have a HEAD request but no GET after it, and the run goes on with the
    // next file.
    EXPECT_THAT(takeRequests(),
                ElementsAre("/update/ADDR_INFO.xml", "HEAD /update/files/DOC/addr1.dat", "/update/files/DOC/addr1.dat",
                            "/update/KEP_COMMON_INFO.xml", "/update/KEP_MAIN_INFO.xml", "HEAD /update/files/fetched",
                            "/update/files/fetched", "HEAD /update/files/refused", "HEAD /update/files/silent",
                            "HEAD /update/files/after", "/update/files/after"));
    EXPECT_THAT(boxes.take(),
                ElementsAre("Failure during InternetOpenUrl HTTP/1.1 404 Error",
                            HasText("Failure during InternetOpenUrl "), failureList({"refused", "silent"})));
    for (const auto& [name, content] :
         {std::pair{"fetched", "new"}, {"refused", "old"}, {"silent", "old"}, {"after", "new"}})
        EXPECT_EQ(installation.read(name), content) << name;
    EXPECT_GT(patience.remainingTime(), 10'000);
}

TEST_F(UpdaterWindowTest, AManifestHasABoundInTimeAndInSize)
{
    // Were it read, it would be understood.
    const QString huge = installation.path("huge.xml");
    // A complete entry of address, name and time. The file is published in no real manifest, so
    // only this one could bring it in.
    const QString entry = "<file><value>" + server.url(publish("big", {{"manifest", "none"}}))
                          + "</value><value>big</value><value>2026-03-01 09:00:01</value></file>";
    // The padding of 17 MiB comes after the entry, so a reader that used the part within its limit
    // would install "big". The manifest has to be refused as a whole.
    platform::replaceFile(huge,
                          "<files filecnt='1'>" + entry.toUtf8() + "<!--" + QByteArray(17 << 20, ' ') + "--></files>");
    server.scriptHttp("/update/ADDR_INFO.xml", {.body = "<files>" + QByteArray(100'000, ' ') + "</files>"},
                      Repeat::Always);
    // 100,000 bytes one at a time would take far longer than the second allowed for a manifest.
    server.faultHttp("/update/ADDR_INFO.xml", {.trickle = 1}, Repeat::Always);
    server.scriptHttp("/update/KEP_COMMON_INFO.xml", {.file = huge}, Repeat::Always);
    publish("HULPLOR");
    const QDeadlineTimer patience(20s);
    run();

    // The manifest that ran out of time is not listed, only the one that was too large.
    EXPECT_THAT(boxes.take(), ElementsAre("업데이트 실패 파일\r\nKEP_COMMON_INFO.xml\r\n"));
    EXPECT_EQ(installation.read("HULPLOR"), "new");
    // A timeout is tried once more, whereas a manifest over the size limit is given up after one
    // request.
    EXPECT_THAT(takeRequests(),
                ElementsAre("/update/ADDR_INFO.xml", "/update/ADDR_INFO.xml", "/update/KEP_COMMON_INFO.xml",
                            "/update/KEP_MAIN_INFO.xml", "HEAD /update/files/HULPLOR", "/update/files/HULPLOR"));
    EXPECT_GT(patience.remainingTime(), 10'000);
}

TEST_F(UpdaterWindowTest, BadManifestsAndLocalAddressesAreListedAndTheRestGoesOn)
{
    server.scriptHttp("/update/ADDR_INFO.xml", {.body = "<files><file>"});
    // Entries are read by position, not by element name, so <e> and <v> will do. The first has too
    // few values, which puts the manifest on the list, but the second is still read and fails on
    // its file: address.
    server.scriptHttp("/update/KEP_COMMON_INFO.xml",
                      {.body = "<r filecnt='2'><e><v>short</v></e>"
                               "<e><v>file:///etc/passwd</v><v>copy</v><v>2026-03-01 09:00:01</v></e></r>"});
    publish("HULPLOR");
    run();

    EXPECT_THAT(boxes.take(), ElementsAre("Failure during InternetOpenUrl Not an http or https address.",
                                          "업데이트 실패 파일\r\nADDR_INFO.xml\r\nKEP_COMMON_INFO.xml\r\n"
                                              + installation.path("copy") + "\r\n"));
    EXPECT_FALSE(has("copy"));
    EXPECT_EQ(installation.read("HULPLOR"), "new");
}

TEST_F(UpdaterWindowTest, WithoutAServerItStartsTheClientOrSaysThatItCannot)
{
    // Repeated without end, so that retries and the second run meet the same 503.
    for (const QString& manifest : manifestsOnly)
        server.scriptHttp(manifest, {.status = 503}, Repeat::Always);
    run();
    EXPECT_EQ(window->findChild<QLabel*>("lblStatus")->text(), "Not Connection Err.");
    EXPECT_FALSE(window->findChild<QLabel*>("lblMsg")->isVisible());
    advance(500ms);
    // With no manifest to name a program, HULPLOR is the one to start, and the box names the path
    // where it is missing.
    EXPECT_THAT(boxes.take(), ElementsAre(HasText(installation.path("HULPLOR"))));

    install("HULPLOR", clientScript.toUtf8());
    // The updater does this for programs it downloads; a client put there by the test needs it
    // done by hand.
    platform::makeExecutable(installation.path("HULPLOR"));
    run();
    EXPECT_TRUE(starts("HULPLOR"));
}

TEST_F(UpdaterWindowTest, TheBarShowsEachFilesShareOfTheRun)
{
    // An empty address manifest keeps the usual address file out of the recorded bar values.
    server.scriptHttp("/update/ADDR_INFO.xml", {.body = "<files/>"});
    publish("DOC\\first", {{"manifest", "common"}, {"content", "ab"}});
    publish("HULPLOR", {{"content", "cde"}});
    // Made here and not by run, since every bar value has to be recorded from the start.
    TfrmUpdater form;
    QStringList shown;
    QObject::connect(form.findChild<QProgressBar*>("imgSBar"), &QProgressBar::valueChanged, [&](int width) {
        shown.append(form.findChild<QLabel*>("lblStatus")->text() + QString::number(width));
        EXPECT_TRUE(form.isVisible());
        if (width > 0)
            saveScreenshot(form, "updater");
    });
    form.FormCreate("UpdaterHULPLOR");

    // HULPLOR has 3 of the 5 bytes of both files, and 350 * 3 / 5 = 210. The signal comes only
    // when the value changes, so repeated values do not appear.
    EXPECT_THAT(shown, ElementsAre("[first] Downing...350", "[first] Downing...0", "[HULPLOR] Downing...210",
                                   "[HULPLOR] Downing...0"));
    EXPECT_TRUE(form.findChild<QLabel*>("lblMsg")->isVisible());
}

TEST_F(UpdaterWindowTest, ADownloadOnAnotherDriveIsCopiedIntoPlace)
{
    // /dev/shm is a file system of its own in memory, so a rename from there to the installation
    // is impossible and the content has to be copied.
    const QTemporaryDir otherDrive("/dev/shm/hulplor-XXXXXX");
    const platform::ConfinedName download(otherDrive.path(), "DNTemp.ems");
    const auto file = download.createNew();
    file->write("new");
    install("DOC/addr1.dat");
    updater::putInPlace({download, *file}, installation.folder(), "DOC/addr1.dat", QDateTime({2026, 3, 1}, {9, 0, 1}));

    EXPECT_EQ(installation.read("DOC/addr1.dat"), "new");
    EXPECT_EQ(timeOf("DOC/addr1.dat"), "2026-03-01 09:00:01");
    // The copy must leave no working file beside the target.
    EXPECT_THAT(QDir(installation.path("DOC")).entryList(QDir::Files), ElementsAre("addr1.dat"));
}

TEST_F(UpdaterWindowTest, ACopyPastTheFileSizeLimitSaysWhy)
{
    const QTemporaryDir otherDrive("/dev/shm/hulplor-XXXXXX");
    const platform::ConfinedName download(otherDrive.path(), "DNTemp.ems");
    const auto file = download.createNew();
    // Written before the limit is set, so that only the copy, four times the limit, runs into it.
    file->write(QByteArray(256 * 1024, 'n'));
    install("DOC/addr1.dat");

    rlimit saved = {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Only the soft limit is lowered. With the hard limit unchanged, the process may raise it
    // again afterwards.
    const rlimit small{.rlim_cur = 64 * 1024, .rlim_max = saved.rlim_max};
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that can be reported, so it must be set before the limit.
    std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Limit and signal hold for the whole process and would disturb later tests. The limit goes
    // back first, so that the signal cannot strike in between.
    const auto restore = qScopeGuard([&] {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, SIG_DFL);
    });
    QString error;
    try {
        updater::putInPlace({download, *file}, installation.folder(), "DOC/addr1.dat",
                            QDateTime({2026, 3, 1}, {9, 0, 1}));
    } catch (const platform::IoError& failure) {
        error = failure.what();
    }
    EXPECT_EQ(error, "Cannot write a copy of the download: File too large");
    // The failed copy must neither touch the installed file nor leave its own part behind.
    EXPECT_EQ(installation.read("DOC/addr1.dat"), "old");
    EXPECT_THAT(QDir(installation.path("DOC")).entryList(QDir::Files), ElementsAre("addr1.dat"));
}

TEST_F(UpdaterWindowTest, RefusalHasOneButton)
{
    // Registered beforehand, because the box is open only while showAlreadyRunning runs.
    boxes.duringNext([](QDialog& box) {
        EXPECT_EQ(box.findChild<QPushButton*>()->text(), "예");
        saveScreenshot(box, "updater-refusal");
    });
    updater::showAlreadyRunning();
    EXPECT_THAT(boxes.take(), ElementsAre("이미 프로그램이 실행중입니다.\r\n"));
}

} // namespace
