#pragma once

#include "platform/Clock.h"

#include <QFrame>

class CodeCombo;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QPushButton;
class QSpinBox;
class TextEdit;
struct TPRINT_SET;

namespace printing {
class PrinterPort;
}

/// The settings of one receipt printer. Tag n-1 edits PRINT_SET[n-1] and the section "Print<n>" of the settings file;
/// every control writes its option when it is changed. "테스트" opens the line anew and prints a test receipt.
class TFRM_PRINT_SET : public QFrame {
public:
    TFRM_PRINT_SET(int tag, printing::PrinterPort& port, QWidget* parent = nullptr);

    int tag() const { return m_tag; }

    /// Shows the printer's settings with these choices of ports and system printers. Writes nothing but what the
    /// rules of the print mode and of an empty choice of receipts ask for.
    void load(const QStringList& serialPorts, const QStringList& systemPrinters);

private:
    enum Connection { Serial, Ethernet, Usb, Lpt };

    TPRINT_SET& printer() const;
    void layOut();
    void connectControls();

    void CCB_USEClick();
    void useBoxChanged(bool byUser);
    void showConnection(int kind);
    void connectionChosen(int kind);
    void printModeChosen(bool manual);
    void modifyBoxClicked(QCheckBox* box, QWidget* choices, QRadioButton* all, QRadioButton* goods, bool takeout);
    void proc_Prt_Out_Save();
    void CBT_CU_TELClick();
    void printTestPage();

    int m_tag;
    printing::PrinterPort& m_port;

    QCheckBox* CCB_USE;
    QRadioButton* CRB_SERIAL;
    QRadioButton* CRB_ETHERNET;
    QRadioButton* CRB_USB;
    QRadioButton* CRB_LPT;
    QComboBox* CCB_COM_PORT;
    QComboBox* CCB_COM_RATE;
    TextEdit* CTE_IP;
    QSpinBox* CCE_PORT;
    QComboBox* CCB_USB;
    QComboBox* CCB_LPT;
    QRadioButton* CRB_Epson;
    QRadioButton* CRB_SynCrown;
    QRadioButton* CRB_AUTO;
    QRadioButton* CRB_MANUAL;
    QCheckBox* CCB_BM_NO_PRINT;
    QCheckBox* CCB_ST1001;
    QCheckBox* CCB_ST2001;
    QCheckBox* CCB_ST1005;
    QCheckBox* CCB_ST4001;
    QRadioButton* CRB_MOD_ALL;
    QRadioButton* CRB_MOD_GOODS;
    QCheckBox* CCB_TST1001;
    QCheckBox* CCB_TST2001;
    QCheckBox* CCB_TST1005;
    QCheckBox* CCB_TST4001;
    QRadioButton* CRB_TMOD_ALL;
    QRadioButton* CRB_TMOD_GOODS;
    QCheckBox* CCB_CUST;
    QCheckBox* CCB_STORE;
    QCheckBox* CCB_KITCHEN;
    QCheckBox* CCB_KITCHEN_GOOD;
    QCheckBox* CCB_ST_ADDR;
    QCheckBox* CCB_ST_BIZNAME;
    QCheckBox* CCB_ST_BIZNO;
    QCheckBox* CCB_ST_CEONAME;
    QCheckBox* CCB_GOOD_BIG;
    QCheckBox* CCB_MEMO_BIG;
    CodeCombo* cbGoodsGroup;
    QPushButton* CBT_CU_TEL;

    QWidget* m_serialGroup;
    QWidget* m_ethernetGroup;
    QWidget* m_usbGroup;
    QWidget* m_lptGroup;
    QWidget* m_modifyChoices;
    QWidget* m_takeoutModifyChoices;
    QList<QWidget*> m_usedOnly; ///< Enabled while the printer is in use.

    platform::Timer Timer1{std::chrono::milliseconds(1000), platform::Timer::Mode::SingleShot};
};
