#pragma once

#include "platform/Clock.h"
#include "widgets/Controls.h"

#include <QDialog>

/// The login dialog. It is accepted only by a completed login; closing it in any way rejects it.
class TfrmLogin : public QDialog {
    Q_OBJECT

public:
    TfrmLogin();

    /// Fills in what the settings file saved of the last login.
    void showSavedChoices();

signals:
    /// The server has accepted the user. The registrations that may follow need the persistent connection.
    void loginAccepted();

private:
    QLayout* makeLoginForm();
    void startBanners();
    void loginButtonClicked();
    void proc_Login();

    TextEdit* CTE_ID = makeEdit("CTE_ID", {.placeholder = "아이디", .maxLength = 20, .icon = "person"});
    TextEdit* CTE_PW = makePasswordEdit("CTE_PW", {.placeholder = "비밀번호", .maxLength = 50, .icon = "lock"});
    QCheckBox* CCB_SAVE_ID = makeCheckBox("CCB_SAVE_ID", "아이디 저장");
    QCheckBox* CCB_SAVE_PW = makeCheckBox("CCB_SAVE_PW", "비밀번호 저장");
    QRadioButton* m_testMode = makeRadio("cxRadioButton2", "테스트");
    QPushButton* m_loginButton = makeButton("AdvGlassButton2", "로그인", Look::Primary);
    QLabel* m_banner;
    platform::Timer m_bannerTimer{std::chrono::milliseconds(1500)};
};
