#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <tuple>

// The channel between a test and its stand-in, over the stand-in's standard input and output. A call is a verb and its
// arguments; every call gets one answer.

namespace standin {

enum class Verb {
    Ports,
    Requests,
    HttpRequests,
    ClearRequests,
    UnknownIds,
    Script,
    Fault,
    HttpScript,
    HttpFault,
    ClearScripts,
    DropConnections,
    Stop,
    Resume,
    SetTime,
    Command,
    Misfits,
};

struct CommandResult {
    QJsonValue value;
    QString error;

    static auto members(auto& self) { return std::tie(self.value, self.error); }
};

template <typename T>
QDataStream& operator<<(QDataStream& stream, const std::optional<T>& value)
{
    return stream << value.has_value() << value.value_or(T{});
}

template <typename T>
QDataStream& operator>>(QDataStream& stream, std::optional<T>& value)
{
    bool present = false;
    stream >> present >> value.emplace();
    if (!present)
        value.reset();
    return stream;
}

template <typename T>
concept HasMembers = requires(T value)
{
    T::members(value);
};

template <HasMembers T>
QDataStream& operator<<(QDataStream& stream, const T& value)
{
    std::apply([&](const auto&... member) { (stream << ... << member); }, T::members(value));
    return stream;
}

template <HasMembers T>
QDataStream& operator>>(QDataStream& stream, T& value)
{
    std::apply([&](auto&... member) { (stream >> ... >> member); }, T::members(value));
    return stream;
}

template <typename... Values>
QByteArray pack(const Values&... values)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    (void)(stream << ... << values);
    return bytes;
}

template <typename Value>
Value unpack(QDataStream& stream)
{
    Value value{};
    stream >> value;
    return value;
}

/// Takes the first message off the received bytes once it is complete. A message is never empty and is sent as
/// `pack(message)`.
inline std::optional<QByteArray> takeMessage(QByteArray& received)
{
    QDataStream stream(received);
    const qsizetype end = sizeof(quint32) + unpack<quint32>(stream);
    if (received.size() < end)
        return std::nullopt;
    const QByteArray message = received.first(end).sliced(sizeof(quint32));
    received.remove(0, end);
    return message;
}

} // namespace standin
