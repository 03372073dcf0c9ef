#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class QLayout;
class QPushButton;

namespace board {

/// Filter buttons that are each up or down by themselves, with one more that stands for all. All start down.
class ChoiceButtons : public QObject {
    Q_OBJECT

public:
    struct Choice {
        QString name;
        QString caption;
        QStringList values; ///< What the button lets pass.
    };

    ChoiceButtons(const Choice& all, const QList<Choice>& members, QObject* parent);

    /// The "all" button first. Their owner lays them out.
    QList<QPushButton*> buttons() const { return QList{m_all} + m_members; }

    /// The values of the buttons that are down; none while "all" is down.
    QStringList chosen() const;

    QLayout* inRow() const;

    /// Gives every button the state of "all".
    void followAllButton();

signals:
    void changed();

private:
    QList<Choice> m_choices;
    QPushButton* m_all;
    QList<QPushButton*> m_members;
};

ChoiceButtons* makePayButtons(QObject* parent);

} // namespace board
