#pragma once

#include "widgets/Controls.h"
#include "widgets/grid/Grid.h"

#include <QWidget>

#include <array>

class QButtonGroup;

/// The settings of one caller-ID device (0 or 1): in use, model, port, rate and the store of each of its lines.
/// It shows the present settings when it is made; each choice is stored at once, the lines by "저장".
class TFRM_CID_SET : public QWidget {
    Q_OBJECT

public:
    struct Channel {
        QString label;
        QString storeCode;
        QString description;
    };

    explicit TFRM_CID_SET(int deviceIndex, QWidget* parent = nullptr);

    int deviceIndex() const { return m_device; }

private:
    void proc_Load();
    void CCB_USEClick();
    void CRB_BURMIClick(int model);
    void CCB_COM_PORTClick();
    void CCB_COM_RATEClick();
    void CBT_SAVEClick();

    const int m_device;
    QCheckBox* CCB_USE;
    QPushButton* CBT_SAVE;
    std::array<QRadioButton*, 5> m_models;
    QButtonGroup* m_modelGroup;
    Combo* CCB_COM_PORT;
    Combo* CCB_COM_RATE;
    Grid<Channel>* CTV_CID_SET;
};
