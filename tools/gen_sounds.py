"""Synthesises the game's named effect sounds (clicks, chimes, the office's objects, race
engines, the workshop) and encodes them as Ogg Vorbis into content/media/Sounds/.

Plain Python makes the samples (no numpy); `oggenc` encodes them. Vorbis output may differ
between encoder versions, so the committed manifest records what is stable: each file's
sample count and a digest of the samples before encoding. `--check` makes the samples again
and compares the manifest and the list of files, without encoding."""
import hashlib
import math
import os
import struct
import subprocess
import sys
import tempfile

import committed_output

RATE = 22050
SOUNDS = "media/Sounds"


class Noise:
    """A small linear congruential generator, so the noise is the same on every machine."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(length, *parts):
    """Adds parts (start seconds, samples, gain) into one buffer of `length` seconds."""
    out = silence(length)
    for start, samples, gain in parts:
        offset = int(start * RATE)
        for i, s in enumerate(samples):
            if offset + i < len(out):
                out[offset + i] += s * gain
    return out


def decay(seconds, rate, attack=0.003):
    """An envelope that rises in `attack` seconds and falls exponentially at `rate` per second."""
    n = int(seconds * RATE)
    a = max(1, int(attack * RATE))
    return [min(1.0, i / a) * math.exp(-rate * i / RATE) for i in range(n)]


def tone(freqs, seconds, rate, shape="sine", vibrato=(0.0, 0.0), glide=None):
    """A tone of summed partials (frequency, gain) with a decaying envelope; `glide` ends the
    fundamental at another frequency, `vibrato` is (depth in Hz, speed in Hz)."""
    env = decay(seconds, rate)
    out = []
    phases = [0.0] * len(freqs)
    n = len(env)
    for i in range(n):
        t = i / RATE
        bend = 1.0 if glide is None else (1.0 + (glide / freqs[0][0] - 1.0) * i / n)
        wobble = vibrato[0] * math.sin(2 * math.pi * vibrato[1] * t)
        s = 0.0
        for k, (f, g) in enumerate(freqs):
            phases[k] += 2 * math.pi * (f * bend + wobble) / RATE
            p = phases[k]
            if shape == "sine":
                s += g * math.sin(p)
            elif shape == "square":
                s += g * (1.0 if math.sin(p) >= 0 else -1.0) * 0.5
            else:  # saw
                s += g * (((p / (2 * math.pi)) % 1.0) * 2 - 1) * 0.6
        out.append(s * env[i])
    return out


def noise(seconds, rate, seed, smooth=0.0, attack=0.002, envelope=None):
    """Noise with a decaying envelope; `smooth` (0..1) low-passes it (higher is darker)."""
    gen = Noise(seed)
    env = envelope if envelope is not None else decay(seconds, rate, attack)
    out, last = [], 0.0
    for e in env:
        last = last * smooth + gen.next() * (1 - smooth)
        out.append(last * e)
    return out


def swell(seconds, peak):
    """An envelope rising to 1 at `peak` (fraction of the length) and falling to 0."""
    n = int(seconds * RATE)
    p = max(1, int(n * peak))
    return [i / p if i < p else max(0.0, (n - i) / (n - p)) for i in range(n)]


def engine(seconds, start, end, seed, roughness):
    """A combustion engine revving from `start` to `end` Hz: a saw with firing pulses and noise."""
    gen = Noise(seed)
    env = swell(seconds, 0.15)
    out, phase, last = [], 0.0, 0.0
    n = len(env)
    for i in range(n):
        x = i / n
        f = start + (end - start) * (1 - (1 - x) ** 2)
        phase += 2 * math.pi * f / RATE
        saw = ((phase / (2 * math.pi)) % 1.0) * 2 - 1
        pulse = math.sin(phase * 0.5) ** 8
        last = last * 0.7 + gen.next() * 0.3
        out.append((saw * 0.45 + pulse * 0.35 + last * roughness) * env[i])
    return out


def bell(freq, seconds, rate):
    return tone([(freq, 0.6), (freq * 2.76, 0.25), (freq * 5.4, 0.12)], seconds, rate)


def click(seed, pitch=2200, seconds=0.04):
    return mix(seconds, (0, tone([(pitch, 0.5)], seconds, 120), 1.0), (0, noise(seconds, 160, seed, 0.3), 0.5))


def clunk(seed):
    return mix(0.4, (0, tone([(70, 0.8), (140, 0.3)], 0.4, 12), 1.0), (0, noise(0.15, 40, seed, 0.85), 0.8))


def hits(times, make, length):
    return mix(length, *[(t, make(i), 1.0) for i, t in enumerate(times)])


def paper():
    parts = [(t, noise(0.12, 25, 30 + k, 0.1, 0.02), 0.6) for k, t in enumerate((0.0, 0.09, 0.21, 0.3))]
    return mix(0.5, *parts)


def ring():
    burst = tone([(440, 0.5), (480, 0.5)], 0.45, 1.0, vibrato=(0.0, 0.0))
    trill = [s * (0.6 + 0.4 * math.sin(2 * math.pi * 20 * i / RATE)) for i, s in enumerate(burst)]
    return mix(1.2, (0, trill, 0.8), (0.65, trill, 0.8))


def computer():
    return hits([0.0, 0.12, 0.24, 0.36],
                lambda i: tone([((1200, 900, 1500, 1100)[i], 0.5)], 0.09, 25, "square"), 0.6)


def radio():
    static = noise(0.8, 0.0, 77, 0.0, envelope=swell(0.8, 0.3))
    sweep = tone([(400, 0.4)], 0.8, 1.0, glide=950)
    sweep = [s * max(0.0, 1 - abs(i / len(sweep) - 0.7) * 4) for i, s in enumerate(sweep)]
    return mix(0.8, (0, static, 0.35), (0, sweep, 0.7))


def coins():
    return hits([0.25, 0.31, 0.36, 0.44, 0.52], lambda i: bell(3000 + 310 * i, 0.12, 35), 0.9)


def money():
    return mix(0.9, (0, bell(1568, 0.9, 5), 0.7), (0, coins(), 0.4))


def squeak():
    up = tone([(620, 0.6), (1240, 0.2)], 0.22, 4, glide=900, vibrato=(15, 30))
    down = tone([(900, 0.6), (1800, 0.2)], 0.25, 6, glide=600, vibrato=(15, 30))
    return mix(0.5, (0, up, 0.7), (0.22, down, 0.7))


def gunshot():
    return mix(0.6, (0, noise(0.6, 9, 91, 0.2, 0.0005), 1.0), (0, tone([(55, 1.0)], 0.6, 7), 0.6))


def workshop(kind):
    if kind == 1:  # hammer on metal
        return hits([0.0, 0.35, 0.7], lambda i: mix(0.3, (0, bell(1900 + 60 * i, 0.3, 18), 0.6),
                                                    (0, noise(0.05, 80, 200 + i, 0.2), 0.6)), 1.0)
    if kind == 2:  # drill
        whir = tone([(180, 0.5), (360, 0.3), (720, 0.15)], 1.0, 0.5, "saw", vibrato=(6, 9))
        return mix(1.0, (0, [s * e for s, e in zip(whir, swell(1.0, 0.1))], 0.8))
    if kind == 3:  # ratchet
        return hits([i * 0.07 for i in range(12)], lambda i: click(300 + i, 3200, 0.03), 1.0)
    if kind == 4:  # air wrench
        burst = tone([(95, 0.5), (190, 0.4)], 0.5, 3, "square")
        return mix(1.0, (0, noise(1.0, 2.5, 410, 0.4), 0.35), (0.15, burst, 0.5), (0.55, burst, 0.5))
    if kind == 5:  # compressor hiss
        return mix(1.2, (0, noise(1.2, 0.0, 510, 0.1, envelope=swell(1.2, 0.4)), 0.5),
                   (0, tone([(50, 0.6)], 1.2, 1.5, "saw"), 0.3))
    # kind 6: typing on a keyboard
    return hits([0.0, 0.11, 0.19, 0.33, 0.41, 0.52, 0.66, 0.73], lambda i: click(600 + i, 1500 + 90 * i, 0.035), 0.9)


# Name, file and the samples of every effect the game plays.
EFFECTS = [
    ("Button", "Buttons.ogg", lambda: click(1)),
    ("Scroll", "Scrolls.ogg", lambda: click(2, 3400, 0.03)),
    ("RadioCheck", "RadioCheckBoxes.ogg", lambda: hits([0.0, 0.05], lambda i: click(3 + i, 2600), 0.1)),
    ("Error", "Error.ogg", lambda: mix(0.45, (0, tone([(220, 0.6), (440, 0.2)], 0.2, 6, "square"), 0.7),
                                        (0.22, tone([(180, 0.6), (360, 0.2)], 0.22, 8, "square"), 0.7))),
    ("Success", "Success.ogg", lambda: mix(0.9, (0, bell(523.25, 0.7, 5), 0.5), (0.1, bell(659.25, 0.7, 5), 0.5),
                                            (0.2, bell(783.99, 0.7, 4), 0.5))),
    ("Paper", "Paper.ogg", paper),
    ("FileCab", "FileCab.ogg", lambda: mix(0.8, (0, noise(0.55, 0.0, 12, 0.9, envelope=swell(0.55, 0.6)), 0.7),
                                            (0.5, clunk(13), 0.8))),
    ("Safe", "Safe.ogg", lambda: mix(0.9, (0, hits([0.0, 0.08, 0.16, 0.3], lambda i: click(20 + i, 1800), 0.4), 0.8),
                                      (0.45, clunk(25), 1.0))),
    ("Phone", "Phone.ogg", ring),
    ("Door", "Door.ogg", lambda: mix(0.8, (0, tone([(280, 0.4), (560, 0.2), (840, 0.1)], 0.7, 2, "saw",
                                                     vibrato=(25, 11), glide=420), 0.6))),
    ("DoorShut", "doorShut.ogg", lambda: clunk(40)),
    ("Computer", "Computer.ogg", computer),
    ("Radio", "Radio.ogg", radio),
    ("Clock", "Clock.ogg", lambda: hits([0.0, 0.3, 0.6, 0.9], lambda i: click(50 + i, (2600, 2000)[i % 2], 0.05), 1.2)),
    ("Globe", "Globe.ogg", lambda: [s * (0.6 + 0.4 * math.sin(2 * math.pi * 6 * i / RATE))
                                    for i, s in enumerate(noise(0.8, 0.0, 60, 0.8, envelope=swell(0.8, 0.3)))]),
    ("Ding", "Ding.ogg", lambda: bell(1318.5, 1.0, 4)),
    ("Money", "Money.ogg", money),
    ("Bear", "Bear.ogg", squeak),
    ("GunShot", "GunShot.ogg", gunshot),
    ("GunCocking", "GunCocking.ogg", lambda: hits([0.0, 0.18], lambda i: mix(0.1, (0, click(70 + i, 1400, 0.06), 1.0),
                                                                          (0, noise(0.08, 50, 80 + i, 0.5), 0.5)), 0.4)),
    ("Race1", "Race1.ogg", lambda: engine(1.5, 60, 140, 101, 0.25)),
    ("Race2", "Race2.ogg", lambda: engine(2.0, 80, 200, 102, 0.2)),
    ("Race3", "Race3.ogg", lambda: engine(2.0, 120, 260, 103, 0.15)),
    ("Race4", "Race4.ogg", lambda: engine(2.5, 150, 90, 104, 0.3)),
    ("RnD1", "RnD1.ogg", lambda: workshop(1)),
    ("RnD2", "RnD2.ogg", lambda: workshop(2)),
    ("RnD3", "RnD3.ogg", lambda: workshop(3)),
    ("RnD4", "RnD4.ogg", lambda: workshop(4)),
    ("RnD5", "RnD5.ogg", lambda: workshop(5)),
    ("RnD6", "RnD6.ogg", lambda: workshop(6)),
]


def pcm(samples):
    """16-bit little-endian samples, normalised so the loudest peak sits at 70% of full scale."""
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.7 * 32767 / peak
    return b"".join(struct.pack("<h", int(round(s * scale))) for s in samples)


def wav(data, rate=RATE):
    """16-bit mono samples as a WAV file."""
    return (b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVEfmt " +
            struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16) + b"data" + struct.pack("<I", len(data)) + data)


def main(argv):
    made = [(name, file, pcm(make())) for name, file, make in EFFECTS]
    manifest = "".join("%s %s %d %s\n" % (name, file, len(data) // 2, hashlib.sha256(data).hexdigest()[:16])
                       for name, file, data in made)
    outputs = {SOUNDS + "/Sounds.manifest": manifest.encode()}
    if "--check" in argv:
        missing = [f for _, f, _ in made if not os.path.isfile(os.path.join(committed_output.CONTENT, SOUNDS, f))]
        if missing:
            print("missing (run tools/gen_sounds.py): " + ", ".join(missing))
            return 1
        return committed_output.write_or_check(outputs, argv, "gen_sounds.py")
    with tempfile.TemporaryDirectory() as scratch:
        for serial, (name, file, data) in enumerate(made, 1):
            source = os.path.join(scratch, name + ".wav")
            with open(source, "wb") as f:
                f.write(wav(data))
            target = os.path.join(committed_output.CONTENT, SOUNDS, file)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            subprocess.run(["oggenc", "-Q", "-q", "3", "--serial", str(serial), "-o", target, source], check=True)
    return committed_output.write_or_check(outputs, argv, "gen_sounds.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
