#pragma once

#include "callerid_messages_printing/settings/StoreNameMatch.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TextEdit;
template <typename Record>
class Grid;

namespace config {

/// The page "주문어플브랜드매칭": the link to the delivery apps, the 배달통 account, and the stores' names at each app.
class AppLinkPage : public QWidget {
public:
    explicit AppLinkPage(QWidget* parent = nullptr);

    void proc_App_Load();
    void proc_St_Name_Load();

private:
    void CCB_OTHER_APP_USEClick();
    void CRB_DLVY_TYPE_PRTClick(int kind);
    void CBT_CHECKClick();
    void CKB_BT_USEClick();
    void saveLinkAccount();
    void saveLinkPortAndStoreNames();
    void showPortRow();
    void showPorts(const QStringList& ports, const QString& chosen);
    /// The link device's ports, when it has any within about a second.
    void refreshPorts();

    QCheckBox* CCB_OTHER_APP_USE;
    QRadioButton* CRB_DLVY_TYPE_PRT;
    QRadioButton* CRB_DLVY_TYPE_AUTO;
    QLabel* lbPort;
    QComboBox* CCB_COM_PORT;
    QPushButton* CBT_CHECK;
    QCheckBox* CKB_BT_USE;
    QWidget* m_account;
    TextEdit* CTE_BT_ID;
    TextEdit* CTE_BT_PW;
    QPushButton* cxButton5;
    QPushButton* cxButton4;
    Grid<StoreAppNames>* CTV_TRS_ST_NAME;
};

} // namespace config
