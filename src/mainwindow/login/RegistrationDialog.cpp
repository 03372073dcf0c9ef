#include "mainwindow/login/RegistrationDialog.h"

#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/request/Actions.h"
#include "core/text/Language.h"
#include "widgets/DisableGuard.h"

#include <QTime>

using namespace std::chrono_literals;

namespace shell {
namespace {

constexpr auto CodeLifetime = 180s;
constexpr int ShortestCode = 4;

Reply send(const Request& request)
{
    return sendOrExplain(request, LAN_FAILED + "\r\n");
}

} // namespace

RegistrationDialog::RegistrationDialog(const Options& options, QWidget* parent)
    : Popup(options.title, parent, Centre::OnScreen)
    , CTE_AUTH_NUM(makeEdit("CTE_AUTH_NUM", {.placeholder = "인증번호를 입력하세요", .maxLength = options.codeLength}))
    , m_cancel(makeButton(options.cancelName, "취소"))
{
    CTE_AUTH_NUM->setMinimumWidth(176); // room for the whole placeholder beside the countdown and its button
    onButton(CBTN_REQ_AUTH_NUM, &RegistrationDialog::proc_ReqAuthNum);
    onButton(CBTN_REG, &RegistrationDialog::registerWithCode);
    connect(CTE_AUTH_NUM, &QLineEdit::returnPressed, CBTN_REG, &QPushButton::click);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::finished, &TMR_AUTH_TIME_NUM, &platform::Timer::stop);
    connectGuarded(&TMR_AUTH_TIME_NUM, &platform::Timer::timeout, this, "TMR_AUTH_TIME_NUMTimer",
                   &RegistrationDialog::TMR_AUTH_TIME_NUMTimer);
}

void RegistrationDialog::layOut(const QStringList& instructions, const QList<LayoutItems>& form)
{
    LayoutItems lines;
    for (const QString& instruction : instructions)
        lines << makeLabel({}, instruction);
    QFrame* steps = makePanel("instructions", makeColumn(lines, Spacing / 2), Look::Inset);
    setContent(makeColumn({steps, makeForm(form)}, 2 * Spacing), {CBTN_REG, m_cancel});
    CBTN_REQ_AUTH_NUM->setFocus();
}

QLayout* RegistrationDialog::makeCodeRow()
{
    return makeRow({grow(CTE_AUTH_NUM), CLB_AUTH_TIME});
}

bool RegistrationDialog::mayRequestCode()
{
    if (!isCodePending())
        return true;
    ShowMsgBox("인증번호요청 상태입니다.");
    return false;
}

std::optional<Reply> RegistrationDialog::requestCode(const Request& request)
{
    const Reply reply = send(request);
    if (!reply.ok())
        return std::nullopt;
    // The code is on its way even when the reply brings no ticket; the server then refuses the registration.
    m_ticket = reply.rows.empty() ? QString() : reply.rows.front().value(CodeField::Ticket);
    setTimeLeft(CodeLifetime);
    TMR_AUTH_TIME_NUM.start();
    CTE_AUTH_NUM->setFocus();
    return reply;
}

bool RegistrationDialog::submit(Request (*registration)(const TypedCode& code, const QString& detail),
                                const QString& detail)
{
    const QString digits = OnlyDigits(CTE_AUTH_NUM->text());
    if (digits.size() < ShortestCode) {
        ShowMsgBox("인증번호를 정확히 입력하세요");
        CTE_AUTH_NUM->setFocus();
        return false;
    }
    return send(registration({.ticket = m_ticket, .digits = digits}, detail)).ok();
}

void RegistrationDialog::onButton(QPushButton* button, void (RegistrationDialog::*step)())
{
    onClick(button, this, [this, button, step] {
        const DisableGuard busy(button);
        logErrorAs("proc_Req_Auth_Phone:", std::bind_front(step, this));
    });
}

void RegistrationDialog::TMR_AUTH_TIME_NUMTimer()
{
    setTimeLeft(m_timeLeft - 1s);
    if (m_timeLeft > 0s)
        return;
    TMR_AUTH_TIME_NUM.stop();
    codeExpired();
    ShowMsgBox("인증번호 요청을 다시하세요");
}

void RegistrationDialog::setTimeLeft(std::chrono::seconds left)
{
    m_timeLeft = left;
    CLB_AUTH_TIME->setText(QTime(0, 0).addSecs(static_cast<int>(left.count())).toString("mm:ss"));
}

} // namespace shell
