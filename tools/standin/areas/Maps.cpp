#include "standin/agency/Agency.h"
#include "standin/frame/Area.h"

#include <QJsonArray>
#include <QJsonDocument>

// The map pages of the control windows, and the page of a delivery group's settings. Their drawing is in
// pages/map/; no outside tiles are fetched.

namespace standin {
namespace {

/// A text that can stand inside a script element, whatever it holds.
QByteArray scriptData(const QString& text)
{
    return text.toUtf8().replace("<", "\\u003c").replace("\u2028", "\\u2028").replace("\u2029", "\\u2029");
}

/// The page is made for the posted document, which it reads from a script element that holds it as a JSON text.
HttpResponse multiMap(Agency&, const HttpRequest& request)
{
    const QString document = request.fields.value("JsonData");
    const QByteArray json = QJsonDocument(QJsonArray{document}).toJson(QJsonDocument::Compact);
    return {.body = R"(<!doctype html><html lang="ko"><meta charset="utf-8"><title>관제 지도</title>)"
                    R"(<link rel="stylesheet" href="/map/multi.css"><body>)"
                    R"(<script type="application/json" id="JsonData">)"
                    + scriptData(QString::fromUtf8(json)) + R"(</script><script src="/map/multi.js"></script></html>)"};
}

HttpResponse groupSettings(Agency& agency, const HttpRequest& request)
{
    const DeliveryGroup* group = agency.groups.find(request.fields.value("sDvryTypeCd"));
    if (!group || group->branch != request.fields.value("sMngBrCode"))
        throw Refusal{"배송그룹을 찾을 수 없습니다."};
    const auto cell = [](const QString& text) { return "<td>" + text.toHtmlEscaped() + "</td>"; };
    const QString row = "<tr id=\"group\">" + cell(group->code) + cell(group->name) + cell(group->branch)
                        + cell(group->inService ? "운영" : "중지") + cell(QString::number(group->delayMinutes) + "분")
                        + cell(QString::number(group->managementFee)) + cell(group->surchargeOn ? "사용" : "미사용")
                        + cell(QString::number(group->surcharge))
                        + cell(group->surchargeFrom + "~" + group->surchargeUntil) + "</tr>";
    const QString user = request.fields.value("sUserName") + " · " + request.fields.value("sGrpName");
    return {.body = (R"(<!doctype html><html lang="ko"><meta charset="utf-8"><title>배송그룹 설정</title>)"
                     R"(<link rel="stylesheet" href="/site.css"><h1>)"
                     + (group->name + " 설정").toHtmlEscaped() + "</h1><p id=\"user\">" + user.toHtmlEscaped()
                     + R"(</p><table><tr><th>그룹코드</th><th>그룹명</th><th>총판</th><th>상태</th><th>공유지연</th>)"
                       R"(<th>관리비</th><th>할증</th><th>할증요금</th><th>할증시간</th></tr>)"
                     + row + R"html(</table><p><button onclick="window.close()">닫기</button></p></html>)html")
                        .toUtf8()};
}

/// An operator sends a rider off duty where the rider stands.
Reply leaveWork(Agency& agency, const Request& request)
{
    Rider& rider = agency.riders.at(request.text(0));
    if (rider.attendance != Attendance::OnDuty)
        throw Refusal{"출근 중인 배송원이 아닙니다."};
    rider.attendance = request.text(1);
    rider.modified = agency.stamp();
    return {};
}

/// {"rider": "W00001", "latitude": 37.5, "longitude": 127.0}
QJsonValue moveRider(Agency& agency, const QJsonObject& arguments)
{
    Rider& rider = agency.riders.at(arguments["rider"].toString());
    rider.position = {arguments["latitude"].toDouble(), arguments["longitude"].toDouble()};
    rider.modified = agency.stamp();
    return {};
}

/// {"rider": "W00001", "name": "…"}
QJsonValue renameRider(Agency& agency, const QJsonObject& arguments)
{
    Rider& rider = agency.riders.at(arguments["rider"].toString());
    rider.name = arguments["name"].toString();
    rider.modified = agency.stamp();
    return {};
}

/// Gives {"rider", "latitude", "longitude", "attendance"} for each rider.
QJsonValue listRiders(Agency& agency, const QJsonObject&)
{
    QJsonArray riders;
    for (const Rider& rider : agency.riders) {
        riders << QJsonObject{{"rider", rider.code},
                              {"latitude", rider.position.latitude},
                              {"longitude", rider.position.longitude},
                              {"attendance", rider.attendance},
                              {"branch", rider.branch}};
    }
    return riders;
}

const AreaRegistration
    registration({.requests = {{"CS07_39_V01", {fields(4), leaveWork}}},
                  .routes = {{"/map/multi.html", multiMap},
                             {"/linkage/kakao/kakaoMultiMap_V03.html", multiMap},
                             {"/popup/group_settings.html", groupSettings}},
                  .commands = {{"moveRider", moveRider}, {"renameRider", renameRider}, {"riders", listRiders}}});

} // namespace
} // namespace standin
