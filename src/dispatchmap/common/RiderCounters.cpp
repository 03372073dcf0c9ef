#include "dispatchmap/common/RiderCounters.h"

#include "orderboard/sync/Riders.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QLineEdit>

namespace dispatchmap {
namespace {

QLineEdit* counter(const QString& name)
{
    return withWidth(makeEdit(name, {.readOnly = true}), 44);
}

} // namespace

RiderCounters::RiderCounters()
    : edtWork3001(counter("edtWork3001"))
    , edtWork3003(counter("edtWork3003"))
    , edtWork4001(counter("edtWork4001"))
    , edtWkCnt(counter("edtWkCnt"))
    , edtWkWorkCnt(counter("edtWkWorkCnt"))
    , edtWkWaitCnt(counter("edtWkWaitCnt"))
    , edtWkRestCnt(counter("edtWkRestCnt"))
    , edtWkWorkOutCnt(counter("edtWkWorkOutCnt"))
{
    for (QLineEdit* edit :
         {edtWork3001, edtWork3003, edtWork4001, edtWkCnt, edtWkWorkCnt, edtWkWaitCnt, edtWkRestCnt, edtWkWorkOutCnt})
        edit->setAlignment(Qt::AlignRight);
    fill(this, makeColumn({makeRow({"배차", edtWork3001, "출발", edtWork3003, "완료", edtWork4001, Stretch{}}, 4),
                           makeRow({"전체", edtWkCnt, "운행", edtWkWorkCnt, "대기", edtWkWaitCnt, "휴식", edtWkRestCnt,
                                    "퇴근", edtWkWorkOutCnt, Stretch{}},
                                   4)},
                          4));
}

void RiderCounters::showRiders(const board::RiderCounts& counts)
{
    edtWkCnt->setText(QString::number(counts.riders()));
    edtWkWorkCnt->setText(QString::number(counts.working));
    edtWkWaitCnt->setText(QString::number(counts.waiting));
    edtWkRestCnt->setText(QString::number(counts.rest));
    edtWkWorkOutCnt->setText(QString::number(counts.out));
}

void RiderCounters::showOrders(const board::RiderCounts& counts)
{
    edtWork3001->setText(QString::number(counts.dispatched));
    edtWork3003->setText(QString::number(counts.departed));
    edtWork4001->setText(QString::number(counts.completed));
}

} // namespace dispatchmap
