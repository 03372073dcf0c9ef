#pragma once

#include "core/records/Message.h"
#include "widgets/Controls.h"
#include "widgets/Popup.h"

namespace notices {

/// The popup of one new or changed notice, half see-through until it is touched. "알림삭제" confirms it.
class TFRM_NOTICE_VIEW : public Popup {
    Q_OBJECT

public:
    explicit TFRM_NOTICE_VIEW(const TNotice& notice, QWidget* parent = nullptr);

    QString sequenceNumber() const { return CTE_TITLE->toolTip(); }

signals:
    void confirmed(const QString& sequenceNumber);

private:
    void CMM_BODYEnter();

    TextEdit* CTE_NOTICE_GUBUN;
    TextEdit* CTE_TITLE;
    TextEdit* CTE_GROUP;
    MemoEdit* CMM_BODY;
};

/// The colour of a kind of notice; invalid for a kind that has none.
QColor noticeColour(const QString& kind);

} // namespace notices
