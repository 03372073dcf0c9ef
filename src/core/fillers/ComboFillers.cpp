/*
 * Fills combo boxes from the global lists of stores, organisations, codes and addresses. The
 * fillers read those lists at the time of the call, so a combo has to be filled again to follow a
 * later change. The store fillers share fillStores, which leaves the combo untouched when nothing
 * matches; the fillers of the user's own branches share myBranchChoices, so both offer the same
 * entries. The address fillers work from a parent that is a province for district lists and
 * "<province>|<district>" for dongs and keywords.
 */
#include "core/fillers/ComboFillers.h"

#include "core/text/Language.h"
#include "core/ugnl.h"
#include "widgets/Controls.h"

namespace {

// More than a label: addressNames compares the chosen parent with this text, so both uses must
// stay the same.
const QString All = "전체";
const QString AllValue = "0";

void selectFirst(QComboBox* combo)
{
    // An empty combo is set to no selection explicitly.
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

// Gathers the matches before touching the combo. `belongs` is the caller's test for a store;
// deleted stores are left out whatever it says.
template <class Belongs>
bool fillStores(CodeCombo* combo, const QString& nameFilter, WithAll all, Belongs belongs)
{
    QList<CodeItem> items;
    // With this entry the list cannot be empty, so the combo is refilled and the result is true
    // even when no store matches.
    if (all == WithAll::Yes)
        items.append({AllValue, All});
    for (const TST_LIST& store : ST_LIST) {
        // An empty filter is contained in every name and so lets all names through.
        if (belongs(store) && store.DATA_STAUS != DataStatus::Deleted && store.ST_NAME.contains(nameFilter))
            items.append({store.ST_CODE, store.ST_NAME});
    }
    // The combo keeps its former entries, and false tells the caller that nothing was filled.
    if (items.isEmpty())
        return false;

    combo->clear();
    for (const CodeItem& item : items)
        combo->addCode(item.value, item.text);
    return true;
}

// Stricter than FillBranchCombo, which leaves out deleted branches but still lists stopped ones.
bool isInService(const QString& status)
{
    return status != DataStatus::Deleted && status != DataStatus::Stopped;
}

BranchChoice choiceOf(const TBR_LIST& branch)
{
    // A branch without an entry in GSL_BRMST gets this fixed pair instead of empty codes. It is
    // static so that the reference below refers to one lasting object.
    static const BranchMaster noMaster{"99999999", "99999999"};
    const BranchMaster* found = GSL_BRMST.find(branch.BR_CODE);
    const BranchMaster& master = found ? *found : noMaster;
    return {branch.BR_Name, branch.BR_CODE, branch.DVRY_TYPE_CD, master.ST_CODE, master.DVRY_TYPE_CD};
}

// Asked by both myBranchChoices and FillMyBranchCheckCombo, so that the lone substitute entry and
// its unchecked state go together.
bool hasNoBranchToOffer(WithAll all)
{
    return GSL_MY_BR.isEmpty() && all == WithAll::No;
}

/// The dongs or keywords of the district that "<province>|<district>" names.
QStringList namesInDistrict(AddressList list, const QString& parent)
{
    // Without the bar there is no district to look up, and the result is empty.
    const TADDR_1* province = parent.contains(u'|') ? ADDR_LIST.find(parent.section(u'|', 0, 0)) : nullptr;
    const TADDR_2* district = province ? province->ADDR2.find(parent.section(u'|', 1)) : nullptr;
    if (!district)
        return {};
    if (list != AddressList::Keywords)
        return (list == AddressList::LegalDongs ? district->SL_ADDR3 : district->SL_ADDR8).names();

    // The district has no ready list of keywords, so they are collected from its places.
    SortedNames keywords;
    for (const TADDR_INFO& place : district->ADDR_INFO)
        keywords.add(place.KEYWORD_TEXT);
    return keywords.names();
}

QStringList addressNames(AddressList list, const QString& parent)
{
    // Serves only the two district cases; an unknown province leaves them without districts.
    const TADDR_1* province = ADDR_LIST.find(parent);
    const QStringList districts = province ? province->ADDR2.keys() : QStringList();

    switch (list) {
    case AddressList::Provinces:
        return ADDR_LIST.keys();
    case AddressList::ProvincesWithAll:
        return QStringList{All} + ADDR_LIST.keys();
    case AddressList::Districts:
        // When all provinces are chosen, no district can be picked apart, so "전체" is the only
        // entry.
        return parent == All ? QStringList{All} : districts;
    case AddressList::DistrictsWithAll:
        return QStringList{All} + districts;
    case AddressList::LegalDongs:
    case AddressList::AdministrativeDongs:
        // Until a district is chosen the dong list is wholly empty, without even "전체"; the keyword
        // list below keeps that entry.
        return parent.contains(u'|') ? QStringList{All} + namesInDistrict(list, parent) : QStringList();
    case AddressList::Keywords:
        return QStringList{All} + namesInDistrict(list, parent);
    }
    return {};
}

} // namespace

void FillHdBranchCombo(CodeCombo* combo, const QString& userType, WithAll all)
{
    const bool withHeadOffices = userType == UserType::HeadOffice;
    combo->clear();
    if (all == WithAll::Yes)
        combo->addCode("", " 전   체 ", OrganisationTag::All);
    // Runs backwards, so the head offices appear in the reverse order of HD_LIST. For other user
    // types the condition stops the loop at once.
    for (int index = HD_LIST.size() - 1; withHeadOffices && index >= 0; --index)
        combo->addCode(HD_LIST[index].HD_CODE, "제휴본사:" + HD_LIST[index].HD_Name, OrganisationTag::HeadOffice);
    // The combo must not be cleared here, or the entries added above would be lost. The call also
    // selects the first entry of the whole combo, not the first branch.
    FillBranchCombo(combo, {}, ClearFirst::No, all == WithAll::Yes || withHeadOffices ? " 총  판 :" : "");
}

void FillBranchCombo(CodeCombo* combo, const QString& headOfficeCode, ClearFirst clear, const QString& prefix)
{
    if (clear == ClearFirst::Yes)
        combo->clear();
    for (const THD_LIST& headOffice : HD_LIST) {
        // An empty code takes the branches of all head offices.
        if (!headOfficeCode.isEmpty() && headOffice.HD_CODE != headOfficeCode)
            continue;
        for (const TBR_LIST& branch : headOffice.BR_LIST) {
            if (branch.DATA_STATUS != DataStatus::Deleted)
                combo->addCode(branch.BR_CODE, prefix + branch.BR_Name, OrganisationTag::Branch);
        }
    }
    selectFirst(combo);
}

bool FillStoreCombo(CodeCombo* combo, const QString& branchCode, const QString& nameFilter)
{
    return fillStores(combo, nameFilter, WithAll::No,
                      [&](const TST_LIST& store) { return branchCode.isEmpty() || store.BR_CODE == branchCode; });
}

bool FillStoreComboEx(CodeCombo* combo, const QString& branchCode, const QString& deliveryGroup,
                      const QString& nameFilter, WithAll all)
{
    return fillStores(combo, nameFilter, all, [&](const TST_LIST& store) {
        // One match is enough: a store of another branch is listed when its delivery group fits.
        // With an empty branch code every store belongs and the group makes no difference.
        return branchCode.isEmpty() || store.BR_CODE == branchCode || store.DVRY_TYPE_CD == deliveryGroup;
    });
}

void FillCodeCombo(CodeCombo* combo, const QString& group, const QString& parentCode, CodeChoice choice)
{
    combo->clear();
    for (const TCOM_CODE_LIST& code : COM_CODE_LIST) {
        // An empty parent code matches every parent. Unless the choice is Any, only codes in
        // normal status are listed.
        if (code.SY_CODE == group && (parentCode.isEmpty() || code.PARENT_DT_CODE == parentCode)
            && (choice == CodeChoice::Any || code.DATA_STATUS == DataStatus::Normal))
            combo->addCode(code.DT_CODE, code.DT_NAME);
    }
}

void FillGoodsGroupCombo(CodeCombo* combo, const QString& selectedGroup)
{
    combo->clear();
    combo->addCode(AllValue, LAN_ALL);
    for (const TST_LIST& store : ST_LIST) {
        for (const TST_GOODS_GROUP_LIST& group : store.GOODS_GRP_LST) {
            if (group.GRP_USE_TYPE == GoodsGroupType::Printer && group.DATA_STATUS == DataStatus::Normal)
                combo->addCode(group.GRP_NO, group.GRP_NAME + "[" + store.ST_NAME + "]");
        }
    }
    // A group that is no longer listed is not selected, and the combo's selection stays as the
    // filling left it.
    if (combo->hasValue(selectedGroup))
        combo->setValue(selectedGroup);
}

std::vector<BranchChoice> myBranchChoices(WithAll all)
{
    // The only entry then carries the name of the user's group and an empty code.
    if (hasNoBranchToOffer(all))
        return {{.name = USER_INFO.GRP_NAME}};

    std::vector<BranchChoice> choices;
    if (all == WithAll::Yes)
        choices.push_back({.name = All});
    for (const THD_LIST& headOffice : HD_LIST) {
        for (const TBR_LIST& branch : headOffice.BR_LIST) {
            // A branch drops out when its head office is stopped or deleted, even if it is itself
            // in service.
            if (isInService(headOffice.DATA_STATUS) && isInService(branch.DATA_STATUS)
                && GSL_MY_BR.contains(branch.BR_CODE))
                choices.push_back(choiceOf(branch));
        }
    }
    return choices;
}

void FillMyBranchCombo(CodeCombo* combo, WithAll all)
{
    combo->clear();
    // The "전체" entry has an empty code here, unlike the "0" that the store and goods group fillers
    // use.
    for (const BranchChoice& choice : myBranchChoices(all))
        combo->addCode(choice.code, choice.name);
}

void FillMyBranchCheckCombo(CheckCombo* combo, WithAll all)
{
    combo->clear();
    // The name is passed twice and the branch code not at all. The last argument is false only for
    // the lone entry given when there is no branch to offer.
    for (const BranchChoice& choice : myBranchChoices(all))
        combo->addItem(choice.name, choice.name, !hasNoBranchToOffer(all));
}

void FillAddrCombo(AddressList list, const QString& parent, QComboBox* combo)
{
    combo->clear();
    combo->addItems(addressNames(list, parent));
    selectFirst(combo);
}

void FillAddrCheckCombo(AddressList list, const QString& parent, CheckCombo* combo)
{
    combo->clear();
    // Only the two dong lists are supported; any other leaves the combo empty. No "전체" entry is
    // added here.
    if (list != AddressList::LegalDongs && list != AddressList::AdministrativeDongs)
        return;
    for (const QString& dong : namesInDistrict(list, parent))
        combo->addItem(dong);
}
