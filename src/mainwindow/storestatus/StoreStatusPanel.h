#pragma once

#include "mainwindow/storestatus/StoreStatus.h"
#include "widgets/Controls.h"
#include "widgets/grid/Grid.h"

#include <QWidget>

namespace shell {

/// The side panel's list of one branch's stores with their cash, orders of the day and connection.
class StoreStatusPanel : public QWidget {
    Q_OBJECT

public:
    explicit StoreStatusPanel(QWidget* parent = nullptr);

    /// Lists the user's branches and the stores anew; the chosen branch stays chosen.
    void reload();

    /// Applies the search, recounts, and starts the countdown again.
    void refresh();

    /// A second has passed; every tenth refreshes the list.
    void countDown();

    void proc_StoreStatusCheckCount();

private:
    void cbStStatusBRPropertiesChange();
    void proc_StoreStatusTreeFilter(const QString& searchText);
    QCheckBox* makeColumnSwitch(const QString& name, const QString& caption, bool& option, const QStringList& columns);

    CodeCombo* cbStStatusBR = makeCodeCombo("cbStStatusBR");
    TextEdit* CTE_ST_NAME2 = makeEdit("CTE_ST_NAME2", {.placeholder = "가맹점명", .icon = "search"});
    QPushButton* m_search = makeButton("cxButton18", "검색", Look::Secondary);
    QLabel* lbStoreStatusRefresh = makeLabel("lbStoreStatusRefresh", {}, Look::Muted);
    Grid<StoreStatus>* CTV_STLIST_VIEW;

    bool FB_STORE_STATUS_ST_POP = false;
    int m_secondsSinceRefresh = 0;
};

} // namespace shell
