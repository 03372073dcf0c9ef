#pragma once

#include "intake/goods/AddGoods.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/grid/Grid.h"

namespace intake {

/// Where the options and add-ons of one goods item are chosen.
class OptionsPanel : public QWidget {
    Q_OBJECT

public:
    explicit OptionsPanel(QWidget* parent = nullptr);

    /// Lists the goods' options, none of them chosen.
    void proc_Load_Option(const TGOODS_LIST& goods, PriceKind priceKind);

signals:
    void unitWanted(intake::UnitStep step, const intake::GoodsChoice& choice);
    void closeWanted();

private:
    using OptionList = Grid<TGOOD_OP>;

    LayoutItem makeOptionBox(int index);
    void proc_Option_Click();
    void stepGoods(UnitStep step);
    void stepAddOn(const GridCell& cell);
    void enableSteps(bool enabled);

    /// The number, from 1, of the first list that still needs a choice; 0 when none does.
    int firstUnchosenOption() const;
    GoodsChoice choice() const;

    QString m_goodsNo;
    QString m_goodsName;
    QLabel* m_heading = makeLabel("cxGroupBox21", {}, Look::Heading);
    std::array<OptionList*, OptionCount> m_optionLists{};
    std::array<QLabel*, OptionCount> m_emptyNotes{};
    OptionList* CTV_ADD_GOODS;
    QPushButton* m_minusButton = makeButton("cxButton22", "-");
    QPushButton* m_plusButton = makeButton("cxButton21", "+", Look::Primary);
    TextEdit* CTE_GOOD_NAME = makeEdit("CTE_GOOD_NAME", {.readOnly = true});
};

} // namespace intake
