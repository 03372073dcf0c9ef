/*
 * Runs the save step that the editing popups share. An objection is shown and sends nothing; after
 * a successful request the popup must also survive its message before it closes and emits saved().
 */
#include "staff/common/RecordEditor.h"

#include "core/request/Actions.h"
#include "core/ufunc.h"
#include "staff/common/Controls.h"

namespace staff {

RecordEditor::RecordEditor(const QString& name, const QString& title, QWidget* parent)
    : Popup(title, parent)
{
    setObjectName(name);
    setMinimumWidth(380);
}

void RecordEditor::saveUnless(const QString& objection, const Request& request)
{
    if (!objection.isEmpty()) {
        ShowMsgBox(objection);
    } else if (sendOrExplain(request, {}).ok() && tellAndStay(this, LAN_DONE)) {
        close();
        emit saved();
    }
}

} // namespace staff
