#pragma once

#include "core/request/Reply.h"
#include "core/request/Request.h"
#include "mainwindow/login/RegistrationRequests.h"
#include "platform/Clock.h"
#include "widgets/Controls.h"
#include "widgets/Popup.h"

#include <optional>

namespace shell {

/// What the registration of a phone and of a PC share: a code is texted, and must be typed within three minutes.
/// The dialog is accepted once the server has taken the registration.
class RegistrationDialog : public Popup {
protected:
    struct Options {
        QString title;
        QString cancelName;
        int codeLength = 0;
    };

    RegistrationDialog(const Options& options, QWidget* parent);

    virtual void proc_ReqAuthNum() = 0;
    virtual void registerWithCode() = 0;
    virtual void codeExpired() {}

    void layOut(const QStringList& instructions, const QList<LayoutItems>& form);

    /// The code field with the countdown behind it.
    QLayout* makeCodeRow();

    bool isCodePending() const { return TMR_AUTH_TIME_NUM.isActive(); }

    /// Tells the user when a code is still awaited.
    bool mayRequestCode();

    /// Starts the countdown when the server has sent the code, and returns its reply then.
    std::optional<Reply> requestCode(const Request& request);

    /// Sends the typed code with what is registered. True when the server took it.
    bool submit(Request (*registration)(const TypedCode& code, const QString& detail), const QString& detail);

    QPushButton* CBTN_REQ_AUTH_NUM = makeButton("CBTN_REQ_AUTH_NUM", "인증번호 요청", Look::Secondary);

private:
    void onButton(QPushButton* button, void (RegistrationDialog::*step)());
    void TMR_AUTH_TIME_NUMTimer();
    void setTimeLeft(std::chrono::seconds left);

    TextEdit* CTE_AUTH_NUM;
    QLabel* CLB_AUTH_TIME = makeLabel("CLB_AUTH_TIME", "00:00", Look::Figure);
    QPushButton* CBTN_REG = makeButton("CBTN_REG", "등록", Look::Primary);
    QPushButton* m_cancel;
    platform::Timer TMR_AUTH_TIME_NUM{std::chrono::seconds(1)};
    std::chrono::seconds m_timeLeft{};

    /// By this the server knows which code was asked for.
    QString m_ticket;
};

} // namespace shell
