#include "core/MessageBox.h"

#include "core/Edition.h"
#include "core/records/User.h"
#include "core/text/Language.h"
#include "platform/Clock.h"
#include "widgets/Controls.h"
#include "widgets/Popup.h"

#include <QScreen>

namespace {

constexpr int MinimumTextWidth = 280;
constexpr int MaximumTextWidth = 560;

struct Choice {
    QString name;
    QString caption;
    MsgResult result;
};

QList<Choice> choicesOf(MsgKind kind)
{
    if (kind == MsgKind::Question)
        return {{"Yes", LAN_YES, MsgResult::Ok}, {"No", LAN_NO, MsgResult::Cancel}};
    if (kind == MsgKind::OrderKind)
        return {{"Delivery", "배달", MsgResult::Delivery}, {"Quick", "퀵/화물/콜밴", MsgResult::Quick}};
    return {{"OK", LAN_OK, MsgResult::Ok}};
}

/// It has no parent, because any window may be destroyed while the box is open.
class MessageBox : public Popup {
public:
    MessageBox(const QString& message, MsgKind kind)
        : Popup(GS_ADMIN_TITLE, nullptr, Centre::OnScreen)
    {
        setObjectName("MessageBox");
        setAttribute(Qt::WA_QuitOnClose, false);

        QList<QPushButton*> buttons;
        for (const Choice& choice : choicesOf(kind))
            buttons.append(makeChoiceButton(choice, buttons.isEmpty() ? Look::Primary : Look::Normal));
        setContent(makeText(message), LayoutItems(buttons.begin(), buttons.end()), 3 * Spacing);
        buttons.first()->setFocus();

        if (kind == MsgKind::Info && USER_SET.MsgClose == 1 && USER_SET.MsgTime > 0) {
            connect(&m_closeTimer, &platform::Timer::timeout, this, &QDialog::reject);
            m_closeTimer.start();
        }
    }

    MsgResult ask()
    {
        exec();
        return m_result;
    }

private:
    QPushButton* makeChoiceButton(const Choice& choice, Look look)
    {
        QPushButton* button = makeButton(choice.name, choice.caption, look);
        connect(button, &QPushButton::clicked, this, [this, result = choice.result] {
            m_result = result;
            accept();
        });
        return button;
    }

    /// A list of failures can be longer than the screen; it then scrolls, so that the buttons stay within reach.
    QWidget* makeText(const QString& message) const
    {
        QLabel* text = makeLabel("Message", message);
        const int width = std::clamp(text->sizeHint().width(), MinimumTextWidth, MaximumTextWidth);
        text->setWordWrap(true);
        text->setFixedSize(width, text->heightForWidth(width));

        const int tallest = screen()->availableGeometry().height() * 2 / 3;
        if (text->height() <= tallest)
            return text;
        QWidget* scrolled = makeScrollArea(text);
        scrolled->setFixedSize(width + 3 * Spacing, tallest);
        return scrolled;
    }

    MsgResult m_result = MsgResult::Cancel;
    platform::Timer m_closeTimer{std::chrono::milliseconds(USER_SET.MsgTime), platform::Timer::Mode::SingleShot};
};

} // namespace

MsgResult ShowMsgBox(const QString& message, MsgKind kind)
{
    return MessageBox(message, kind).ask();
}

bool askYesNo(const QString& question)
{
    return ShowMsgBox(question, MsgKind::Question) == MsgResult::Ok;
}
