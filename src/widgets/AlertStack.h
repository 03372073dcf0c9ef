#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <vector>

/// Desktop alerts, piled up from the bottom right corner of the screen. They never take the keyboard focus. An alert
/// goes when it is clicked or its time is up; those that find no room wait for their turn.
class AlertStack : public QObject {
    Q_OBJECT

public:
    struct Alert {
        QString caption;
        QString text;
    };

    explicit AlertStack(std::chrono::milliseconds displayTime, QObject* parent = nullptr);
    ~AlertStack() override;

    void show(const QString& caption, const QString& text);

    /// The alerts on the screen, oldest first.
    QList<Alert> shownAlerts() const;

private:
    class Card;

    void arrange();

    std::chrono::milliseconds m_displayTime;
    std::vector<std::unique_ptr<Card>> m_cards;
    QList<Alert> m_waiting;
};
