#include "intake/history/HistoryPage.h"

#include "core/Codes.h"
#include "core/request/ListLoad.h"
#include "core/request/RowGrid.h"
#include "intake/RowColumns.h"
#include "session/CodeTables.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/ToggleGroup.h"

namespace intake {
namespace {

/// Events of this user kind name their user in another field.
const QString OtherUserKind = "2";

const CodeTable Stages{{OrderStatus::Received, "접수"},   {OrderStatus::Requested, "요청"},
                       {OrderStatus::Dispatched, "배차"}, {OrderStatus::Departed, "출발"},
                       {OrderStatus::Completed, "완료"},  {OrderStatus::Cancelled, "취소"},
                       {OrderStatus::Waiting, "대기"}};
const CodeTable UserKinds{{UserType::Customer, "고객"},       {UserType::Rider, "배송원"},
                          {UserType::Store, "가맹점"},        {UserType::Branch, "총판"},
                          {UserType::HeadOffice, "제휴본사"}, {UserType::System, "시스템"},
                          {UserType::Operator, "상담원"}};

RowGrid::Columns eventColumns(TimeFormat timeFormat)
{
    using enum EventField;
    using enum ColumnKind;
    const auto userId = [](const Row& row) {
        return row.view(row.view(UserKind) == OtherUserKind ? OtherUserId : UserId);
    };
    return {
        {{.name = "TIME", .caption = "일시", .width = 84, .alignment = Qt::AlignHCenter}, TimeColumn{Time, timeFormat}},
        {{.name = "STATUS", .caption = "상태", .kind = Code, .width = 52}, RowField{Status}},
        {{.name = "USER_ID", .caption = "사용자ID", .width = 76}, userId},
        {{.name = "USER_KIND", .caption = "사용자구분", .kind = Code, .width = 78, .codes = UserKinds},
         RowField{UserKind}},
        {{.name = "CHANGE", .caption = "수정내역", .stretch = true, .lines = 2}, RowField{Description}},
        {{.name = "CHANGED_AT", .caption = "변경일시", .visibility = ColumnVisibility::Never}, RowField{Time}},
        {{.name = "PHONE", .caption = "연락처", .width = 106}, PhoneColumn{Phone}},
    };
}

} // namespace

HistoryPage::HistoryPage(TimeFormat timeFormat, QWidget* parent)
    : QWidget(parent)
    , m_stages(new ToggleGroup(this, {}))
    , CTV_ORD_HIST(makeNamed<RowGrid>("CTV_ORD_HIST", eventColumns(timeFormat), GridOptions{.rowHeight = 40}))
{
    LayoutItems indicators;
    for (const auto& [status, caption] : Stages.entries()) {
        QPushButton* indicator = makeToggle("CBT_" + status, caption);
        indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
        indicator->setFocusPolicy(Qt::NoFocus);
        m_stages->add(indicator);
        indicators.append(indicator);
    }
    fill(this, makeColumn({makeTiles(indicators.size(), indicators), grow(CTV_ORD_HIST)}));
}

void HistoryPage::reset()
{
    m_stages->releaseAll();
    CTV_ORD_HIST->clear();
}

void HistoryPage::proc_Load_Ord_Hist(const HistoryQuery& query)
{
    CTV_ORD_HIST->setCodes("STATUS", session::CCB_O2);
    CTV_ORD_HIST->sortBy("CHANGED_AT", Qt::DescendingOrder);
    const Request request = historyRequest(query);
    CTV_ORD_HIST->setRecords(eventLayout().wholeRows(request.id, loadRows(request).rows));
}

void HistoryPage::showStage(const QString& status)
{
    m_stages->releaseAll();
    if (auto* indicator = findChild<QPushButton*>("CBT_" + status))
        indicator->setChecked(true);
}

} // namespace intake
