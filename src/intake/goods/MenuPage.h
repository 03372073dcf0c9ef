#pragma once

#include "intake/goods/AddGoods.h"
#include "intake/goods/Amounts.h"

#include <QWidget>

#include <functional>
#include <memory>

class TFRM_ACP_MENU_POP;

namespace intake {

class MenuBoard;

/// The "메뉴판" page of an entry window: the menu board, or a notice while the user prefers the popup.
/// It changes the lines, the discount and the service charge in place; they must outlive it.
class MenuPage : public QWidget {
    Q_OBJECT

public:
    /// The function is asked for the order's present state whenever that is needed.
    MenuPage(GoodsLines& lines, Amounts& amounts, std::function<Sale()> sale, QWidget* parent = nullptr);
    ~MenuPage() override;

    /// Call it each time that the page is chosen: builds the board, or opens the popup.
    void activate();

    /// Call it when the window is reset or closed, and after its store was set up: clears the filters, shows the
    /// store's groups and goods, and closes the popup if this page opened it.
    void reset();

    /// Call it when the order changes between delivery and take-out, whose prices differ.
    void refreshPrices();

signals:
    /// The lines changed: refresh the tree and run chargeEditedLines().
    void linesEdited();

    /// The popup was applied: show the discount and the service charge and run proc_Charge().
    void amountsEdited();

private:
    void openPopup();
    void closePopup();
    void applyPopup();
    void showBoardOrNotice();

    GoodsLines& m_lines;
    Amounts& m_amounts;
    std::function<Sale()> m_sale;
    MenuBoard* m_board;
    QWidget* pnlAlarmPopup;
    std::shared_ptr<TFRM_ACP_MENU_POP> FRM_ACP_MENU_POP; // one for all pages
};

} // namespace intake
