/*
 * Loads and shows the settlement sums of one head office or branch, a row for each day and a
 * column for each item. search() checks the period and the chosen organisation before it sends a
 * request, then hands the rows to the grid. The columns are generated from a list of captions
 * whose order must match the fields of the reply. The export works from the grid and sends no
 * request of its own.
 */
#include "backoffice/settlement/ItemSumsTab.h"

#include "core/fillers/ComboFillers.h"
#include "core/request/ListLoad.h"
#include "core/ufunc.h"
#include "session/Export.h"
#include "widgets/Layouts.h"

namespace settlement {
namespace {

RowGrid::Columns itemSumColumns()
{
    // The position of a caption decides which field it heads, so a caption inserted or moved here
    // shifts the sums under the wrong headings. Most captions have two lines, which is why the
    // grid gets a taller header.
    const QStringList items{"배송관리비 정산\n(월정액)",
                            "배송관리비 정산\n(초과건당)",
                            "배송관리비 정산\n(선분할)",
                            "배송관리비 정산\n(일차감)",
                            "배달대행료 정산\n(자체 발행)",
                            "배달대행료 정산\n(플랫폼사 발행)",
                            "배달대행 건당관리비\n수발주정산",
                            "배달플랫폼\n사용료 정산",
                            "배달플랫폼\n영업수수료",
                            "일비/리스비\n정산",
                            "베스토샵플랫폼\n영업수수료",
                            "온라인플랫폼\n영업수수료",
                            "KWT플랫폼\n영업수수료"};

    RowGrid::Columns columns{{{.name = "GC_dtl_date",
                               .caption = "날짜",
                               .width = 96,
                               .frozen = FrozenEdge::Left,
                               .alignment = Qt::AlignHCenter},
                              [](const Row& row) { return YmdToDate(row.value(ItemSumField::Date)); }}};
    // Counts from 1 because field 0 is the date. Item 1 becomes the column GC_dtl_sum01, with the
    // caption items[0] and the value of field 1; the last is item 13, with items[12].
    for (int item = 1; item <= items.size(); ++item) {
        columns.push_back({{.name = QString::asprintf("GC_dtl_sum%02d", item),
                            .caption = items[item - 1],
                            .kind = ColumnKind::Amount,
                            .width = 126,
                            .stretch = true,
                            .summary = ColumnSummary::Sum},
                           RowField{item}});
    }
    return columns;
}

} // namespace

ItemSumsTab::ItemSumsTab()
    : cxGridBandCashDetail(
        makeNamed<RowGrid>("cxGridBandCashDetail", itemSumColumns(), GridOptions{.headerHeight = 44}))
{
    QPushButton* searchButton = makeSearchButton("cxButton2");
    QPushButton* btnCashDTExcelSave = session::makeExportButton("btnCashDTExcelSave");
    fill(this, makeColumn({makeCard(makeRow({makeLabel("lbCashDTGrpName", organisationCaption(), Look::Muted),
                                             cbCashDTGrpTarget, Gap{}, "기간", m_period, searchButton, Stretch{},
                                             btnCashDTExcelSave})),
                           grow(cxGridBandCashDetail)}));

    onClick(searchButton, this, &ItemSumsTab::search);
    onClick(btnCashDTExcelSave, this, [this] {
        // Numbers go into the workbook as the texts that the grid shows, not as numeric cells.
        session::exportAndOpen(*cxGridBandCashDetail, "항목별내역.xlsx",
                               {GridExportOptions::Rows::All, GridExportOptions::Numbers::AsShownTexts},
                               session::FileNaming::Cleaned);
    });
}

void ItemSumsTab::search()
{
    const Period period = periodOf(*m_period);
    if (!checkMonthPeriod(period))
        return;

    const int tag = cbCashDTGrpTarget->tag();
    // The request needs a holder kind, and only these two tags can be turned into one below.
    if (tag != OrganisationTag::HeadOffice && tag != OrganisationTag::Branch) {
        ShowMsgBox(UnknownOrganisationText);
        return;
    }

    const QString holder = tag == OrganisationTag::HeadOffice ? Holder::HeadOffice : Holder::Branch;
    LoadedRows loaded = loadRows(itemSumsRequest(holder, cbCashDTGrpTarget->value(), period));
    // Without an answer the earlier rows stay in the grid. An answer with no rows does empty it.
    if (loaded.answered())
        cxGridBandCashDetail->setRecords(std::move(loaded.rows));
}

} // namespace settlement
