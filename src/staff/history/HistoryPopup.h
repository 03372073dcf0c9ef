#pragma once

#include "core/request/Reply.h"
#include "core/request/Request.h"
#include "core/request/RowGrid.h"
#include "core/request/RowLayout.h"
#include "widgets/Popup.h"

class PeriodPicker;
class QPushButton;

namespace staff {

struct PeriodPage;

/// A period of one rider's records, read a page at a time: "검색" and ">>" both fetch the rows that follow those
/// shown, until a page comes back short. A change of either date starts again from the first page.
class HistoryPopup : public Popup {
    Q_OBJECT

public:
    /// The rows that one request asks for.
    static constexpr int sReqCnt = 50;

    /// Sets the rider, the last seven days and the first page, and loads it.
    void openFor(const QString& riderCode);

    void proc_init();
    void proc_Load();

    QString sWk_Code;

protected:
    using PageRequest = Request (*)(const PeriodPage& page);

    HistoryPopup(const QString& name, const QString& title, PageRequest request, const RowLayout& layout, RowGrid* grid,
                 QWidget* parent);

    /// Where the next page starts: a page number or the serial of the last row received.
    virtual qint64 firstPosition() const = 0;
    virtual qint64 positionAfter(qint64 position, const Rows& page) const = 0;

private:
    void restart();

    PageRequest m_request;
    const RowLayout& m_layout;
    RowGrid* m_grid;
    PeriodPicker* m_period;
    QPushButton* CBT_GRADE_LIST;
    QPushButton* CBT_NEXT1;
    qint64 m_position = 0;
    bool m_endReached = false;
};

} // namespace staff

/// A rider's evaluations, paged by page number.
class TFRM_PPL_POINT : public staff::HistoryPopup {
    Q_OBJECT

public:
    explicit TFRM_PPL_POINT(QWidget* parent);

private:
    qint64 firstPosition() const override { return 1; }
    qint64 positionAfter(qint64 position, const Rows& page) const override;
};

/// A rider's cash entries, paged by the serial number of the last entry received.
class TFRM_PPL_PAYLIST : public staff::HistoryPopup {
    Q_OBJECT

public:
    explicit TFRM_PPL_PAYLIST(QWidget* parent);

private:
    qint64 firstPosition() const override { return 0; }
    qint64 positionAfter(qint64 position, const Rows& page) const override;
};
