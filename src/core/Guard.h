#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <type_traits>

class QAbstractButton;

// No exception may leave a slot: every handler that can throw runs inside one of these.

/// Runs the work and hands the text of an exception to the reporter. False when there was one.
bool tryOrReport(const std::function<void()>& work, const std::function<void(const QString&)>& report);

/// Logs an exception as "<name> Exception Err <text>".
bool guarded(const QString& name, const std::function<void()>& work);

/// Logs an exception's text right after the prefix.
bool logErrorAs(const QString& prefix, const std::function<void()>& work);

/// Shows an exception's text right after the prefix.
bool showErrorAs(const QString& prefix, const std::function<void()>& work);

/// Makes a function of a member function of the receiver; leaves any other handler as it is.
template <class Receiver, class Handler>
auto boundTo(Receiver* receiver, Handler handler)
{
    if constexpr (std::is_member_function_pointer_v<Handler>)
        return std::bind_front(handler, receiver);
    else
        return handler;
}

/// A slot under guarded(). It takes just the arguments that the slot takes, which is how Qt knows how many to pass.
template <class Slot>
struct GuardedSlot {
    template <class... Args>
    std::enable_if_t<std::is_invocable_v<const Slot&, const Args&...>> operator()(const Args&... args) const
    {
        guarded(name, [&] { slot(args...); });
    }

    QString name;
    Slot slot;
};

/// QObject::connect with a guarded slot, which is a function or a member function of the receiver.
template <class Sender, class Signal, class Receiver, class Handler>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, Receiver* receiver, const QString& name,
                                       Handler handler)
{
    const auto slot = boundTo(receiver, handler);
    return QObject::connect(sender, signal, receiver, GuardedSlot<decltype(slot)>{name, slot});
}

void connectClick(QAbstractButton* button, QObject* receiver, std::function<void()> handler);

/// Connects a button's handler, guarded under the name "<button>Click". Text still being composed is committed first,
/// and a click that comes while the handler runs is dropped, so that nothing is sent twice.
template <class Receiver, class Handler>
void onClick(QAbstractButton* button, Receiver* receiver, Handler handler)
{
    connectClick(button, receiver, boundTo(receiver, handler));
}
