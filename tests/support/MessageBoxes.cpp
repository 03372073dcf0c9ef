/*
 * Watches the application's events for dialogs named "MessageBox", notes each text as the box is
 * shown and answers it from a queued call. Answers and actions wait in lists that are used up in
 * the order given, and the destructor fails the test for leftovers.
 */
#include "support/MessageBoxes.h"

#include "support/Printers.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <gmock/gmock.h>

MessageBoxes::MessageBoxes()
{
    QCoreApplication::instance()->installEventFilter(this);
}

MessageBoxes::~MessageBoxes()
{
    EXPECT_THAT(m_answers, testing::IsEmpty()) << "No box asked for these answers.";
    EXPECT_TRUE(m_actions.empty()) << "An expected box never opened.";
}

QStringList MessageBoxes::take()
{
    return std::exchange(m_texts, {});
}

bool MessageBoxes::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
    if (box && !event->spontaneous() && box->objectName() == "MessageBox") {
        m_texts.append(box->findChild<QLabel*>("Message")->text());
        // Queued, because the box is only now being shown; the answer comes once events run again.
        // With the box as context, the call is dropped if the box is destroyed first.
        QMetaObject::invokeMethod(
            box, [this, box] { respond(*box); }, Qt::QueuedConnection);
    }
    return false;
}

void MessageBoxes::respond(QDialog& box)
{
    const QList<QPushButton*> buttons = box.findChildren<QPushButton*>();
    // A lone button uses up no answer.
    const QString caption = buttons.size() == 1 ? buttons.first()->text() : m_answers.value(0);
    if (buttons.size() > 1 && !m_answers.isEmpty())
        m_answers.removeFirst();

    if (!m_actions.empty()) {
        // Taken off the queue before it runs, so that a box opened by the action gets the next
        // one.
        const auto action = std::move(m_actions.front());
        m_actions.pop_front();
        action(box);
    }
    // The action may have closed the box itself; an answer to a choice is used up all the same.
    if (!box.isVisible())
        return;

    const auto button = std::ranges::find(buttons, caption, &QPushButton::text);
    if (button != buttons.end())
        return (*button)->click();
    ADD_FAILURE() << "No answer for the box: " << box.findChild<QLabel*>("Message")->text().toStdString();
    box.reject();
}
