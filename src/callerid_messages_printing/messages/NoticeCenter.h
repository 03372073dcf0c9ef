#pragma once

#include "core/records/Message.h"
#include "core/request/Reply.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class AlertStack;

namespace notices {

class TFRM_ARTICLE;
class TFRM_NOTICE_VIEW;

/// A pinned notice as the board's ticker runs it.
struct TickerEntry {
    QString title;
    QString sequenceNumber;
};

/// The notices of the platform, the partner office and the delivery group: loaded once after the login and again one
/// by one when a message links to them. A new or changed one pops up, and is reminded of until it is confirmed.
class NoticeCenter : public QObject {
    Q_OBJECT

public:
    explicit NoticeCenter(AlertStack& alerts);
    ~NoticeCenter() override;

    void proc_Notice_Info();
    void proc_Notice_Info_seq(const QString& messageType, const QString& sequenceNumber);

    /// Every third second: plays the notice sound while a notice awaits confirmation.
    void remind();

    /// The ticker texts, platform, partner and group, those that are set.
    const QList<TickerEntry>& ticker() const { return gsl_Notice3; }

    /// The ticker's click on an entry: shows that pinned notice in the viewer.
    void openFromTicker(int entry);
    /// Null until the ticker first opened it.
    TFRM_ARTICLE* viewer() const { return FRM_ARTICLE.get(); }

    /// The sequence numbers that await confirmation.
    const QStringList& awaitingConfirmation() const { return gsl_Notice_No; }
    const std::vector<std::unique_ptr<TFRM_NOTICE_VIEW>>& popups() const { return m_popups; }

signals:
    void tickerChanged();
    /// The viewer that the ticker opened was closed.
    void viewerClosed();

private:
    struct Load {
        bool alerting = false;
    };

    void readReplies(const QString& requestId, const Replies& replies, bool bySequence, Load& load);
    void takeNormal(const QStringList& fields, Load& load);
    void takePinned(const QStringList& fields);
    void setTicker(const QString& kind, const QString& text);
    void rebuildTicker();
    void alertUnread();
    void popUp(const TNotice& notice);
    void confirm(const QString& sequenceNumber);
    void awaitConfirmation(const QString& sequenceNumber);
    void read(const QString& sequenceNumber, bool deleted);

    AlertStack& DAW_MNG;
    std::unique_ptr<TFRM_ARTICLE> FRM_ARTICLE;
    std::vector<std::unique_ptr<TFRM_NOTICE_VIEW>> m_popups;
    QStringList gsl_Notice;
    QStringList gsl_Notice2;
    QStringList gsl_Notice_No;
    QString GS_NOTICE_TICK_PLATFORM;
    QString GS_NOTICE_TICK_PARTNER;
    QString GS_NOTICE_TICK_GROUP;
    QList<TickerEntry> gsl_Notice3;
    QString GS_NOTICE_SYNC_DT;
};

} // namespace notices
