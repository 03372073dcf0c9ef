/*
 * Shows the deductions of a period for one kind of debt, with a list of the targets that occur in
 * them. search() loads the rows into m_list, and fillTargets() then derives the targets from those
 * rows. Choosing a target filters the rows already loaded without a new request, and the search
 * word in turn narrows the list of targets. The Debt given to the constructor selects control
 * names, columns, holder kinds, request and row layout.
 */
#include "backoffice/settlement/DebtsPage.h"

#include "core/Guard.h"
#include "core/request/ListLoad.h"
#include "core/request/RowLayout.h"

#include <QSet>

namespace settlement {
namespace {

// Code of the first entry in the target list, which stands for no filter. chooseTarget() compares
// against it.
const QString AllTargets = "999";

// Both kinds of debt have the same columns except the second, which shows the item for receivables
// and the kind of target for unpaid amounts. The item can't be read from unpaid rows, because
// there the same field index holds the target's name.
RowGrid::Columns debtColumns(Debt debt)
{
    using enum ColumnKind;
    const bool receivable = debt == Debt::Receivable;
    const QString prefix = receivable ? "GMS_" : "GMJ_";
    const CodeTable statuses{{"0", "미처리"}, {"1", "처리완료"}};
    const GridField<Row> item{{.name = "GMS_CASH_TYPE_NAME", .caption = "정산구분", .width = 130},
                              RowField{DebtField::ReceivableItem}};
    const GridField<Row> holder{{.name = "GMJ_GRP_TYPE", .caption = "정산구분", .kind = Code, .codes = Holder::Names},
                                RowField{DebtField::TargetKind}};
    return {
        {{.name = prefix + "PUT_DATE", .caption = "차감일자", .width = 144}, RowField{DebtField::Date}},
        receivable ? item : holder,
        {{.name = receivable ? "GMS_YA_CASH" : "GMJ_CASH", .caption = "정산금액", .kind = Amount},
         [](const Row& row) { return row.toDouble(DebtField::Amount); }},
        {{.name = prefix + "MEMO", .caption = "사유", .width = 180, .stretch = true}, RowField{DebtField::Reason}},
        {{.name = prefix + "AJ_STATUS", .caption = "정산상태", .kind = Code, .codes = statuses},
         RowField{DebtField::Status}},
        {{.name = prefix + "AJ_DATE", .caption = "정산완료일시", .width = 144}, RowField{DebtField::SettledAt}},
        {{.name = prefix + "GRP_CODE", .caption = "정산대상코드", .visibility = ColumnVisibility::Never},
         RowField{DebtField::TargetCode}},
    };
}

QStringList holdersOf(Debt debt)
{
    if (debt == Debt::Receivable)
        return {Holder::Store, Holder::Rider};
    return {Holder::HeadOffice, Holder::Branch, Holder::Store, Holder::Rider};
}

} // namespace

// The member initialisers in the class already call named() and makeTargetGrid(), which read
// m_debt. It must therefore stay the first member declared.
DebtsPage::DebtsPage(Debt debt)
    : m_debt(debt)
    , m_list(makeNamed<RowGrid>(named("cxGrid%1"), debtColumns(debt)))
{
    for (const QString& holder : holdersOf(debt))
        m_holder->addCode(holder, Holder::Names.name(holder));
    // Store is in the list of either kind of debt, so this default suits both.
    m_holder->setValue(Holder::Store);

    QPushButton* searchButton = makeSearchButton(named("btn%1Search"));
    QPushButton* findButton = makeButton(named("btn%1TargetSearch"), "찾기");
    QWidget* targets = makePanel(
        {}, makeColumn({makeForm({{"정산대상", m_chosenTarget}, {"대상", makeRow({m_targetWord, findButton})}}),
                        grow(m_targets)}));
    fill(this, makeColumn({makeRow({"차감일자", m_period, Gap{}, "정산처리", m_anyStatus, m_open, m_settled, Gap{},
                                    "정산구분", m_holder, searchButton, Stretch{}}),
                           grow(makeRow({withWidth(targets, 264), grow(m_list)}))}));

    onClick(searchButton, this, &DebtsPage::search);
    onClick(findButton, this, &DebtsPage::filterTargets);
    connect(m_targetWord, &QLineEdit::returnPressed, findButton, &QPushButton::click);
    connectGuarded(m_targets, &GridView::cellClicked, this, named("cxGrid%1TargetCellClick"), &DebtsPage::chooseTarget);
    // Activating a record gives only its number. That is enough, since chooseTarget() reads
    // nothing else from the cell.
    connectGuarded(m_targets, &GridView::recordActivated, this, named("cxGrid%1TargetCellClick"),
                   [this](int record) { chooseTarget({record}); });
}

QString DebtsPage::named(const QString& pattern) const
{
    return pattern.arg(m_debt == Debt::Receivable ? "MiSu" : "MiJi");
}

Grid<DebtsPage::Target>* DebtsPage::makeTargetGrid() const
{
    const QString prefix = m_debt == Debt::Receivable ? "MST_" : "MJT_";
    const Grid<Target>::Columns columns{
        {{.name = prefix + "GRP_NAME", .caption = "대상명", .stretch = true}, &Target::name},
        {{.name = prefix + "GRP_CODE", .visibility = ColumnVisibility::Never}, &Target::code},
    };
    return makeNamed<Grid<Target>>(named("cxGrid%1Target"), columns);
}

DebtStatus DebtsPage::chosenStatus() const
{
    if (m_anyStatus->isChecked())
        return DebtStatus::Any;
    // The radio buttons start with the open ones checked. When neither of the first two is
    // checked, the answer is Settled.
    return m_open->isChecked() ? DebtStatus::Open : DebtStatus::Settled;
}

void DebtsPage::search()
{
    const Period period = periodOf(*m_period);
    if (checkMonthPeriod(period)) {
        const Request request = debtsRequest(m_debt, m_holder->value(), period, chosenStatus());
        m_list->setRecords(debtLayout(m_debt).wholeRows(request.id, loadRows(request).rows));
    }
    // This also runs when the period was refused; the targets are then rebuilt from the records
    // that the list still has.
    fillTargets();
}

// Lists each target code once, in the order of first appearance and under the name found there.
// Rows with the codes 7, 3, 7 give three entries: the one for all, then 7 and 3.
void DebtsPage::fillTargets()
{
    // The two replies keep the target's name in different fields: 8 for unpaid amounts, 9 for
    // receivables.
    const DebtField name = m_debt == Debt::Receivable ? DebtField::ReceivableTargetName : DebtField::UnpaidTargetName;
    std::vector<Target> targets{{"전체", AllTargets}};
    QSet<QString> listed;
    for (const Row& row : m_list->records()) {
        const QString code = row.value(DebtField::TargetCode);
        if (!listed.contains(code))
            targets.push_back({row.value(name), code});
        listed.insert(code);
    }
    m_targets->setRecords(std::move(targets));
}

void DebtsPage::chooseTarget(const GridCell& cell)
{
    const Target& target = m_targets->record(cell.record);
    m_chosenTarget->setText(target.name);
    // The filter keeps its own copy of the code, because the next search replaces the target
    // records. Both sides are trimmed so that padding does not prevent a match, and an empty code
    // lets every row through.
    m_list->setRecordFilter([code = target.code.trimmed()](const Row& row) {
        return code.isEmpty() || code == AllTargets || row.view(DebtField::TargetCode).trimmed() == code;
    });
}

void DebtsPage::filterTargets()
{
    // Column 0 is the target's name, so its place in makeTargetGrid() matters here.
    m_targets->setFilter(GridFilter::contains(0, m_targetWord->committedText().trimmed()));
}

} // namespace settlement
