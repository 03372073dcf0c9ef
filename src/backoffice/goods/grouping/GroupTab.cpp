#include "backoffice/goods/grouping/GroupTab.h"

#include "backoffice/common/Failures.h"
#include "backoffice/goods/BulkWork.h"
#include "backoffice/goods/Catalogue.h"
#include "backoffice/goods/grouping/GroupPopup.h"
#include "core/Codes.h"
#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/text/Language.h"

#include <QPointer>

namespace goods {
namespace {

using backoffice::checkStoreChosen;
using backoffice::StorePicker;
using groups::Group;
using groups::GroupList;
using groups::GroupSet;

const GoodsPane::Names MemberNames{.grid = "cxGridProductGrpGrpGoods",
                                   .columnPrefix = "GRP_GRPGOODS_",
                                   .checkAll = "CCK_GRP_GRP_GOODS",
                                   .searchEdit = "CTE_GRP_SEARCH_GRP_GOODS",
                                   .searchButton = "btnGrpGrpGoodsWordSearch",
                                   .moveButtons = {"cxButton12", "cxButton24", "cxButton25", "cxButton16"}};

const GoodsPane::Names AllGoodsNames{.grid = "cxGridProductGrpAllGoods",
                                     .columnPrefix = "GRP_ALLGOODS_",
                                     .checkAll = "CCK_GRP_ALL_GOODS",
                                     .searchEdit = "CTE_GRP_SEARCH_ALL_GOODS",
                                     .searchButton = "btnGrpAllGoodsWordSearch",
                                     .moveButtons = {"cxButton26", "cxButton28", "cxButton29", "cxButton27"}};

Grid<Group>::Columns kindColumn()
{
    return {{{.name = "GRP_GRP_GRPTYPE_NM", .caption = "그룹구분", .width = 110},
             [](const Group& group) { return groupKindName(group.kind); }}};
}

} // namespace

GroupTab::GroupTab(Host host)
    : m_host(std::move(host))
    , m_picker(new StorePicker({"CCB_GRP_BR", "CCB_GRP_ST", "edtGrpStSearch", "btnGrpStSearch", "btnGrpSearch"}))
    , m_groups(new GroupList(kindColumn()))
    , m_groupSearch(
          new backoffice::WordSearch("CTE_GRP_SEARCH_GRP", "btnGrpGrpWordSearch", m_groups->grid(), "GRP_GRP_GRPNM"))
    , m_members(new GoodsPane("그룹상품", MemberNames, {m_removeMembers, m_addMembers}))
    , m_allGoods(new GoodsPane("전체상품", AllGoodsNames))
{
    QPushButton* btnGrpInfoSave = makeButton("btnGrpInfoSave", "저장", Look::Primary, "check-lg");
    layOut(btnGrpInfoSave);
    fillGroupKinds(cbGroupType, {});

    m_picker->setChangeCheck([this] { return m_groups->confirmReload(FRM_PROD_ADMIN_GROUP, FBGRP_CHG_ALLGOODS); },
                             StorePicker::RefusedBranch::StaysShown);
    connectGuarded(m_picker, &StorePicker::storeChosen, this, "CCB_GRP_STPropertiesChange", &GroupTab::loadStore);
    connectGuarded(cbGroupType, &CodeCombo::valueEdited, this, "cbGroupTypePropertiesChange", &GroupTab::filterGroups);
    connectGuarded(m_groups, &GroupList::selectionChanged, this, "proc_GrpSelect", &GroupTab::proc_GrpSelect);
    connectGuarded(m_groups, &GroupList::addClicked, this, "cxButton20Click", &GroupTab::addGroup);
    connectGuarded(m_groups, &GroupList::editClicked, this, "cxButton21Click", &GroupTab::editGroup);
    connectGuarded(m_groups, &GroupList::deleteClicked, this, "btnGrpDeleteOrCancelClick", &GroupTab::deleteGroup);
    connectGuarded(m_members, &GoodsPane::moved, this, "cxButton12Click",
                   [this] { editMembers(&GroupSet::orderMembers, m_members->numbers()); });
    connect(m_allGoods, &GoodsPane::moved, this, [this] { FBGRP_CHG_ALLGOODS = true; });
    onClick(m_addMembers, this, [this] { applyTicks(&GroupSet::addMembers, m_allGoods); });
    onClick(m_removeMembers, this, [this] { applyTicks(&GroupSet::removeMembers, m_members); });
    onClick(btnGrpInfoSave, this, &GroupTab::save);
}

void GroupTab::layOut(QPushButton* saveButton)
{
    QWidget* groupPane = makeCard("그룹", makeColumn({m_groupSearch, grow(m_groups)}), {withWidth(cbGroupType, 136)});
    fill(this,
         makeColumn(
             {makeCard(makeColumn({makeRow({m_picker, Stretch{}}), makeRow({grow(m_groups->commands()), saveButton})})),
              grow(makeTiles(3, {groupPane, m_members, m_allGoods}, Spacing))}));
}

void GroupTab::loadStore()
{
    const GroupOwner owner = GroupOwner::of(m_picker->storeCode());
    const auto loaded = proc_GrpGrp_Load(owner);
    m_owner = loaded ? owner : GroupOwner();
    FBGRP_CHG_ALLGOODS = false;
    if (FRM_PROD_ADMIN_GROUP)
        FRM_PROD_ADMIN_GROUP->close(); // it would apply to the new store

    fillGroupKinds(cbGroupType, owner.storeCode);
    m_groups->setGroups(loaded.value_or(GroupSet()));
    filterGroups();
    proc_GrpAllGoods_Load();
    m_groupSearch->clear();
    m_members->clearSearch();
    m_allGoods->clearSearch();
    if (!loaded)
        ShowMsgBox(LAN_NET_FAIL);
}

void GroupTab::proc_GrpAllGoods_Load()
{
    std::vector<const TGOODS_LIST*> onSale;
    if (const TST_LIST* store = loadedStore(m_owner.storeCode)) {
        for (const TGOODS_LIST& goods : store->GOODS_LIST) {
            if (isListed(goods) && goods.DATA_STATUS == DataStatus::Normal)
                onSale.push_back(&goods);
        }
    }
    m_allGoods->setGoods(onSale);
}

void GroupTab::proc_GrpSelect()
{
    const QStringList numbers = m_groups->selected() ? m_groups->selected()->members : QStringList();
    std::vector<const TGOODS_LIST*> members;
    if (const TST_LIST* store = numbers.isEmpty() ? nullptr : loadedStore(m_owner.storeCode)) {
        for (const QString& number : numbers) {
            if (const TGOODS_LIST* goods = store->GOODS_LIST.find(number); goods && isListed(*goods))
                members.push_back(goods);
        }
    }
    m_members->setGoods(members);
}

void GroupTab::filterGroups()
{
    m_groups->grid()->setRecordFilter([kind = cbGroupType->value()](const Group& group) { return group.kind == kind; });
}

bool GroupTab::checkGroupSelected(const QString& refusal) const
{
    const bool selected = m_groups->selected();
    if (!selected)
        ShowMsgBox(refusal);
    return selected;
}

void GroupTab::openPopup(const Group& group)
{
    if (!FRM_PROD_ADMIN_GROUP) {
        FRM_PROD_ADMIN_GROUP = new TFRM_PROD_ADMIN_GROUP(this);
        connectGuarded(FRM_PROD_ADMIN_GROUP, &TFRM_PROD_ADMIN_GROUP::applied, this, "proc_GoodsGrp_Change",
                       &GroupTab::proc_GoodsGrp_Change);
    }
    FRM_PROD_ADMIN_GROUP->proc_SetBaseInfo(m_owner.storeCode, group);
    FRM_PROD_ADMIN_GROUP->popUp();
}

void GroupTab::proc_GoodsGrp_Change(const QString& number, const QString& name)
{
    m_groups->edit([&, kind = FRM_PROD_ADMIN_GROUP->kind()](GroupSet& set) {
        if (number.isEmpty())
            set.add(name, kind);
        else
            set.change(number, name, kind);
    });
}

void GroupTab::addGroup()
{
    if (checkStoreChosen(m_owner.storeCode))
        openPopup({});
}

void GroupTab::editGroup()
{
    if (checkStoreChosen(m_owner.storeCode) && checkGroupSelected("수정을 할 그룹이 선택되지 않았습니다.")
        && checkEditable(*m_groups->selected()))
        openPopup(*m_groups->selected());
}

void GroupTab::deleteGroup()
{
    if (checkStoreChosen(m_owner.storeCode) && checkGroupSelected("삭제를 할 그룹이 선택되지 않았습니다."))
        m_groups->toggleDeleted();
}

void GroupTab::editMembers(MemberEdit edit, const QStringList& goodsNumbers)
{
    m_groups->edit([&](GroupSet& set) { (set.*edit)(m_groups->selected()->number, goodsNumbers); });
}

void GroupTab::applyTicks(MemberEdit edit, GoodsPane* pane)
{
    if (!checkGroupSelected(LAN_NO_GROUP))
        return;
    editMembers(edit, pane->takeTicked());
    proc_GrpSelect();
}

void GroupTab::save()
{
    if (!m_host.func_CheckAccepWindow())
        return;

    GroupSet set = m_groups->groups();
    const GroupOwner owner = m_owner;
    const QStringList order = FBGRP_CHG_ALLGOODS ? m_allGoods->numbers() : QStringList();
    QStringList failures;
    QStringList orderFailures;
    const auto saveOrder = [&] {
        if (!order.isEmpty())
            orderFailures = func_GoodsSortSave(order, owner);
    };
    if (!runStages(this, {[&] { failures += func_GrpInfoSave(set, owner); },
                          [&] { failures += func_GrpGoodsSave(set, owner); }, saveOrder}))
        return;
    m_groups->setGroups(std::move(set));
    FBGRP_CHG_ALLGOODS = !orderFailures.isEmpty();

    const QPointer alive(this);
    backoffice::showMessages(failures + orderFailures);
    if (alive)
        m_host.proc_ReInitialization();
    if (alive)
        m_picker->reload();
}

} // namespace goods
