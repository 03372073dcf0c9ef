#pragma once

#include <QObject>
#include <QStringList>

#include <deque>
#include <functional>

class QDialog;

/// Reads and answers the real message boxes while it lives. A box with one button is confirmed; a box with a choice
/// takes the next answer given here, and fails the test when there is none.
class MessageBoxes : public QObject {
public:
    MessageBoxes();

    /// Fails the test when an answer was never asked for.
    ~MessageBoxes() override;

    /// The caption of the button to press, such as "예".
    void answer(const QString& caption) { m_answers.append(caption); }

    /// Runs while the next box is open, before it is answered; for what happens under a box.
    void duringNext(std::function<void(QDialog& box)> action) { m_actions.push_back(std::move(action)); }

    /// The texts shown since the last call.
    QStringList take();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void respond(QDialog& box);

    QStringList m_texts;
    QStringList m_answers;
    std::deque<std::function<void(QDialog&)>> m_actions;
};
