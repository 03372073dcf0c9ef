#include "quickintake/QuickTest.h"

#include "core/ugnl.h"
#include "intake/actions/ActionBar.h"
#include "quickintake/ACCEPT_QUICKU.h"

#include <QJsonDocument>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

QuickTest::QuickTest()
    : EntryHostTest("FRM_ACCEPT_QUICK")
{
    logIn();
    GB_DVRY_ST_EXIST = false;
    pool.setQuickWindowMaker(
        [](intake::EntryMode mode, QWidget* parent) { return new TFRM_ACCEPT_QUICK(mode, parent); });
    showHost(1200, 768);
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
