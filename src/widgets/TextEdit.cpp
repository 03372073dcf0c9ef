/*
 * Makes text that is still being composed count when a field is read, and holds a memo to its
 * maximum length. Each way of entering text into the memo notes the length, lets the base class
 * insert, and then trims the excess.
 */
#include "widgets/TextEdit.h"

#include <QGuiApplication>
#include <QInputMethod>

#include <algorithm>

void commitInput()
{
    QGuiApplication::inputMethod()->commit();
}

QString TextEdit::committedText() const
{
    if (hasFocus())
        commitInput();
    return text();
}

MemoEdit::MemoEdit(int maxLength, QWidget* parent)
    : QPlainTextEdit(parent)
    , m_maxLength(maxLength)
{
    setTabChangesFocus(true);
}

QString MemoEdit::committedText() const
{
    if (hasFocus())
        commitInput();
    return toPlainText();
}

QSize MemoEdit::sizeHint() const
{
    return {240, 72};
}

QSize MemoEdit::minimumSizeHint() const
{
    return {80, 48};
}

void MemoEdit::keyPressEvent(QKeyEvent* event)
{
    const int before = length();
    QPlainTextEdit::keyPressEvent(event);
    dropExcessInput(before);
}

void MemoEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const int before = length();
    QPlainTextEdit::inputMethodEvent(event);
    dropExcessInput(before);
}

void MemoEdit::insertFromMimeData(const QMimeData* source)
{
    const int before = length();
    QPlainTextEdit::insertFromMimeData(source);
    dropExcessInput(before);
}

int MemoEdit::length() const
{
    // The document counts a closing paragraph separator even when empty, hence the one less.
    return document()->characterCount() - 1;
}

/// Takes back the end of what was just entered, never text that was there before.
void MemoEdit::dropExcessInput(int lengthBefore)
{
    // With a limit of 10, growing from 8 to 13 gives an excess of 3; a text already 12 long may
    // stay at 12.
    const int excess = length() - std::max(m_maxLength, lengthBefore);
    if (m_maxLength == 0 || excess <= 0)
        return;
    QTextCursor cursor = textCursor();
    int start = std::max(0, cursor.position() - excess);
    // A cut between the halves of a surrogate pair would leave half a character, so the whole pair
    // goes.
    if (document()->characterAt(start).isLowSurrogate())
        --start;
    cursor.setPosition(start, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}
