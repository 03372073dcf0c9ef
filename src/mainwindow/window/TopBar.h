#pragma once

#include <QWidget>

#include <map>

class QLabel;
class QToolButton;
class ToggleGroup;

namespace shell {

/// From left to right.
enum class TopButton {
    Home,
    Intake,
    Modify,
    Print,
    Board,
    PastOrders,
    Goods,
    Settings,
    Admin,
    Settlement,
    Staff,
    StoreInfo,
    Statistics,
    ControlMap,
    Sync,
    Remote,
};

/// The large buttons across the top of the main window.
class TopBar : public QWidget {
public:
    explicit TopBar(QWidget* parent = nullptr);

    QToolButton* button(TopButton which) const { return m_buttons.at(which); }

    /// Enables and shows the buttons that the logged-in user may use.
    void applyRights();

    /// Follows the printer settings.
    void updatePrintButton();

private:
    std::map<TopButton, QToolButton*> m_buttons;
    ToggleGroup* m_pageButtons;
    QLabel* m_userName;
};

} // namespace shell
