/*
 * Turns events of one type on an object into calls of a handler, through a filter that is the
 * object's child and so is deleted with it.
 */
#include "widgets/EventHook.h"

#include <QObject>

namespace {

class EventHook : public QObject {
public:
    EventHook(QObject* watched, QEvent::Type type, std::function<void()> handler)
        : QObject(watched)
        , m_type(type)
        , m_handler(std::move(handler))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Filters run before the object's own handling, so the handler still sees its old state.
        if (event->type() == m_type)
            m_handler();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_handler;
};

} // namespace

void onEvent(QObject* watched, QEvent::Type type, std::function<void()> handler)
{
    new EventHook(watched, type, std::move(handler));
}
