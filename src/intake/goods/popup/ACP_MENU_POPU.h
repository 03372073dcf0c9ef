#pragma once

#include "intake/goods/GoodsPicker.h"
#include "intake/goods/popup/BasketPanel.h"
#include "intake/goods/popup/GroupButtons.h"
#include "widgets/Popup.h"

/// The menu board as a window of large buttons. It edits a copy of an order's goods, which only "닫기" hands back.
/// The group or initial range last chosen stays from one use to the next.
class TFRM_ACP_MENU_POP : public Popup {
    Q_OBJECT

public:
    TFRM_ACP_MENU_POP();

    /// Opens it for the opener's order, in place of any other; says so and closes when the store is unknown.
    void proc_LoadStart(const QObject* opener, const intake::Sale& sale, intake::Basket basket);

    bool isOpenFor(const QObject* opener) const { return isVisible() && m_opener == opener; }
    const intake::Basket& basket() const { return m_basket; }

signals:
    /// "닫기" was pressed; the popup closes right afterwards.
    void applied();

private:
    QLayout* makeTileArea();
    void connectPanels();
    void search(const intake::MenuFilter& filter);
    void proc_SetGoods(int page);

    const QObject* m_opener = nullptr;
    intake::Sale m_sale;
    intake::Basket m_basket;
    intake::MenuFilter m_filter;
    int FI_GOODS_PAGE = 1;

    intake::GroupButtons* m_groups = new intake::GroupButtons;
    intake::BasketPanel* m_basketPanel = new intake::BasketPanel(m_basket);
    intake::AmountKeypad* pnlKeyInput = new intake::AmountKeypad(this);
    intake::TileView* GSL_GOODS = makeNamed<intake::TileView>("GSL_GOODS", intake::TileView::Arrangement::Paged);
    QPushButton* btnGoodsPrev = makeButton("btnGoodsPrev", "<");
    QPushButton* btnGoodsNext = makeButton("btnGoodsNext", ">");
    QPushButton* btnMenuClose = makeButton("btnMenuClose", "닫기", Look::Primary, "check-lg");
    ToggleGroup* m_initials;
    intake::GoodsPicker* m_picker;
};
