#include "widgets/AlertStack.h"

#include "platform/Clock.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace {

constexpr int CardWidth = 360;
constexpr int MostCards = 4;
constexpr int MostTextLines = 4;
constexpr int MostCaptionLines = 2;

QLabel* makeWrappedLabel(const QString& text, Look look, int mostLines)
{
    QLabel* label = makeLabel({}, text, look);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop);
    label->ensurePolished();
    label->setMaximumHeight(mostLines * label->fontMetrics().lineSpacing());
    return label;
}

} // namespace

/// One alert's window. It has no parent, so that it shows while the program is minimised.
class AlertStack::Card : public QFrame {
public:
    Card(const Alert& alert, AlertStack& stack)
        : QFrame(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
        , m_alert(alert)
        , m_stack(stack)
        , m_timer(stack.m_displayTime, platform::Timer::Mode::SingleShot)
    {
        setObjectName("alertCard");
        setAttribute(Qt::WA_ShowWithoutActivating);

        QToolButton* closeButton = makeIconButton("alertClose", "x-lg", "닫기");
        QBoxLayout* texts = makeColumn({makeWrappedLabel(alert.caption, Look::Title, MostCaptionLines),
                                        makeWrappedLabel(alert.text, Look::Normal, MostTextLines)},
                                       Spacing / 2);
        fill(this, makeRow({grow(texts), makeColumn({closeButton, Stretch{}})}), Spacing * 3 / 2);
        ensurePolished();
        setFixedSize(CardWidth, heightForWidth(CardWidth));

        connect(closeButton, &QToolButton::clicked, this, &QWidget::close);
        connect(&m_timer, &platform::Timer::timeout, this, &QWidget::close);
        m_timer.start();
    }

    const Alert& alert() const { return m_alert; }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            close();
    }

    void closeEvent(QCloseEvent*) override
    {
        // Queued, because arranging deletes this window.
        QMetaObject::invokeMethod(&m_stack, &AlertStack::arrange, Qt::QueuedConnection);
    }

private:
    Alert m_alert;
    AlertStack& m_stack;
    platform::Timer m_timer;
};

AlertStack::AlertStack(std::chrono::milliseconds displayTime, QObject* parent)
    : QObject(parent)
    , m_displayTime(displayTime)
{
}

AlertStack::~AlertStack() = default;

void AlertStack::show(const QString& caption, const QString& text)
{
    m_waiting.append({caption, text});
    arrange();
}

QList<AlertStack::Alert> AlertStack::shownAlerts() const
{
    QList<Alert> alerts;
    for (const auto& card : m_cards) {
        if (card->isVisible())
            alerts << card->alert();
    }
    return alerts;
}

void AlertStack::arrange()
{
    std::erase_if(m_cards, [](const auto& card) { return card->isHidden(); });
    while (m_cards.size() < MostCards && !m_waiting.isEmpty())
        m_cards.push_back(std::make_unique<Card>(m_waiting.takeFirst(), *this));

    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    int top = desktop.bottom();
    for (const auto& card : m_cards) {
        top -= card->height() + Spacing;
        card->move(desktop.right() - Spacing - CardWidth, top);
        card->show();
    }
}
