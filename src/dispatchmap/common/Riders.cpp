/*
 * Turns a rider record into what lists, pins and cards show, and decides which riders a list or
 * the all-riders map takes. riderRowOf copies the record into a row, and RiderFilter judges that
 * row by work text, attendance, name and branch. updateCountsText stores the counts in WkCntMsg
 * and func_WkPinInfo reads them from there, so the update has to run before a pin's info is built.
 * The ticked branches come from the shared GSL_SEL_BR_CODE.
 */
#include "dispatchmap/common/Riders.h"

#include "core/Codes.h"
#include "core/records/Organisation.h"
#include "session/CodeTables.h"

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
    // On duty in some other wait state: the text is empty, so it matches no status caption.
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
    // Unchanged counts stay out of the change list, so no needless new pin is asked for.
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
    // With no ticked branch no rider passes here, whereas RiderFilter::accepts reads an empty
    // GSL_SEL_BR_CODE as no restriction. A coordinate of "0" counts as missing.
    return GSL_SEL_BR_CODE.contains(rider.BrCode) && rider.DataStatus == DataStatus::Normal
           && rider.WkAttendCD == Attendance::OnDuty && known(rider.WkLanX) && known(rider.WkLatY);
}

bool RiderFilter::accepts(const QString& work, const QString& attendance, const QString& riderName,
                          const QString& branch) const
{
    if (!states.isEmpty()) {
        // A resting rider passes by the attendance code even if the work text is not "휴식"; the
        // name and branch tests below still apply.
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
        // False lets the edit handle the focus event itself as well.
        return false;
    }

private:
    QString m_hint;
};

} // namespace

void keepHint(QLineEdit* edit, const QString& hint)
{
    // The edit is the keeper's parent and deletes it, so no pointer is kept here.
    new HintKeeper(edit, hint);
}

} // namespace dispatchmap
