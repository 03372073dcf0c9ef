/*
 * Gathers one digit per double click, starting afresh at the Selection label, and compares the
 * whole run with the installation's code at StoreSearch.
 */
#include "backoffice/goods/catalogue/HiddenMode.h"

#include "core/Installation.h"
#include "core/records/User.h"

namespace goods {

bool HiddenMode::enter(Label label)
{
    if (label == Label::Selection)
        FS_HIDDEN_ZEL.clear();
    FS_HIDDEN_ZEL += DEPLOYMENT.hiddenModeDigits.mid(static_cast<int>(label), 1);
    return label == Label::StoreSearch && USER_INFO.isOfficeUser() && !DEPLOYMENT.hiddenModeCode.isEmpty()
           && FS_HIDDEN_ZEL == DEPLOYMENT.hiddenModeCode;
}

} // namespace goods
