/*
 * Builds the frameless login dialog and takes the user from the typed ID to a finished login. The
 * click handler checks the fields, copies them into the shared USER_INFO and saves the choices;
 * proc_Login() then makes the attempt and asks for any missing phone or PC registration. A failure
 * or a cancelled registration leaves the dialog open for another try.
 */
#include "mainwindow/login/LoginU.h"

#include "core/ufunc.h"
#include "core/ugnl.h"
#include "mainwindow/login/PcRegistration.h"
#include "mainwindow/login/PhoneRegistration.h"
#include "mainwindow/login/Separator.h"
#include "mainwindow/services/RemoteSupport.h"
#include "mainwindow/window/Logos.h"
#include "platform/Cp949.h"
#include "session/Login.h"
#include "widgets/DisableGuard.h"
#include "widgets/Layouts.h"
#include "widgets/Popup.h"

#include <QRandomGenerator>
#include <QScreen>

using namespace shell;

namespace {

constexpr QSize BannerSize(360, 480);
constexpr QSize LogoSize(210, 48);
constexpr int FormWidth = 400;

// Passes the text through CP949 and back. Hangul and plain letters return as typed, but a
// character that the code page lacks cannot return as itself.
QString inCodePage(const QString& text)
{
    return platform::fromCp949(platform::toCp949(text));
}

QLayout* makeFooter()
{
    return makeColumn({makeLabel("cxLabel9", edition().EDITION_FOOTER1, Look::Muted),
                       makeLabel("cxLabel2", edition().EDITION_FOOTER2, Look::Muted),
                       makeLabel("cxLabel3", edition().EDITION_FOOTER3, Look::Muted),
                       makeLabel("lbBuildVer", "Build Ver : " + GS_BUILD_VER, Look::Muted)},
                      0);
}

} // namespace

TfrmLogin::TfrmLogin()
    : QDialog(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_banner(makePicture("dxImageSlider1", editionBanners().first(), BannerSize))
{
    setObjectName("frmLogin");
    setWindowTitle("로그인");

    QPushButton* btnMainTopRemote = makeButton("btnMainTopRemote", "원격", Look::Quiet, "headset");
    QToolButton* closeButton = makeIconButton("AdvGlassButton1", "x-lg", "닫기");
    QLabel* logo = makePicture("cxImage1", editionLogo(), LogoSize);
    QLayout* inside = makeColumn({logo, Gap{2 * Spacing}, makeLoginForm(), Stretch{}, makeFooter()});
    inside->setContentsMargins(3 * Spacing, Spacing, 3 * Spacing, Spacing);
    QWidget* form = makeCard(makeColumn({makeRow({Stretch{}, btnMainTopRemote, closeButton}), grow(inside)}));
    fill(this, makeRow({m_banner, withWidth(form, FormWidth)}, 0));
    setFixedSize(BannerSize + QSize(FormWidth, 0));
    // Needs the fixed size set above, 360 + 400 = 760 by 480. On an available area of 1920 by 1040
    // at the origin, the centers are (959, 519) and (379, 239), so the dialog moves to (580, 280).
    move(screen()->availableGeometry().center() - rect().center());
    // A frameless window has no title bar to drag, so the banner and the logo take its place.
    makeDragHandle(m_banner);
    makeDragHandle(logo);

    onClick(m_loginButton, this, &TfrmLogin::loginButtonClicked);
    onClick(btnMainTopRemote, this, startRemoteSupport);
    connect(closeButton, &QToolButton::clicked, this, &QDialog::reject);
    // click() does nothing on a disabled button, so Enter cannot start a second login while one is
    // running.
    connect(CTE_PW, &QLineEdit::returnPressed, m_loginButton, &QPushButton::click);
    connect(CTE_ID, &QLineEdit::returnPressed, this, [this] {
        if (CTE_PW->text().trimmed().isEmpty())
            CTE_PW->setFocus();
        else
            m_loginButton->click();
    });

    startBanners();
    CTE_ID->setFocus();
}

QLayout* TfrmLogin::makeLoginForm()
{
    QWidget* runModes =
        makePanel("cxGroupBox1", makeRow({makeRadio("cxRadioButton1", "상용", Qt::Checked), m_testMode, Stretch{}}));
    if (GI_EDITION != EditionIndex::Test)
        runModes->hide();
    return makeColumn(
        {CTE_ID, CTE_PW, makeRow({CCB_SAVE_ID, CCB_SAVE_PW, Stretch{}}, 2 * Spacing), runModes, Gap{}, m_loginButton});
}

void TfrmLogin::showSavedChoices()
{
    CTE_ID->setText(USER_INFO.ID.trimmed().isEmpty() ? QString() : USER_INFO.ID);
    CTE_PW->setText(USER_INFO.PW.trimmed().isEmpty() ? QString() : USER_INFO.PW);
    CCB_SAVE_ID->setChecked(USER_SET.SaveId == "Y");
    CCB_SAVE_PW->setChecked(USER_SET.SavePw == "Y");
    m_testMode->setChecked(USER_INFO.GUBUN == RunMode::Test);
}

// The first banner stays when the third and fourth logo are the same resource. Otherwise each tick
// picks an index from 0 to size - 1, possibly the one already shown, so the list must not be
// empty.
void TfrmLogin::startBanners()
{
    if (!edition().EDITION_LOGO3_RES.isEmpty() && edition().EDITION_LOGO3_RES == edition().EDITION_LOGO4_RES)
        return;
    connect(&m_bannerTimer, &platform::Timer::timeout, this, [this, banners = editionBanners()] {
        setPicture(m_banner, banners[QRandomGenerator::global()->bounded(banners.size())]);
    });
    m_bannerTimer.start();
}

void TfrmLogin::loginButtonClicked()
{
    if (CTE_PW->text().trimmed().isEmpty()) {
        ShowMsgBox("비밀번호를 입력하세요.");
        return;
    }
    if (refuseSeparator(CTE_ID) || refuseSeparator(CTE_PW))
        return;
    const DisableGuard busy(m_loginButton);
    m_bannerTimer.stop();
    // USER_INFO has to be filled before the two calls below, which receive neither ID nor password
    // as arguments.
    USER_INFO.ID = inCodePage(CTE_ID->text());
    USER_INFO.PW = inCodePage(CTE_PW->text());
    // The edition is tested too, because the radio button keeps its state even when its panel is
    // hidden.
    USER_INFO.GUBUN = GI_EDITION == EditionIndex::Test && m_testMode->isChecked() ? RunMode::Test : RunMode::Production;
    session::saveLoginChoices({.saveId = CCB_SAVE_ID->isChecked(), .savePassword = CCB_SAVE_PW->isChecked()});
    proc_Login();
}

void TfrmLogin::proc_Login()
{
    const session::LoginResult result = session::attemptLogin();
    if (!result.accepted()) {
        ShowMsgBox(result.failure);
        return;
    }
    // Sent before the registrations, so a listener cannot take it to mean that the dialog will be
    // accepted.
    emit loginAccepted();
    // With the phone registered but not the PC, only TFRM_REG_DEVICE opens. Cancelling it skips
    // accept(), and the next click starts with a new attempt.
    if (!result.phoneRegistered && TFRM_AUTH_PHONE(this).exec() != QDialog::Accepted)
        return;
    if (!result.pcRegistered && TFRM_REG_DEVICE(this).exec() != QDialog::Accepted)
        return;
    accept();
    WriteLog("Program Main LoginAfter");
}
