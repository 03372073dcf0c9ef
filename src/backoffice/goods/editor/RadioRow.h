#pragma once

#include "widgets/Controls.h"

class ToggleGroup;

namespace goods {

/// Radio buttons in a row, each of which stands for a code.
class RadioRow : public QWidget {
    Q_OBJECT

public:
    struct Choice {
        QString name;
        QString caption;
        QString code;
    };

    explicit RadioRow(const QList<Choice>& choices);

    /// Empty when none is chosen.
    QString code() const;

    /// An unknown code chooses none.
    void setCode(const QString& code);

private:
    ToggleGroup* m_buttons;
    QStringList m_codes;
};

} // namespace goods
