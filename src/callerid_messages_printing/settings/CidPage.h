#pragma once

#include <QWidget>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TextEdit;

namespace config {

/// The page "CID설정": the caller-ID server and the telecom account on "키폰", the serial devices on "CID장비".
class CidPage : public QWidget {
    Q_OBJECT

public:
    explicit CidPage(QWidget* parent = nullptr);

    void proc_Cid_Load();

    /// Lays a device's frame into "CID장비" and takes it over.
    void addCidDeviceFrame(QWidget* frame);

    void showFirstPage();

signals:
    /// The server's settings were saved while it is in use: connect to it now.
    void cidServerConnectRequested();

    /// The telecom account was saved while it is in use and not logged in: log in now.
    void telecomLoginRequested();

private:
    void CCB_CID_IPClick();
    void CBT_CU_TELClick();
    void saveServerAccount();

    QTabWidget* m_pages;
    QCheckBox* CCB_CID_USE;
    TextEdit* CTE_CID_IP;
    QComboBox* CCB_CID_IP;
    TextEdit* CTE_CID_STATION;
    QSpinBox* CCE_CID_PORT;
    QPushButton* CBT_CU_TEL;
    QCheckBox* CCB_KT_USE;
    TextEdit* CTE_KT_ID;
    TextEdit* CTE_KT_PW;
    QPushButton* cxButton1;
    QBoxLayout* m_devices;
};

} // namespace config
