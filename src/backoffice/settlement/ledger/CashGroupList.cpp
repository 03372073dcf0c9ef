#include "backoffice/settlement/ledger/CashGroupList.h"

#include "backoffice/settlement/Requests.h"
#include "core/Guard.h"
#include "core/fillers/GridHelpers.h"
#include "core/records/KeyedList.h"
#include "core/request/ListLoad.h"
#include "widgets/Layouts.h"

#include <algorithm>

namespace settlement {

CashGroupList::CashGroupList()
{
    fill(this, makeColumn({makeRow({grow(makeLabel({}, "분류", Look::Heading)), chkCalcCachGrp}),
                           grow(cxGridCalcCashGrpList)}));

    onClick(chkCalcCachGrp, this, [this] {
        GridSetColumnValue(cxGridCalcCashGrpList, chkCalcCachGrp->isChecked(), "CCG_GRP_CHK");
        emit ticksChanged();
    });
    connect(cxGridCalcCashGrpList, &GridView::cellEdited, this, [this] {
        chkCalcCachGrp->setChecked(std::ranges::all_of(cxGridCalcCashGrpList->records(), &Group::ticked));
        emit ticksChanged();
    });
}

void CashGroupList::proc_Load_CashGrp()
{
    KeyedList<Group> groups;
    const auto readPacket = [&](const Reply& packet) {
        for (const Row& row : packet.rows)
            groups.add(row[CashGroupField::Number], {row[CashGroupField::Number], row[CashGroupField::Name]});
        for (const Row& row : packet.rows2) {
            Group* group = groups.find(row[CashTypeField::Group]);
            if (group && !row[CashTypeField::Code].isEmpty())
                group->cashTypes.append(row[CashTypeField::Code]);
        }
    };
    if (loadPackets(cashGroupsRequest(), readPacket).answered())
        cxGridCalcCashGrpList->setRecords({groups.begin(), groups.end()});
}

QStringList CashGroupList::tickedTypes() const
{
    QStringList types;
    for (const Group& group : cxGridCalcCashGrpList->records()) {
        if (group.ticked)
            types += group.cashTypes;
    }
    return types;
}

Grid<CashGroupList::Group>::Columns CashGroupList::columns()
{
    return {
        {{.name = "CCG_GRP_CHK", .kind = ColumnKind::Check, .width = 32, .editable = true}, &Group::ticked},
        {{.name = "CCG_GRPNAME", .caption = "분류명", .stretch = true}, &Group::name},
    };
}

} // namespace settlement
