#include "updater/Eupdater.h"

#include "support/Screenshot.h"
#include "updater/Placement.h"
#include "updater/UUpdateCommon.h"
#include "updater/UpdateFixture.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTest>

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class UpdaterWindowTest : public UpdateFixture {
protected:
    void run(const QString& ownFileName = "UpdaterHULPLOR")
    {
        window = std::make_unique<TfrmUpdater>(
            updater::UpdateTimeouts{.manifest = {.read = 2s, .whole = 1s},
                                    .file = {.read = 2s, .floor = {{.bytesPerSecond = 4096, .during = 1s}}}});
        window->FormCreate(ownFileName);
    }

    void publishAddresses(const QString& name, int area, const QString& kind = "A")
    {
        publish(name, {{"manifest", "address"}, {"area", area}, {"kind", kind}});
    }

    QString failureList(const QStringList& names) const
    {
        QString text = "업데이트 실패 파일\r\n";
        for (const QString& name : names)
            text += installation.path(name) + "\r\n";
        return text;
    }

    bool starts(const QString& name)
    {
        advance(500ms);
        return QTest::qWaitFor([&] { return has(name + ".started"); }, 20'000);
    }

    std::unique_ptr<TfrmUpdater> window;
};

TEST_F(UpdaterWindowTest, FetchesWhatChangedOnceAndStartsTheLastProgram)
{
    install("HELP/guide.txt");
    QFile::setPermissions(installation.path("HELP/guide.txt"), QFile::ReadOwner | QFile::WriteOwner);
    publish("HELP\\guide.txt", {{"manifest", "common"}});
    publish("new\\deep\\empty.DLL", {{"manifest", "common"}, {"content", ""}});
    publish("Helper");
    publish("Client", {{"content", clientScript}});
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

    takeRequests();
    run();
    EXPECT_EQ(takeRequests(), manifestsOnly);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->findChild<QProgressBar*>("imgSBar")->size(), QSize(350, 16));
    EXPECT_TRUE(starts("Client"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(UpdaterWindowTest, KeepsOnlyTheAddressFilesOfItsAreas)
{
    install("addr_info.ini", "[AREA]\nADDR1=Y\nADDR17=Y\nADDR5=N\n");
    for (const char* name : {"all", "kept", "dropped", "unlisted", "test", "beyond", "below"})
        install(name);
    publishAddresses("all", 0);
    publishAddresses("kept", 17, "R");
    publishAddresses("dropped", 5, "R");
    publishAddresses("unlisted", 2);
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
    install("addr_info.ini", "[AREA]\nADDR1=Y\nTADDR2=Y\n");
    publishAddresses("production", 1);
    publishAddresses("test", 2, "T");
    publishAddresses("broken", 0, "R");
    server.faultHttp("/update/files/broken", {.cutAfter = 1});
    run("UpdaterPLOR_T");

    EXPECT_THAT(takeRequests(), Contains("/update/files/production"));
    EXPECT_FALSE(has("production"));
    EXPECT_EQ(installation.read("test"), "new");
    EXPECT_THAT(boxes.take(), ElementsAre(failureList({"broken"})));
}

TEST_F(UpdaterWindowTest, TheTestRunModeTakesTheTestFiles)
{
    GS_GUBUN = "T";
    const auto restore = qScopeGuard([] { GS_GUBUN = "R"; });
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
    install("folder/inside");
    server.scriptHttp(publish("UpdaterHULPLOR"), {.status = 404, .body = "not found"});
    server.faultHttp(publish("cut"), {.cutAfter = 2});
    server.faultHttp(publish("stalled"), {.stallAfter = 2});
    publish("folder");
    publish("sound");
    boxes.duringNext([](QDialog&) {});
    boxes.duringNext([](QDialog& box) { saveScreenshot(box, "updater-failures"); });
    run();

    EXPECT_THAT(boxes.take(), ElementsAre("Failure during InternetOpenUrl HTTP/1.1 404 Error",
                                          failureList({"UpdaterHULPLOR", "cut", "stalled", "folder"})));
    for (const QString& name : spoilt)
        EXPECT_EQ(installation.read(name), "old");
    EXPECT_EQ(installation.read("sound"), "new");
    EXPECT_THAT(QDir(installation.folder()).entryList({"*Temp*"}), IsEmpty());

    QDir(installation.path("folder")).removeRecursively();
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
    const QString escape = "../" + QDir(outside.path()).dirName() + '/';
    platform::replaceFile(outside.filePath("victim"), "old");
    ASSERT_TRUE(QFile::link(outside.path(), installation.path("linked")));
    ASSERT_TRUE(QFile::link(outside.filePath("victim"), installation.path("victim link")));
    publishAddresses(escape + "victim", 3);
    publishAddresses("linked\\victim", 3);
    publishAddresses("victim link", 3);
    publish("HULPLOR", {{"content", clientScript}});
    publish(escape + "planted", {{"content", clientScript}});
    publish("linked\\deeper\\planted", {{"content", clientScript}});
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
        platform::setModificationTime(installation.path(name), QDateTime({2025, 12, 30}, {8, 0, 2}));
    }
    server.scriptHttp(publish("ended"), {.body = "new", .headers = {{"Content-Length", ""}}});
    server.faultHttp(publish("crawling", {{"content", QString(100'000, 'n')}}), {.trickle = 1});
    server.scriptHttp(publish("chunked"), {.body = "3\r\nnew\r\n0\r\n\r\n",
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
    EXPECT_GT(patience.remainingTime(), 10'000);
}

TEST_F(UpdaterWindowTest, AFileIsFetchedOnlyAfterAHeadRequestForItSucceeded)
{
    for (const char* name : {"refused", "silent"})
        install(name);
    publish("fetched");
    server.scriptHttp("HEAD " + publish("refused"), {.status = 404});
    server.faultHttp("HEAD " + publish("silent"), {.stallAfter = 0, .requestLost = true});
    publish("after");
    const QDeadlineTimer patience(20s);
    run();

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
    const QString entry = "<file><value>" + server.url(publish("big", {{"manifest", "none"}}))
                          + "</value><value>big</value><value>2026-03-01 09:00:01</value></file>";
    platform::replaceFile(huge,
                          "<files filecnt='1'>" + entry.toUtf8() + "<!--" + QByteArray(17 << 20, ' ') + "--></files>");
    server.scriptHttp("/update/ADDR_INFO.xml", {.body = "<files>" + QByteArray(100'000, ' ') + "</files>"},
                      Repeat::Always);
    server.faultHttp("/update/ADDR_INFO.xml", {.trickle = 1}, Repeat::Always);
    server.scriptHttp("/update/KEP_COMMON_INFO.xml", {.file = huge}, Repeat::Always);
    publish("HULPLOR");
    const QDeadlineTimer patience(20s);
    run();

    EXPECT_THAT(boxes.take(), ElementsAre("업데이트 실패 파일\r\nKEP_COMMON_INFO.xml\r\n"));
    EXPECT_EQ(installation.read("HULPLOR"), "new");
    EXPECT_THAT(takeRequests(),
                ElementsAre("/update/ADDR_INFO.xml", "/update/ADDR_INFO.xml", "/update/KEP_COMMON_INFO.xml",
                            "/update/KEP_MAIN_INFO.xml", "HEAD /update/files/HULPLOR", "/update/files/HULPLOR"));
    EXPECT_GT(patience.remainingTime(), 10'000);
}

TEST_F(UpdaterWindowTest, BadManifestsAndLocalAddressesAreListedAndTheRestGoesOn)
{
    server.scriptHttp("/update/ADDR_INFO.xml", {.body = "<files><file>"});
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
    for (const QString& manifest : manifestsOnly)
        server.scriptHttp(manifest, {.status = 503}, Repeat::Always);
    run();
    EXPECT_EQ(window->findChild<QLabel*>("lblStatus")->text(), "Not Connection Err.");
    EXPECT_FALSE(window->findChild<QLabel*>("lblMsg")->isVisible());
    advance(500ms);
    EXPECT_THAT(boxes.take(), ElementsAre(HasText(installation.path("HULPLOR"))));

    install("HULPLOR", clientScript.toUtf8());
    platform::makeExecutable(installation.path("HULPLOR"));
    run();
    EXPECT_TRUE(starts("HULPLOR"));
}

TEST_F(UpdaterWindowTest, TheBarShowsEachFilesShareOfTheRun)
{
    server.scriptHttp("/update/ADDR_INFO.xml", {.body = "<files/>"});
    publish("DOC\\first", {{"manifest", "common"}, {"content", "ab"}});
    publish("HULPLOR", {{"content", "cde"}});
    TfrmUpdater form;
    QStringList shown;
    QObject::connect(form.findChild<QProgressBar*>("imgSBar"), &QProgressBar::valueChanged, [&](int width) {
        shown.append(form.findChild<QLabel*>("lblStatus")->text() + QString::number(width));
        EXPECT_TRUE(form.isVisible());
        if (width > 0)
            saveScreenshot(form, "updater");
    });
    form.FormCreate("UpdaterHULPLOR");

    EXPECT_THAT(shown, ElementsAre("[first] Downing...350", "[first] Downing...0", "[HULPLOR] Downing...210",
                                   "[HULPLOR] Downing...0"));
    EXPECT_TRUE(form.findChild<QLabel*>("lblMsg")->isVisible());
}

TEST_F(UpdaterWindowTest, ADownloadOnAnotherDriveIsCopiedIntoPlace)
{
    const QTemporaryDir otherDrive("/dev/shm/hulplor-XXXXXX");
    platform::replaceFile(otherDrive.filePath("DNTemp.ems"), "new");
    install("DOC/addr1.dat");
    updater::putInPlace(otherDrive.filePath("DNTemp.ems"), installation.path("DOC/addr1.dat"),
                        QDateTime({2026, 3, 1}, {9, 0, 1}));

    EXPECT_EQ(installation.read("DOC/addr1.dat"), "new");
    EXPECT_EQ(timeOf("DOC/addr1.dat"), "2026-03-01 09:00:01");
    EXPECT_THAT(QDir(installation.path("DOC")).entryList(QDir::Files), ElementsAre("addr1.dat"));
}

TEST_F(UpdaterWindowTest, RefusalHasOneButton)
{
    boxes.duringNext([](QDialog& box) {
        EXPECT_EQ(box.findChild<QPushButton*>()->text(), "예");
        saveScreenshot(box, "updater-refusal");
    });
    updater::showAlreadyRunning();
    EXPECT_THAT(boxes.take(), ElementsAre("이미 프로그램이 실행중입니다.\r\n"));
}

} // namespace
