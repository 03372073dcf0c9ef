/*
 * Ties a name edit, two buttons and the status toggles to one signal, changed, and reads their
 * present state into a RiderFilter on demand. No filter is stored, so a listener calls filter()
 * again after changed.
 */
#include "dispatchmap/common/RiderSearch.h"

#include "core/Guard.h"
#include "widgets/Controls.h"

#include <QLineEdit>
#include <QPushButton>

namespace dispatchmap {
namespace {

const QString NameHint = "배 송 원 명";

} // namespace

RiderSearch::RiderSearch(const QString& searchName, const QString& resetName, QObject* parent)
    : QObject(parent)
    , edtWorkControlWkName(makeEdit("edtWorkControlWkName", {.icon = "search"}))
    , search(makeButton(searchName, "검색"))
    , reset(makeButton(resetName, "초기화"))
    , m_status(new StatusButtons)
{
    keepHint(edtWorkControlWkName, NameHint);
    connect(m_status, &StatusButtons::changed, this, &RiderSearch::changed);
    onClick(search, this, [this] { emit changed(); });
    connect(edtWorkControlWkName, &QLineEdit::returnPressed, this, &RiderSearch::changed);
    onClick(reset, this, [this] {
        // The hint counts as no name, since searchText turns it into an empty text; the status
        // toggles keep their state.
        edtWorkControlWkName->setText(NameHint);
        emit changed();
    });
}

RiderFilter RiderSearch::filter(bool restByAttendance) const
{
    return {.states = m_status->chosen(),
            .name = searchText(edtWorkControlWkName, NameHint),
            .restByAttendance = restByAttendance};
}

} // namespace dispatchmap
