#pragma once

#include "widgets/Controls.h"
#include "widgets/Popup.h"

namespace groups {

/// The base of the popups that ask for a group's name.
class GroupDialog : public Popup {
    Q_OBJECT

signals:
    /// The number is empty for a new group. The popup then closes.
    void applied(const QString& number, const QString& name);

protected:
    /// The lines of the form stand above the name.
    GroupDialog(const QString& title, QWidget* parent, Centre centre, QList<LayoutItems> lines = {});

    /// An empty number prepares it for a new group.
    void setGroup(const QString& number, const QString& name);

    /// Tells the operator what is wrong with the fields above the name.
    virtual bool checkFields() { return true; }

private:
    void apply();

    TextEdit* CTE_GRP_NAME = makeEdit("CTE_GRP_NAME", {.maxLength = 32});
    QPushButton* btnGoodsGrpApply = makeButton("btnGoodsGrpApply", "적용", Look::Primary, "check-lg");
    QString FS_GROUP_NO;
};

} // namespace groups
