#include "mainwindow/MainU.h"

#include "core/Edition.h"
#include "core/Guard.h"
#include "core/Log.h"
#include "core/Rights.h"
#include "core/SessionState.h"
#include "mainwindow/storestatus/StoreStatusPanel.h"
#include "mainwindow/window/HomePage.h"
#include "mainwindow/window/StatusBar.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/ScreenFit.h"
#include "widgets/SidePanel.h"

using namespace shell;

namespace {

constexpr QSize SmallestSize(1200, 768);
constexpr int StoreStatusWidth = 900;
constexpr int BoardGrade = 4;

} // namespace

TFRM_MAIN::TFRM_MAIN()
    : m_topBar(new TopBar)
    , pnlMainBoard(makeNamed<PageStack>("pnlMainBoard"))
    , ATP_MAIN(makeNamed<SidePanel>("ATP_MAIN", pnlMainBoard))
    , DSB_STATUS(new StatusBar)
    , atStoreStatus(new StoreStatusPanel)
    , FRM_CHR_MAIN(new TFRM_CHR_MAIN)
{
    setObjectName("FRM_MAIN");
    setWindowTitle(edition().EDITION_CAPTION);
    fill(this, makeColumn({m_topBar, grow(ATP_MAIN), DSB_STATUS}, 0));

    pnlMainBoard->dock(Page::Home, *FRM_CHR_MAIN);
    connect(pnlMainBoard, &PageStack::broughtToFront, this, &TFRM_MAIN::proc_TopMenuButtonDownFalse);
    onTopButton(TopButton::Home, [this] { proc_Load_Main(HomeLoad::KeepLoaded); });
    addSideTab(atStoreStatus, "  가맹점현황  ", "shop", StoreStatusWidth, [this] { atStoreStatus->refresh(); });
}

void TFRM_MAIN::onTopButton(TopButton button, std::function<void()> handler)
{
    onClick(m_topBar->button(button), this, std::move(handler));
    connect(m_topBar->button(button), &QToolButton::clicked, this, &TFRM_MAIN::proc_TopMenuButtonDownFalse);
}

void TFRM_MAIN::addPage(Page page, PageStack::Factory create)
{
    pnlMainBoard->dockOnFirstUse(page, std::move(create));
    onTopButton(buttonOf(page), [this, page] { pnlMainBoard->bringToFront(page); });
}

void TFRM_MAIN::addSideTab(QWidget* panel, const QString& caption, const QString& icon, int width,
                           std::function<void()> onTabClick)
{
    const int index = ATP_MAIN->addPanel(panel, caption, icon, width);
    connectGuarded(ATP_MAIN, &SidePanel::tabClicked, panel, "ATP_MAINTabLeftClick", [index, onTabClick](int clicked) {
        if (clicked == index && onTabClick)
            onTabClick();
    });
}

void TFRM_MAIN::applyRights()
{
    m_topBar->applyRights();
    ATP_MAIN->setRailVisible(CheckAuthGrade(3));
}

void TFRM_MAIN::showBoard()
{
    pnlMainBoard->bringToFront(CheckAuthGrade(BoardGrade) ? Page::Board : Page::Home);
}

void TFRM_MAIN::proc_Load_Main(HomeLoad load)
{
    if (load == HomeLoad::Load)
        FRM_CHR_MAIN->load();
    pnlMainBoard->bringToFront(Page::Home);
}

void TFRM_MAIN::proc_TopMenuButtonDownFalse()
{
    if (!GS_ACTIVE_FORM.isEmpty() && !CheckAuthGrade(BoardGrade))
        GS_ACTIVE_FORM = FRM_CHR_MAIN->objectName();
    if (const auto page = activePage())
        m_topBar->button(buttonOf(*page))->setChecked(true);
}

bool TFRM_MAIN::event(QEvent* event)
{
    // The smallest size counts the frame. It is known once the window manager has framed the window, which is before
    // the window is first painted; a minimum set before that would hold the framed window larger than a small screen.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Paint)
        keepSmallestWithFrame(*this, SmallestSize);
    return QWidget::event(event);
}

void TFRM_MAIN::closeEvent(QCloseEvent*)
{
    WriteLog("FormClose");
    emit closed();
}
