#pragma once

#include "backoffice/groups/GroupDialog.h"
#include "backoffice/groups/GroupSet.h"

/// Asks for the kind and the name of a goods group.
class TFRM_PROD_ADMIN_GROUP : public groups::GroupDialog {
    Q_OBJECT

public:
    explicit TFRM_PROD_ADMIN_GROUP(QWidget* parent);

    /// A group without a number is a new one.
    void proc_SetBaseInfo(const QString& storeCode, const groups::Group& group);
    QString kind() const { return CCB_GROUP_TYPE->value(); }

protected:
    bool checkFields() override;

private:
    TFRM_PROD_ADMIN_GROUP(QWidget* parent, CodeCombo* kinds);

    CodeCombo* CCB_GROUP_TYPE;
    QString FS_ST_CODE;
};
