#pragma once

#include "standin/frame/Listener.h"
#include "standin/frame/ScriptBook.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace standin {

class Agency;

/// Only a test reads the received requests back; in a long demo they would pile up.
enum class Recording { Off, On };

/// What the two sides of the stand-in have in common: a port, the requests received, and what a test has arranged.
template <typename Incoming, typename Script>
class Service {
public:
    Service(Agency& agency, Recording recording)
        : m_agency(agency)
        , m_recording(recording)
    {
    }
    virtual ~Service() = default;

    Listener listener{[this](QByteArray& received) { return respond(received); }};
    QList<Incoming> requests;
    ScriptBook<Script> scripts;
    ScriptBook<Fault> faults;

protected:
    virtual std::optional<Incoming> take(QByteArray& received) const = 0;
    /// What scripts and faults for this request are filed under.
    virtual QString keyOf(const Incoming& request) const = 0;
    virtual Answer answer(const Incoming& request, const std::optional<Script>& script) = 0;

    Agency& m_agency;

private:
    std::optional<Answer> respond(QByteArray& received)
    {
        const std::optional<Incoming> request = take(received);
        if (!request)
            return std::nullopt;
        if (m_recording == Recording::On)
            requests << *request;

        const Fault fault = faults.take(keyOf(*request)).value_or(Fault{});
        if (fault.requestLost)
            return Answer::none(fault);
        Answer result = answer(*request, scripts.take(keyOf(*request)));
        result.fault = fault;
        return result;
    }

    Recording m_recording;
};

} // namespace standin
