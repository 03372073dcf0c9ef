/*
 * Runs the logs, message boxes, guarded handlers, area flags and settings helpers against the
 * fixture's installation folder and a clock that the tests advance by hand. Log stamps start at
 * 2026-03-02 12:30:00.000, so they can be compared to the millisecond. Answers and callbacks for a
 * box are queued before the call that opens it, since that call returns only once the box has a
 * result.
 */
#include "core/CidLib.h"
#include "core/domain/AreaInfo.h"
#include "core/ufunc.h"
#include "core/ugnl.h"
#include "platform/IoError.h"

#include "support/ClientTest.h"
#include "support/Screenshot.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

using namespace std::chrono_literals;
using namespace testing;

using Services = ClientTest;

TEST_F(Services, LogsAreDailyFilesInTheKoreanCodePage)
{
    WriteLog("시작");
    // The padding goes on the way to the file: "1  " is written as 1, and last, after the time and
    // both numbers.
    WriteCidLog(
        {.sType = "917", .sLine = "1  ", .sMainLn = "025551234 ", .sTelNum = "01012345678", .sSndTime = "12:29:58"});

    advance(9'007ms);
    WriteLog("끝");
    // A named log has a dot before the milliseconds where the daily log has a colon.
    WriteLogFile("요청", installation.path("LOG/requests.log"));
    EXPECT_EQ(installation.read("LOG/20260302.log"), "02 12:30:00:000-시작\r\n02 12:30:09:007-끝\r\n");
    EXPECT_EQ(installation.read("LOG/requests.log"), "02 12:30:09.007-요청\r\n");
    EXPECT_EQ(installation.read("CID/20260302.log"), "(2026-03-02 12:30:00:000) 12:29:58,025551234,01012345678,1\n");

    QDir(GS_LOG_PATH).removeRecursively();
    QDir(GS_CID_PATH).removeRecursively();
    // With the folders gone, WriteLog swallows the failure but WriteCidLog throws, so its callers
    // must expect an IoError.
    EXPECT_NO_THROW(WriteLog("lost"));
    EXPECT_THROW(WriteCidLog({}), platform::IoError);
}

TEST_F(Services, OnlyTheTestEditionLogsSlowWork)
{
    const LocalTime start = localNow();
    WriteTimeGapOver("product", 1s, start + 9s, start);
    setEdition(0);
    WriteTimeGapOver("quick", 1s, start + 1999ms, start);
    // Clock seconds are counted, not the exact gap: 12:30:00 to 12:30:01.999 is one second and not
    // over the limit, while 12:30:00.900 to 12:30:02 counts as two.
    WriteTimeGapOver("slow", 1s, start + 2s, start + 900ms);

    EXPECT_THAT(installation.log(), ElementsAre("WriteTimeGapOver(1):slow"));
}

TEST_F(Services, EachKindOfBoxGivesItsButtonsResult)
{
    boxes.duringNext([](QDialog& box) {
        EXPECT_EQ(box.windowTitle(), "우르센");
        saveScreenshot(box, "message-box");
    });
    boxes.answer("퀵/화물/콜밴");
    EXPECT_EQ(ShowMsgBox("접수창을 선택하세요.", MsgKind::OrderKind), MsgResult::Quick);

    boxes.answer("예");
    EXPECT_TRUE(askYesNo("상태를 변경하시겠습니까?"));

    boxes.duringNext([](QDialog& box) {
        saveScreenshot(box, "message-box-long");
        // Closing a box without pressing a button gives Cancel.
        box.close();
    });
    EXPECT_EQ(ShowMsgBox(QString("<b>순번:12</b> 배차할 수 없습니다.\r\n").repeated(80), MsgKind::Error),
              MsgResult::Cancel);
}

TEST_F(Services, AnInformationBoxClosesItselfAndNoLaterQuestion)
{
    USER_SET.MsgClose = 1;
    USER_SET.MsgTime = 1500;
    // The question opens inside the information box, so the queue is used in that order: this
    // callback for the box, the next one and the answer for the question.
    boxes.duringNext([](QDialog&) { EXPECT_TRUE(askYesNo("송금할까요?")); });
    boxes.duringNext([&](QDialog& question) {
        // This is the information box's whole time; it must end that box and leave the question
        // open.
        clock.advance(1500ms);
        EXPECT_TRUE(question.isVisible());
    });
    boxes.answer("예");
    EXPECT_EQ(ShowMsgBox("저장했습니다."), MsgResult::Cancel);

    USER_SET.MsgClose = 0;
    boxes.duringNext([&](QDialog&) { clock.advance(1min); });
    EXPECT_EQ(ShowMsgBox("저장했습니다."), MsgResult::Ok);
}

TEST_F(Services, GuardedHandlersLogTheirErrorsAndDropASecondClick)
{
    QPushButton button;
    button.setObjectName("CBT_SEND");
    int runs = 0;
    onClick(&button, &button, [&] {
        ++runs;
        // A click from inside the running handler is dropped, so each outer click adds one run.
        button.click();
        throw std::runtime_error("고장");
    });
    QLineEdit edit;
    connectGuarded(&edit, &QLineEdit::textChanged, &edit, "Change",
                   [](const QString& text) { throw std::runtime_error(text.toStdString()); });
    connectGuarded(&edit, &QLineEdit::textChanged, &button, "Click", &QPushButton::click);

    button.click();
    // Both slots run although the first throws, and the second click gets through because the
    // guard opens again after an error.
    edit.setText("x");

    EXPECT_EQ(runs, 2);
    EXPECT_THAT(installation.log(), ElementsAre("CBT_SENDClick Exception Err 고장", "Change Exception Err x",
                                                "CBT_SENDClick Exception Err 고장"));
}

TEST_F(Services, AreaFlagsAreKeptApartByRunMode)
{
    // Index 16 is key TADDR17: the file counts from one and puts the mode letter in front.
    GS_AREA[16] = true;
    ASSERT_TRUE(SaveAreaInfo("T"));
    EXPECT_THAT(installation.read("addr_info.ini"), AllOf(HasText("[AREA]\r\nTADDR1=N"), HasText("TADDR17=Y")));

    // Loading the other mode overwrites the flag in memory, so the later true must come from the
    // file.
    LoadAreaInfo("R");
    EXPECT_FALSE(GS_AREA[16]);
    LoadAreaInfo("T");
    EXPECT_TRUE(GS_AREA[16]);
}

TEST_F(Services, SettingsHelpersNeedTheFileToExist)
{
    EXPECT_EQ(IniReadColor(GS_INI_FILE, "Status", "CB_3001", Qt::blue), QColor(Qt::blue));
    EXPECT_FALSE(IniWriteStr(GS_INI_FILE, "Status", "CB_3001", "clRed"));

    // The bytes run blue, green, red: $00808040 has red 40, green 80 and blue 80, hence #408080.
    ENV_INI->writeString("Status", "CB_3001", "$00808040");
    EXPECT_EQ(ColorToHtml(IniReadColor(installation.path("HULPLOR_env.ini"), "Status", "CB_3001", Qt::blue)),
              "#408080");
}
