/*
 * Sorts a store's frequent names into groups, with the groups, the members of the selected one and
 * the places found by a search side by side. Edits change only the set held by the group list;
 * saving sends the groups first and their members second, then shows what failed and reloads.
 * FSAREAGRP_SELECT_ST_CODE is the store whose names are loaded and is empty after a failed load. A
 * group knows its members only by number, so m_captions keeps their texts for display.
 */
#include "backoffice/storeinfo/grouping/PlaceGroupTab.h"

#include "backoffice/common/Failures.h"
#include "backoffice/common/GridTools.h"
#include "backoffice/storeinfo/Requests.h"
#include "backoffice/storeinfo/grouping/GroupNameDialog.h"
#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/text/Language.h"
#include "session/StoreDetails.h"
#include "widgets/DisableGuard.h"

#include <QPointer>

namespace storeinfo {
namespace {

using backoffice::checkStoreChosen;
using backoffice::StorePicker;
using groups::Group;
using groups::GroupList;
using groups::GroupSet;

// The group with this number can take members, but groupToChange() refuses to have it renamed or
// deleted.
const QString DefaultGroupNo = "0";
const QString DefaultGroupName = "기타";

/// Null unless all names arrived: saving a group would delete the members that are missing.
const TST_LIST* storeWithNames(const QString& storeCode, session::Fetch fetch)
{
    return session::proc_St_Favarity3(storeCode, fetch) ? ST_LIST.find(storeCode) : nullptr;
}

/// The number of the group named after the keyword, which is added when there is none.
QString groupForKeyword(GroupSet& set, const QString& keyword)
{
    const QString name = keyword.isEmpty() ? DefaultGroupName : keyword;
    // The search also sees groups added a moment ago, so two places with the same new keyword end
    // up in one group.
    const auto group = std::ranges::find(set.groups(), name, &Group::name);
    return group == set.groups().end() ? set.add(name) : group->number;
}

// Changes the set as well: a new group takes its number from the reply's value. A refusal stops
// the sending of further groups.
QStringList proc_Grp_Save(GroupSet& set, const QString& storeCode)
{
    return saveGroups(set, {.request = std::bind_front(groupRequest, storeCode),
                            .newNumber = &Reply::value,
                            .afterRefusal = groups::AfterRefusal::Stop});
}

// Reads each group's number while saving, so it must run after proc_Grp_Save() for the members of
// a new group to go under the number the server gave.
QStringList proc_Grp_Addr_Save(GroupSet& set, const QString& storeCode)
{
    return saveMembers(set, GroupMembersRequestId, [&](const Group& group, const groups::MemberRecord& member) {
        return groupMemberRecord(storeCode, group.number, member);
    });
}

} // namespace

PlaceGroupTab::PlaceGroupTab(std::function<bool()> checkEntryWindows)
    : func_CheckAccepWindow(std::move(checkEntryWindows))
    , m_picker(new StorePicker(
          {"cbAreaGrpBR", "CCB_ADDR_GRP_ST", "edtAreaGrpStSearch", "btnAreaGrpStSearch", "btnAreaGrpSearch"}))
    , m_search(new PlaceSearch({"CCB_ADDR1", "CCB_ADDR2", "cxComboBox1", "CCB_ADDR3", "CCB_ADDR_GRP_NAME",
                                "CTE_ADDR_WORD_S2", "btnGrpAddrFind"},
                               PlaceSearch::Dongs::Several))
{
    layOut();

    // Asked before the store changes, since unsaved edits and an open name dialog belong to the
    // present one. The dialog is made later than this lambda, which therefore reads the pointer at
    // each call.
    m_picker->setChangeCheck([this] { return m_groups->confirmReload(FRM_GRP_MSG); });
    connectGuarded(m_picker, &StorePicker::storeChosen, this, "CCB_ADDR_GRP_STPropertiesChange",
                   &PlaceGroupTab::showStore);
    connectGuarded(m_groups, &GroupList::selectionChanged, this, "proc_Grp_Select", &PlaceGroupTab::proc_Grp_Select);
    connectGuarded(m_groups, &GroupList::addClicked, this, "cxButton20Click", &PlaceGroupTab::addGroup);
    connectGuarded(m_groups, &GroupList::editClicked, this, "cxButton21Click", &PlaceGroupTab::renameGroup);
    connectGuarded(m_groups->grid(), &GridView::cellDoubleClicked, this, "cxButton21Click",
                   &PlaceGroupTab::renameGroup);
    connectGuarded(m_groups, &GroupList::deleteClicked, this, "btnGrpDeleteOrCancelClick",
                   &PlaceGroupTab::deleteOrRestoreGroup);
    connectGuarded(m_search, &PlaceSearch::found, this, "proc_Grp_All_Addr_View",
                   &PlaceGroupTab::proc_Grp_All_Addr_View);
    onClick(m_addMembers, this, &PlaceGroupTab::addMembers);
    onClick(m_removeMembers, this, &PlaceGroupTab::removeMembers);
    onClick(btnAreaGrpInfoSave, this, &PlaceGroupTab::save);
}

bool PlaceGroupTab::isNamingGroup() const
{
    // The dialog does not exist until a name is first asked for.
    return FRM_GRP_MSG && FRM_GRP_MSG->isVisible();
}

void PlaceGroupTab::layOut()
{
    QLayout* moves = backoffice::makeMoveButtons(CTV_GRP_ADDR_DATA,
                                                 {"cxButton12", "btnGrpAddrUp", "btnGrpAddrDown", "btnGrpAddrBottom"},
                                                 [this] { orderMembers(); });
    QLayout* members = makeColumn({makeRow({CTV_GRP_ADDR_DATA->checkAll(), Stretch{}, m_removeMembers, m_addMembers}),
                                   grow(CTV_GRP_ADDR_DATA), moves});
    QLayout* allPlaces = makeColumn({m_search, cxGridADDRGrpAll->checkAll(), grow(cxGridADDRGrpAll)});
    fill(this, makeColumn({makeRow({m_picker, Stretch{}}), makeRow({grow(m_groups->commands()), btnAreaGrpInfoSave}),
                           Divider{},
                           grow(makeRow({grow(m_groups, 2), grow(members, 3), grow(allPlaces, 4)}, 2 * Spacing))}));
}

void PlaceGroupTab::showStore(StorePicker::Cause cause)
{
    // An empty code means that nothing is loaded, as after a failure. Choosing the same store
    // again then counts as a change and fetches anew, where a plain reselection would use the
    // names already held.
    const bool changed = cause == StorePicker::Cause::StoreChanged || FSAREAGRP_SELECT_ST_CODE.isEmpty();
    const TST_LIST* store =
        storeWithNames(m_picker->storeCode(), changed ? session::Fetch::Anew : session::Fetch::IfMissing);
    FSAREAGRP_SELECT_ST_CODE = store ? m_picker->storeCode() : QString();
    if (FRM_GRP_MSG)
        FRM_GRP_MSG->close(); // its group is gone
    // A reselection of the same store leaves the district that the operator has set in the search.
    if (store && changed)
        m_search->showDistrict(store->ADDR1, store->ADDR2);
    // The returned places are dropped. The call is made so that no ticks are carried over into the
    // newly loaded groups.
    cxGridADDRGrpAll->takeTicked();
    proc_Grp_List_View(store);
    // Told last, when the groups and members of the former store have already been cleared from
    // the screen.
    if (!store)
        ShowMsgBox(LAN_NET_FAIL);
}

void PlaceGroupTab::proc_Grp_List_View(const TST_LIST* store)
{
    GroupSet set;
    m_captions.clear();
    if (store) {
        for (const TST_MSG_GRP& group : store->ST_MSG_ADDR) {
            QStringList members;
            for (const TMSG_ADDR& name : group.MSG_LIST) {
                members << name.ADDR_NO;
                m_captions[name.ADDR_NO] = addressCaption(placeOf(name));
            }
            // Only groups with the normal status are listed, but the captions above are collected
            // from the others too.
            if (group.DATA_STATUS == DataStatus::Normal)
                set.load(group.GRP_NO, group.GRP_TEXT, members);
        }
    }
    m_groups->setGroups(std::move(set));
    // Fills the member list directly, without relying on the group list to signal a changed
    // selection.
    proc_Grp_Select();
}

void PlaceGroupTab::proc_Grp_Select()
{
    std::vector<PlaceLine> lines;
    if (const Group* group = m_groups->selected()) {
        // Each line carries its group's number, because removeMembers() goes by the line and not
        // by the selection. A number without a known caption gets an empty one.
        for (const QString& number : group->members)
            lines.push_back({.number = number, .caption = m_captions.value(number), .groupNo = group->number});
    }
    CTV_GRP_ADDR_DATA->setLines(std::move(lines));
}

void PlaceGroupTab::proc_Grp_All_Addr_View(const std::vector<TreePlace>& places)
{
    std::vector<PlaceLine> lines;
    for (const TreePlace& place : places)
        lines.push_back({QString::number(place.ADDR_NO), addressCaption(place), place.KEYWORD_TEXT});
    cxGridADDRGrpAll->setLines(std::move(lines));
}

// Without a selection the first group is meant. The result is a copy, so it remains valid while
// the set is being edited. It is empty without a loaded store, without groups or for the default
// group.
std::optional<Group> PlaceGroupTab::groupToChange() const
{
    if (!checkStoreChosen(FSAREAGRP_SELECT_ST_CODE) || m_groups->groups().groups().empty())
        return std::nullopt;
    const Group group = m_groups->selected() ? *m_groups->selected() : m_groups->groups().groups().front();
    if (group.number != DefaultGroupNo)
        return group;
    ShowMsgBox("기타 그룹은 수정, 삭제할수 없습니다.");
    return std::nullopt;
}

void PlaceGroupTab::askForName(const Group& group)
{
    if (!FRM_GRP_MSG) {
        FRM_GRP_MSG = new TFRM_GRP_MSG(this);
        connectGuarded(FRM_GRP_MSG, &TFRM_GRP_MSG::applied, this, "proc_Grp_Change", &PlaceGroupTab::proc_Grp_Change);
    }
    FRM_GRP_MSG->setGroup(group.number, group.name);
    FRM_GRP_MSG->popUp();
}

void PlaceGroupTab::proc_Grp_Change(const QString& number, const QString& name)
{
    // An empty number comes from addGroup(), which opens the dialog for a group that does not
    // exist yet.
    if (number.isEmpty())
        m_groups->edit([&](GroupSet& set) { set.add(name); });
    else
        m_groups->edit([&](GroupSet& set) { set.change(number, name); });
}

void PlaceGroupTab::addGroup()
{
    if (checkStoreChosen(FSAREAGRP_SELECT_ST_CODE))
        askForName({});
}

void PlaceGroupTab::renameGroup()
{
    if (const auto group = groupToChange(); group && checkEditable(*group))
        askForName(*group);
}

void PlaceGroupTab::deleteOrRestoreGroup()
{
    // One button does both: a group marked as deleted is restored, any other is marked. The server
    // learns of it when the groups are saved.
    if (const auto group = groupToChange())
        m_groups->edit(
            [&](GroupSet& set) { group->isDeleted() ? set.restore(group->number) : set.remove(group->number); });
}

void PlaceGroupTab::addMembers()
{
    if (!checkStoreChosen(FSAREAGRP_SELECT_ST_CODE))
        return;

    // The selection and the listed members are read before the edit, so that nothing the edit does
    // to them can affect where the places go.
    const QString selectedNo = m_groups->selected() ? m_groups->selected()->number : QString();
    const QStringList numbers = CTV_GRP_ADDR_DATA->numbers();
    const QSet<QString> listed(numbers.begin(), numbers.end());
    std::vector<PlaceLine> members = CTV_GRP_ADDR_DATA->records();
    m_groups->edit([&](GroupSet& set) {
        QHash<QString, QStringList> additions;
        for (const PlaceLine& place : cxGridADDRGrpAll->takeTicked()) {
            if (listed.contains(place.number))
                continue;
            // A selected group takes all the places. Without one the keyword decides: ticked
            // places with the keywords "A", "A" and none put two into group "A" and one into the
            // default name's group.
            const QString groupNo = selectedNo.isEmpty() ? groupForKeyword(set, place.keyword) : selectedNo;
            additions[groupNo] << place.number;
            m_captions[place.number] = place.caption;
            members.push_back({.number = place.number, .caption = place.caption, .groupNo = groupNo});
        }
        // Collected by group first, so each group receives its new members in one call and in the
        // order in which they were ticked off the list.
        for (const auto& [groupNo, added] : additions.asKeyValueRange())
            set.addMembers(groupNo, added);
    });
    // Set from the lines gathered here, which may belong to several groups when none is selected.
    CTV_GRP_ADDR_DATA->setLines(std::move(members));
}

void PlaceGroupTab::removeMembers()
{
    // The set is changed before the lines are removed, because the ticks on those lines say which
    // members go.
    m_groups->edit([this](GroupSet& set) {
        for (const PlaceLine& member : CTV_GRP_ADDR_DATA->records()) {
            if (member.ticked)
                set.removeMembers(member.groupNo, {member.number});
        }
    });
    CTV_GRP_ADDR_DATA->removeIf(&PlaceLine::ticked);
    // The box above the list would otherwise remain checked with no ticked line below it.
    CTV_GRP_ADDR_DATA->checkAll()->setChecked(false);
}

void PlaceGroupTab::orderMembers()
{
    // Without a selected group, moving lines changes the display but not the set.
    if (const Group* group = m_groups->selected())
        m_groups->edit([&](GroupSet& set) { set.orderMembers(group->number, CTV_GRP_ADDR_DATA->numbers()); });
}

void PlaceGroupTab::save()
{
    if (!checkStoreChosen(FSAREAGRP_SELECT_ST_CODE) || !func_CheckAccepWindow())
        return;

    // Keeps a second click from starting another save while requests are under way.
    const DisableGuard busy(btnAreaGrpInfoSave);
    // The save works on a copy, which is put back afterwards with the new group numbers and
    // whatever was not accepted.
    GroupSet set = m_groups->groups();
    QStringList failures = proc_Grp_Save(set, FSAREAGRP_SELECT_ST_CODE);
    failures += proc_Grp_Addr_Save(set, FSAREAGRP_SELECT_ST_CODE);
    m_groups->setGroups(std::move(set));
    proc_Grp_Select();
    // Even when the operator keeps what failed, the entry windows must see what was accepted.
    if (!failures.isEmpty())
        session::proc_St_Favarity3(FSAREAGRP_SELECT_ST_CODE, session::Fetch::Anew);

    // The message boxes, and then the receivers of the signal, may each bring about the end of
    // this tab, so the pointer is checked after both.
    const QPointer alive(this);
    backoffice::showMessages(failures);
    if (alive)
        emit saved();
    if (alive)
        reselectStore();
}

} // namespace storeinfo
