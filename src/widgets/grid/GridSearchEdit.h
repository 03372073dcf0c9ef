#pragma once

#include "platform/Clock.h"

#include <QLineEdit>

/// An edit of the find panel or the filter row, which waits for a pause in the typing before it has the grid filtered.
class GridSearchEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit GridSearchEdit(QWidget* parent);

    /// The trimmed text, with the syllable that is still being composed.
    QString searchText() const;

signals:
    void searchChanged();

    /// Enter or the down arrow: the user is done typing and wants the rows.
    void finished();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    platform::Timer m_pause;
    QString m_composing;
};
