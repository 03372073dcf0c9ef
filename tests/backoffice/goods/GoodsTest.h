/*
 * Gives the tests of the goods page a logged-in user, a shown page and short ways to reach its
 * widgets by object name. A test calls open() first, because that creates the page which the other
 * helpers search. Results are then read from the grids through grid() and from the server's record
 * of requests through sent().
 */
#pragma once

#include "backoffice/goods/PRODUCTU.h"
#include "core/ugnl.h"
#include "session/Reference.h"
#include "widgets/CodeCombo.h"

#include "support/GridDriver.h"
#include "support/Screenshot.h"
#include "support/SessionTest.h"

#include <QTabWidget>
#include <QTest>

/// The goods page, with a main window played by the fixture.
class GoodsTest : public SessionTest {
protected:
    static inline const QString NetFail = "인터넷 연결이 원활하지 정보 요청에 실패했습니다.";
    static inline const QString ChickenShop = "S000004";
    static inline const QString PizzaShop = "S000005";
    static inline const QString ConvenienceStore = "S000008";
    static inline const QString StoreWithoutGoods = "S000010";

    void open(const QString& tab, const QString& user = "head")
    {
        logIn(user);
        // The first lambda reads entryWindowOpen anew at each call, so a test can block or allow
        // actions on a page that is already open.
        page = std::make_unique<TFRM_PRODUCT>(goods::Host{
            [this] { return !entryWindowOpen; }, [] { session::reloadReferenceData(session::SyncScope::FromStores); }});
        page->resize(1130, 680);
        page->show();
        showTab(tab);
    }

    void showTab(const QString& tab) const
    {
        child<QTabWidget>(*page, "pcProduct")->setCurrentWidget(child(*page, tab));
    }
    void chooseStore(const QString& combo, const QString& code) const { choose(*page, combo, nameOf(code)); }
    QString valueOf(const QString& combo) const { return child<CodeCombo>(*page, combo)->value(); }
    // The code must be one that ST_LIST holds, because the found entry is used directly.
    static QString nameOf(const QString& storeCode) { return ST_LIST.find(storeCode)->ST_NAME; }
    GridDriver grid(const QString& name) const { return {*page, name}; }
    QStringList goodsNames() const { return grid("cxGridProductGoods").texts("GDS_GOODS_NAME"); }

    /// The parameters of the requests with this id.
    QStringList sent(const QString& id)
    {
        QStringList texts;
        for (const standin::Request& request : server.requests(id))
            texts << request.val;
        return texts;
    }

    /// The double clicks that enter the code "124" when the labels stand for "1234".
    void enterHiddenCode() const
    {
        // The order counts: the labels give 1, 2 and 4 in turn.
        for (const char* label : {"selectionLabel", "branchLabel", "storeSearchLabel"})
            QTest::mouseDClick(child(*child(*page, "tsGoods"), label), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<TFRM_PRODUCT> page;
    bool entryWindowOpen = false;
};
