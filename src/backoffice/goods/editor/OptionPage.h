#pragma once

#include "backoffice/goods/editor/OfferForm.h"
#include "backoffice/goods/editor/RadioRow.h"
#include "widgets/grid/Grid.h"

namespace goods {

/// The editor's page "옵션". Its edits stay in the grid until they are saved.
class OptionPage : public QWidget {
    Q_OBJECT

public:
    OptionPage();

    /// Null for a new item.
    void setGoods(const TGOODS_LIST* goods);
    void setLocked(bool locked);

    /// The added and changed options. None when an option lacks its name, which the operator has then been told.
    std::vector<Option> checkedChanges();

signals:
    void saveClicked();

private:
    struct Line : Option {
        bool changed = false;
    };

    static Grid<Line>* makeGrid();
    Line enteredLine() const;
    void takeFocusedLine();
    void addOption();
    void changeOption();

    Grid<Line>* cxGridGoodsOption = makeGrid();
    CodeCombo* cbGoodsOpType = makeCodeCombo("cbGoodsOpType");
    TextEdit* edtGoodsOpName = makeEdit("edtGoodsOpName", {.maxLength = 32});
    MoneyEdit* edtGoodsOpPrice = makePriceEdit("edtGoodsOpPrice", 6);
    RadioRow* m_status;
    QPushButton* btnGoodsOpAdd = makeButton("btnGoodsOpAdd", "추가", Look::Normal, "plus-lg");
    QPushButton* btnGoodsOpMod = makeButton("btnGoodsOpMod", "수정", Look::Normal, "pencil");
    QPushButton* btnGoodsOpSave = makeButton("btnGoodsOpSave", "저장", Look::Primary, "check-lg");
};

} // namespace goods
