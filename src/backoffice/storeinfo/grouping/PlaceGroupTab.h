#pragma once

#include "backoffice/common/StorePicker.h"
#include "backoffice/groups/GroupList.h"
#include "backoffice/storeinfo/grouping/PlaceList.h"
#include "backoffice/storeinfo/names/PlaceSearch.h"

#include <QHash>

#include <optional>

class TFRM_GRP_MSG;

namespace storeinfo {

/// "그룹관리": a store's groups of frequent addresses, their members, and the order of both. Nothing is sent before
/// "저장". A member's key is its address number.
class PlaceGroupTab : public QWidget {
    Q_OBJECT

public:
    explicit PlaceGroupTab(std::function<bool()> func_CheckAccepWindow);

    /// Fetches the chosen store's groups again, unless the operator wants to keep unsaved edits.
    void reselectStore() { m_picker->reselect(); }
    bool isNamingGroup() const;

signals:
    /// The server's groups may have changed.
    void saved();

private:
    void layOut();
    void showStore(backoffice::StorePicker::Cause cause);
    void proc_Grp_List_View(const TST_LIST* store);
    void proc_Grp_Select();
    void proc_Grp_All_Addr_View(const std::vector<TreePlace>& places);

    /// The selected group, or else the first, when it may be renamed or deleted.
    std::optional<groups::Group> groupToChange() const;
    void askForName(const groups::Group& group);
    void proc_Grp_Change(const QString& number, const QString& name);
    void addGroup();
    void renameGroup();
    void deleteOrRestoreGroup();

    void addMembers();
    void removeMembers();
    void orderMembers();
    void save();

    std::function<bool()> func_CheckAccepWindow;
    backoffice::StorePicker* m_picker;
    groups::GroupList* m_groups = new groups::GroupList;
    PlaceList* CTV_GRP_ADDR_DATA = new PlaceList("CTV_GRP_ADDR_DATA", "CCK_GRP_GRP_ADDR");
    PlaceList* cxGridADDRGrpAll = new PlaceList("cxGridADDRGrpAll", "CCK_GRP_ALL_ADDR");
    PlaceSearch* m_search;
    QPushButton* m_addMembers = makeButton("cxButton13", "<<추가", Look::Secondary);
    QPushButton* m_removeMembers = makeButton("cxButton14", "삭제", Look::Danger);
    QPushButton* btnAreaGrpInfoSave = makeButton("btnAreaGrpInfoSave", "저장", Look::Primary, "check-lg");
    TFRM_GRP_MSG* FRM_GRP_MSG = nullptr;

    /// The store whose groups are shown; empty when they could not be fetched.
    QString FSAREAGRP_SELECT_ST_CODE;
    /// Of the members, by address number.
    QHash<QString, QString> m_captions;
};

} // namespace storeinfo
