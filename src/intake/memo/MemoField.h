#pragma once

#include <QWidget>

class QMenu;
class QPushButton;
class TextEdit;

namespace intake {

class PhrasePanel;

/// An order's remark, with the button "상용구" and its menu of ready phrases.
class MemoField : public QWidget {
    Q_OBJECT

public:
    /// The panel for the operator's own phrases floats over the host, which is the entry window.
    explicit MemoField(QWidget* host);

    /// Empty, with the panel hidden.
    void reset();
    QString text() const;
    void setText(const QString& text);

private:
    void showPhrases();
    void addPhrase(const QString& phrase);

    TextEdit* CM_ETC;
    QPushButton* CBT_FAV;
    QMenu* PPM_USER_MSG;
    PhrasePanel* pnlUserMsg;
};

} // namespace intake
