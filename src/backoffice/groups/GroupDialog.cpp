/*
 * Asks for a group's name and passes it on, with the number last given to setGroup(), through the
 * applied signal. That number alone tells a new group from an existing one, so setGroup() must run
 * before each use.
 */
#include "backoffice/groups/GroupDialog.h"

#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/text/Language.h"

namespace groups {

GroupDialog::GroupDialog(const QString& title, QWidget* parent, Centre centre, QList<LayoutItems> lines)
    : Popup(title, parent, centre)
{
    QPushButton* btnClose = makeButton("btnClose", "닫기");
    CTE_GRP_NAME->setMinimumWidth(280);
    lines.append(LayoutItems{"그 룹 명", CTE_GRP_NAME});
    setContent(makeForm(lines), {btnGoodsGrpApply, btnClose});

    onClick(btnGoodsGrpApply, this, &GroupDialog::apply);
    onClick(btnClose, this, &QWidget::close);
    // Return takes the same path as the button, so both go through the checks in apply().
    connect(CTE_GRP_NAME, &QLineEdit::returnPressed, btnGoodsGrpApply, &QPushButton::click);
}

void GroupDialog::setGroup(const QString& number, const QString& name)
{
    FS_GROUP_NO = number;
    btnGoodsGrpApply->setText(number.isEmpty() ? LAN_ADD : LAN_EDIT);
    CTE_GRP_NAME->setText(name);
    CTE_GRP_NAME->setFocus();
}

void GroupDialog::apply()
{
    // checkFields() has already told the operator what is wrong, so no further message is needed.
    if (!checkFields())
        return;
    const QString name = CTE_GRP_NAME->committedText().trimmed();
    // A name of blanks alone counts as empty, and the popup stays open.
    if (name.isEmpty()) {
        ShowMsgBox("그룹명을 입력하세요");
        return;
    }
    emit applied(FS_GROUP_NO, name);
    close();
}

} // namespace groups
