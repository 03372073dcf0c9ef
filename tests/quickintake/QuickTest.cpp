#include "quickintake/QuickTest.h"

#include "core/ugnl.h"
#include "intake/actions/ActionBar.h"
#include "quickintake/ACCEPT_QUICKU.h"

#include <QJsonDocument>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

QuickTest::QuickTest()
{
    logIn();
    GB_DVRY_ST_EXIST = false;
    pool.setQuickWindowMaker(
        [](intake::EntryMode mode, QWidget* parent) { return new TFRM_ACCEPT_QUICK(mode, parent); });
    host.resize(1200, 768);
    host.show();
    host.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
}

QTabWidget& QuickTest::sheets() const
{
    return *host.findChild<QTabWidget*>("cxPageControl1", Qt::FindDirectChildrenOnly);
}

QWidget& QuickTest::window() const
{
    QCoreApplication::processEvents();
    return *child(*sheets().currentWidget(), "FRM_ACCEPT_QUICK");
}

QTabWidget& QuickTest::pages() const
{
    return *child<QTabWidget>(window(), "cxPageControl1");
}

QStringList QuickTest::openTabs() const
{
    QStringList captions;
    for (int sheet = 0; sheet < sheets().count(); ++sheet) {
        if (sheets().isTabVisible(sheet))
            captions << sheets().tabText(sheet);
    }
    return captions;
}

QString QuickTest::pageInFront() const
{
    return pages().tabText(pages().currentIndex());
}

void QuickTest::turnTo(const QString& page)
{
    for (int index = 0; index < pages().count(); ++index) {
        if (pages().tabText(index) == page && pages().isTabVisible(index))
            return pages().setCurrentIndex(index);
    }
    throw std::runtime_error("The window does not offer the page " + page.toStdString());
}

QString QuickTest::text(const QString& control) const
{
    const QWidget* widget = child(window(), control);
    return widget->property(qobject_cast<const QComboBox*>(widget) ? "currentText" : "text").toString();
}

bool QuickTest::isShown(const QString& control) const
{
    return child(window(), control)->isVisible();
}

QString QuickTest::buttons() const
{
    QStringList captions;
    for (const QPushButton* button : window().findChild<intake::ActionBar*>()->findChildren<QPushButton*>()) {
        if (button->isVisible())
            captions << (button->isEnabled() ? button->text() : "(" + button->text() + ")");
    }
    return captions.join(' ');
}

void QuickTest::chooseStore(const QString& store)
{
    turnTo("발주가맹점");
    GridDriver stores = grid("CTV_STNOLIST");
    stores.doubleClick(stores.rowOf(0, ST_LIST.find(store)->ST_NAME), 0);
}

void QuickTest::serviceFinds(const QJsonObject& found)
{
    const auto reply = [](const QJsonArray& hits) {
        const QJsonObject object{{"RETURN_CODE", "1"}, {"OUT_ROW1", hits}};
        return standin::HttpResponse{.body = '[' + QJsonDocument(object).toJson() + ']'};
    };
    server.scriptHttp("/kakaoGISXY_V02.asp", reply({found}));
    server.scriptHttp("/kakaoGISXY_V02.asp", reply({}));
}

void QuickTest::takeFirstHit(const QString& query, const QString& side)
{
    click("cxButton77");
    type("CTE_ADDR_WORD_S2", query);
    press(window(), "CTE_ADDR_WORD_S2", Qt::Key_Return);
    grid("cxGridADDRGrpAll").click(0, side);
}

void QuickTest::knowFee()
{
    server.script("CS01_09_V03", {.value = "기본 8000", .rows1 = {{"8000", "0", "500", "11404.7"}}}, Repeat::Always);
}

QString QuickTest::addOrder(int status, const QString& store)
{
    return server.command("addOrder", {{"store", store}, {"status", status}}).toString();
}

void QuickTest::openOrder(const QString& orderNo, intake::OrderSource source)
{
    pool.proc_Ord_Modify_Quick({.orderNo = orderNo, .status = "1001", .source = source, .todayNumber = "1"});
}

QStringList QuickTest::sentFields(const QString& requestId)
{
    return server.lastRequest(requestId).params;
}

QJsonObject place(const QString& dong, const QString& number, const QString& building, const QString& latitude,
                  const QString& longitude)
{
    return {{"SCH_TYPE", "address"},
            {"SIDO", "서울"},
            {"SIGUNGU", "강남구"},
            {"DONG", dong},
            {"H_DONG", dong + "1동"},
            {"JIBUN_ADDR", "서울 강남구 " + dong + " " + number},
            {"ROAD_ADDR", "서울 강남구 테헤란로 " + number},
            {"ROAD_NAME", "테헤란로"},
            {"BUILDING_NAME", building},
            {"MAIN_ADDERSS_NO", number},
            {"SUB_ADDERSS_NO", ""},
            {"MAIN_BUILDING_NO", number},
            {"SUB_BUILDING_NO", ""},
            {"LOCATION_X", longitude},
            {"LOCATION_Y", latitude}};
}
