#pragma once

#include "core/request/RowGrid.h"
#include "widgets/Controls.h"

namespace storeinfo {

/// "배차제한관리": the warnings and restrictions of riders at a branch's stores. Here they can only be lowered.
class RestrictionTab : public QWidget {
    Q_OBJECT

public:
    RestrictionTab();

signals:
    void historyClicked();

private:
    void changeBranch();
    void searchStores();
    void proc_Wk_Limit_Filter();
    void proc_Wk_Limit_List();
    void forgetPair();
    void showFocusedPair();
    void proc_Wk_Limit_History(const QString& storeCode, const QString& riderCode);
    void proc_Wk_Limit_Change(const QString& state);

    CodeCombo* cbWkLimitBR = makeCodeCombo("cbWkLimitBR");
    CodeCombo* cbWkLimitST = makeCodeCombo("cbWkLimitST");
    TextEdit* edtWkLimitStSearch = makeEdit("edtWkLimitStSearch");
    QPushButton* btnWkLimitRSTR_0 = makeButton("btnWkLimitRSTR_0", "없음변경", Look::Secondary);
    QPushButton* btnWkLimitRSTR_1 = makeButton("btnWkLimitRSTR_1", "경고변경", Look::Secondary);
    RowGrid* cxGridWkLimitList;
    RowGrid* cxGridWkLimitHistory;

    // The pair whose history is shown.
    QString FS_WK_LIMIT_ST_CODE;
    QString FS_WK_LIMIT_WK_CODE;
};

} // namespace storeinfo
