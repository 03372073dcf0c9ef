/*
 * Checks that a web server's answer cannot drive the memory of picture upload and download beyond
 * a bound. A test starts a local peer that plays the server and points the global upload or
 * download address at its port before making the call. Peak memory is measured from just before
 * that call, after large test data has been built, and the exception type tells how the call
 * ended.
 */
#include "staff/editor/documents/ImageService.h"

#include "core/SessionState.h"
#include "platform/IoError.h"

#include "support/ClientTest.h"
#include "support/FloodPeer.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

#include <iostream>

using namespace testing;

namespace {

/// What the bound of a reply, the buffers around it and the allocator's slack may cost together.
constexpr double MostRiseMiB = 32;

class ImageService : public ClientTest {
protected:
    // Opening for writing truncates the file, so a second call in one test gives the same path and
    // content. The content is only the eight-byte PNG signature, with no image behind it.
    QString picture() const
    {
        const QString path = m_folder.filePath("계약서.png");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\x89PNG\r\n\x1a\n");
        return path;
    }

    QTemporaryDir m_folder;
};

} // namespace

TEST_F(ImageService, AnUploadAnswerThatUnpacksWithoutEndIsNoAnswer)
{
    const QByteArray bomb = gzipOfZeros(512 * 1024 * 1024);
    // Compressed, the body stays under 614,400 bytes and so below the limit of 1,048,576; only a
    // count of the unpacked bytes can refuse it.
    ASSERT_LT(bomb.size(), 600 * 1024);
    // The first upload gets the gzip body, the second the short answer. Its 21 bytes are Y, three
    // for the separator in UTF-8 and 17 for the file name.
    const FloodPeer peer(FloodPeer::isWholeHttpRequest,
                         {{.head = "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: "
                                   + QByteArray::number(bomb.size()) + "\r\n\r\n",
                           .filler = bomb,
                           .length = bomb.size()},
                          {.head = "HTTP/1.1 200 OK\r\nContent-Length: 21\r\n\r\nY│wk_contract_1.png"}});
    GS_URL_IMAGE_FILE_UP = QString("http://127.0.0.1:%1/linkage/fileUpload.asp").arg(peer.port());
    const staff::UploadForm form{.uploadType = "wk_contract", .storeCode = "S000004", .recordCode = "W00001"};

    const PeakMemory memory;
    EXPECT_THROW(staff::uploadImage(picture(), form), platform::ReplyTooLong);
    std::cout << "upload answer of 512 MiB in gzip: peak rose " << memory.riseMiB() << " MiB\n";

    EXPECT_LT(memory.riseMiB(), MostRiseMiB);
    EXPECT_THAT(installation.log(), Contains(HasText(QString("uploadImage Too Long The reply of "
                                                             "http://127.0.0.1:%1/linkage/fileUpload.asp is longer "
                                                             "than 1048576 bytes")
                                                         .arg(peer.port()))));
    EXPECT_EQ(staff::uploadImage(picture(), form), "wk_contract_1.png");
}

TEST_F(ImageService, APictureWithoutEndIsNone)
{
    // Without a Content-Length the body ends when the connection closes, so the header gives no
    // size to refuse. The limit must act while bytes arrive: 256 MiB are on offer, 16 times what
    // is allowed.
    const FloodPeer peer(
        FloodPeer::isWholeHttpRequest,
        {{.head = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nBM", .filler = "x", .length = 256 * 1024 * 1024}});
    GS_URL_IMAGE_FILE_DOWN = QString("http://127.0.0.1:%1/images/").arg(peer.port());

    const PeakMemory memory;
    EXPECT_THROW(staff::downloadImage("doc1.bmp"), platform::ReplyTooLong);
    std::cout << "picture without end: peak rose " << memory.riseMiB() << " MiB\n";

    // A picture may have 16 MiB, and its buffer grows in steps.
    EXPECT_LT(memory.riseMiB(), 16 + MostRiseMiB);
    EXPECT_THAT(installation.log(),
                Contains(HasText(QString("downloadImage Too Long The reply of http://127.0.0.1:%1/images/doc1.bmp is "
                                         "longer than 16777216 bytes")
                                     .arg(peer.port()))));
}

TEST_F(ImageService, AFewBytesThatClaimAHugePictureAreNoPicture)
{
    QByteArray huge;
    QBuffer buffer(&huge);
    buffer.open(QIODevice::WriteOnly);
    // At one bit a pixel this takes 1500 bytes a row, 13.5 million in all; at 32 bits it would
    // take 432 million. The PNG is below 100 KiB, so the limit on the reply's length cannot catch
    // it.
    QImage blank(12000, 9000, QImage::Format_Mono);
    blank.fill(0);
    ASSERT_TRUE(blank.save(&buffer, "PNG"));
    blank = {};
    ASSERT_LT(huge.size(), 100 * 1024);
    const FloodPeer peer(FloodPeer::isWholeHttpRequest,
                         {{.head = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(huge.size()) + "\r\n\r\n",
                           .filler = huge,
                           .length = huge.size()}});
    GS_URL_IMAGE_FILE_DOWN = QString("http://127.0.0.1:%1/images/").arg(peer.port());

    const PeakMemory memory;
    EXPECT_THROW(staff::downloadImage("doc1.png"), platform::IoError);
    std::cout << "a PNG of 12000 by 9000: peak rose " << memory.riseMiB() << " MiB\n";
    EXPECT_LT(memory.riseMiB(), 16);

    // A scan of an A4 page at 300 dpi is read as ever.
    QFile scan(QDir(m_folder.path()).filePath("scan.png"));
    ASSERT_TRUE(scan.open(QIODevice::ReadWrite));
    QImage page(2480, 3508, QImage::Format_Mono);
    page.fill(0);
    ASSERT_TRUE(page.save(&scan, "PNG"));
    // Saving leaves the device at its end, so it is wound back before decoding.
    ASSERT_TRUE(scan.seek(0));
    EXPECT_EQ(staff::decodePicture(scan).size(), QSize(2480, 3508));

    // So is a photo of a 48-megapixel camera.
    QBuffer photo;
    ASSERT_TRUE(photo.open(QIODevice::ReadWrite));
    // These 48 million pixels must pass while the 108 million above are refused.
    QImage large(8000, 6000, QImage::Format_Mono);
    large.fill(0);
    ASSERT_TRUE(large.save(&photo, "PNG"));
    ASSERT_TRUE(photo.seek(0));
    EXPECT_EQ(staff::decodePicture(photo).size(), QSize(8000, 6000));
}
