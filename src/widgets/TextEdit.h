#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

/// Ends the Hangul syllable being composed, which until then is on the screen but not in its field's text.
void commitInput();

/// A one-line text field.
class TextEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    /// The text as the user sees it. Read this to save or search; while reacting to each key read text() instead,
    /// which leaves the syllable being composed alone.
    QString committedText() const;
};

/// A text field of several lines. Tab leaves it.
class MemoEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    /// The user can enter up to maxLength characters; 0 sets no limit.
    explicit MemoEdit(int maxLength = 0, QWidget* parent = nullptr);

    QString committedText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int length() const;
    void dropExcessInput(int lengthBefore);

    int m_maxLength;
};
