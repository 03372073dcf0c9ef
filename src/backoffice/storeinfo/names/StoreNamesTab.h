#pragma once

#include "backoffice/common/StorePicker.h"
#include "core/records/Store.h"
#include "session/StoreDetails.h"
#include "widgets/grid/Grid.h"

namespace storeinfo {

/// "내가게명칭": the frequent names of one store, which can be deleted here.
class StoreNamesTab : public QWidget {
    Q_OBJECT

public:
    /// Stores cannot be searched while a group is being named.
    explicit StoreNamesTab(const std::function<bool()>& isNamingGroup);

    /// Lists the store's groups and shows the names of all of them.
    void proc_St_Addr_Load(session::Fetch fetch);

private:
    struct Line : TMSG_ADDR {
        bool ticked = false;
    };

    static Grid<Line>::Columns columns();
    void showStore(backoffice::StorePicker::Cause cause);
    void loadGroups(session::Fetch fetch);
    void proc_St_Addr_View();
    void proc_Word_Addr_Delete();
    void deleteAll();

    backoffice::StorePicker* m_picker;
    CodeCombo* CCB_ST_GRP_NAME = makeCodeCombo("CCB_ST_GRP_NAME");
    TextEdit* CTE_ADDR_NAME;
    QCheckBox* m_checkAll = makeCheckBox("cxCheckBox1", "전체");
    Grid<Line>* cxGridAddr;
};

} // namespace storeinfo
