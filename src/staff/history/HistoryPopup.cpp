#include "staff/history/HistoryPopup.h"

#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/request/ListLoad.h"
#include "core/request/RequestLog.h"
#include "core/text/Language.h"
#include "core/uTcpClient.h"
#include "platform/Clock.h"
#include "staff/history/HistoryRequests.h"
#include "widgets/Controls.h"
#include "widgets/DisableGuard.h"
#include "widgets/PeriodPicker.h"

#include <QPointer>
#include <QToolButton>

namespace staff {
namespace {

using enum ColumnKind;

auto number(FieldIndex field)
{
    return [field](const Row& row) { return row.toDouble(field); };
}

auto whole(FieldIndex field)
{
    return [field](const Row& row) { return row.toInt64(field); };
}

RowGrid* makeHistoryGrid(const QString& name, const RowGrid::Columns& columns)
{
    return makeNamed<RowGrid>(name, columns, GridOptions{.rowHeight = 30, .sortable = false});
}

RowGrid::Columns pointColumns()
{
    using Field = PointField;
    return {
        {{.name = "POINT_TIME", .caption = "평가일시", .width = 150, .alignment = Qt::AlignHCenter},
         RowField{Field::Time}},
        {{.name = "POINT_USER", .caption = "평가자", .width = 120, .stretch = true}, RowField{Field::Evaluator}},
        {{.name = "POINT_USER_CODE", .caption = "평가사용자코드", .width = 110}, RowField{Field::EvaluatorCode}},
        {{.name = "POINT_SCORE", .caption = "평가점수", .kind = Number, .format = "0.", .width = 80},
         number(Field::Score)},
    };
}

RowGrid::Columns cashColumns()
{
    using Field = CashField;
    constexpr auto Signed = ",0;-,0";
    return {
        {{.name = "CASH_SERIAL", .caption = "일련번호", .kind = Number, .visibility = ColumnVisibility::Hidden},
         whole(Field::Serial)},
        {{.name = "CASH_TIME", .caption = "일시", .width = 150, .alignment = Qt::AlignHCenter}, RowField{Field::Time}},
        {{.name = "CASH_KIND", .caption = "구분", .width = 90}, RowField{Field::Kind}},
        {{.name = "CASH_MEMO", .caption = "메모", .width = 200, .stretch = true}, RowField{Field::Memo}},
        {{.name = "CASH_ADDED", .caption = "추가캐쉬", .kind = Amount, .format = Signed, .width = 90},
         number(Field::Added)},
        {{.name = "CASH_BALANCE", .caption = "잔액캐쉬", .kind = Amount, .format = Signed, .width = 100},
         number(Field::Balance)},
        {{.name = "CASH_DAY_NUMBER", .caption = "당일 순번", .kind = Number, .width = 70}, whole(Field::DayNumber)},
    };
}

} // namespace

HistoryPopup::HistoryPopup(const QString& name, const QString& title, PageRequest request, const RowLayout& layout,
                           RowGrid* grid, QWidget* parent)
    : Popup(title, parent, Centre::OnScreen)
    , m_request(request)
    , m_layout(layout)
    , m_grid(grid)
    , m_period(new PeriodPicker("CDE_GRADE_SD", "CDE_GRADE_ED"))
    , CBT_GRADE_LIST(makeSearchButton("CBT_GRADE_LIST"))
    , CBT_NEXT1(makeButton("CBT_NEXT1", ">>"))
{
    setObjectName(name);
    closeButton()->setText("닫기 X");
    closeButton()->setToolButtonStyle(Qt::ToolButtonTextOnly);
    setContent(makeColumn({makeRow({"기간", m_period, CBT_GRADE_LIST, Stretch{}, CBT_NEXT1}), grow(m_grid)}), {},
               Spacing);
    resize(760, 520);

    onClick(CBT_GRADE_LIST, this, &HistoryPopup::proc_Load);
    onClick(CBT_NEXT1, this, &HistoryPopup::proc_Load);
    for (DateEdit* date : {m_period->fromEdit(), m_period->toEdit()})
        connect(date, &QDateEdit::dateChanged, this, &HistoryPopup::restart);
}

void HistoryPopup::openFor(const QString& riderCode)
{
    sWk_Code = riderCode;
    proc_init();
    const QPointer alive(this);
    proc_Load();
    if (alive)
        popUp();
}

void HistoryPopup::proc_init()
{
    const QDate today = platform::now().date();
    const QSignalBlocker fromBlocker(m_period->fromEdit());
    const QSignalBlocker toBlocker(m_period->toEdit());
    m_period->setPeriod(today.addDays(-7), today);
    restart();
    m_grid->clear();
}

void HistoryPopup::restart()
{
    m_position = firstPosition();
    m_endReached = false;
    CBT_NEXT1->setEnabled(false);
}

void HistoryPopup::proc_Load()
{
    if (sWk_Code.isEmpty())
        return;
    // After a short page there is nothing further: a new search starts from the first rows, so that the last page
    // is not shown twice.
    if (m_endReached)
        restart();
    const DisableGuard busy(CBT_GRADE_LIST);
    if (m_position == firstPosition())
        m_grid->clear();
    const Request request = m_request({.position = m_position,
                                       .rowCount = sReqCnt,
                                       .from = m_period->from(),
                                       .to = m_period->to(),
                                       .riderCode = sWk_Code});
    const Replies replies = SendRequestList(request);
    if (replies.empty()) {
        logNoReply(request.id);
        ShowMsgBox(LAN_NET_FAIL);
        return;
    }
    Rows page;
    const ListOutcome outcome = readPackets(request.id, replies, [&](const Reply& reply) {
        page.insert(page.end(), reply.rows.begin(), reply.rows.end());
    });
    const int added = static_cast<int>(page.size());
    const qint64 next = positionAfter(m_position, page);
    // A row that cannot be read whole is left out of the grid, not of the paging.
    for (Row& row : m_layout.wholeRows(request.id, page))
        m_grid->append(std::move(row));
    m_position = next;
    m_endReached = added != sReqCnt;
    CBT_NEXT1->setEnabled(!m_endReached);
    if (outcome.kind == ListOutcome::Kind::Refused)
        ShowMsgBox(LAN_FAILED + "\r\n" + outcome.message);
}

} // namespace staff

using namespace staff;

TFRM_PPL_POINT::TFRM_PPL_POINT(QWidget* parent)
    : HistoryPopup("FRM_PPL_POINT", "배송원 평가 내역", &evaluationsRequest, evaluationLayout(),
                   makeHistoryGrid("CGTV_POINT_VIEW", pointColumns()), parent)
{
}

qint64 TFRM_PPL_POINT::positionAfter(qint64 page, const Rows& rows) const
{
    return rows.size() == sReqCnt ? page + 1 : page;
}

TFRM_PPL_PAYLIST::TFRM_PPL_PAYLIST(QWidget* parent)
    : HistoryPopup("FRM_PPL_PAYLIST", "배송원 캐쉬 내역", &cashEntriesRequest, cashEntryLayout(),
                   makeHistoryGrid("CGTV_PAY_VIEW", cashColumns()), parent)
{
}

qint64 TFRM_PPL_PAYLIST::positionAfter(qint64 serial, const Rows& rows) const
{
    return rows.empty() ? serial : rows.back().toInt64(CashField::Serial);
}
