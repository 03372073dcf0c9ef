#pragma once

#include <QWidget>

#include <array>

class QRadioButton;

namespace config {

/// The page "기본설정2": the focus of the order list and how its times are shown.
class BasicPage2 : public QWidget {
public:
    explicit BasicPage2(QWidget* parent = nullptr);

    void load();

private:
    /// The hour-and-minute or the full form of one status's time; index 0 to 3 for 2001, 3001, 3003 and 4001.
    void proc_Ord_Time_View(bool hourAndMinute, int index);

    struct TimeView {
        QRadioButton* hourAndMinute;
        QRadioButton* full;
    };

    QRadioButton* radOrdFocusSelect;
    QRadioButton* radOrdFocusViewPos;
    QRadioButton* radCookDateView1;
    QRadioButton* radCookDateView2;
    std::array<TimeView, 4> m_timeViews;
    QRadioButton* crBtnAddTime1001;
    QRadioButton* crBtnAddTime2001;
};

} // namespace config
