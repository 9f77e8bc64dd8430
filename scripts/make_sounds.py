#!/usr/bin/env python3
"""Synthesises the theme, the click and the popup sound into data/sound.

Every run writes the same bytes, so the files only change when this script does.
"""

import math
import random
import struct
import wave
from pathlib import Path

OUTPUT = Path(__file__).resolve().parent.parent / "data" / "sound"
RATE = 44100  # samples per second
BEAT = 0.625  # seconds; 96 beats per minute
BEATS_PER_BAR = 4

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# A timbre is a list of partials: (frequency ratio, level, decay time in seconds).
KEYS = [(1, 1.0, 1.3), (2, 0.28, 0.7), (3, 0.08, 0.35), (4, 0.03, 0.2)]
BASS = [(1, 1.0, 0.7), (2, 0.45, 0.4), (3, 0.16, 0.22)]  # overtones carry it on a phone's speaker
MALLET = [(1, 1.0, 0.5), (2, 0.05, 0.3), (4, 0.16, 0.09), (10, 0.015, 0.025)]
CHIME = [(1, 1.0, 0.055), (2, 0.15, 0.03)]

# One row to a bar: the bass's root and fifth, the chord, and the melody as (beat, note).
BARS = [
    ("F2 C3", "A3 C4 E4 G4", [(0, "A4"), (1, "C5"), (1.5, "E5"), (3, "C5")]),  # Fmaj9
    ("D2 A2", "F3 A3 C4 E4", [(0, "D5"), (1.5, "A4"), (3, "F4"), (3.5, "A4")]),  # Dm9
    ("G2 D3", "F3 A3 Bb3 D4", [(0, "Bb4"), (1, "D5"), (1.5, "F5"), (3, "D5")]),  # Gm9
    ("C3 G2", "E3 A3 Bb3 D4", [(0, "E5"), (1.5, "C5")]),  # C13
    ("A2 E2", "G3 A3 C4 E4", [(0, "C5"), (1, "E5"), (1.5, "G5"), (3, "E5")]),  # Am7
    ("D2 A2", "F3 A3 C4 E4", [(0, "F5"), (1, "E5"), (1.5, "D5"), (3, "A4")]),  # Dm9
    ("Bb2 F2", "F3 A3 C4 D4", [(0, "D5"), (1.5, "F5"), (2.5, "A5"), (3.5, "F5")]),  # Bbmaj9
    ("Bb2 F2", "F3 G3 Bb3 Db4", [(0, "G5"), (1.5, "F5"), (2.5, "Db5")]),  # Bbm6
    ("G2 D3", "F3 A3 Bb3 D4", [(0, "D5"), (1, "Bb4"), (1.5, "A4"), (3, "Bb4")]),  # Gm9
    ("C3 G2", "E3 A3 Bb3 D4", [(0, "C5"), (1.5, "G4")]),  # C13
]

# Where the chord is struck in a bar: (beat, length in beats, level).
CHORD_RHYTHM = [(0, 1.3, 0.11), (1.5, 1.2, 0.08), (3, 0.8, 0.07)]
STRUM = 0.012  # seconds between the notes of a chord
ECHOES = [(0.047, 0.16), (0.113, 0.12), (0.75 * BEAT, 0.14), (1.5 * BEAT, 0.05)]  # (seconds, level)


def samples_in(seconds):
    return round(seconds * RATE)


def frequency(note):
    """The pitch in hertz of a name such as "A4" or "Bb3"."""
    semitone = SEMITONES[note[0]] - (1 if note[1] == "b" else 0)
    return 440 * 2 ** (int(note[-1]) - 4 + (semitone - SEMITONES["A"]) / 12)


def faded(sound, attack, release):
    """Eases a sound in from silence and out to it, so that neither end clicks."""
    last = len(sound) - 1
    result = []
    for i, value in enumerate(sound):
        ramp = min(1, i / samples_in(attack), (last - i) / samples_in(release))
        result.append(value * math.sin(ramp * math.pi / 2) ** 2)
    return result


def tone(note, timbre, seconds, attack=0.006, release=0.12):
    sound = [0.0] * samples_in(seconds)
    for ratio, level, decay in timbre:
        step = math.tau * frequency(note) * ratio / RATE
        for i in range(len(sound)):
            sound[i] += level * math.sin(step * i) * math.exp(-i / (decay * RATE))
    return faded(sound, attack, release)


def glide(start_hertz, end_hertz, seconds, decay):
    """A dying sine whose pitch slides: falling it is a tap, rising it is a pop."""
    count = samples_in(seconds)
    phase = 0.0
    sound = []
    for i in range(count):
        phase += math.tau * start_hertz * (end_hertz / start_hertz) ** (i / count) / RATE
        sound.append(math.sin(phase) * math.exp(-i / (decay * RATE)))
    return faded(sound, 0.002, seconds / 3)


def shaker(generator):
    noise = [generator.random() - 0.5 for _ in range(samples_in(0.08))]
    # The difference of samples a little apart keeps the hiss and drops the rumble.
    hiss = [a - b for a, b in zip(noise, noise[2:])]
    return faded(hiss, 0.012, 0.065)


def mix(track, sound, start_seconds, level):
    """Adds a sound to a track. What runs past the end wraps round, which makes a loop seamless."""
    start = samples_in(start_seconds)
    for i, value in enumerate(sound):
        track[(start + i) % len(track)] += value * level


def theme():
    track = [0.0] * samples_in(len(BARS) * BEATS_PER_BAR * BEAT)
    bar_starts = [bar * BEATS_PER_BAR * BEAT for bar in range(len(BARS))]

    for start, (_, chord, melody) in zip(bar_starts, BARS):
        for beat, length, level in CHORD_RHYTHM:
            for i, note in enumerate(chord.split()):
                sound = tone(note, KEYS, length * BEAT + 0.2, attack=0.015, release=0.25)
                mix(track, sound, start + beat * BEAT + i * STRUM, level)
        for beat, note in melody:
            mix(track, tone(note, MALLET, 1.6, release=0.5), start + beat * BEAT, 0.36)

    # The echoes come before the bass and the shaker, which they would only blur.
    dry = list(track)
    for delay, level in ECHOES:
        mix(track, dry, delay, level)

    generator = random.Random(1)
    for start, (bass, _, _) in zip(bar_starts, BARS):
        root, fifth = bass.split()
        for beat, length, note, level in [(0, 1.5, root, 0.34), (1.5, 0.5, root, 0.2), (2, 1.9, fifth, 0.28)]:
            mix(track, tone(note, BASS, length * BEAT, attack=0.012), start + beat * BEAT, level)
        for eighth in range(2 * BEATS_PER_BAR):
            mix(track, shaker(generator), start + eighth * BEAT / 2, 0.03 if eighth % 2 else 0.015)
    return track


def click():
    return glide(900, 480, 0.06, decay=0.013)


def popup():
    # In the theme's key, since it sounds over it once a second in a countdown.
    track = [0.0] * samples_in(0.27)
    mix(track, glide(300, 700, 0.07, decay=0.04), 0, 0.6)
    mix(track, tone("F5", CHIME, 0.16, attack=0.004, release=0.06), 0.03, 0.7)
    mix(track, tone("C6", CHIME, 0.18, attack=0.004, release=0.08), 0.085, 0.7)
    return track


def write(name, sound, peak_dbfs):
    gain = 32767 * 10 ** (peak_dbfs / 20) / max(abs(value) for value in sound)
    with wave.open(str(OUTPUT / name), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(sound)}h", *(round(value * gain) for value in sound)))


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    write("theme.wav", theme(), peak_dbfs=-9)
    write("click.wav", click(), peak_dbfs=-10)
    write("popup.wav", popup(), peak_dbfs=-9)


if __name__ == "__main__":
    main()
