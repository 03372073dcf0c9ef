#pragma once

#include "mainwindow/window/PageStack.h"
#include "mainwindow/window/TopBar.h"

#include <QWidget>

#include <functional>

class SidePanel;
class TFRM_CHR_MAIN;

namespace shell {
class StatusBar;
class StoreStatusPanel;
} // namespace shell

/// The main window: the top bar over the side panel and the pages, and the status bar. It knows no page but the home
/// page; Wiring.cpp docks the others.
class TFRM_MAIN : public QWidget {
    Q_OBJECT

public:
    enum class HomeLoad { Load, KeepLoaded };

    TFRM_MAIN();

    shell::TopBar& topBar() const { return *m_topBar; }
    shell::PageStack& pages() const { return *pnlMainBoard; }
    shell::StatusBar& statusBar() const { return *DSB_STATUS; }
    shell::StoreStatusPanel& storeStatus() const { return *atStoreStatus; }

    /// Gives a top button its handler. Afterwards the button of the page in front is down, whichever that is.
    void onTopButton(shell::TopButton button, std::function<void()> handler);

    /// Docks a page that is made when its top button is first clicked.
    void addPage(shell::Page page, shell::PageStack::Factory create);

    /// Appends a tab to the side panel, which takes the panel over. The handler runs at each click on the tab.
    void addSideTab(QWidget* panel, const QString& caption, const QString& icon, int width,
                    std::function<void()> onTabClick = {});

    void applyRights();

    /// Brings the order board to the front, for a user who may see it.
    void showBoard();

    /// Brings the home page to the front.
    void proc_Load_Main(HomeLoad load);

    /// Presses the button of the page that GS_ACTIVE_FORM names.
    void proc_TopMenuButtonDownFalse();

signals:
    /// The user closed the window.
    void closed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    shell::TopBar* m_topBar;
    shell::PageStack* pnlMainBoard;
    SidePanel* ATP_MAIN;
    shell::StatusBar* DSB_STATUS;
    shell::StoreStatusPanel* atStoreStatus;
    TFRM_CHR_MAIN* FRM_CHR_MAIN;
};
