/*
 * Lists the frequent names of the store chosen in the picker, narrowed by group and text, and
 * deletes the ticked ones or all of them. The names come from the shared ST_LIST after
 * session::proc_St_Favarity3() has been asked for them; loadGroups() rebuilds the group filter and
 * proc_St_Addr_View() the grid. After a successful deletion both run again with Fetch::Anew, so
 * the rows follow the fetched data and are not edited in place.
 */
#include "backoffice/storeinfo/names/StoreNamesTab.h"

#include "backoffice/common/Failures.h"
#include "backoffice/storeinfo/Requests.h"
#include "backoffice/storeinfo/names/PlaceSearch.h"
#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/fillers/GridHelpers.h"
#include "core/request/Actions.h"
#include "core/request/RequestLog.h"
#include "core/text/Language.h"
#include "widgets/Layouts.h"

#include <QPointer>

namespace storeinfo {
namespace {

using backoffice::StorePicker;
using session::Fetch;

/// Sends the deletion and tells the operator how it went.
bool deleteNames(const Request& request)
{
    const Reply reply = backoffice::sendAndLog(request);
    // A request without a reply is told apart from a refusal, since only a refusal brings a
    // message to log and show.
    if (!reply.received) {
        ShowMsgBox(LAN_NET_FAIL);
    } else if (!reply.ok()) {
        logRefusal("proc_Word_Addr_Delete", reply);
        ShowMsgBox(LAN_FAILED + "\r\n" + reply.message);
    } else {
        ShowMsgBox("삭제했습니다.");
    }
    return reply.ok();
}

} // namespace

StoreNamesTab::StoreNamesTab(const std::function<bool()>& isNamingGroup)
    : m_picker(
        new StorePicker({"cbAreaNameBR", "CCB_ADDR_ST", "edtAreaNameStSearch", "btnAreaNameStSearch", "cxButton15"}))
    , CTE_ADDR_NAME(makeAreaSearchEdit("CTE_ADDR_NAME"))
    , cxGridAddr(makeNamed<Grid<Line>>("cxGridAddr", columns(),
                                       GridOptions{.filterButtons = true, .filterButtonsPinned = true}))
{
    QPushButton* deleteButton = makeButton("btnAddrNameDelete", "삭제", Look::Danger, "trash");
    QPushButton* deleteAllButton = makeButton("cxButton2", "전체삭제", Look::Danger);
    fill(this, makeColumn({makeRow({m_picker, Stretch{}}),
                           makeRow({m_checkAll, Gap{}, "그룹", withWidth(CCB_ST_GRP_NAME, 200),
                                    withWidth(CTE_ADDR_NAME, 240), Stretch{}, deleteButton, deleteAllButton}),
                           grow(cxGridAddr)}));
    // Select-all reaches only the rows the column filters let through, in line with
    // proc_Word_Addr_Delete(), which goes through the shown records only.
    linkCheckAll(m_checkAll, cxGridAddr, "CHK", TickScope::ShownRows);

    // The check returns true when the search may go on, hence the inverted result: an open naming
    // prompt stops it, and the operator is told why.
    m_picker->setSearchCheck([isNamingGroup] {
        const bool naming = isNamingGroup();
        if (naming)
            ShowMsgBox("입력 창이 열려있어 변경할 수 없습니다.");
        return !naming;
    });
    connectGuarded(m_picker, &StorePicker::storeChosen, this, "CCB_ADDR_STPropertiesEditValueChanged",
                   &StoreNamesTab::showStore);
    connectGuarded(CCB_ST_GRP_NAME, &CodeCombo::valueEdited, this, "CCB_ST_GRP_NAMEPropertiesEditValueChanged",
                   &StoreNamesTab::proc_St_Addr_View);
    connectGuarded(CTE_ADDR_NAME, &QLineEdit::returnPressed, this, "CTE_ADDR_NAMEKeyDown",
                   &StoreNamesTab::proc_St_Addr_View);
    onClick(deleteButton, this, &StoreNamesTab::proc_Word_Addr_Delete);
    onClick(deleteAllButton, this, &StoreNamesTab::deleteAll);

    // Only the group filter is filled here; the grid gets its names once proc_St_Addr_View() runs.
    loadGroups(Fetch::IfMissing);
}

Grid<StoreNamesTab::Line>::Columns StoreNamesTab::columns()
{
    // The text columns differ only in name, caption, width and field. The field is a member of
    // TMSG_ADDR, which Line inherits, so the pointer also works on a Line.
    const auto text = [](const QString& name, const QString& caption, int width, QString TMSG_ADDR::*field) {
        return GridField<Line>{{.name = name, .caption = caption, .width = width, .stretch = true}, field};
    };
    return {
        {{.name = "CHK", .kind = ColumnKind::Check, .width = 40, .editable = true}, &Line::ticked},
        text("GRP_TEXT", "키워드그룹", 110, &Line::GRP_TEXT),
        text("WORD_ADDR", "명칭", 140, &Line::WORD_ADDR),
        text("ADDR_10", "건물명", 140, &Line::ADDR_10),
        text("ADDR_3", "법정동", 80, &Line::ADDR_3),
        text("ADDR_8", "행정동", 80, &Line::ADDR_8),
        text("ADDR_4", "지번주소", 190, &Line::ADDR_4),
        text("ADDR_6", "도로명주소", 190, &Line::ADDR_6),
    };
}

void StoreNamesTab::proc_St_Addr_Load(Fetch fetch)
{
    loadGroups(fetch);
    proc_St_Addr_View();
}

void StoreNamesTab::showStore(StorePicker::Cause cause)
{
    // Groups belong to a store, so the filter is rebuilt only when the store has changed. For
    // another cause the chosen group is kept and just the names are listed again.
    if (cause == StorePicker::Cause::StoreChanged)
        loadGroups(Fetch::IfMissing);
    proc_St_Addr_View();
}

// Rebuilding the combo drops the chosen group. "전체" carries an empty code, which
// proc_St_Addr_View() reads as no restriction; for a store that ST_LIST does not have, it is the
// only item.
void StoreNamesTab::loadGroups(Fetch fetch)
{
    session::proc_St_Favarity3(m_picker->storeCode(), fetch);
    CCB_ST_GRP_NAME->clear();
    CCB_ST_GRP_NAME->addCode({}, "전체");
    if (const TST_LIST* store = ST_LIST.find(m_picker->storeCode())) {
        for (const TST_MSG_GRP& group : store->ST_MSG_ADDR)
            CCB_ST_GRP_NAME->addCode(group.GRP_NO, group.GRP_TEXT);
    }
}

void StoreNamesTab::proc_St_Addr_View()
{
    // Filters left over from the previous list could hide rows of the new one. They are cleared
    // even when no store is chosen, in which case the rows stay as they are.
    cxGridAddr->clearColumnFilters();
    if (!backoffice::checkStoreChosen(m_picker->storeCode()))
        return;

    // A re-synchronisation drops the names that were fetched.
    session::proc_St_Favarity3(m_picker->storeCode());
    const QString groupNo = CCB_ST_GRP_NAME->value();
    const QString searchText = searchTextOf(*CTE_ADDR_NAME);
    std::vector<Line> lines;
    if (const TST_LIST* store = ST_LIST.find(m_picker->storeCode())) {
        for (const TST_MSG_GRP& group : store->ST_MSG_ADDR) {
            // Taken by value, because the group's number and text are written into the name for
            // the grid and for the deletion request, while the record in ST_LIST stays unchanged.
            for (TMSG_ADDR name : group.MSG_LIST) {
                name.GRP_NO = group.GRP_NO;
                name.GRP_TEXT = group.GRP_TEXT;
                if ((groupNo.isEmpty() || groupNo == group.GRP_NO) && matches(name, searchText))
                    lines.push_back({std::move(name)});
            }
        }
    }
    cxGridAddr->setRecords(std::move(lines));
    // The new lines start unticked, so the select-all box is reset to match them.
    m_checkAll->setChecked(false);
}

// Collects the ticked names among the shown rows, so a name that was ticked and then hidden by a
// column filter is not deleted. Each name is identified by its group number together with its
// address number.
void StoreNamesTab::proc_Word_Addr_Delete()
{
    std::vector<NameKey> names;
    QString subject;
    for (const int index : cxGridAddr->shownRecords()) {
        const Line& line = cxGridAddr->record(index);
        if (!line.ticked)
            continue;
        if (names.empty())
            subject = line.WORD_ADDR;
        names.push_back({line.GRP_NO, line.ADDR_NO});
    }
    if (names.empty())
        return;
    // Three names of which the first is "A" give "A외 2개".
    if (names.size() > 1)
        subject += "외 " + QString::number(names.size() - 1) + "개";

    // The tab may be destroyed while the question or the request is pending, so alive is tested
    // before a member is used again. The request is built before the question and thus holds the
    // store and names the operator was asked about.
    const QPointer alive(this);
    const Request request = deleteNamesRequest(m_picker->storeCode(), names);
    if (askYesNo(subject + " 지역을 삭제하시겠습니까?") && deleteNames(request) && alive)
        proc_St_Addr_Load(Fetch::Anew);
}

// Works on the whole store, whatever is ticked, filtered or searched for. The store code is copied
// before the question, so a later change in the picker cannot redirect the deletion; with an empty
// code nothing is sent.
void StoreNamesTab::deleteAll()
{
    const QPointer alive(this);
    const QString storeCode = m_picker->storeCode();
    const bool confirmed =
        askYesNo("지역데이터를 모두 삭제합니다.\r\n(그룹 및 그룹데이터는 삭제되지 않습니다.\r\n계속 진행하시겠습니까?");
    if (!confirmed || storeCode.isEmpty())
        return;
    // The reload touches members, so it needs both an accepted request and a tab that still exists
    // after the wait.
    if (SendAndCheck(deleteAllNamesRequest(storeCode), LAN_SAVED, OnRefusal::Show).ok() && alive)
        proc_St_Addr_Load(Fetch::Anew);
}

} // namespace storeinfo
