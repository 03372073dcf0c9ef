#include "dispatchmap/common/Riders.h"

#include "core/Codes.h"
#include "core/records/Organisation.h"
#include "session/CodeTables.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QEvent>
#include <QLineEdit>

namespace dispatchmap {

QString workText(const TMyWorker& rider)
{
    if (rider.WkAttendCD.trimmed() != Attendance::OnDuty)
        return session::CCB_WA.name(rider.WkAttendCD.trimmed());
    if (rider.WkAttendWorkWait == WorkWait::Waiting)
        return "대기";
    if (rider.WkAttendWorkWait == WorkWait::Working)
        return "운행";
    return {};
}

RiderRow riderRowOf(const TMyWorker& rider)
{
    return {.CTV_DVRY_WK_NAME = rider.WkName,
            .CTV_DVRY_BR_NAME = rider.BrName,
            .CTV_DVRY_CONN = rider.ConnectYN,
            .CTV_DVRY_GPS = rider.GPSUseYN,
            .CTV_DVRY_ATTEND_VIEW = workText(rider),
            .CTV_DVRY_STATUS_3001 = rider.Wk3001Cnt,
            .CTV_DVRY_STATUS_3003 = rider.Wk3003Cnt,
            .CTV_DVRY_STATUS_4001 = rider.Wk4001Cnt,
            .CTV_DVRY_BIZ_NUM = rider.WkBizNum,
            .CTV_DVRY_WK_CODE = rider.WkCode,
            .CTV_DVRY_ATTEND = rider.WkAttendCD,
            .CTV_DVRY_BR_CODE = rider.BrCode};
}

QString countsText(const TMyWorker& rider)
{
    return QString("%1/%2").arg(rider.Wk3001Cnt).arg(rider.Wk3003Cnt);
}

void updateCountsText(TMyWorker& rider, board::ChangeLists& changes)
{
    const QString counts = countsText(rider);
    if (rider.WkCntMsg == counts)
        return;
    rider.WkCntMsg = counts;
    changes.GSL_WK_MARK_CHANGED.insert(rider.WkCode);
}

QString func_WkPinInfo(const TMyWorker& rider)
{
    return rider.WkName + ' ' + rider.WkCntMsg;
}

bool isOnAllRidersMap(const TMyWorker& rider)
{
    const auto known = [](const QString& coordinate) { return !coordinate.isEmpty() && coordinate != u"0"; };
    return GSL_SEL_BR_CODE.contains(rider.BrCode) && rider.DataStatus == DataStatus::Normal
           && rider.WkAttendCD == Attendance::OnDuty && known(rider.WkLanX) && known(rider.WkLatY);
}

StatusButtons::StatusButtons()
    : btnWkStatusAll(makeToggle("btnWkStatusAll", "전체", Qt::Checked))
    , btnWkStatusDrive(makeToggle("btnWkStatusDrive", "운행", Qt::Checked))
    , btnWkStatusWait(makeToggle("btnWkStatusWait", "대기", Qt::Checked))
    , btnWkStatusRest(makeToggle("btnWkStatusRest", "휴식", Qt::Checked))
    , btnWkStatusOut(makeToggle("btnWkStatusOut", "퇴근", Qt::Checked))
{
    fill(this, makeRow({btnWkStatusAll, btnWkStatusDrive, btnWkStatusWait, btnWkStatusRest, btnWkStatusOut}, 4));
    connect(btnWkStatusAll, &QPushButton::clicked, this, [this](bool down) {
        for (QPushButton* button : {btnWkStatusDrive, btnWkStatusWait, btnWkStatusRest, btnWkStatusOut})
            button->setChecked(down);
        emit changed();
    });
    for (QPushButton* button : {btnWkStatusDrive, btnWkStatusWait, btnWkStatusRest, btnWkStatusOut})
        connect(button, &QPushButton::clicked, this, &StatusButtons::followOne);
}

QStringList StatusButtons::chosen() const
{
    QStringList captions;
    for (const QPushButton* button : {btnWkStatusWait, btnWkStatusRest, btnWkStatusOut, btnWkStatusDrive}) {
        if (button->isChecked())
            captions << button->text();
    }
    return captions;
}

void StatusButtons::release(QPushButton* button)
{
    button->setChecked(false);
    followOne();
}

void StatusButtons::followOne()
{
    btnWkStatusAll->setChecked(chosen().size() == 4);
    emit changed();
}

bool RiderFilter::accepts(const QString& work, const QString& attendance, const QString& riderName,
                          const QString& branch) const
{
    if (!states.isEmpty()) {
        const bool resting = restByAttendance && attendance == Attendance::Resting && states.contains("휴식");
        if (!resting && !states.contains(work))
            return false;
    }
    if (!name.isEmpty() && !riderName.contains(name))
        return false;
    return GSL_SEL_BR_CODE.isEmpty() || GSL_SEL_BR_CODE.contains(branch);
}

QString searchText(const QLineEdit* edit, const QString& hint)
{
    const QString text = edit->text().trimmed();
    return text == hint.trimmed() ? QString() : text;
}

namespace {

class HintKeeper : public QObject {
public:
    HintKeeper(QLineEdit* edit, const QString& hint)
        : QObject(edit)
        , m_hint(hint)
    {
        edit->setText(hint);
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* edit = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::FocusIn && edit->text() == m_hint)
            edit->clear();
        else if (event->type() == QEvent::FocusOut && edit->text().isEmpty())
            edit->setText(m_hint);
        return false;
    }

private:
    QString m_hint;
};

QLineEdit* counter(const QString& name)
{
    return withWidth(makeEdit(name, {.readOnly = true}), 44);
}

} // namespace

void keepHint(QLineEdit* edit, const QString& hint)
{
    new HintKeeper(edit, hint);
}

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
