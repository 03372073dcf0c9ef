#pragma once

#include "core/records/Message.h"
#include "widgets/Controls.h"
#include "widgets/Popup.h"
#include "widgets/grid/Grid.h"

namespace notices {

/// A notice in the viewer's grid.
struct ArticleRow {
    TNotice notice;
    QString kind;   ///< "[상단고정]" before the kind of a pinned one
    int pinned = 1; ///< 0 pinned, 1 normal
};

/// Every notice of this login, pinned ones first, to be read and, the normal ones, deleted.
class TFRM_ARTICLE : public Popup {
    Q_OBJECT

public:
    explicit TFRM_ARTICLE(QWidget* parent = nullptr);

    void proc_Load();
    /// Shows only the pinned notice of the sequence number.
    void proc_View_Notice(const QString& sequenceNumber);

    Grid<ArticleRow>& grid() const { return *CGTV_NOTICE; }

signals:
    /// The operator read the notice: its reminder stops.
    void noticeRead(const QString& sequenceNumber);
    /// However it was closed: the ticker may turn again.
    void hiddenAgain();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void fill(const std::function<bool(const TNotice&)>& pinnedFilter, bool normals);
    void show(int row, bool setHint);
    void CGTV_NOTICECellClick();
    void proc_Delete();

    Grid<ArticleRow>* CGTV_NOTICE;
    TextEdit* CTE_TITLE;
    TextEdit* CTE_GROUP;
    MemoEdit* CMM_BODY;
    QPushButton* cxButton1;
    int m_actsOn = -1; ///< the row that "알림삭제" acts on, -1 when it may not act
    bool m_viewingOne = false;
};

/// Marks the first normal notice of the sequence number.
void markNotice(const QString& sequenceNumber, bool deleted);

} // namespace notices
