#pragma once

#include "widgets/FloatingPanel.h"

#include <QStringList>

class TextEdit;

namespace intake {

/// The five memo phrases of the operator's own; unused ones are empty.
QStringList ownPhrases();

/// The floating editor of those phrases.
class PhrasePanel : public FloatingPanel {
    Q_OBJECT

public:
    explicit PhrasePanel(QWidget* host);

    /// Shows the stored phrases.
    void openAt(const QWidget* anchor);

signals:
    void phraseChosen(const QString& phrase);

private:
    void save();

    QList<TextEdit*> m_edits;
};

} // namespace intake
