#include "platform/Sound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <utility>

namespace platform {
namespace {

SoundRecorder* soundRecorder = nullptr;

} // namespace

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::play(const QString& wavePath)
{
    if (soundRecorder) {
        soundRecorder->m_played.append(wavePath);
        return;
    }

    // Asked each time, since a headset may come and go during the day.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;

    m_effect = std::make_unique<QSoundEffect>(device);
    m_effect->setSource(wavePath.startsWith(':') ? QUrl("qrc" + wavePath) : QUrl::fromLocalFile(wavePath));
    m_effect->play();
}

SoundRecorder::SoundRecorder()
{
    soundRecorder = this;
}

SoundRecorder::~SoundRecorder()
{
    soundRecorder = nullptr;
}

QStringList SoundRecorder::takePlayed()
{
    return std::exchange(m_played, {});
}

} // namespace platform
