#pragma once

#include "widgets/Controls.h"

#include <QWidget>

namespace shell {

/// The line along the bottom of the main window: who is logged in, the cash, the caller ID and the version.
class StatusBar : public QWidget {
public:
    explicit StatusBar(QWidget* parent = nullptr);

    /// Fills everything but the caller-ID panel.
    void proc_Set_Stat();

    /// Shows the user's cash as USER_INFO holds it now.
    void showCash();

    /// Shows the extension when the caller-ID server is used.
    void showExtension();
    void showCallerId(const QString& text);

    /// Turns the caller-ID panel red.
    void markCallerIdFailed();
    /// Shows the text on the yellow of a caller-ID service that is connected.
    void markCallerIdOnService(const QString& text);

private:
    void showOrganisation();

    QLabel* m_name = makeLabel("statusName", "가맹점명");
    QLabel* m_cash = makeLabel("statusCash", "페이");
    QLabel* m_account = makeLabel("statusAccount", "충전");
    QLabel* m_callerId = makeLabel("statusCallerId");
    QLabel* m_userType = makeLabel("statusUserType");
    QLabel* m_version = makeLabel("statusVersion", "Ver", Look::Muted);
};

} // namespace shell
