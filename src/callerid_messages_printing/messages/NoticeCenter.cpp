/*
 * Loads notices from the server and tells the operator of those that are new or changed. A full
 * load and a load by sequence number both feed readReplies(), which sends the first rows of a
 * packet to takeNormal() and the second rows to takePinned(). Normal notices raise popups, alerts
 * and a sound; pinned ones become ticker texts, which rebuildTicker() turns into entries once the
 * replies are read. Each notice list runs parallel to a list of keys, so an index found in one is
 * used in the other, and the two must grow and be cleared together.
 */
#include "callerid_messages_printing/messages/NoticeCenter.h"

#include "callerid_messages_printing/messages/ARTICLEU.h"
#include "callerid_messages_printing/messages/MessageRequests.h"
#include "callerid_messages_printing/messages/NOTICE_VIEWU.h"
#include "core/Guard.h"
#include "core/Log.h"
#include "core/SessionState.h"
#include "core/records/SettingFlag.h"
#include "core/records/User.h"
#include "core/request/ListLoad.h"
#include "core/request/RowLayout.h"
#include "core/text/Strings.h"
#include "core/text/Times.h"
#include "core/uTcpClient.h"
#include "session/Sounds.h"
#include "widgets/AlertStack.h"

namespace notices {
namespace {

using messages::NoticeField;

/// The fields up to the sequence number; the activity is left out of the usual rows.
constexpr int NoticeFields = static_cast<int>(NoticeField::SequenceNo) + 1;

QString fieldOf(const QStringList& fields, NoticeField field)
{
    // value() gives an empty text for a position past the end, so a row without the activity field
    // can be asked for it.
    return fields.value(static_cast<int>(field));
}

TNotice noticeOf(const QStringList& fields)
{
    // A short row throws before a record is built from it. The activity field isn't counted, so a
    // row that ends with the sequence number passes.
    if (fields.size() < NoticeFields)
        throw std::out_of_range("a notice of " + std::to_string(fields.size()) + " fields");
    using enum NoticeField;
    return {.ARTICLE_TYPE = fieldOf(fields, Kind),
            .ARTICLE_TITLE = fieldOf(fields, Title),
            .ARTICLE_BODY = fieldOf(fields, Body),
            .PUT_GRP_TYPE = fieldOf(fields, AuthorType),
            .PUT_GRP_CODE = fieldOf(fields, AuthorCode),
            .PUT_GRP_NAME = fieldOf(fields, AuthorName),
            .PUT_DATE = fieldOf(fields, PutDate),
            .SEQ_NO = fieldOf(fields, SequenceNo)};
}

// Identifies a notice by its trimmed number followed by its kind: number "17 " of kind "플랫폼공지"
// gives "17플랫폼공지". The same number under another kind is therefore another notice, and padding
// makes no difference.
QString keyOf(const TNotice& notice)
{
    return notice.SEQ_NO.trimmed() + notice.ARTICLE_TYPE;
}

/// Fields 0 to 6; the sequence number is the key and stays.
void overwrite(TNotice& stored, const TNotice& arrived)
{
    // Taken out first because the assignment below replaces the whole record, its number included.
    const FixedText<15> sequence = stored.SEQ_NO;
    stored = arrived;
    stored.SEQ_NO = sequence;
    // A changed notice counts as unread again, so alertUnread() shows it even if the earlier text
    // was read. It also stops being marked as deleted.
    stored.bRead = false;
    stored.bDel = false;
}

bool isActive(const QStringList& fields)
{
    // The 1 is passed as the fallback for a row that doesn't carry the field, so that a notice
    // counts as withdrawn only when the server says so.
    return toInt(fieldOf(fields, NoticeField::Active), 1) == 1;
}

} // namespace

NoticeCenter::NoticeCenter(AlertStack& alerts)
    : DAW_MNG(alerts)
{
}

// Defined here rather than in the header, where the viewer and popup classes are only declared:
// the unique_ptr members need the complete types to delete them.
NoticeCenter::~NoticeCenter() = default;

void NoticeCenter::proc_Notice_Info()
{
    guarded("CS00_11_V01", [&] {
        // The first load asks from the login time; later ones ask from the time kept by the last
        // load that brought rows.
        if (GS_NOTICE_SYNC_DT.isEmpty())
            GS_NOTICE_SYNC_DT = GS_LOGIN_TIME;
        Load load;
        const Request request = messages::noticesRequest(GS_NOTICE_SYNC_DT);
        const Replies replies = SendRequestList(request);
        // Leaves before the lists below are cleared, so the pinned notices stay as they were when
        // no reply came.
        if (replies.empty()) {
            WriteLog(request.id + " ERR[NO RESULT]");
            return;
        }
        // Pinned notices are collected afresh. The normal ones are kept, since takeNormal()
        // compares against them to tell a new notice from one already announced.
        NOTICE_LIST2.clear();
        gsl_Notice2.clear();
        readReplies(request.id, replies, false, load);
        // The time moves on only after the replies were read and the first packet succeeded with
        // rows. Otherwise the next load asks from the same time again, and takeNormal() passes
        // over notices whose date hasn't changed.
        if (!replies.front().rows.empty() && replies.front().ok())
            GS_NOTICE_SYNC_DT = GetNowStr(TimeFormat::DateTimeDigits);
        rebuildTicker();
        // Set by takeNormal() for a new or changed notice, so a load that repeats known notices
        // stays silent.
        if (load.alerting) {
            alertUnread();
            session::proc_playsound(session::Sound::Notice);
        }
    });
}

void NoticeCenter::proc_Notice_Info_seq(const QString& messageType, const QString& sequenceNumber)
{
    guarded("CS00_13_V04", [&] {
        Load load;
        const Request request = messages::noticeRequest(messageType, sequenceNumber);
        const Replies replies = SendRequestList(request);
        if (replies.empty()) {
            WriteLog(request.id + " ERR[NO RESULT]");
            return;
        }
        // True makes readReplies() look at the activity field, so this load can also withdraw a
        // notice. The pinned lists aren't cleared first and the synchronising time isn't touched,
        // since one notice says nothing about the others.
        readReplies(request.id, replies, true, load);
        rebuildTicker();
        if (load.alerting) {
            alertUnread();
            session::proc_playsound(session::Sound::NoticeBySequence);
        }
    });
}

void NoticeCenter::readReplies(const QString& requestId, const Replies& replies, bool bySequence, Load& load)
{
    for (const Reply& packet : replies) {
        // A failed packet ends the reading, but what earlier packets brought stays in the lists,
        // and the caller still rebuilds the ticker and alerts for it.
        if (!packet.ok()) {
            WriteLog(requestId + " is Fail " + packet.code + ":" + packet.message);
            return;
        }
        for (const Row& row : messages::noticeLayout().wholeRows(requestId, packet.rows)) {
            const QStringList fields = row.fields();
            if (!bySequence || isActive(fields)) {
                takeNormal(fields, load);
                continue;
            }
            const QString key = keyOf(noticeOf(fields));
            // A withdrawn notice is marked, not erased: erasing it from one list alone would shift
            // the indexes against the list of keys. One that was never loaded has no index and
            // needs nothing.
            if (const qsizetype index = gsl_Notice.indexOf(key); index >= 0)
                NOTICE_LIST[index].bDel = true;
        }
        for (const Row& row : messages::noticeLayout().wholeRows(requestId, packet.rows2)) {
            const QStringList fields = row.fields();
            if (!bySequence || isActive(fields)) {
                takePinned(fields);
                continue;
            }
            const TNotice withdrawn = noticeOf(fields);
            // An empty text clears the ticker slot of this kind, and rebuildTicker() then leaves
            // the slot out.
            setTicker(withdrawn.ARTICLE_TYPE, {});
            if (const qsizetype index = gsl_Notice2.indexOf(keyOf(withdrawn)); index >= 0)
                NOTICE_LIST2[index].bDel = true;
        }
    }
}

// Sorts an arriving notice into one of three cases by its key and date. An unknown key is added, a
// known key with another PUT_DATE overwrites the stored notice, and a known key with the same date
// returns before anything is announced.
void NoticeCenter::takeNormal(const QStringList& fields, Load& load)
{
    const TNotice arrived = noticeOf(fields);
    const QString key = keyOf(arrived);
    const qsizetype index = gsl_Notice.indexOf(key);
    if (index < 0) {
        gsl_Notice << key;
        NOTICE_LIST.push_back(arrived);
    } else if (NOTICE_LIST[index].PUT_DATE != arrived.PUT_DATE) {
        overwrite(NOTICE_LIST[index], arrived);
    } else {
        return;
    }
    load.alerting = true;
    // Trimmed, because the list of awaiting numbers is searched by exact text.
    awaitConfirmation(arrived.SEQ_NO.trimmed());
    popUp(arrived);
}

void NoticeCenter::takePinned(const QStringList& fields)
{
    const TNotice arrived = noticeOf(fields);
    // Title and number share one text, parted by the character 0x02, which rebuildTicker() splits
    // on. Each kind has a single slot, so of several pinned notices of one kind the last one read
    // is shown.
    setTicker(arrived.ARTICLE_TYPE, arrived.ARTICLE_TITLE + QChar(0x02) + arrived.SEQ_NO.trimmed());
    const QString key = keyOf(arrived);
    const qsizetype index = gsl_Notice2.indexOf(key);
    if (index < 0) {
        gsl_Notice2 << key;
        NOTICE_LIST2.push_back(arrived);
    } else if (NOTICE_LIST2[index].PUT_DATE != arrived.PUT_DATE) {
        overwrite(NOTICE_LIST2[index], arrived);
    }
}

void NoticeCenter::setTicker(const QString& kind, const QString& text)
{
    // The kinds are compared with the server's own Korean texts; another kind changes no slot.
    if (kind == "플랫폼공지")
        GS_NOTICE_TICK_PLATFORM = text;
    else if (kind == "제휴사공지")
        GS_NOTICE_TICK_PARTNER = text;
    else if (kind == "배송그룹공지")
        GS_NOTICE_TICK_GROUP = text;
}

void NoticeCenter::rebuildTicker()
{
    QList<TickerEntry> entries;
    // The order of this list is the order of the entries, and openFromTicker() takes an index into
    // the result. With only the partner and group texts set, the partner is entry 0 and the group
    // entry 1.
    for (const QString& text : {GS_NOTICE_TICK_PLATFORM, GS_NOTICE_TICK_PARTNER, GS_NOTICE_TICK_GROUP}) {
        if (!text.isEmpty())
            entries.append({text.section(QChar(0x02), 0, 0), text.section(QChar(0x02), 1)});
    }
    // Unchanged entries return without the signal, so a reload that brings the same pinned notices
    // doesn't disturb whoever listens to tickerChanged().
    if (entries.size() == gsl_Notice3.size()
        && std::ranges::equal(entries, gsl_Notice3, [](const TickerEntry& a, const TickerEntry& b) {
               return a.title == b.title && a.sequenceNumber == b.sequenceNumber;
           }))
        return;
    gsl_Notice3 = entries;
    emit tickerChanged();
}

void NoticeCenter::alertUnread()
{
    // Goes through all stored notices, not just those of the present load, so one new notice also
    // brings back the earlier unread ones.
    for (const TNotice& notice : NOTICE_LIST) {
        if (!notice.bRead)
            DAW_MNG.show(notice.ARTICLE_TYPE + ":" + notice.ARTICLE_TITLE, notice.ARTICLE_BODY);
    }
}

void NoticeCenter::popUp(const TNotice& notice)
{
    // Popups that are no longer visible are destroyed here, when the next one is due. This has to
    // come before the new one is added, which isn't visible until popUp() shows it and would be
    // swept away too.
    std::erase_if(m_popups, [](const auto& popup) { return !popup->isVisible(); });
    auto& popup = m_popups.emplace_back(std::make_unique<TFRM_NOTICE_VIEW>(notice));
    connect(popup.get(), &TFRM_NOTICE_VIEW::confirmed, this, &NoticeCenter::confirm);
    popup->popUp();
}

void NoticeCenter::confirm(const QString& sequenceNumber)
{
    // Takes the number off the list that remind() looks at, which ends the sound once no other
    // notice is waiting.
    gsl_Notice_No.removeAll(sequenceNumber);
    markNotice(sequenceNumber, true);
}

void NoticeCenter::awaitConfirmation(const QString& sequenceNumber)
{
    // With the user's setting off nothing is put on the list, so remind() stays silent although
    // the popup still appears. A number already waiting isn't added twice.
    if (!SettingFlag::isOn(USER_SET.NOTICE_ALAM.trimmed()) || gsl_Notice_No.contains(sequenceNumber))
        return;
    gsl_Notice_No << sequenceNumber;
    gsl_Notice_No.sort();
}

void NoticeCenter::remind()
{
    if (!gsl_Notice_No.isEmpty())
        session::proc_playsound(session::Sound::Notice);
}

void NoticeCenter::openFromTicker(int entry)
{
    // The index comes from outside, and the entries may have become fewer since the ticker drew
    // them.
    if (entry < 0 || entry >= gsl_Notice3.size())
        return;
    // The viewer is made at the first click and kept. Connecting inside this branch ties each
    // signal once, where connecting at every click would run the handlers several times.
    if (!FRM_ARTICLE) {
        FRM_ARTICLE = std::make_unique<TFRM_ARTICLE>();
        connect(FRM_ARTICLE.get(), &TFRM_ARTICLE::noticeRead, this,
                [this](const QString& sequence) { gsl_Notice_No.removeAll(sequence); });
        connect(FRM_ARTICLE.get(), &TFRM_ARTICLE::hiddenAgain, this, &NoticeCenter::viewerClosed);
    }
    FRM_ARTICLE->popUp();
    FRM_ARTICLE->proc_View_Notice(gsl_Notice3[entry].sequenceNumber);
}

} // namespace notices
