/*
 * Plays numbered wave resources through one player that belongs to the application. A request is
 * queued, so the caller goes on before the sound starts.
 */
#include "session/Sounds.h"

#include "core/Guard.h"
#include "core/Installation.h"
#include "core/Log.h"
#include "core/records/SettingFlag.h"
#include "core/records/User.h"
#include "platform/Sound.h"

#include <QCoreApplication>
#include <QFile>

namespace session {

namespace {

/// A child of the application, since the audio system must not be used once that is gone.
struct Speaker : QObject {
    using QObject::QObject;
    platform::SoundPlayer player;
};

bool isMuted()
{
    return USER_SET.MuteSound != SettingFlag::Off;
}

void play(Sound sound)
{
    static auto* const speaker = new Speaker(QCoreApplication::instance());
    // Sound::NewOrder is 3 and gives WAVE3.wav; a number without a resource falls back to the
    // default sound.
    const QString path = QString(":/sounds/WAVE%1.wav").arg(static_cast<int>(sound));
    // Asked again here, since the user may mute the sounds between the request and the queued
    // call.
    if (!isMuted())
        speaker->player.play(QFile::exists(path) ? path : ":/sounds/DEFAULT.wav");
}

} // namespace

void proc_playsound(Sound sound)
{
    if (isMuted())
        return;

    const auto start = [sound] {
        tryOrReport([sound] { play(sound); },
                    [](const QString& error) { WriteLogFile("main[proc_playsound:" + error, GS_LOG_FILE); });
    };
    QMetaObject::invokeMethod(QCoreApplication::instance(), start, Qt::QueuedConnection);
}

} // namespace session
