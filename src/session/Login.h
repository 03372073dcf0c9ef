#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The login without its windows.

namespace session {

struct LoginResult {
    QString failure; // what to tell the operator; empty when the login was accepted
    bool phoneRegistered = false;
    bool pcRegistered = false;

    bool accepted() const { return failure.isEmpty(); }
};

struct LoginChoices {
    bool saveId = false;
    bool savePassword = false;
};

/// Writes the run mode and the choices, and USER_INFO's id and password as far as they are to be saved.
void saveLoginChoices(LoginChoices choices);

/// One attempt with USER_INFO.ID and PW: applies the run mode, looks the server up and asks it on a connection of its
/// own. When it is accepted, fills USER_INFO, plays the login sound, moves the program's present to the server's time
/// (setting the system's clock where the installation asks for it) and names the message file. The persistent
/// connection and the registrations are left to the caller.
LoginResult attemptLogin();

/// Sets the three service flags from a comma list of service codes.
void proc_SetServiceFlags(const QString& services);

/// Begins a new login from nothing that an earlier one left: the shared records and flags (resetSessionState), the
/// code tables of the session and the login request that proc_CheckChangeLoginInfo repeats.
void resetSession();

/// Repeats the last accepted login request, to refresh USER_INFO.
void proc_CheckChangeLoginInfo();

/// The server's time of a login reply ("yyyymmddhhnnss" at its start), with the milliseconds of the present; nothing
/// when it agrees with the present to the second or is unreadable. The server writes the wall time of its zone, UTC+9,
/// which is the zone of the computers that the program runs on; the program's present is that wall time, held as a
/// local time whatever the computer's zone.
std::optional<QDateTime> serverTimeOf(const QString& serverTime);

/// The time in UTC of a server's time read by serverTimeOf(), to which the system's clock is set.
QDateTime clockCorrection(const QDateTime& serverTime);

} // namespace session
