#include "core/request/RowGrid.h"
#include "core/ugnl.h"
#include "platform/Files.h"
#include "platform/IoError.h"
#include "platform/Xlsx.h"
#include "session/Export.h"
#include "session/PeriodLimits.h"
#include "session/Progress.h"
#include "session/Sounds.h"
#include "support/Screenshot.h"
#include "support/SessionTest.h"
#include "widgets/CircularGauge.h"

#include <QDesktopServices>
#include <QLabel>

using namespace session;
using testing::ElementsAre;

namespace {

using Services = SessionTest;

TEST_F(Services, EverySoundHasItsWaveUnlessMuted)
{
    using enum Sound;
    for (const Sound sound : {Notice, NewOrder, Completed, Departed, Dispatched, NoticeBySequence})
        proc_playsound(sound);
    EXPECT_THAT(takeSounds(), ElementsAre("WAVE0", "WAVE3", "WAVE4", "WAVE5", "WAVE7", "DEFAULT"));
    EXPECT_TRUE(platform::readFile(":/sounds/DEFAULT.wav").value().startsWith("RIFF"));

    proc_playsound(NewOrder);
    USER_SET.MuteSound = "1";
    EXPECT_THAT(takeSounds(), ElementsAre());
}

TEST_F(Services, TheProgressWindowTurnsAndClosesWithItsScope)
{
    QPointer<TFRM_PROGRESS> window;
    {
        const ProgressScope progress("동기화", 9);
        window = FRM_PROGRESS;
        for (int step = 0; step < 4; ++step)
            proc_InitDataReceiveAfter();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->CGB_NAME->text(), "동기화");
        EXPECT_EQ(window->ADV_PROGRESS->position(), 36);
        saveScreenshot(*window, "progress");
    }
    EXPECT_TRUE(!window || !window->isVisible());
}

TEST_F(Services, AnExportIsWrittenAndOpened)
{
    RowGrid grid({{{.name = "NAME", .caption = "이름"}, RowField{0}}});
    grid.append(Row::fromFields({"김배달"}));

    dialogs.cancel();
    EXPECT_FALSE(exportAndOpen(grid, "치킨/피자_상품.xlsx"));
    dialogs.answer(installation.path("내역"));
    EXPECT_TRUE(exportAndOpen(grid, "배송원관리.xlsx"));

    EXPECT_THAT(dialogs.takeProposedNames(), ElementsAre("치킨피자_상품.xlsx", "배송원관리.xlsx"));
    ASSERT_THAT(documents.take(), ElementsAre(installation.path("내역.xlsx")));
    EXPECT_THAT(platform::readXlsx(installation.path("내역.xlsx")),
                ElementsAre(ElementsAre("이름"), ElementsAre("김배달")));
}

TEST_F(Services, AnExportThatNoProgramOpensSaysWhereItWasSaved)
{
    QDesktopServices::unsetUrlHandler("file");
    RowGrid grid({{{.name = "NAME", .caption = "이름"}, RowField{0}}});
    dialogs.answer(installation.path("내역"));

    EXPECT_TRUE(exportAndOpen(grid, "배송원관리.xlsx"));
    EXPECT_THAT(boxes.take(), ElementsAre("저장한 파일을 열지 못했습니다.\r\n파일은 다음 위치에 저장되었습니다.\r\n"
                                          + installation.path("내역.xlsx")));
    EXPECT_TRUE(QFile::exists(installation.path("내역.xlsx")));
}

TEST_F(Services, AnExportAsksBeforeReplacingTheCleanedNameAndTellsOfFailures)
{
    const auto save = [&](const QString& name) {
        dialogs.answer(installation.path(name));
        return saveAndOpen("x.xlsx", FileNaming::Cleaned,
                           [](const QString& path) { platform::replaceFile(path, "new"); });
    };
    platform::replaceFile(installation.path("a(1).xlsx"), "old");

    boxes.answer("아니오");
    EXPECT_FALSE(save("a[1].xlsx"));
    EXPECT_FALSE(save("missing/a.xlsx"));
    dialogs.answer(installation.path("b.xlsx"));
    EXPECT_FALSE(saveAndOpen("b.xlsx", FileNaming::AsChosen, [](const QString&) { throw platform::IoError("full"); }));
    EXPECT_THAT(boxes.take(), ElementsAre(HasText("a(1).xlsx"), "저장경로가 잘못되었습니다.", HasText("full")));
    EXPECT_EQ(installation.read("a(1).xlsx"), "old");
    EXPECT_THAT(documents.take(), ElementsAre());

    boxes.answer("예");
    EXPECT_TRUE(save("a[1].xlsx"));
    EXPECT_EQ(installation.read("a(1).xlsx"), "new");
}

TEST_F(Services, TheOpenAndColourDialogsGiveTheChoice)
{
    dialogs.answer(installation.path("addr_info.ini"));
    dialogs.answerColor(Qt::green);
    dialogs.cancel();

    EXPECT_EQ(askOpenFile(), installation.path("addr_info.ini"));
    EXPECT_EQ(askColor(Qt::red), QColor(Qt::green));
    EXPECT_FALSE(askColor(Qt::red));
}

TEST_F(Services, PeriodLimitsEndAtTheirBoundaries)
{
    const QDate end(2020, 5, 31);
    EXPECT_TRUE(checkPeriodOrder(end, end) && checkOneMonth({2020, 5, 1}, end)
                && checkCalendarMonths({2020, 3, 1}, end, 3) && checkDays({2020, 5, 24}, end, 7, "7일"));

    EXPECT_FALSE(checkPeriodOrder({2020, 6, 1}, end) || checkOneMonth({2020, 4, 30}, end)
                 || checkCalendarMonths({2020, 2, 29}, end, 3) || checkDays({2020, 5, 23}, end, 7, "7일"));
    EXPECT_THAT(boxes.take(), ElementsAre("시작일이 클 수 없습니다.", "검색기간은 시작일로부터 최대 1개월입니다.",
                                          "검색기간은 시작일로부터 최대 3개월입니다.", "7일"));
}

} // namespace
