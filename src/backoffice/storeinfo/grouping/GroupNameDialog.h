#pragma once

#include "backoffice/groups/GroupDialog.h"

/// Asks for the name of a group of frequent addresses.
class TFRM_GRP_MSG : public groups::GroupDialog {
public:
    explicit TFRM_GRP_MSG(QWidget* parent)
        : GroupDialog("그룹 추가/수정", parent, Centre::OnScreen)
    {
        setObjectName("FRM_GRP_MSG");
    }

    using GroupDialog::setGroup;
};
