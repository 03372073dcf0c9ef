#pragma once

#include "platform/Sound.h"
#include "support/ClientTest.h"
#include "support/Drivers.h"
#include "support/FileDialogs.h"
#include "support/OpenedDocuments.h"

/// What every window stands on: default options, address files, and after logIn() the session's reference data.
class SessionTest : public ClientTest {
protected:
    explicit SessionTest(const standin::AgencySize& size = {}, std::chrono::seconds serverAhead = {});

    /// The real login and reference load, without windows. Their requests and the login sound are forgotten afterwards.
    /// The stand-in's users are listed in tools/standin/agency/SeedOrganisation.cpp.
    void logIn(const QString& id = "head");

    /// The sounds since the last call, such as "WAVE3" or "DEFAULT".
    QStringList takeSounds();

    FileDialogs dialogs;
    OpenedDocuments documents;

private:
    platform::SoundRecorder m_sounds;
};
