#include "FaultRun.h"

#include "support/FloodPeer.h"

#include "core/uTcpClient.h"

#include "staff/PEOPLEU_NEW.h"
#include "staff/editor/documents/FRM_IMGU.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <iostream>

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

/// Twenty thousand bytes more, at a byte a millisecond: twenty seconds, well past every bound of these calls.
QByteArray padded(const QByteArray& body)
{
    // The meaningful part stands first and has long arrived when the time-out strikes, so the
    // checks can tell a call that was given up from one that used the part it had.
    return body + QByteArray(20000, ' ');
}

// Each test starts with a running client of its own, and the uploaded picture lives in a temporary
// folder that goes with the fixture.
class HttpFaults : public FaultRun {
protected:
    HttpFaults()
    {
        start("branch");
        pass(3s);
    }

    /// The editor of the first rider, on its documents tab.
    QWidget& openRider()
    {
        click(window(), "btnMainTopWorker");
        auto& page = *child<TFRM_PEOPLE_NEW>(window(), "FRM_PEOPLE_NEW");
        click(page, "CBT_SEARCH0");
        GridDriver(page, "CTV_PEOPLE_VIEW").click(0, "NAME");
        // Works on the row clicked just before, so the click has to come first.
        page.proc_Worker_Open(staff::EditMode::Modify);
        QWidget& editor = *child(page, "FRM_PPL_MNG");
        child<QTabWidget>(editor, "cxPageControl1")->setCurrentWidget(child(editor, "cxTabSheet4"));
        return editor;
    }

    /// A picture file of a contract to upload.
    QString contractPicture() const
    {
        const QString path = m_folder.filePath("계약서.png");
        QImage page(60, 80, QImage::Format_RGB32);
        page.fill(Qt::darkCyan);
        EXPECT_TRUE(page.save(path));
        return path;
    }

    // Searched anew at each call, because a successful upload adds a tile to the group.
    QList<TFRM_IMG*> contracts(QWidget& editor) const
    {
        return child(editor, "CGB_WORKPAPER")->findChildren<TFRM_IMG*>();
    }

private:
    QTemporaryDir m_folder;
};

} // namespace

TEST_F(HttpFaults, ACallTrickledByteByByteIsGivenUpAtItsTimeOut)
{
    const QString picture = contractPicture();
    // Set by the document case and used by the upload and deletion cases after it, which is why
    // the order of the list matters. The lambdas capture it by reference and so see the later
    // value.
    QWidget* editor = nullptr;

    struct Case {
        std::string name;
        QString path;
        QByteArray body;
        std::function<void()> act;
        std::function<void()> check;
    };
    const QList<Case> cases{
        {"connect info, looked up again after a cut poll", "/connectInfo.jsp",
         padded("127.0.0.1," + QByteArray::number(server.dispatchPort())),
         [&] {
             // Cutting the poll before its first byte loses the connection, and that loss is what
             // makes the client look up its address again.
             server.fault("CS01_01_V05", {.cutAfter = 0});
             pass(3s);
         },
         [&] {
             // The look-up gave no answer, so the client connects to the address that it had, and the board goes on.
             const QStringList log = installation.log();
             const qsizetype lost = log.indexOf("Socket Error : CS01_01_V05 Connection closed.");
             ASSERT_NE(lost, -1);
             // The entry right after the loss must be the new attempt; value() gives an empty
             // string if the log ends there, so the check fails instead of reading past the end.
             EXPECT_EQ(log.value(lost + 1), "Try Connect : 127.0.0.1");
             pass(3s);
             EXPECT_TRUE(GB_CONNECTED);
             EXPECT_THAT(boxes.take(), IsEmpty());
         }},
        {"a document fetched when the editor opens", "/images/doc1.bmp", padded("BM"), [&] { editor = &openRider(); },
         [&] {
             ASSERT_THAT(contracts(*editor), Not(IsEmpty()));
             // The tile keeps its file name although its picture never came, so the deletion case
             // below still has a tile to click.
             EXPECT_EQ(contracts(*editor).at(0)->FILENM, "doc1.bmp");
             EXPECT_TRUE(contracts(*editor).at(0)->picture().isNull());
             EXPECT_THAT(boxes.take(), IsEmpty());
         }},
        {"an upload", "/linkage/fileUpload.asp", padded("Y│wk_contract_W00001_4.png"),
         [&] {
             dialogs.answer(picture);
             dialogs.cancel();
             click(*editor, "CBT_WORKIMG_UPLOAD");
         },
         [&] {
             EXPECT_THAT(
                 boxes.take(),
                 Contains("근로 계약서  이미지가 정상적으로 등록되지 않았습니다 이미지 사이즈를 확인하여 주세요"));
             // A successful upload sends this request once, as the end of the second test shows,
             // so its absence means that nothing was recorded for the failed one.
             EXPECT_THAT(server.requests("CS07_09_V01"), IsEmpty());
         }},
        {"a deletion", "/linkage/fileDelete.asp", padded("OK"),
         [&] { click(child<QPushButton>(*contracts(*editor).at(0), "CBT_DEL")); },
         [&] {
             EXPECT_THAT(
                 boxes.take(),
                 Contains("근로 계약서 이미지가 정상적으로 삭제되지 않았습니다. 잠시 후에 다시 시도하여 주세요"));
             EXPECT_THAT(server.requests("CS07_09_V01"), IsEmpty());
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        server.scriptHttp(test.path, {.body = test.body});
        server.faultHttp(test.path, {.trickle = 1});
        // Drops what earlier cases sent, so that the checks below count this case's requests only.
        server.clearRequests();
        QElapsedTimer held;
        held.start();
        test.act();
        // A tenth of the real bounds: two seconds for a look-up, four for an image call.
        EXPECT_LT(held.elapsed(), 8000);
        // Without this, a case whose action never made the call would pass for being quick.
        EXPECT_THAT(server.httpRequests(), Contains(testing::Field(&standin::HttpRequest::path, test.path)));
        test.check();
        server.clearScripts();
    }
}

TEST_F(HttpFaults, AnUploadAnswerThatUnpacksWithoutEndIsNoAnswerAndTheEditorGoesOn)
{
    const QString picture = contractPicture();
    QWidget& editor = openRider();
    const qsizetype tiles = contracts(editor).size();
    // Half a megabyte on the wire, 512 MiB once unpacked.
    server.scriptHttp("/linkage/fileUpload.asp",
                      {.body = gzipOfZeros(512 * 1024 * 1024), .headers = {{"Content-Encoding", "gzip"}}});
    dialogs.answer(picture);
    dialogs.cancel();

    // Measured from here, after the editor is open and the packed answer is built, so that the
    // rise belongs to the upload.
    const PeakMemory memory;
    click(editor, "CBT_WORKIMG_UPLOAD");
    std::cout << "upload answer of 512 MiB in gzip, whole client: peak rose " << memory.riseMiB() << " MiB\n";

    // A sixteenth of the unpacked size: a client that held the whole answer before judging it
    // would rise by 512 MiB and fail.
    EXPECT_LT(memory.riseMiB(), 32);
    EXPECT_THAT(boxes.take(),
                Contains("근로 계약서  이미지가 정상적으로 등록되지 않았습니다 이미지 사이즈를 확인하여 주세요"));
    EXPECT_THAT(server.requests("CS07_09_V01"), IsEmpty());
    EXPECT_THAT(installation.log(), Contains(HasText("uploadImage Too Long The reply of")));
    // The next upload is answered as ever.
    dialogs.answer(picture);
    click(editor, "CBT_WORKIMG_UPLOAD");
    EXPECT_THAT(server.requests("CS07_09_V01"), testing::SizeIs(1));
    // One tile more than before both uploads, so the failed one left none behind.
    EXPECT_EQ(contracts(editor).size(), tiles + 1);
}
