#pragma once

#include "widgets/Popup.h"

/// The table of what each level of user may and may not use.
class TFRM_PPL_USER_GRADE_VIEW : public Popup {
    Q_OBJECT

public:
    explicit TFRM_PPL_USER_GRADE_VIEW(QWidget* parent);
};
