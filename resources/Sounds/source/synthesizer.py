"""A small synthesizer for the recipes of effects.txt, whose head explains them."""

import array
import math
import random
import re
import subprocess
import sys
from pathlib import Path

RATE = 44100
LOUDNESS_DB = -19  # of the loudest 50 ms
SOFT_DB = -5
DECAY = 4.5  # a layer has fallen by e^-DECAY when it ends
VIBRATO_HZ = 11
RAW = ["-t", "f32", "-r", str(RATE), "-c", "1", "-"]

# Each partial: its ratio to the pitch, its strength, and how much sooner than the layer it dies away.
TONES = {
    "sine": [(1, 1, 0)],
    "pluck": [(n, 1 / n**1.4, 2 * (n - 1)) for n in range(1, 7)],
    "bell": [(1, 1, 0), (2, 0.3, 2), (3.01, 0.12, 4), (4.2, 0.08, 8)],
    "metal": [(1, 1, 0), (1.59, 0.6, 1), (2.14, 0.4, 3), (2.92, 0.3, 5), (4.06, 0.15, 8)],
    "brass": [(n, 1 / n, 0.3 * n) for n in range(1, 11)],
}
# Each noise: the damping of its band filter, and the share of samples that are not silent.
NOISES = {"hiss": (1.2, 1), "wind": (0.3, 1), "crackle": (0.7, 0.006)}


def hertz(pitch):
    note = re.fullmatch(r"([A-G])([#b]?)(\d)", pitch)
    if not note:
        return float(pitch)
    semitone = "C D EF G A B".index(note[1]) + {"#": 1, "b": -1, "": 0}[note[2]] + 12 * int(note[3])
    return 440 * 2 ** ((semitone - 57) / 12)


def glide(pitch, count, wobble):
    """The frequency of each sample."""
    ends = [hertz(end) for end in pitch.split(">")]
    return [
        ends[0] * (ends[-1] / ends[0]) ** (i / count) * (1 + wobble * math.sin(math.tau * VIBRATO_HZ * i / RATE))
        for i in range(count)
    ]


def tone(partials, frequencies):
    phase = 0
    for i, frequency in enumerate(frequencies):
        phase += math.tau * frequency / RATE
        age = i / len(frequencies)
        yield sum(strength * math.exp(-fade * age) * math.sin(ratio * phase) for ratio, strength, fade in partials)


def noise(damping, density, frequencies, dice):
    low = band = 0
    for frequency in frequencies:
        tuning = 2 * math.sin(math.pi * frequency / RATE)
        grain = dice.uniform(-1, 1) if dice.random() < density else 0
        low += tuning * band
        band += tuning * (grain - low - damping * band)
        yield band


def play(voice, pitch, seconds, attack, wobble, dice):
    frequencies = glide(pitch, int(seconds * RATE), wobble)
    wave = list(tone(TONES[voice], frequencies) if voice in TONES else noise(*NOISES[voice], frequencies, dice))
    peak = max(map(abs, wave))
    for i, sample in enumerate(wave):
        time = i / RATE
        age = max(0, time - attack) / (seconds - attack)
        yield sample / peak * min(1, time / attack) * math.exp(-DECAY * age * age**0.3) * min(1, 10 * (1 - age))


def add_layer(mix, line, dice):
    voice, pitches, seconds, *settings = line.split()
    options = {"at": 0, "gain": 1, "attack": 0.003, "step": 0, "wobble": 0}
    for key, value in (setting.split("=") for setting in settings):
        if key not in options:
            sys.exit(f"Unknown setting in: {line}")
        options[key] = float(value)
    for index, pitch in enumerate(pitches.split(",")):
        start = int((options["at"] + index * options["step"]) * RATE)
        wave = list(play(voice, pitch, float(seconds), options["attack"], options["wobble"], dice))
        mix.extend([0] * (start + len(wave) - len(mix)))
        for i, sample in enumerate(wave, start):
            mix[i] += options["gain"] * sample


def run(command, data):
    return subprocess.run(command, input=data, capture_output=True, check=True)


def save(mix, flags, path):
    peak = max(map(abs, mix))
    sound = array.array("f", (0.25 * sample / peak for sample in mix)).tobytes()
    room = "pad 0 0.5 reverb 45 50 60 0 reverse fade t 0.3 reverse" if "room" in flags else "pad 0 0.02"
    sound = run(["sox", *RAW, *RAW, *f"highpass 45 lowpass 9000 {room}".split()], sound).stdout
    figures = run(["sox", *RAW, "-n", "pad", "0.3", "0.3", "stats"], sound).stderr.decode()
    gain = LOUDNESS_DB + (SOFT_DB if "soft" in flags else 0) - float(re.search(r"RMS Pk dB +(\S+)", figures)[1])
    sound = run(["sox", "-R", *RAW, "-t", "s16", "-", "gain", str(gain)], sound).stdout
    path.parent.mkdir(exist_ok=True)
    run(["oggenc", "--raw", "--raw-chan", "1", "--quality", "4", "--serial", "1", "--output", path, "-"], sound)


def main(recipes, folder):
    text = re.sub(r"(?m)^#.*", "", Path(recipes).read_text())
    for name, flags, layers in re.findall(r"\[(.+)\](.*)\n([^\[]*)", text):
        mix, dice = [], random.Random(name)
        for line in filter(None, layers.splitlines()):
            add_layer(mix, line, dice)
        save(mix, flags.split(), Path(folder, name + ".ogg"))


if __name__ == "__main__":
    main(*sys.argv[1:])
