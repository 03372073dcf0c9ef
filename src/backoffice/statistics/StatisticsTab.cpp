/*
 * Drives one view from the operator's choices to the filled grid. A search checks the target, then
 * the range, clears the grid, settles the grouping where the view has one, and hands the request
 * to load, which runs it between loadStarted and loadFinished. The filter within the results works
 * on rows already loaded and sends no request; it is remembered so that an export can lift it and
 * put it back.
 */
#include "backoffice/statistics/StatisticsTab.h"

#include "backoffice/statistics/FiguresGrid.h"
#include "backoffice/statistics/RangePicker.h"
#include "core/Codes.h"
#include "core/fillers/ComboFillers.h"
#include "core/request/ListLoad.h"
#include "core/ufunc.h"
#include "session/Export.h"

#include <QPointer>

namespace statistics {
namespace {

bool isHeadOfficeUser()
{
    return USER_INFO.userType() == UserType::HeadOffice;
}

bool isBranchUser()
{
    return USER_INFO.userType() == UserType::Branch;
}

// The view's offer counts for head office users alone; others get plain branches. Everyone fills
// the combo down from the head office, AllAndBranches from the branches, both with an entry for
// all.
void fillTargets(CodeCombo* combo, Targets offered)
{
    const Targets targets = isHeadOfficeUser() ? offered : Targets::Branches;
    FillHdBranchCombo(combo, targets == Targets::Everyone ? UserType::HeadOffice : UserType::Branch,
                      targets == Targets::Branches ? WithAll::No : WithAll::Yes);
}

} // namespace

// The target combo's initializer and the two widgets here read m_view, so m_view must stay the
// first member.
StatisticsTab::StatisticsTab(View view)
    : m_view(std::move(view))
    , m_range(new RangePicker(m_view.name, m_view.monthLimit))
    , m_grid(new FiguresGrid(m_view))
{
    fillTargets(m_target, m_view.targets);
    QPushButton* searchButton = makeButton("btn" + m_view.name + "Search", "조회", Look::Primary, "search");
    QPushButton* exportButton = makeButton("btn" + m_view.name + "Excel", "엑셀다운", Look::Normal, "download");

    LayoutItems choices{"집계대상", m_target, Gap{}};
    if (m_view.grouping.index >= 0)
        choices << makeGroupingPanel();
    LayoutItems lines{makeRow(choices + LayoutItems{m_range, searchButton, Stretch{}, exportButton})};
    if (!m_view.filter.columns.isEmpty())
        lines << makeResultFilter();
    fill(this, makeColumn({makeCard(makeColumn(lines)), grow(m_grid)}));

    onClick(searchButton, this, &StatisticsTab::search);
    onClick(exportButton, this, &StatisticsTab::exportAllRows);
    // A period view can group a single target by period only, so picking one switches the button
    // at once. The pointer is set here because that view has a grouping column.
    if (m_view.subject == Subject::Period) {
        connect(m_target, &Combo::activated, this, [this] {
            if (m_target->tag() != OrganisationTag::All)
                m_byPeriod->setChecked(true);
        });
    }
}

QWidget* StatisticsTab::makeGroupingPanel()
{
    m_byPeriod = makeRadio("rdo" + m_view.name + "Period", "기간별");
    QRadioButton* byTarget = makeRadio("rdo" + m_view.name + "Target", "대상별", Qt::Checked);
    QWidget* panel = makePanel("pnl" + m_view.name + "Grouping", makeRow({"집계구분", m_byPeriod, byTarget, Gap{}}));
    // Hidden but still built, so m_byPeriod is not null for these users and search() has to test
    // the user's type as well.
    if (!isHeadOfficeUser())
        panel->hide();
    return panel;
}

QLayout* StatisticsTab::makeResultFilter()
{
    TextEdit* word = withWidth(makeEdit("ed" + m_view.name + "ReFind"), 200);
    QPushButton* button = makeButton("btn" + m_view.name + "ReFind", "결과내검색", Look::Secondary, "funnel");
    onClick(button, this, [this, word] { filterResults(word->text().trimmed()); });
    connect(word, &QLineEdit::returnPressed, button, &QPushButton::click);
    return makeRow({m_view.filter.caption, word, button, Stretch{}});
}

void StatisticsTab::search()
{
    emit searchClicked();
    if (m_target->currentIndex() < 0) {
        ShowMsgBox("집계대상이 없습니다.");
        m_target->setFocus();
        return;
    }
    Query query{.targetTag = m_target->tag(), .target = m_target->value()};
    // Returns before the grid is cleared, so the earlier figures stay when the range is refused.
    if (!m_range->readInto(query))
        return;

    m_grid->clear();
    // A branch user's query keeps its default grouping, and the period and account requests leave
    // that field out for such a user.
    if (m_byPeriod && !isBranchUser() && !settleGrouping(query))
        return;
    // The first column names the branch, which tells rows apart only when all branches are asked
    // for.
    if (m_view.subject == Subject::Weekday)
        m_grid->setColumnVisible(0, !isBranchUser() && query.targetTag == OrganisationTag::All);
    load(statisticsRequest(m_view.subject, query));
}

bool StatisticsTab::settleGrouping(Query& query)
{
    // Reached with by-target checked when the target was chosen before the button was changed.
    // Declining stops the search.
    if (m_view.subject == Subject::Period && query.targetTag != OrganisationTag::All && !m_byPeriod->isChecked()) {
        if (!askYesNo("총판을 선택 하여 집계할 경우에는 기간별 집계만 가능합니다.\r기간별 집계 하시겠습니까?"))
            return false;
        m_byPeriod->setChecked(true);
    }

    const bool byPeriod = m_byPeriod->isChecked();
    query.grouping = byPeriod ? Query::Grouping::ByPeriod : Query::Grouping::ByTarget;
    // The same column holds days or target names depending on the grouping, so its heading and
    // width change with it.
    m_grid->setCaption(m_view.grouping.index, byPeriod ? "일자" : m_view.grouping.targetCaption);
    m_grid->setColumnWidth(m_view.grouping.index, byPeriod ? 100 : 200);
    return true;
}

void StatisticsTab::load(const Request& request)
{
    emit loadStarted();
    LoadedRows loaded = loadRows(request);
    const QString name = request.id + "(" + m_grid->objectName() + ")";
    // A short row makes showRows throw. The guard turns that into false, so loadFinished still
    // follows and the page is released before a message box opens.
    const bool readable = guarded(name, [&] { m_grid->showRows(name, loaded.rows); });
    emit loadFinished();

    if (!readable)
        ShowMsgBox("조회 중 오류가 발생했습니다.");
    else if (loaded.kind == ListOutcome::Kind::Refused)
        ShowMsgBox("Code" + loaded.code + ": " + loaded.message);
}

void StatisticsTab::filterResults(const QString& text)
{
    std::vector<GridFilter> matches;
    for (const int column : m_view.filter.columns)
        matches.push_back(GridFilter::contains(column, text));
    // A row stays when any of the columns contains the text; for riders that is number, code or
    // name.
    m_resultFilter = GridFilter::any(std::move(matches));
    m_grid->setFilter(m_resultFilter);
}

void StatisticsTab::exportAllRows()
{
    // The ratio footers follow the rows that are shown, so the filter itself must step aside.
    const QPointer alive(this);
    m_grid->setFilter({});
    session::exportAndOpen(*m_grid, m_view.caption + ".xlsx", {}, session::FileNaming::Cleaned);
    // The tab may have been destroyed by the time the export returns, and its members with it.
    if (alive)
        m_grid->setFilter(m_resultFilter);
}

} // namespace statistics
