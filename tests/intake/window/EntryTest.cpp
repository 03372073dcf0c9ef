/*
 * Sets up the entry window host for the tests and gives them short ways to prepare data and act.
 * Some helpers script or command the server, others act on the pool or the window as a user would.
 * Replies have to be scripted before the call or click that asks for them.
 */
#include "intake/window/EntryTest.h"

#include "core/ugnl.h"
#include "intake/actions/ActionBar.h"

#include <QTest>

EntryTest::EntryTest()
    : EntryHostTest("FRM_ACCEPT")
{
    logIn();
    // This flag is global and one of the pool tests turns it on, so it is reset for each test.
    GB_QUICK_ST_EXIST = false;
    QObject::connect(&pool, &intake::EntryPool::sameDayLabelRequested, [this](const QString& no) { labels << no; });
    showHost(1130, 680);
}

void EntryTest::knowCustomer(const QStringList& pastGoods)
{
    const QStringList customer{"77", "F", "3", "김고객", "N", "", "0", "1", "", "0", "9", "", "", "N", ""};
    const QStringList address =
        QString(
            "|역삼동|서울 강남구 역삼동 12-3|한빛타워 301호|37.5|127.03|서울 강남구 테헤란로 10|서울|강남구|역삼1동|"
            "테헤란로|한빛타워|12-3|10")
            .split('|');
    // These two replies serve one request each, so a second call needs knowCustomer() again. The
    // fee replies repeat, since a window may ask for the fee more than once.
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
    // The past goods are on the customer page, which has to be in front before its first row is
    // clicked.
    turnTo("고객정보");
    grid("CTV_CUST_GOODS").click(0, 0);
}

void EntryTest::openOrder(const QString& orderNo, const intake::OrderToModify& listed)
{
    // The number given always wins over one already set in listed.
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
    // An order that the server does not list gives 0.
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
