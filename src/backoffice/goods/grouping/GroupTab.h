#pragma once

#include "backoffice/common/StorePicker.h"
#include "backoffice/goods/Host.h"
#include "backoffice/goods/grouping/GoodsPane.h"
#include "backoffice/goods/grouping/StoreGroups.h"
#include "backoffice/groups/GroupList.h"

class TFRM_PROD_ADMIN_GROUP;

namespace goods {

/// "상품그룹 및 순서": a store's groups, their goods, and the order of both. Nothing is sent before "저장".
class GroupTab : public QWidget {
    Q_OBJECT

public:
    explicit GroupTab(Host host);

private:
    using MemberEdit = void (groups::GroupSet::*)(const QString& number, const QStringList& keys);

    void layOut(QPushButton* saveButton);
    void loadStore();
    void proc_GrpAllGoods_Load();
    void proc_GrpSelect();
    void filterGroups();

    /// Shows the text and returns false when no group is selected.
    bool checkGroupSelected(const QString& refusal) const;
    void openPopup(const groups::Group& group);
    void proc_GoodsGrp_Change(const QString& number, const QString& name);
    void addGroup();
    void editGroup();
    void deleteGroup();

    void editMembers(MemberEdit edit, const QStringList& goodsNumbers);
    void applyTicks(MemberEdit edit, GoodsPane* pane);
    void save();

    Host m_host;
    backoffice::StorePicker* m_picker;
    groups::GroupList* m_groups;
    backoffice::WordSearch* m_groupSearch;
    CodeCombo* cbGroupType = makeCodeCombo("cbGroupType");
    QPushButton* m_addMembers = makeButton("cxButton13", "<<추가", Look::Secondary);
    QPushButton* m_removeMembers = makeButton("cxButton14", "삭제", Look::Danger);
    GoodsPane* m_members;
    GoodsPane* m_allGoods;
    TFRM_PROD_ADMIN_GROUP* FRM_PROD_ADMIN_GROUP = nullptr;
    GroupOwner m_owner;
    bool FBGRP_CHG_ALLGOODS = false;
};

} // namespace goods
