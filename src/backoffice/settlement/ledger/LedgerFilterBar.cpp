#include "backoffice/settlement/ledger/LedgerFilterBar.h"

#include "backoffice/settlement/Requests.h"
#include "widgets/Layouts.h"
#include "widgets/ToggleGroup.h"

namespace settlement {
namespace {

/// The code under which the platform company takes part in a movement.
const QString PlatformCode = "B0002";

constexpr int WordWidth = 160;

} // namespace

LedgerFilterBar::LedgerFilterBar()
{
    LayoutItems targetControls;
    for (const HolderBox& holder : m_holders) {
        targetControls << holder.box;
        connect(holder.box, &QCheckBox::clicked, this, &LedgerFilterBar::changed);
    }
    pnlCalcCashSearch = makePanel(
        "pnlCalcCashSearch", makeRow(targetControls + LayoutItems{Gap{}, "정산대상검색어", edtCalcCashConSearchWord}));

    QPushButton* applyButton = makeButton("cxButton1", "결과내검색", Look::Secondary, "funnel");
    fill(this, makeColumn({makeRow({m_byTarget, m_platformOnly, Gap{}, pnlCalcCashSearch, Stretch{}}),
                           makeRow({"내용 검색", edtCalcCashConSearchContent, Gap{}, "분류 검색",
                                    edtCalcCashConSearchInSearch, applyButton, Stretch{}})}));

    for (TextEdit* edit : {edtCalcCashConSearchContent, edtCalcCashConSearchInSearch, edtCalcCashConSearchWord})
        connect(withWidth(edit, WordWidth), &QLineEdit::editingFinished, this, &LedgerFilterBar::changed);
    connect(applyButton, &QPushButton::clicked, this, &LedgerFilterBar::changed);
    connect(new ToggleGroup(this, {m_byTarget, m_platformOnly}), &QButtonGroup::idClicked, this,
            &LedgerFilterBar::changeMode);
}

GridFilter LedgerFilterBar::filter() const
{
    const bool byTarget = m_byTarget->isChecked();
    const QString word = byTarget ? edtCalcCashConSearchWord->committedText() : PlatformCode;

    std::vector<GridFilter> holders;
    for (const auto& [holder, box] : m_holders) {
        if (byTarget && box->isChecked())
            holders.push_back(GridFilter::equal("CAV_CON_GRP_TYPE", holder));
    }
    return GridFilter::all({
        GridFilter::any(std::move(holders)),
        GridFilter::any(
            {GridFilter::contains("CAV_CON_GRP_CODE", word), GridFilter::contains("CAV_CON_GRP_NAME", word)}),
        GridFilter::contains("CAV_LOG_MEMO", edtCalcCashConSearchContent->committedText()),
        GridFilter::contains("CTV_CASH_VIEWColumn5", edtCalcCashConSearchInSearch->committedText()),
    });
}

QStringList LedgerFilterBar::inputs() const
{
    QStringList inputs{QString::number(m_byTarget->isChecked())};
    for (const HolderBox& holder : m_holders)
        inputs << QString::number(holder.box->isChecked());
    for (const TextEdit* edit : {edtCalcCashConSearchWord, edtCalcCashConSearchContent, edtCalcCashConSearchInSearch})
        inputs << edit->committedText();
    return inputs;
}

QList<LedgerFilterBar::HolderBox> LedgerFilterBar::makeHolderBoxes()
{
    return {
        {Holder::HeadOffice, makeCheckBox("chkCalcCashConHD", "제휴본사", Qt::Checked)},
        {Holder::Branch, makeCheckBox("chkCalcCashConBR", "총판", Qt::Checked)},
        {Holder::Store, makeCheckBox("chkCalcCashConST", "가맹점", Qt::Checked)},
        {Holder::Rider, makeCheckBox("chkCalcCashConWK", "배송원", Qt::Checked)},
        {"", makeCheckBox("chkCalcCashConEmpty", "없음", Qt::Checked)},
    };
}

void LedgerFilterBar::changeMode()
{
    pnlCalcCashSearch->setVisible(m_byTarget->isChecked());
    edtCalcCashConSearchWord->clear();
    emit changed();
}

} // namespace settlement
