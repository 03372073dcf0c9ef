#pragma once

#include "backoffice/storeinfo/STOREINFOU.h"
#include "core/ugnl.h"
#include "widgets/BrowserView.h"

#include "support/Browsers.h"
#include "support/GridDriver.h"
#include "support/Screenshot.h"
#include "support/SessionTest.h"

#include <QSignalSpy>
#include <QTabWidget>

/// The store-information page, with a main window played by the fixture.
class StoreInfoTest : public SessionTest {
protected:
    static constexpr int PatienceMs = 60'000;
    static inline const QString Shop = "S000004";
    static inline const QString NetFail = "인터넷 연결이 원활하지 정보 요청에 실패했습니다.";

    void open(const QString& tab, const QString& user = "head")
    {
        logIn(user);
        page = std::make_unique<TFRM_STOREINFO>([this] { return !entryWindowOpen; });
        showTab(tab);
        page->resize(1130, 680);
        page->show();
    }

    /// Brings a tab or a sub-tab to the front.
    void showTab(const QString& name) const
    {
        QWidget* sheet = child(*page, name);
        auto* tabs = child<QTabWidget>(*page, "CPC_STORE");
        if (tabs->indexOf(sheet) < 0) {
            showTab("tbAddrName");
            tabs = child<QTabWidget>(*page, "cxPageControl1");
        }
        tabs->setCurrentWidget(sheet);
    }

    void pickStore(const QString& combo, const QString& code) const
    {
        choose(*page, combo, ST_LIST.find(code)->ST_NAME);
    }
    GridDriver grid(const QString& name) const { return {*page, name}; }
    QString textOf(const QString& name) const { return child(*page, name)->property("text").toString(); }

    static void awaitLoad(BrowserView* browser) { ::awaitLoad(browser, PatienceMs); }
    static QString evaluate(BrowserView* browser, const QString& expression)
    {
        return ::evaluate(browser, expression, PatienceMs);
    }

    std::unique_ptr<TFRM_STOREINFO> page;
    bool entryWindowOpen = false;
};
