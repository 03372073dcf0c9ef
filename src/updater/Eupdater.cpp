#include "updater/Eupdater.h"

#include "core/Codes.h"
#include "core/Edition.h"
#include "core/Guard.h"
#include "core/Installation.h"
#include "core/MessageBox.h"
#include "core/text/Language.h"
#include "platform/Process.h"
#include "platform/System.h"
#include "updater/UpdatePass.h"
#include "widgets/Layouts.h"
#include "widgets/Popup.h"

#include <QCoreApplication>
#include <QDir>
#include <QScreen>

using namespace std::chrono_literals;
using updater::UpdateRun;

namespace {

constexpr QSize WindowSize(435, 90);
constexpr int BarWidth = 350;
constexpr auto PauseAfterStart = 100ms;

} // namespace

TfrmUpdater::TfrmUpdater(updater::UpdateTimeouts timeouts)
    : QWidget(nullptr, Qt::FramelessWindowHint)
    , m_run(timeouts)
{
    setObjectName("frmUpdater");
    setWindowTitle("Brennivox Update...");
    layOut();
    followRun();
    connectGuarded(&tmExecute, &platform::Timer::timeout, this, "tmExecuteTimer", &TfrmUpdater::tmExecuteTimer);
}

void TfrmUpdater::FormCreate(const QString& ownFileName)
{
    platform::setShortDateFormat("yyyy-MM-dd");
    for (const char* folder : {"HELP", "DOC", "dll", "locales", "GOODS"})
        QDir(GS_EXE_PATH).mkdir(folder);

    m_run.UpdateAddrInfo(RunMode::Production);
    if (ownFileName == edition(EditionIndex::Test).EDITION_UPDATER_EXE)
        m_run.UpdateAddrInfo(RunMode::Test);
    m_run.UpdateCommonInfo();
    m_run.UpdateMainInfo(ownFileName);
    showFailures();

    show();
    tmExecute.start();
}

void TfrmUpdater::layOut()
{
    for (QLabel* line : {lblStatus, lblMsg})
        line->setAlignment(Qt::AlignCenter);
    QSizePolicy keepsItsPlace = lblMsg->sizePolicy();
    keepsItsPlace.setRetainSizeWhenHidden(true);
    lblMsg->setSizePolicy(keepsItsPlace);
    lblMsg->hide();

    imgSBar->setRange(0, BarWidth);
    imgSBar->setValue(0);
    imgSBar->setTextVisible(false);

    QBoxLayout* bar = makeRow({Stretch{}, withWidth(imgSBar, BarWidth), Stretch{}});
    fill(this, makePanel("imgSbg", makeColumn({Stretch{}, lblStatus, bar, lblMsg, Stretch{}}), Look::TopBar));
    setFixedSize(WindowSize);
    move(screen()->availableGeometry().center() - rect().center());
}

void TfrmUpdater::followRun()
{
    connect(&m_run, &UpdateRun::statusChanged, this, [this](const QString& status) {
        lblStatus->setText(status);
        repaint();
    });
    connect(&m_run, &UpdateRun::waitRequested, lblMsg, &QWidget::show);
    connect(&m_run, &UpdateRun::downloadStarted, this, [this] {
        show();
        QCoreApplication::processEvents();
    });
    connect(&m_run, &UpdateRun::progressed, this, [this](double share) {
        imgSBar->setValue(qRound(share * BarWidth));
        QCoreApplication::processEvents();
    });
    connect(&m_run, &UpdateRun::addressFailed, this,
            [](const QString& detail) { ShowMsgBox("Failure during InternetOpenUrl " + detail, MsgKind::Error); });
}

void TfrmUpdater::showFailures()
{
    if (!m_run.failedFiles().isEmpty())
        ShowMsgBox("업데이트 실패 파일\r\n" + m_run.failedFiles().join("\r\n") + "\r\n", MsgKind::Error);
}

void TfrmUpdater::tmExecuteTimer()
{
    using updater::UpdatePass;
    const platform::Environment pass{{UpdatePass::Variable, UpdatePass::valueFor(m_run.dueMainFiles())}};
    if (!platform::startProgram(m_run.programToStart(), {}, pass))
        ShowMsgBox("프로그램을 실행하지 못했습니다.\r\n" + m_run.programToStart(), MsgKind::Error);
    platform::sleepFor(PauseAfterStart);
    close();
}

void updater::showAlreadyRunning()
{
    Popup box(GS_ADMIN_TITLE, nullptr, Popup::Centre::OnScreen);
    box.setObjectName("MessageBox");
    QPushButton* yes = makeButton("Yes", LAN_YES, Look::Primary);
    QObject::connect(yes, &QPushButton::clicked, &box, &QDialog::accept);
    box.setContent(makeLabel("Message", "이미 프로그램이 실행중입니다.\r\n"), {yes}, 3 * Spacing);
    yes->setFocus();
    box.exec();
}
