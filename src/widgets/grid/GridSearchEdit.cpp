/*
 * Starts a 100 ms single-shot timer on a text change or an input method event, so that
 * searchChanged() comes after the typing pauses; Return, Enter and the down arrow skip that wait.
 */
#include "widgets/grid/GridSearchEdit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

using namespace std::chrono_literals;

GridSearchEdit::GridSearchEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_pause(100ms, platform::Timer::Mode::SingleShot)
{
    connect(this, &QLineEdit::textChanged, &m_pause, &platform::Timer::start);
    connect(&m_pause, &platform::Timer::timeout, this, &GridSearchEdit::searchChanged);
}

QString GridSearchEdit::searchText() const
{
    return text().insert(cursorPosition(), m_composing).trimmed();
}

void GridSearchEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter && event->key() != Qt::Key_Down)
        return QLineEdit::keyPressEvent(event);
    // Stopped first, or the pending timeout would announce the same text again after finished().
    m_pause.stop();
    emit searchChanged();
    emit finished();
}

void GridSearchEdit::inputMethodEvent(QInputMethodEvent* event)
{
    QLineEdit::inputMethodEvent(event);
    m_composing = event->preeditString();
    m_pause.start();
}
