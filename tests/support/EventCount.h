#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

/// Counts the events of one type that reach the watched object, or any object when none is named, while it lives.
class EventCount : public QObject {
public:
    explicit EventCount(QEvent::Type type, QObject* watched = nullptr)
        : m_type(type)
        , m_watched(watched ? watched : QCoreApplication::instance())
    {
        m_watched->installEventFilter(this);
    }
    ~EventCount() override { m_watched->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(EventCount)

    int count() const { return m_count; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_count += event->type() == m_type;
        return false;
    }

private:
    QEvent::Type m_type;
    QObject* m_watched;
    int m_count = 0;
};
