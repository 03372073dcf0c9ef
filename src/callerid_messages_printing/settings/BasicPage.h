#pragma once

#include <QWidget>

class CodeCombo;
class QCheckBox;
class QComboBox;
class QFrame;
class QPushButton;
class QRadioButton;
class TextEdit;

namespace config {

class ColourGroup;
class ColumnChoice;

/// The page "기본설정": alerts, message boxes, the order list, the intake windows, the control map, colours and
/// columns.
class BasicPage : public QWidget {
    Q_OBJECT

public:
    explicit BasicPage(ColumnChoice* columns, QWidget* parent = nullptr);

    void proc_Basic_Load();

    /// Also ticks "자동 실행", which the delivery-app page shares.
    void showCompanionProgram();

signals:
    /// The order grids are to take the new size at once.
    void fontSizeChanged();

private:
    void layOut(ColumnChoice* columns);
    void connectControls();
    void CCB_FONT_SIZEPropertiesCloseUp();
    void radOrdWkControlClick(const QString& kind);
    void radWorkWkControl2001UpClick(int position);
    void btnTransAppClick();
    void runEditorInstaller();

    QCheckBox* CCB_ALAM_LOGIN;
    QCheckBox* CCB_ALAM_1001;
    QCheckBox* CCB_ALAM_3001;
    QCheckBox* CCB_ALAM_3003;
    QCheckBox* CCB_ALAM_4001;
    QCheckBox* chkAlarmMessage;

    QCheckBox* CCB_AUTO_CLOSE;
    QRadioButton* CRB_MSG_TIME1;
    QRadioButton* CRB_MSG_TIME2;
    QRadioButton* CRB_MSG_TIME3;
    QPushButton* cxButton2;

    QRadioButton* cxRadioButton1;
    QRadioButton* cxRadioButton2;

    QFrame* grpTransApp;
    QPushButton* btnTransApp;
    QCheckBox* chkTransAppAuto;

    QComboBox* CCB_FONT_SIZE;

    QCheckBox* chkMenuNewPop;
    QCheckBox* chkSearchAutoAddr;
    QCheckBox* chkSearchAutoDaum;
    QCheckBox* chkViewAddrDetail;

    QRadioButton* radOrdWkControl;
    QRadioButton* radWorkWkControl;
    QRadioButton* radWorkWkControl2001Up;
    QRadioButton* radWorkWkControl2001Left;

    TextEdit* CTE_SERIAL_NO;
    ColourGroup* m_colours;

    QFrame* grpDeliveryKinds;
    QCheckBox* chkNormal;
    QCheckBox* chkSameDay;
};

} // namespace config
