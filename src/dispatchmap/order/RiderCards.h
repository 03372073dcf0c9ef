#pragma once

#include "dispatchmap/common/Riders.h"
#include "dispatchmap/order/CardBoard.h"

#include <QObject>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QStackedWidget;

namespace dispatchmap {

/// The colour of a card's slot by the status of its order: dispatched, departed and completed ones take the board's
/// colours of those statuses, any other none.
QColor slotColour(const QString& status);

/// The riders of the order control window, as cards ("배차판") or as a list ("목록"), with the boxes that choose the
/// orders that the cards' slots show and how many slots a card has. The window lays the controls out.
class RiderCards : public QObject {
    Q_OBJECT

public:
    RiderCards(board::ChangeLists& changes, QObject* parent);

    QCheckBox* chk3001;
    QCheckBox* chk3003;
    QCheckBox* chk4001;
    QRadioButton* radBlock;
    QRadioButton* radList;
    QComboBox* cbWkEAddrCnt;
    QStackedWidget* m_views;
    CardBoard* CTV_DVRY_CARD;
    Grid<CardRider>* CTV_DVRY;

    /// Makes the riders anew from the rider array.
    void fillAll();
    /// Writes the rider anew; a rider not yet shown is added when asked.
    void update(const TMyWorker& rider, bool addMissing);
    /// Writes every rider anew, as the boxes of the slots changed.
    void proc_WorkEAddrChange();
    void proc_wk_filter(const RiderFilter& filter);
    /// Shows the cards or the list, as chosen, with the boxes that only the cards use; once laid out, and on a change.
    void showViews();

    const CardRider& rider(int index) const { return m_riders.at(index); }
    /// The index of the rider with the code, or -1.
    int riderIndexOf(const QString& code) const;
    /// The rider focused in the view that is shown, or -1.
    int focusedRider() const;
    /// Focuses the rider in both views.
    void focusRider(const QString& code);
    /// Whether the view that is shown shows the rider under its filter.
    bool isShown(const QString& code) const;

signals:
    /// The rider's card or row was clicked, by its index.
    void riderClicked(int index);
    /// The "배차" of the rider's card or row was pressed.
    void dispatchClicked(const QString& riderCode);

private:
    void fillRider(int index, const TMyWorker& rider);
    void proc_SetCardEAddr(CardRider& row, const TMyWorker& rider) const;

    board::ChangeLists& m_changes;
    std::vector<CardRider> m_riders; ///< In the order of FS_WK_LIST; rows are only appended.
};

} // namespace dispatchmap
