// How long the entry windows keep an operator waiting, against the stand-in and painting included.

#include "core/text/Hangul.h"
#include "core/ugnl.h"
#include "intake/pool/EntryPool.h"
#include "support/Measure.h"
#include "support/SessionTest.h"
#include "widgets/Theme.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>

using namespace std::chrono_literals;

namespace {

constexpr int StoreCount = 500;
constexpr int GoodsCount = 2500;
constexpr int Runs = 9;
constexpr int MenuPageIndex = 4;
const QString LargeStore = "S000004";

// Tops the store's menu up to 2,500 goods and keeps those it already has, since counting starts at
// the current size. Index 9, for example, gives number 100009, the third name (9 % 7 = 2) as "후라이드
// 치킨 9호" and a price of 1000 + 9 * 20 = 1180. One name in seven contains 치킨, which the filter
// measurement searches for.
void fillMenu(TST_LIST& store)
{
    const QStringList names{"떡볶이", "짜장면", "후라이드 치킨", "김치찌개", "불고기 피자", "콜라", "순대"};
    for (int index = store.GOODS_LIST.size(); index < GoodsCount; ++index) {
        const QString number = QString::number(100'000 + index);
        const QString name = names[index % names.size()] + QString(" %1호").arg(index);
        const TGOODS_LIST goods{.ST_CODE = store.ST_CODE,
                                .ST_GOODS_NO = number,
                                .GOODS_NAME = name,
                                .GOODS_NAM = GetChosung(name),
                                .DATA_STATUS = "1",
                                .ORD_PRICE = QString::number(1000 + index * 20),
                                .ORD_STATUS = "1"};
        store.GOODS_LIST.add(number, goods);
    }
}

class IntakeBench : public SessionTest {
public:
    IntakeBench()
        : SessionTest({.stores = StoreCount, .riders = 200})
    {
        logIn();
        GB_QUICK_ST_EXIST = false;
        m_host.resize(1850, 990);
        m_host.show();
        QApplication::processEvents();
    }

    void TestBody() override
    {
        const intake::IncomingCall call{.storeCode = LargeStore, .customerPhone = "01090000001"};
        // The order has to exist on the server before a tab can open it for modification.
        const intake::OrderToModify order{.orderNo = server.command("addOrder").toString()};
        measureOpening("intake_new_tab", [&] { m_pool.openNewOrder(); });
        measureOpening("intake_modify_tab", [&] { m_pool.proc_Ord_Modify(order); });
        m_pool.closeAll();
        // Leaves one new-order tab open for the first call measurement. The repeated runs after it
        // close all tabs in their preparation, so they start without it.
        m_pool.openNewOrder();
        measureOpening("intake_call_tab", [&] { m_pool.openForCall(call); });

        m_pool.closeAll();
        // The menu grows only after the opening times are taken, so those are measured with the
        // store's original goods. LargeStore must be in ST_LIST, because the result of find is
        // dereferenced.
        fillMenu(*ST_LIST.find(LargeStore));
        measureMenu(call);
    }

private:
    // Both functions are called without a check, so neither may be empty. Events are processed
    // after the preparation too, which keeps its leftovers out of the work that follows.
    void measure(const std::string& name, int runs, const std::function<void()>& work,
                 const std::function<void()>& prepare)
    {
        const auto painted = [](const std::function<void()>& step) {
            return [step] {
                step();
                QApplication::processEvents();
            };
        };
        bench::report(name + "_ms", bench::medianMilliseconds(runs, painted(work), painted(prepare)));
    }

    // Reports two figures, such as intake_new_tab_first_ms and intake_new_tab_ms. The first is a
    // single run on the tabs as they stand, prepared by advancing five seconds; the second is the
    // median of nine runs, each prepared by closing all tabs.
    void measureOpening(const std::string& name, const std::function<void()>& open)
    {
        measure(name + "_first", 1, open, [&] { advance(5s); });
        measure(name, Runs, open, [&] { m_pool.closeAll(); });
    }

    void measureMenu(const intake::IncomingCall& call)
    {
        // Looked up once, while all tabs are closed, and used in every run, so this relies on the
        // pool opening the call in the same sheet each time.
        const QWidget* sheet = child(m_host, "cxTabSheet1");
        const auto showMenu = [&] { child<QTabWidget>(*sheet, "cxPageControl1")->setCurrentIndex(MenuPageIndex); };
        // Reopening the call makes each run switch pages on a newly opened tab; setting an index
        // that is already current would change nothing.
        measure("intake_menu_2500_show", Runs, showMenu, [&] {
            m_pool.closeAll();
            m_pool.openForCall(call);
        });
        const auto filterBy = [&](const QString& text) {
            auto* name = child<QLineEdit>(*sheet, "CTE_GOODS_NAME");
            name->setText(text);
            press(name, Qt::Key_Return);
        };
        // Works on the menu page that the measurement above leaves open. The preparation enters an
        // empty text, so that no run starts with 치킨 already applied.
        measure(
            "intake_menu_2500_filter", Runs, [&] { filterBy("치킨"); }, [&] { filterBy({}); });
    }

    // Must stay declared before m_pool, which is built with its address.
    TFRM_ACP m_host;
    intake::EntryPool& m_pool = *new intake::EntryPool(&m_host);
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    Theme::apply();
    // The temporary is destroyed at the end of this statement, so its widgets are gone before the
    // QApplication they need.
    IntakeBench().TestBody();
}
