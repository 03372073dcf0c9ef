#include "callerid_messages_printing/callerid/CidHistory.h"

#include "callerid_messages_printing/callerid/CallerRecord.h"
#include "core/Guard.h"
#include "core/Log.h"
#include "core/records/Devices.h"
#include "core/text/Formats.h"
#include "platform/Cp949.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QFile>

namespace callerid {
namespace {

Grid<HistoryCall>::Columns historyColumns()
{
    using enum ColumnVisibility;
    return {
        {{.name = "CTV_CID_VIEW_TIME", .caption = "수신시간", .width = 70}, &HistoryCall::time},
        {{.name = "CTV_CID_VIEW_CALLER", .caption = "발신자번호", .stretch = true},
         [](const HistoryCall& call) { return FormatTelNo(call.caller); }},
        {{.name = "CTV_CID_VIEW_CALLED", .caption = "수신번호", .stretch = true},
         [](const HistoryCall& call) { return FormatTelNo(call.called); }},
        {{.name = "CTV_CID_VIEW_STATE", .caption = "수신여부", .visibility = Hidden}, "수신"},
        {{.name = "CTV_CID_VIEW_LINE", .caption = "PRI_NUM", .visibility = Hidden}, &HistoryCall::line},
    };
}

} // namespace

std::vector<HistoryCall> readHistory(const QByteArray& file)
{
    std::vector<HistoryCall> calls;
    for (const QString& line : platform::fromCp949(file).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype start = line.indexOf(u") ");
        const QStringList fields = line.mid(start < 0 ? 0 : start + 2).trimmed().split(u',');
        calls.push_back(
            {.time = fields.value(0), .caller = fields.value(2), .called = fields.value(1), .line = fields.value(3)});
    }
    return calls;
}

CidHistoryPanel::CidHistoryPanel(QWidget* parent)
    : QWidget(parent)
    , CTV_CID_VIEW(makeNamed<Grid<HistoryCall>>("CTV_CID_VIEW", historyColumns(), GridOptions{.sortable = false}))
    , Edit2(makeEdit("Edit2"))
    , Button1(makeButton("Button1", "전화걸려옴"))
{
    setObjectName("CidHistoryPanel");
    CTV_CID_VIEW->setRowHeight(30);
    fill(this, makeColumn({grow(CTV_CID_VIEW), makeRow({Edit2, Button1})}));
    Edit2->hide();
    Button1->hide();
    onClick(Button1, this, &CidHistoryPanel::replayCall);
    connectGuarded(CTV_CID_VIEW, &GridView::cellDoubleClicked, this, "CTV_CID_VIEWCellDblClick",
                   [this] { CTV_CID_VIEWCellDblClick(); });
}

void CidHistoryPanel::proc_Load_CidHistory()
{
    QFile file(cidHistoryFile());
    if (!file.open(QIODevice::ReadOnly))
        return;
    CTV_CID_VIEW->setRecords(readHistory(file.readAll()));
}

void CidHistoryPanel::replayCall()
{
    if (Edit2->text().isEmpty())
        return;
    emit callReplayed(makeCallerRecord({.callerNumber = Edit2->text(), .time = receptionTime()}));
}

void CidHistoryPanel::CTV_CID_VIEWCellDblClick()
{
    const HistoryCall* call = CTV_CID_VIEW->focusedRecord();
    if (!call)
        return;
    emit callReplayed(makeCallerRecord({.type = ServerCall,
                                        .line = call->line,
                                        .calledNumber = call->called,
                                        .station = CID_INFO.NaeSun.left(4),
                                        .callerNumber = call->caller,
                                        .time = call->time}));
}

} // namespace callerid
