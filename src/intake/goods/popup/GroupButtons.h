#pragma once

#include "intake/goods/MenuRules.h"
#include "widgets/Controls.h"

class ToggleGroup;

namespace intake {

/// The popup's goods groups: "전체", and a page of ten at a time.
class GroupButtons : public QWidget {
    Q_OBJECT

public:
    explicit GroupButtons(QWidget* parent = nullptr);

    /// Shows their first page.
    void proc_SetGroupStruct(std::vector<MenuGroup> groups);

    /// Puts the group's button down, or "전체" when there is no such group.
    void markGroup(const QString& groupNo);

signals:
    /// The number is empty for "전체".
    void groupChosen(const QString& groupNo);

private:
    void proc_SetGroup(int page);
    const MenuGroup* groupOfButton(int position) const;

    std::vector<MenuGroup> m_groups;
    QString m_markedNo;
    int FI_GRP_PAGE = 1;
    ToggleGroup* m_buttons; // "전체", then the positions from 1
    QPushButton* btnGrpPrev = makeButton("btnGrpPrev", "<");
    QPushButton* btnGrpNext = makeButton("btnGrpNext", ">");
};

} // namespace intake
