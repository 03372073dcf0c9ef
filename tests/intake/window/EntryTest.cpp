#include "intake/window/EntryTest.h"

#include "core/ugnl.h"
#include "intake/actions/ActionBar.h"

#include <QTest>

EntryTest::EntryTest()
{
    logIn();
    GB_QUICK_ST_EXIST = false;
    QObject::connect(&pool, &intake::EntryPool::sameDayLabelRequested, [this](const QString& no) { labels << no; });
    host.resize(1130, 680);
    host.show();
    host.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
}

QTabWidget& EntryTest::sheets() const
{
    return *host.findChild<QTabWidget*>("cxPageControl1", Qt::FindDirectChildrenOnly);
}

QWidget& EntryTest::window() const
{
    QCoreApplication::processEvents();
    return *child(*sheets().currentWidget(), "FRM_ACCEPT");
}

QTabWidget& EntryTest::pages() const
{
    return *child<QTabWidget>(window(), "cxPageControl1");
}

QStringList EntryTest::openTabs() const
{
    QStringList captions;
    for (int sheet = 0; sheet < sheets().count(); ++sheet) {
        if (sheets().isTabVisible(sheet))
            captions << sheets().tabText(sheet);
    }
    return captions;
}

QString EntryTest::pageInFront() const
{
    return pages().tabText(pages().currentIndex());
}

void EntryTest::turnTo(const QString& page)
{
    for (int index = 0; index < pages().count(); ++index) {
        if (pages().tabText(index) == page && pages().isTabVisible(index))
            return pages().setCurrentIndex(index);
    }
    throw std::runtime_error("The window does not offer the page " + page.toStdString());
}

QString EntryTest::text(const QString& control) const
{
    const QWidget* widget = child(window(), control);
    return widget->property(qobject_cast<const QComboBox*>(widget) ? "currentText" : "text").toString();
}

bool EntryTest::isShown(const QString& control) const
{
    return child(window(), control)->isVisible();
}

QString EntryTest::buttons() const
{
    QStringList captions;
    for (const QPushButton* button : window().findChild<intake::ActionBar*>()->findChildren<QPushButton*>()) {
        if (button->isVisible())
            captions << (button->isEnabled() ? button->text() : "(" + button->text() + ")");
    }
    return captions.join(' ');
}

void EntryTest::knowCustomer(const QStringList& pastGoods)
{
    const QStringList customer{"77", "F", "3", "김고객", "N", "", "0", "1", "", "0", "9", "", "", "N", ""};
    const QStringList address =
        QString(
            "|역삼동|서울 강남구 역삼동 12-3|한빛타워 301호|37.5|127.03|서울 강남구 테헤란로 10|서울|강남구|역삼1동|"
            "테헤란로|한빛타워|12-3|10")
            .split('|');
    server.script("CS01_03_V02", {.rows1 = {customer}, .rows3 = {pastGoods}});
    server.script("CS01_29_V02", {.rows1 = {address}});
    for (const char* fee : {"CS01_09_V03", "CS01_35_V01"})
        server.script(fee, {.value = "기본 3500", .rows1 = {{"3500", "300", "0", "1500.7"}}}, Repeat::Always);
}

void EntryTest::takeCall(const QString& store)
{
    pool.openForCall({.storeCode = store, .customerPhone = "01011112222", .tabCaption = "01011112222"});
}

void EntryTest::addPastGoods()
{
    turnTo("고객정보");
    grid("CTV_CUST_GOODS").click(0, 0);
}

void EntryTest::chooseStore(const QString& store)
{
    turnTo("발주가맹점");
    GridDriver stores = grid("CTV_STNOLIST");
    stores.doubleClick(stores.rowOf(0, ST_LIST.find(store)->ST_NAME), 0);
}

void EntryTest::openOrder(const QString& orderNo, const intake::OrderToModify& listed)
{
    intake::OrderToModify order = listed;
    order.orderNo = orderNo;
    pool.proc_Ord_Modify(order);
}

QString EntryTest::addOrder(int status, const QString& store)
{
    return server.command("addOrder", {{"store", store}, {"status", status}}).toString();
}

int EntryTest::statusOf(const QString& orderNo)
{
    for (const QJsonValue order : server.command("orders").toArray()) {
        if (order["order"] == orderNo)
            return order["status"].toInt();
    }
    return 0;
}

QString EntryTest::sent(const QString& requestId)
{
    return server.lastRequest(requestId).val.replace(u'│', '|');
}
