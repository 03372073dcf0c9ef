#pragma once

#include "intake/actions/ActionButtons.h"

#include <QWidget>

#include <array>

class QMenu;
class QPushButton;

namespace intake {

/// The row of an entry window's action buttons. A cancel button first asks for the reason.
class ActionBar : public QWidget {
    Q_OBJECT

public:
    explicit ActionBar(QWidget* parent = nullptr);

    /// The bar and its buttons take the names of the group.
    void showGroup(const ButtonGroup& group);

signals:
    void triggered(const intake::OrderAction& action);

private:
    static constexpr int MostButtons = 6;

    void press(int index);
    void proc_ppm_Click(int reason);

    std::array<QPushButton*, MostButtons> m_buttons{};
    ButtonGroup m_group;
    OrderAction m_pressed;
    QMenu* PPM_CANCEL;
};

} // namespace intake
