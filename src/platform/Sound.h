#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QSoundEffect;

namespace platform {

/// Plays wave files, one at a time. Without an audio device, or for a bad file, it stays silent.
class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();

    /// Returns at once and cuts off the sound before. The path may name a resource (":/...").
    void play(const QString& wavePath);

private:
    std::unique_ptr<QSoundEffect> m_effect;
};

/// While it lives, every SoundPlayer reports here instead of playing. For tests.
class SoundRecorder {
public:
    SoundRecorder();
    ~SoundRecorder();
    Q_DISABLE_COPY_MOVE(SoundRecorder)

    /// The paths asked for since the last call, in order.
    QStringList takePlayed();

private:
    friend class SoundPlayer;

    QStringList m_played;
};

} // namespace platform
