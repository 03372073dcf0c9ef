#pragma once

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVariantList>

class QDialog;

/// Answers the real file and colour dialogs while it lives, in order. One without an answer fails the test.
class FileDialogs : public QObject {
public:
    FileDialogs();
    /// Fails the test when an answer was never asked for.
    ~FileDialogs() override;

    /// The full path to save to or to open.
    void answer(const QString& path) { m_answers.append(path); }
    void answerColor(const QColor& color) { m_answers.append(color); }
    void cancel() { m_answers.append(QVariant()); }

    /// The file names that the save dialog has proposed since the last call.
    QStringList takeProposedNames() { return std::exchange(m_proposedNames, {}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void respond(QDialog& dialog);

    QVariantList m_answers;
    QStringList m_proposedNames;
};
