"""Composes the alert sounds at build time. Each argument is a wave file to write; its name chooses the tune."""

import math
import pathlib
import struct
import sys
import wave

RATE = 22050
BEAT = 0.12  # seconds from one note to the next
RING = 0.55  # seconds that a note sounds

# Semitones above the C of 523 Hz; None is a rest. The tunes differ in shape, so that they are told apart by ear.
TUNES = {
    "WAVE0": [7, None, 4],  # notice: a door chime
    "WAVE1": [0],
    "WAVE2": [4, 4],
    "WAVE3": [7, 12, 16, None, 7, 12, 16],  # new order: rises twice
    "WAVE4": [12, 7, 4, 0],  # completed: comes to rest
    "WAVE5": [2, 5, 9],  # departed
    "WAVE7": [9, 14],  # dispatched
    "DEFAULT": [9],
}


def bell(frequency, time):
    envelope = min(time / 0.005, 1) * math.exp(-6 * time) * (1 - time / RING)
    phase = 2 * math.pi * frequency * time
    return envelope * (math.sin(phase) + 0.25 * math.sin(2 * phase) + 0.08 * math.sin(3 * phase))


def render(tune):
    step, length = int(BEAT * RATE), int(RING * RATE)
    samples = [0.0] * (step * (len(tune) - 1) + length)
    for position, note in enumerate(tune):
        if note is not None:
            for index in range(length):
                samples[position * step + index] += bell(523.25 * 2 ** (note / 12), index / RATE)
    gain = 0.7 * 32767 / max(map(abs, samples))
    return struct.pack(f"<{len(samples)}h", *(round(sample * gain) for sample in samples))


for path in sys.argv[1:]:
    with wave.open(path, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(render(TUNES[pathlib.Path(path).stem]))
