#include "standin/agency/Agency.h"
#include "standin/frame/Area.h"

#include <QLocale>

#include <algorithm>

// The pages of the agency's own web site: the dashboard, and the administration's sign-in.

namespace standin {
namespace {

HttpResponse page(const QString& heading, const QString& content)
{
    const QString text = R"(<!DOCTYPE html><html lang="ko"><meta charset="utf-8"><title>HULPLOR</title>)"
                         R"(<link rel="stylesheet" href="/site.css"><h1>%1</h1>%2</html>)";
    return {.body = text.arg(heading.toHtmlEscaped(), content).toUtf8()};
}

QString figure(const QString& caption, qint64 value)
{
    return QString("<section><h2>%1</h2><b>%2</b></section>").arg(caption, QLocale(QLocale::Korean).toString(value));
}

QString ordersByHour(Agency& agency)
{
    std::array<int, 24> counts{};
    for (const Order& order : agency.orders)
        ++counts.at(order.acceptedAt.time().hour());
    const int most = std::max(1, std::ranges::max(counts));

    QString bars;
    for (int hour = 0; hour < std::ssize(counts); ++hour)
        bars += QString(R"(<li><i style="height:%1%"></i>%2</li>)").arg(counts.at(hour) * 90 / most).arg(hour);
    return R"(<section class="chart"><h2>시간대별 주문</h2><ol>)" + bars + "</ol></section>";
}

HttpResponse dashboard(Agency& agency, const HttpRequest& request)
{
    const auto ordersIn = [&](OrderStatus status) { return std::ranges::count(agency.orders, status, &Order::status); };
    const auto ridersOnDuty = std::ranges::count(agency.riders, QString(Attendance::OnDuty), &Rider::attendance);
    return page(request.fields.value("GRP_NAME") + " " + request.fields.value("USER_NAME") + "님, 안녕하세요",
                "<main>" + figure("오늘 주문", agency.orders.size())
                    + figure("배차 대기", ordersIn(OrderStatus::Requested))
                    + figure("배달 완료", ordersIn(OrderStatus::Completed)) + figure("출근 기사", ridersOnDuty)
                    + ordersByHour(agency) + "</main>");
}

HttpResponse signIn(Agency& agency, const HttpRequest& request)
{
    const User* user = agency.users.find(request.fields.value("USER_ID"));
    if (request.method != "POST" || !user || user->password != request.fields.value("USER_PWD"))
        throw Refusal{"아이디 또는 비밀번호가 올바르지 않습니다."};
    return page(user->name + "님으로 관리자웹에 로그인했습니다", {});
}

const AreaRegistration registration({.routes = {{"/", dashboard}, {"/LINKAGE/LINKAGE_SPEED_LOGIN.asp", signIn}}});

} // namespace
} // namespace standin
