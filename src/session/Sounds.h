#pragma once

namespace session {

/// The numbers are those of the wave resources.
enum class Sound {
    Notice = 0, // also a message, the login and an order that waits too long
    NewOrder = 3,
    Completed = 4,
    Departed = 5,
    Dispatched = 7,
    NoticeBySequence = 10, // has no resource of its own, so the default sound plays
};

/// Unless the user has muted all sounds, starts the sound when events are next handled. It cuts off the one before.
void proc_playsound(Sound sound);

} // namespace session
