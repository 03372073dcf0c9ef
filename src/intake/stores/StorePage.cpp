#include "intake/stores/StorePage.h"

#include "core/Guard.h"
#include "core/ufunc.h"
#include "core/ugnl.h"
#include "intake/form/SearchRow.h"
#include "session/CodeTables.h"
#include "widgets/Controls.h"
#include "widgets/grid/Grid.h"

namespace intake {
namespace {

const QString NameColumn = "CTV_STNOLIST_ST_NAME";

QString linkKindOf(const TST_LIST& store)
{
    const QString kind = store.MULTI_TYPE == "N" ? "개별" : store.MULTI_TYPE == "M" ? "메인" : "종속";
    return store.ST_SHAREYN == "N" ? kind : "공유-" + kind;
}

const CodeTable ShopKinds{{ShopType::Delivery, "음식점"}, {ShopType::Convenience, "편의점"}, {ShopType::Errand, "마트"},
                          {ShopType::Quick, "퀵"},        {ShopType::CallVan, "콜밴"},       {ShopType::Cargo, "화물"}};

Grid<ListedStore>::Columns storeColumns(StorePage::KindColumn kindColumn)
{
    // The name gives way to the kind, so that every column fits the pages beside the form on a low screen.
    const int nameWidth = kindColumn == StorePage::KindColumn::Shown ? 160 : 180;
    Grid<ListedStore>::Columns columns{
        {{.name = NameColumn, .caption = "가맹점명", .width = nameWidth, .stretch = true}, &ListedStore::name},
        {{.name = "CTV_STNOLIST_MULTI_TYPE", .caption = "메인여부", .width = 84, .alignment = Qt::AlignCenter},
         &ListedStore::linkKind},
        {{.name = "CTV_STNOLIST_ST_TEL", .caption = "대표번호", .width = 120},
         [](const ListedStore& store) { return FormatTelNo(store.phone); }},
        {{.name = "CTV_STNOLIST_CASH",
          .caption = "캐쉬",
          .kind = ColumnKind::Amount,
          .width = 110,
          .summary = ColumnSummary::Sum},
         &ListedStore::cash},
    };
    if (kindColumn == StorePage::KindColumn::Shown) {
        columns.insert(columns.begin() + 2, {{.name = "CTV_STNOLIST_SHOP_TYPE",
                                              .caption = "가맹점구분",
                                              .kind = ColumnKind::Code,
                                              .width = 76,
                                              .alignment = Qt::AlignCenter,
                                              .codes = ShopKinds},
                                             &ListedStore::shopType});
    }
    return columns;
}

} // namespace

StorePage::StorePage(QStringList shopTypes, KindColumn kindColumn, QWidget* parent)
    : QWidget(parent)
    , m_shopTypes(std::move(shopTypes))
    , CTE_ST_NAME_SEARCH(makeEdit("CTE_ST_NAME_SEARCH", {.placeholder = "가맹점명", .icon = "search"}))
    , CTV_STNOLIST(makeNamed<Grid<ListedStore>>("CTV_STNOLIST", storeColumns(kindColumn), SideListOptions))
{
    CTV_STNOLIST->setKey(&ListedStore::code);
    CTV_STNOLIST->setRowStyle([](const ListedStore& store) {
        return CellStyle{.foreground = store.inService ? QColor() : Theme::color(Theme::Color::Danger)};
    });
    fill(this, makeColumn({makeSearchRow(CTE_ST_NAME_SEARCH, "cxButton31", [this] { proc_St_Filter(); }),
                           grow(CTV_STNOLIST)}));

    const QString handler = "CTV_STNOLISTCellDblClick";
    connectGuarded(CTV_STNOLIST, &GridView::cellDoubleClicked, this, handler,
                   [this](const GridCell& cell) { choose(cell.record); });
    connectGuarded(CTV_STNOLIST, &GridView::recordActivated, this, handler, &StorePage::choose);
}

void StorePage::proc_InitStGrid()
{
    std::vector<ListedStore> stores;
    for (const TST_LIST& store : ST_LIST) {
        const QString status = QString::number(toInt(store.DATA_STAUS, 1));
        if (status != DataStatus::Deleted && m_shopTypes.contains(store.SHOP_TYPE)) {
            const bool dependent = store.MULTI_TYPE != "N" && store.MULTI_TYPE != "M";
            stores.push_back({store.ST_CODE, store.ST_NAME, linkKindOf(store), store.ST_TEL, toInt64(store.CASH_ST),
                              status == DataStatus::Normal, dependent, store.SHOP_TYPE});
        }
    }
    CTV_STNOLIST->setRecords(std::move(stores));
    CTE_ST_NAME_SEARCH->clear();
    proc_St_Filter();
}

QString StorePage::storeToStartWith(const QString& preferred, FirstStore first) const
{
    const int count = CTV_STNOLIST->recordCount();
    if (count == 0)
        return {};
    if (const int index = CTV_STNOLIST->indexOf(preferred); index >= 0 || first == FirstStore::Listed)
        return CTV_STNOLIST->record(std::max(index, 0)).code;
    const bool takesDependents = USER_INFO.MULTI_TYPE == "S";
    for (int record = 0; record < count; ++record) {
        if (takesDependents || !CTV_STNOLIST->record(record).dependent)
            return CTV_STNOLIST->record(record).code;
    }
    return CTV_STNOLIST->record(0).code;
}

void StorePage::markStore(const QString& code)
{
    CTV_STNOLIST->focusRecord(CTV_STNOLIST->indexOf(code));
}

void StorePage::proc_St_Filter()
{
    CTV_STNOLIST->setFilter(GridFilter::contains(NameColumn, CTE_ST_NAME_SEARCH->committedText().trimmed()));
}

void StorePage::choose(int record)
{
    emit storeChosen(QString(CTV_STNOLIST->record(record).code));
}

} // namespace intake
