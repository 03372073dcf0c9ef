#include "intake/groups/GroupPage.h"

#include "core/Guard.h"
#include "core/domain/Lookups.h"
#include "intake/form/SearchRow.h"
#include "widgets/Controls.h"
#include "widgets/grid/Grid.h"

namespace intake {
namespace {

const QString NameColumn = "CTV_DVRY_TYPEColumn1";
const QColor OutOfService(255, 128, 0);

Grid<OfferedGroup>::Columns groupColumns()
{
    const CodeTable services{{"1", "가능"}, {"0", "불가"}};
    return {
        {{.name = NameColumn, .caption = "배송그룹명", .width = 150, .stretch = true}, &OfferedGroup::name},
        {{.name = "cxGridColumn20",
          .caption = "서비스\r\n가능유무",
          .kind = ColumnKind::Code,
          .width = 76,
          .codes = services},
         [](const OfferedGroup& group) { return group.service(); }},
        {{.name = "cxGridColumn58", .caption = "지연", .width = 76, .alignment = Qt::AlignCenter},
         [](const OfferedGroup& group) { return group.delayText(); }},
        {{.name = "cxGridColumn59", .caption = "할증", .width = 76, .alignment = Qt::AlignCenter, .lines = 2},
         [](const OfferedGroup& group) { return group.surchargeText(); }},
        {{.name = "cxGridColumn60", .caption = "연락처", .width = 116}, &OfferedGroup::phone},
    };
}

} // namespace

GroupPage::GroupPage(QWidget* parent)
    : QWidget(parent)
    , CTE_DVRY_TYPE_NAME(makeEdit("CTE_DVRY_TYPE_NAME", {.readOnly = true}))
    , CTE_DVRY_NAME(makeEdit("CTE_DVRY_NAME", {.placeholder = "배송그룹명", .icon = "search"}))
    , CTV_DVRY_TYPE(makeNamed<Grid<OfferedGroup>>("CTV_DVRY_TYPE", groupColumns(), SideListOptions))
{
    CTE_DVRY_TYPE_NAME->setFocusPolicy(Qt::NoFocus);
    CTV_DVRY_TYPE->setKey(&OfferedGroup::code);
    CTV_DVRY_TYPE->setRowStyle([](const OfferedGroup& group) {
        return CellStyle{.background = group.service() == "0" ? OutOfService : QColor()};
    });
    QLayout* search = makeSearchRow(CTE_DVRY_NAME, "cxButton1", [this] { proc_Group_Refresh(); });
    fill(this, makeColumn({makeRow({"선택배송그룹", grow(CTE_DVRY_TYPE_NAME), grow(search)}), grow(CTV_DVRY_TYPE)}));

    connectGuarded(CTV_DVRY_TYPE, &GridView::cellClicked, this, "CTV_DVRY_TYPECellClick",
                   [this](const GridCell& cell) { choose(cell.record); });
    connectGuarded(CTV_DVRY_TYPE, &GridView::recordActivated, this, "CTV_DVRY_TYPECellClick", &GroupPage::choose);
}

void GroupPage::reset()
{
    CTE_DVRY_NAME->clear();
    CTV_DVRY_TYPE->clear();
    setGroup({});
}

void GroupPage::proc_Group_List(const TST_LIST& store)
{
    CTV_DVRY_TYPE->setRecords(offeredDeliveryGroups(store));
    proc_Group_Refresh();
    setGroup(store.DVRY_TYPE_CD);
}

void GroupPage::proc_Group_Refresh()
{
    CTV_DVRY_TYPE->setFilter(GridFilter::contains(NameColumn, CTE_DVRY_NAME->committedText().trimmed()));
    CTV_DVRY_TYPE->restyle();
}

void GroupPage::setGroup(const QString& code)
{
    m_group = code;
    const int record = CTV_DVRY_TYPE->indexOf(code);
    CTV_DVRY_TYPE->focusRecord(record);
    CTE_DVRY_TYPE_NAME->setText(record < 0 ? GetCodeValue(u"O8", code) : CTV_DVRY_TYPE->record(record).name);
}

void GroupPage::choose(int record)
{
    setGroup(CTV_DVRY_TYPE->record(record).code);
    emit groupChosen();
}

} // namespace intake
