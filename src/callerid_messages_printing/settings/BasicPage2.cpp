#include "callerid_messages_printing/settings/BasicPage2.h"

#include "callerid_messages_printing/settings/OptionControls.h"
#include "core/Codes.h"
#include "core/MessageBox.h"
#include "core/records/User.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

namespace config {
namespace {

const QStringList TimeViewGroups{"요청으로 변경된", "배차", "출발", "완료"};

/// The four characters of ORDER_TIME_VIEW, "0" hour and minute, "1" also month and day.
QString timeView(int index)
{
    return USER_SET.ORDER_TIME_VIEW.leftJustified(4, u'0').mid(index, 1);
}

} // namespace

BasicPage2::BasicPage2(QWidget* parent)
    : QWidget(parent)
    , radOrdFocusSelect(makeRadio("radOrdFocusSelect", "선택따라가기(기존)"))
    , radOrdFocusViewPos(makeRadio("radOrdFocusViewPos", "보는화면유지(스크롤위치)"))
    , radCookDateView1(makeRadio("radCookDateView1", "조리완료까지 남은시간(기존)"))
    , radCookDateView2(makeRadio("radCookDateView2", "조리 소요 시간"))
    , crBtnAddTime1001(makeRadio("crBtnAddTime1001", "접수시간부터"))
    , crBtnAddTime2001(makeRadio("crBtnAddTime2001", "배달요청시간부터"))
{
    QList<LayoutItems> timeLines;
    for (int index = 0; index < std::ssize(m_timeViews); ++index) {
        TimeView& view = m_timeViews[index];
        view = {makeRadio(QString("radTimeViewHourMinute%1").arg(index), "시분"),
                makeRadio(QString("radTimeViewFull%1").arg(index), "월일 시분")};
        groupRadios<bool>({{view.hourAndMinute, true}, {view.full, false}}, this);
        onClick(view.hourAndMinute, this, [this, index] { proc_Ord_Time_View(true, index); });
        onClick(view.full, this, [this, index] { proc_Ord_Time_View(false, index); });
        timeLines.append({TimeViewGroups[index], makeRow({view.hourAndMinute, view.full, Stretch{}})});
    }
    bindRadios<QString>({{radOrdFocusSelect, "0"}, {radOrdFocusViewPos, "1"}}, this, USER_SET.ORDER_FOCUS_VIEW);
    bindRadios<QString>({{radCookDateView1, "1"}, {radCookDateView2, "2"}}, this, USER_SET.COOK_VIEW_TYPE);
    bindRadios<QString>({{crBtnAddTime1001, TotalTimeStart::Ordered}, {crBtnAddTime2001, TotalTimeStart::Requested}},
                        this, USER_SET.AddTimeViewType);

    const auto pair = [](QRadioButton* first, QRadioButton* second) { return makeColumn({first, second}); };
    const auto column = [](const LayoutItems& cards) {
        QFrame* panel = makePanel({}, makeColumn(cards));
        panel->setMaximumWidth(440);
        return panel;
    };
    fill(this,
         makeRow(
             {grow(column({makeCard("배달&테이크 리스트 초점", pair(radOrdFocusSelect, radOrdFocusViewPos)),
                           makeCard("주문리스트 조리시간 표시 설정", pair(radCookDateView1, radCookDateView2)),
                           makeCard("전체경과시간 표시 설정", pair(crBtnAddTime1001, crBtnAddTime2001)), Stretch{}})),
              grow(column({makeCard("주문리스트 시간 표시 설정", makeForm(timeLines)), Stretch{}})), Stretch{}}),
         Spacing);
}

void BasicPage2::load()
{
    loadRadios<QString>({{radOrdFocusSelect, "0"}, {radOrdFocusViewPos, "1"}}, USER_SET.ORDER_FOCUS_VIEW,
                        radOrdFocusViewPos);
    loadRadios<QString>({{radCookDateView1, "1"}, {radCookDateView2, "2"}}, USER_SET.COOK_VIEW_TYPE, radCookDateView1);
    loadRadios<QString>({{crBtnAddTime1001, TotalTimeStart::Ordered}, {crBtnAddTime2001, TotalTimeStart::Requested}},
                        USER_SET.AddTimeViewType, crBtnAddTime2001);
    for (int index = 0; index < std::ssize(m_timeViews); ++index) {
        const TimeView& view = m_timeViews[index];
        loadRadios<QString>({{view.hourAndMinute, "0"}, {view.full, "1"}}, timeView(index), view.full);
    }
}

void BasicPage2::proc_Ord_Time_View(bool hourAndMinute, int index)
{
    const QString value = hourAndMinute ? "0" : "1";
    const bool changed = value != timeView(index);
    if (session::setOption(USER_SET.ORDER_TIME_VIEW,
                           USER_SET.ORDER_TIME_VIEW.leftJustified(4, u'0').replace(index, 1, value))
        && changed)
        ShowMsgBox("배달 && 테이크에서 초기화 검색 이후 적용됩니다.");
}

} // namespace config
