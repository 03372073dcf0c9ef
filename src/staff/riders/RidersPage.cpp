/*
 * Lists the riders of a branch, changes their grades and hands chosen riders to the deduction
 * group popup. A load replaces all lines and remembers the branch they belong to; the filter bar
 * only narrows what is loaded. A change of grade goes from the edited line through changeGrade,
 * which checks it, to saveGrade, which sends it and writes the returned average back into the
 * line. Saving in the popup loads the list again.
 */
#include "staff/riders/RidersPage.h"

#include "core/Rights.h"
#include "core/fillers/GridHelpers.h"
#include "core/request/Actions.h"
#include "core/request/RequestLog.h"
#include "core/ufunc.h"
#include "staff/deductions/PPL_WK_WKGRPU.h"
#include "widgets/DisableGuard.h"

namespace staff {

RidersPage::RidersPage()
{
    QPushButton* assignButton = makeButton("cxButton7", "차감그룹설정", Look::Secondary, "percent");
    QPushButton* CBT_EXCEL0 = session::makeExportButton("CBT_EXCEL0");
    QLayout* tools =
        makeRow({"총판", cbPeopleAdminDvryBR, CBT_SEARCH0, Stretch{},
                 makeEditorButton("cxButton5", "배송원 등록", EditMode::Register, PersonKind::Rider),
                 makeEditorButton("CBT_PEOPLE_ADD0", "종업원 등록", EditMode::Register, PersonKind::Employee),
                 makeEditorButton("cxButton6", "배송원 수정", EditMode::Modify), assignButton, CBT_EXCEL0});
    fill(this, makeColumn({makeCard(makeColumn({tools, m_filters})), grow(makeCard(CTV_PEOPLE_VIEW))}));
    // Hidden for users without the right. The connection below is made all the same.
    assignButton->setVisible(CheckAuthGrade(2));

    // It lies on the check column's caption, which is frozen in the corner.
    chkWkAdmin->setParent(CTV_PEOPLE_VIEW);
    chkWkAdmin->setGeometry(8, 6, 20, 20);
    // The column is found by the name it has in riderColumns.
    linkCheckAll(chkWkAdmin, CTV_PEOPLE_VIEW, "GPV_CHK");

    onClick(CBT_SEARCH0, this, &RidersPage::proc_Load_Worker);
    onClick(assignButton, this, &RidersPage::assignDeductionGroup);
    onClick(CBT_EXCEL0, this, [this] { session::exportAndOpen(*CTV_PEOPLE_VIEW, "배송원관리.xlsx"); });
    connectGuarded(cbPeopleAdminDvryBR, &CodeCombo::valueEdited, this, "proc_Load_Worker",
                   &RidersPage::proc_Load_Worker);
    connectGuarded(m_filters, &FilterBar::changed, this, "proc_Worker_Filter", &RidersPage::proc_Worker_Filter);
    connectGuarded(CTV_PEOPLE_VIEW, &GridView::buttonClicked, this, "CPV_GRADE_CHGPropertiesButtonClick",
                   &RidersPage::changeGrade);
}

// Copies the kind, the store and the code out of the focused line, so the result does not depend
// on the list afterwards. With no focused line it is empty.
std::optional<Person> RidersPage::focusedPerson() const
{
    const ListedRider* rider = CTV_PEOPLE_VIEW->focusedRecord();
    if (!rider)
        return std::nullopt;
    return Person{rider->row.value(RiderField::Kind), rider->row.value(RiderField::StoreCode), rider->code()};
}

QWidget* RidersPage::makeEditorButton(const QString& name, const QString& caption, EditMode mode, const QString& kind)
{
    QPushButton* button = makeButton(name, caption);
    button->hide(); // The editor is not offered in this edition.
    // The click comes long after this call has returned, so the lambda holds its own copies of the
    // mode and the kind.
    onClick(button, this, [=, this] { emit editorRequested(mode, kind); });
    return button;
}

void RidersPage::proc_Load_Worker()
{
    const DisableGuard busy(CBT_SEARCH0);
    // Read once, before the request, so that the store remembered below is the one the rows were
    // asked for.
    const QString store = storeCode();
    const LoadedRows loaded = loadRiders(store);
    if (!loaded.answered())
        return;
    // Changed only after an answer. Until then the lines shown still belong to the store before,
    // and m_listedStore must say so.
    m_listedStore = store;
    // The new lines start unticked, and the box for all of them has to match.
    chkWkAdmin->setChecked(false);
    // Builds a new line from each row, which drops ticks and any grade chosen but not saved.
    CTV_PEOPLE_VIEW->setRecords(std::vector<ListedRider>(loaded.rows.begin(), loaded.rows.end()));
    proc_Worker_Filter();
}

void RidersPage::proc_Worker_Filter()
{
    CTV_PEOPLE_VIEW->setFilter(m_filters->filter());
}

// Runs when the button in a line is pressed and works on the focused line. The grade chosen there
// is compared with the one that follows from the average, and only a different, non-empty grade is
// sent.
void RidersPage::changeGrade()
{
    const ListedRider* rider = CTV_PEOPLE_VIEW->focusedRecord();
    if (!rider)
        return;
    // savedGrade never returns an empty text, so a line without a grade passes this test and is
    // caught by the next one.
    if (rider->grade == rider->savedGrade())
        ShowMsgBox("동일한 등급으로는 변경할 수 없습니다.");
    else if (rider->grade.isEmpty())
        ShowMsgBox("잘못된 등급으로는 변경할 수 없습니다.");
    else if (!logErrorAs("CPV_GRADE_CHGPropertiesButtonClick:", [&] { saveGrade(rider->code(), rider->grade); }))
        ShowMsgBox(LAN_NET_FAIL);
}

// A successful reply updates the line and confirms the change, and a refusal is logged and shown.
// When no reply was received neither branch runs.
void RidersPage::saveGrade(const QString& riderCode, const QString& grade)
{
    // The grade may refer to the line's own member, which setAverage rewrites below, so it is used
    // only here, before that.
    const Request request = gradeChangeRequest(riderCode, grade);
    const Reply reply = sendOrTell(request);
    if (reply.ok()) {
        // The server has made the change; without a row it only leaves the average unknown.
        if (!reply.rows.empty()) {
            // The grade shown afterwards follows from this average and not from the user's choice:
            // an average of 4.5 sets "A". Pressing the button again without another choice then
            // counts as the same grade.
            const double average = reply.rows.front().toDouble(GradeChangeField::Average);
            // The line is found by the rider's code, so it does not matter if the focus has moved
            // since the request was sent.
            CTV_PEOPLE_VIEW->modify(CTV_PEOPLE_VIEW->indexOf(riderCode),
                                    [average](ListedRider& rider) { rider.setAverage(average); });
        }
        ShowMsgBox("변경되었습니다.");
    } else if (reply.received) {
        // The log gets the request along with the server's message, while the user sees the code
        // and the message.
        WriteLog(describeRequest(request) + ":" + reply.message);
        ShowMsgBox(reply.code + "\n" + reply.message);
    }
}

// Ticked lines take precedence over the focused one. With two lines ticked and the focus on a
// third, the result is the two; with none ticked it is the focused rider alone.
QStringList RidersPage::chosenRiders() const
{
    QStringList codes;
    for (const ListedRider& rider : CTV_PEOPLE_VIEW->records()) {
        if (rider.ticked)
            codes << rider.code();
    }
    // Must follow the loop, since only then is it known that no line is ticked.
    if (const ListedRider* focused = CTV_PEOPLE_VIEW->focusedRecord(); focused && codes.isEmpty())
        codes << focused->code();
    return codes;
}

void RidersPage::assignDeductionGroup()
{
    const QStringList codes = chosenRiders();
    // Reached only when no line is ticked and none has the focus.
    if (codes.isEmpty()) {
        ShowMsgBox("선택된 기사가 없습니다.");
        return;
    }
    if (!FRM_PPL_WK_WKGRP) {
        FRM_PPL_WK_WKGRP = new TFRM_PPL_WK_WKGRP(this);
        // Connected where the popup is made, so it happens once. Connecting at each opening would
        // load the list several times after one save.
        connect(FRM_PPL_WK_WKGRP, &TFRM_PPL_WK_WKGRP::saved, this, &RidersPage::proc_Load_Worker);
    }
    // After a failed change of branch the riders shown are still those of the branch before.
    FRM_PPL_WK_WKGRP->openFor(m_listedStore, codes);
}

} // namespace staff
