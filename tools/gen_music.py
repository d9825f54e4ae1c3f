"""Composes the game's music and renders it as Ogg Vorbis into content/media/Music/, with the
music list content/media/Scripts/Music.xml.

Every piece is written here from rules: a style per era of the game (its tempo, feel, chord
progressions, rhythm cells, bass, accompaniment and drum patterns, instruments), and a seeded
generator that composes melodies from motifs over the progression. The pieces are written as
General MIDI files by this script and rendered with `fluidsynth` over Debian's GM sound font
(fluid-soundfont-gm), mixed to mono and encoded with `oggenc`.

Renderers and encoders may differ by version, so the committed manifest (Music.manifest)
records what is stable: each piece's sample count (fixed by its length in bars) and a digest
of the MIDI file it was rendered from. `--check` composes every piece again and compares the
manifest, the music list and the list of files, without rendering."""
import hashlib
import math
import os
import struct
import subprocess
import sys
import tempfile
import wave

import committed_output
from gen_sounds import wav

RATE = 22050
MUSIC = "media/Music"
LIST = "media/Scripts/Music.xml"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS = 480  # per beat
ARTIST = "Veltrano Studio Band"
TAIL = 2.5  # seconds of decay after a piece that does not loop


class Rng:
    """A small linear congruential generator, so a piece is the same on every machine."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 12345) & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 4294967296.0

    def below(self, n):
        return int(self.next() * n)

    def choice(self, items):
        return items[self.below(len(items))]

    def weighted(self, items, weights):
        total = sum(weights)
        x = self.next() * total
        for item, w in zip(items, weights):
            x -= w
            if x < 0:
                return item
        return items[-1]

    def chance(self, p):
        return self.next() < p


# ---- harmony ----

NUMERALS = {"i": 0, "ii": 2, "iii": 4, "iv": 5, "v": 7, "vi": 9, "vii": 11}
QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
    "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "9": (0, 4, 7, 10, 14), "m9": (0, 3, 7, 10, 14),
    "dim": (0, 3, 6, 9), "sus": (0, 5, 7), "add9": (0, 4, 7, 14), "m7b5": (0, 3, 6, 10),
}
MAJOR = (0, 2, 4, 5, 7, 9, 11)
MINOR = (0, 2, 3, 5, 7, 8, 10)
BLUES = (0, 3, 5, 6, 7, 10)


def chord(symbol):
    """A roman numeral over the key ("I", "vi7", "bVIImaj7", "II7", "iv6", "viidim") as
    (root semitones above the key, intervals). Lower case is minor; "7" after it is a minor
    seventh chord, after upper case a dominant one."""
    flat = symbol.startswith("b")
    s = symbol[1:] if flat else symbol
    n = 0
    while n < len(s) and s[n].lower() in "iv":
        n += 1
    numeral, suffix = s[:n], s[n:]
    root = (NUMERALS[numeral.lower()] - (1 if flat else 0)) % 12
    minor = numeral.islower()
    if suffix in ("7", "6", "9", ""):
        quality = ("m" if minor else "") + suffix
    else:
        quality = suffix
    return root, QUALITIES[quality]


def tones(ch, key):
    """The chord's pitch classes in the key."""
    root, intervals = ch
    return [(key + root + i) % 12 for i in intervals]


def nearest(pitch_classes, lo, hi, target):
    options = [p for p in range(lo, hi + 1) if p % 12 in pitch_classes]
    return min(options, key=lambda p: (abs(p - target), p))


def voicing(ch, centre, key):
    """The chord's tones, each in the octave nearest `centre`."""
    base = key + ch[0]
    notes = []
    for i in ch[1]:
        p = base + i
        while p < centre - 6:
            p += 12
        while p > centre + 6:
            p -= 12
        notes.append(p)
    return sorted(set(notes)) if len(set(notes)) >= 2 else [key + ch[0] + i for i in ch[1]]


# ---- a piece ----

class Piece:
    def __init__(self, bpm, swing=0.5, beats=4):
        self.bpm = bpm
        self.swing = swing  # where an off-beat eighth falls (0.5 straight, 0.66 triplet)
        self.beats = beats
        self.parts = {}  # channel -> [program, volume, reverb, [(beat, length, pitch, velocity)]]

    def part(self, channel, program, volume=100, reverb=40):
        self.parts.setdefault(channel, [program, volume, reverb, []])
        return self.parts[channel][3]

    def add(self, channel, beat, length, pitch, velocity):
        if 0 <= pitch < 128 and length > 0:
            self.parts[channel][3].append((beat, length, pitch, max(1, min(127, int(velocity)))))

    def seconds(self, beats):
        return beats * 60.0 / self.bpm

    def timed(self, beat):
        """Swing: an off-beat eighth (and, with a swing below 0.5, nothing) moves later."""
        whole = math.floor(beat + 1e-9)
        frac = beat - whole
        if abs(frac - 0.5) < 1e-6:
            frac = self.swing
        elif self.swing != 0.5 and 0 < frac < 1:
            # Other subdivisions follow the stretched first half of the beat.
            frac = frac * self.swing / 0.5 if frac < 0.5 else self.swing + (frac - 0.5) * (1 - self.swing) / 0.5
        return whole + frac


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def chunk(tag, data):
    return tag + struct.pack(">I", len(data)) + data


def midi(piece):
    """The piece as a type-1 standard MIDI file."""
    tempo = int(round(60000000 / piece.bpm))
    conductor = (b"\x00\xff\x51\x03" + tempo.to_bytes(3, "big") +
                 b"\x00\xff\x58\x04" + bytes([piece.beats, 2, 24, 8]) + b"\x00\xff\x2f\x00")
    tracks = [chunk(b"MTrk", conductor)]
    for channel in sorted(piece.parts):
        program, volume, reverb, notes = piece.parts[channel]
        events = []
        for beat, length, pitch, velocity in notes:
            on = int(round(piece.timed(beat) * TICKS))
            off = int(round(piece.timed(beat + length) * TICKS)) - 2
            if off <= on:
                off = on + 10
            events.append((off, 0, bytes([0x80 | channel, pitch, 0])))
            events.append((on, 1, bytes([0x90 | channel, pitch, velocity])))
        events.sort(key=lambda e: (e[0], e[1], e[2][1]))
        data = bytearray()
        setup = [bytes([0xB0 | channel, 7, volume]), bytes([0xB0 | channel, 91, reverb]),
                 bytes([0xB0 | channel, 93, 0])]
        if channel != 9:
            setup.append(bytes([0xC0 | channel, program]))
        for e in setup:
            data += b"\x00" + e
        last = 0
        for tick, _, message in events:
            data += vlq(tick - last) + message
            last = tick
        data += b"\x00\xff\x2f\x00"
        tracks.append(chunk(b"MTrk", bytes(data)))
    return chunk(b"MThd", struct.pack(">HHH", 1, len(tracks), TICKS)) + b"".join(tracks)


# ---- melody ----

def melody(piece, rng, channel, key, scale, chords, cells, lo, hi, start, bars, motif_bars=2,
           velocity=92, rest=0.12, held_end=True):
    """A melody over `bars` bars from bar `start`: a motif of `motif_bars` bars whose rhythm is
    built of the style's rhythm cells, repeated with new pitches over the following chords,
    a contrasting motif, and a cadence on a chord tone. chords[b] is the chord of bar b."""
    beats = piece.beats
    scale_pcs = [(key + s) % 12 for s in scale]

    def rhythm(length):
        out, at = [], 0.0
        while at < length - 1e-9:
            cell = rng.choice(cells)
            span = max(c[0] + c[1] for c in cell)
            span = math.ceil(span - 1e-9) if span > 0.5 else 1
            if at + span > length + 1e-9:
                cell, span = [(0, length - at)], length - at
            for onset, dur in cell:
                out.append((at + onset, dur))
            at += span
        return out

    def pitches(notes, first_bar, prev, contour):
        out = []
        for i, (onset, dur) in enumerate(notes):
            bar = first_bar + int(onset // beats)
            ch = chords[min(bar, len(chords) - 1)]
            strong = abs(onset - round(onset)) < 1e-6 and (round(onset) % 2 == 0 or dur >= 1)
            chord_pcs = tones(ch, key)
            # Off the strong beats the scale, less the notes that rub against a chord tone
            # foreign to the key (the raised third of a secondary dominant).
            foreign = [c for c in chord_pcs if c not in scale_pcs]
            pcs = chord_pcs if strong else chord_pcs + [p for p in scale_pcs if all(
                (p - c) % 12 not in (1, 11) for c in foreign)]
            options = [p for p in range(lo, hi + 1) if p % 12 in pcs]
            weights = []
            for p in options:
                step = abs(p - prev)
                w = {0: 0.6, 1: 5, 2: 6, 3: 4, 4: 4, 5: 2.5, 7: 2}.get(step, 0.4 if step < 10 else 0.05)
                if (p - prev) * contour > 0:
                    w *= 1.8
                if p % 12 in chord_pcs:
                    w *= 1.6
                weights.append(w)
            p = rng.weighted(options, weights)
            out.append(p)
            prev = p
            if p >= hi - 3:
                contour = -1
            elif p <= lo + 3:
                contour = 1
            elif rng.chance(0.2):
                contour = -contour
        return out, prev

    length = motif_bars * beats
    motif = [n for n in rhythm(length) if not rng.chance(rest) or n[0] == 0]
    contrast = [n for n in rhythm(length) if not rng.chance(rest) or n[0] == 0]
    prev = (lo + hi) // 2
    plan = []
    b = 0
    while b < bars:
        phrase_pos = (b // motif_bars) % 4
        plan.append((b, contrast if phrase_pos == 2 else motif))
        b += motif_bars
    for b, notes in plan:
        if b + motif_bars > bars:
            notes = [n for n in notes if n[0] < (bars - b) * beats]
        last_phrase = b + motif_bars >= bars
        ps, prev = pitches(notes, start + b, prev, 1 if (b // motif_bars) % 2 == 0 else -1)
        for i, ((onset, dur), p) in enumerate(zip(notes, ps)):
            accent = 10 if abs(onset % 2) < 1e-6 else 0
            piece.add(channel, (start + b) * beats + onset, dur * 0.95, p, velocity + accent - rng.below(12))
        if last_phrase and held_end:
            break
    if held_end:
        # The cadence: the last bar holds a chord tone of its chord.
        ch = chords[min(start + bars - 1, len(chords) - 1)]
        final = nearest(tones(ch, key)[:2], lo, hi, prev)
        end = (start + bars - 1) * beats
        piece.parts[channel][3] = [n for n in piece.parts[channel][3] if not (end <= n[0] < end + beats)]
        piece.add(channel, end, beats * 0.95, final, velocity)
    return prev


# ---- bass, accompaniment and drums, one bar each ----

def bass_bar(piece, rng, channel, style, key, ch, nxt, bar, velocity=96, low=28):
    beats = piece.beats
    at = bar * beats
    root = nearest([(key + ch[0]) % 12], low, low + 11, low + 5)
    fifth = root + 7 if root + 7 <= low + 19 else root - 5
    third = root + ch[1][1]
    nroot = nearest([(key + nxt[0]) % 12], low, low + 11, low + 5)
    if style == "stride":  # root and fifth, as a tuba or a left hand
        for b, p in ((0, root), (2, fifth)):
            piece.add(channel, at + b, 0.9, p, velocity)
    elif style == "walking":
        steps = [root, rng.choice([third, fifth, root + 12 if root + 12 < low + 24 else root + 2]),
                 rng.choice([fifth, third + 12 if third + 12 < low + 24 else third]),
                 nroot + rng.choice([-1, 1])]
        for b, p in enumerate(steps[:beats]):
            piece.add(channel, at + b, 0.9, p, velocity - (0 if b == 0 else 8))
    elif style == "boogie":
        sixth, seventh = root + 9, root + 10
        line = [root, third, fifth, sixth, seventh, sixth, fifth, third]
        for i, p in enumerate(line):
            piece.add(channel, at + i * 0.5, 0.45, p, velocity - (0 if i % 2 == 0 else 12))
    elif style == "octave":  # disco: low and high root in eighths
        for i in range(beats * 2):
            piece.add(channel, at + i * 0.5, 0.4, root + (12 if i % 2 else 0), velocity - (10 if i % 2 else 0))
    elif style == "funk":
        pattern = rng.choice([(0, 0.75, 1.5, 2.25, 2.5, 3.5), (0, 0.5, 1.25, 2, 2.75, 3.25, 3.5), (0, 1.5, 1.75, 2.5, 3, 3.75)])
        for i, b in enumerate(pattern):
            p = root if i == 0 else rng.choice([root, root + 12, fifth, root + 10])
            piece.add(channel, at + b, 0.22, p, velocity - (0 if i == 0 else rng.below(20)))
    elif style == "pulse":  # straight eighths on the root
        for i in range(beats * 2):
            piece.add(channel, at + i * 0.5, 0.42, root, velocity - (0 if i % 2 == 0 else 14))
    elif style == "offbeat":  # house: the root on every "and"
        for b in range(beats):
            piece.add(channel, at + b + 0.5, 0.4, root, velocity)
    elif style == "sub":
        piece.add(channel, at, beats * 0.5, root, velocity)
        piece.add(channel, at + beats * 0.5 + 0.5, beats * 0.5 - 0.6, rng.choice([root, fifth]), velocity - 10)
    elif style == "twostep":
        piece.add(channel, at, 1.4, root, velocity)
        piece.add(channel, at + 1.5, 0.5, third, velocity - 15)
        piece.add(channel, at + 2, 1.4, fifth, velocity - 6)
        piece.add(channel, at + 3.5, 0.5, nroot + rng.choice([-2, -1, 1, 2]), velocity - 15)
    elif style == "bossa":
        for b, p, d in ((0, root, 1.4), (1.5, fifth, 0.5), (2, fifth, 1.4), (3.5, root, 0.5)):
            piece.add(channel, at + b, d, p, velocity - (0 if b == 0 else 10))
    elif style == "whole":
        piece.add(channel, at, beats * 0.95, root, velocity)


def comp_bar(piece, rng, channel, style, key, ch, bar, centre=64, velocity=70):
    beats = piece.beats
    at = bar * beats
    v = voicing(ch, centre, key)

    def hit(b, d, vel=velocity, notes=v):
        for p in notes:
            piece.add(channel, at + b, d, p, vel)

    if style == "stride":
        hit(1, 0.45), hit(3, 0.45)
    elif style == "charleston":
        hit(0, 1.2), hit(1.5, 0.5, velocity - 8), hit(2, 1.2, velocity - 5), hit(3.5, 0.4, velocity - 10)
    elif style == "strum":  # a banjo or a rhythm guitar on every beat
        for b in range(beats):
            hit(b, 0.4, velocity - (0 if b % 2 else 10))
    elif style == "swing":  # a pianist's comping, off the beat
        for b in rng.choice([(1.5, 3), (0.5, 2.5), (1, 2.5, 3.5), (1.5, 2.5)]):
            hit(b, 0.45, velocity - rng.below(12))
    elif style == "triplets":  # doo-wop: three chords to a beat
        for b in range(beats):
            for t in range(3):
                hit(b + t / 3.0, 0.3, velocity - (0 if t == 0 else 14))
    elif style == "offbeats":
        for b in range(beats):
            hit(b + 0.5, 0.35, velocity)
    elif style == "pad":
        hit(0, beats * 0.98, velocity)
    elif style == "stabs":  # house piano
        for b in rng.choice([(0.5, 1.5, 2.5, 3.5), (0, 0.75, 1.5, 2.5, 3.25), (0.5, 1.5, 3)]):
            hit(b, 0.3, velocity)
    elif style == "arpeggio":
        order = v + [v[1] + 12 if len(v) > 1 else v[0] + 12]
        for i in range(beats * 2):
            piece.add(channel, at + i * 0.5, 0.9, order[[0, 1, 2, 3, 2, 1, 0, 1][i % 8] % len(order)], velocity - (i % 2) * 8)
    elif style == "clav":  # sixteenth funk hits
        for b in rng.choice([(0, 0.75, 1.5, 2.25, 3, 3.5), (0.25, 1, 1.75, 2.5, 3.25), (0, 0.5, 1.25, 2, 2.75, 3.5)]):
            hit(b, 0.18, velocity - rng.below(15))
    elif style == "bossa":
        for b in (0, 1.5, 2.5, 3.5) if bar % 2 == 0 else (0.5, 1.5, 2.5):
            hit(b, 0.45, velocity - rng.below(10))
    elif style == "waltz":
        hit(1, 0.8), hit(2, 0.8)
    elif style == "held":
        hit(0, beats * 0.98, velocity)
        hit(beats - 1, 0.9, velocity - 15, [v[-1] + (2 if rng.chance(0.5) else 0)])


KICK, SNARE, BRUSH, CLAP, HAT, PEDAL, OPEN, RIDE, CRASH = 36, 38, 40, 39, 42, 44, 46, 51, 49
TOMS = (50, 48, 47, 45, 43, 41)
DRUMS = {
    # style: [(beat, note, velocity)] of one bar
    "brushes": [(0, 35, 60), (1, BRUSH, 42), (2, 35, 55), (3, BRUSH, 46), (1, PEDAL, 45), (3, PEDAL, 45)],
    "march": [(0, 35, 78), (1, SNARE, 55), (1.5, SNARE, 40), (2, 35, 70), (3, SNARE, 58), (3.5, SNARE, 40)],
    "wood": [(0, 76, 60), (1, 77, 50), (2, 76, 55), (3, 77, 50), (0, 35, 55), (2, 35, 50)],
    "swing": [(0, RIDE, 70), (1, RIDE, 76), (1.5, RIDE, 52), (2, RIDE, 70), (3, RIDE, 76), (3.5, RIDE, 52),
              (1, PEDAL, 62), (3, PEDAL, 62), (0, KICK, 42), (1, KICK, 36), (2, KICK, 42), (3, KICK, 36)],
    "shuffle": [(0, KICK, 92), (2, KICK, 86), (1, SNARE, 96), (3, SNARE, 96)] +
               [(b / 2.0, HAT, 70 if b % 2 == 0 else 50) for b in range(8)],
    "backbeat": [(0, KICK, 96), (2, KICK, 90), (2.5, KICK, 70), (1, SNARE, 100), (3, SNARE, 100)] +
                [(b / 2.0, HAT, 72 if b % 2 == 0 else 56) for b in range(8)],
    "ballad": [(0, KICK, 70), (1, 37, 62), (2, KICK, 64), (3, 37, 66)] +
              [(b / 2.0, RIDE, 50 if b % 2 == 0 else 36) for b in range(8)],
    "disco": [(b, KICK, 100) for b in range(4)] + [(1, CLAP, 90), (3, CLAP, 90), (1, SNARE, 70), (3, SNARE, 70)] +
             [(b + 0.5, OPEN, 70) for b in range(4)] + [(b / 4.0, HAT, 44) for b in range(16) if b % 2 == 0],
    "funk": [(0, KICK, 100), (0.75, KICK, 70), (2.5, KICK, 88), (1, SNARE, 104), (3, SNARE, 104),
             (1.75, SNARE, 32), (2.25, SNARE, 30), (3.75, SNARE, 34)] +
            [(b / 4.0, HAT, 60 if b % 2 == 0 else 38) for b in range(16)],
    "synth": [(0, KICK, 110), (1.5, KICK, 80), (2, KICK, 100), (1, 40, 118), (3, 40, 118)] +
             [(b / 2.0, HAT, 66) for b in range(8)],
    "house": [(b, KICK, 112) for b in range(4)] + [(1, CLAP, 96), (3, CLAP, 96)] +
             [(b + 0.5, OPEN, 72) for b in range(4)] + [(b / 4.0, 70, 50 if b % 2 else 30) for b in range(16)],
    "boombap": [(0, KICK, 104), (1.75, KICK, 74), (2.5, KICK, 92), (1, SNARE, 98), (3, SNARE, 98)] +
               [(b / 2.0, HAT, 58 if b % 2 == 0 else 42) for b in range(8)],
    "halftime": [(0, KICK, 100), (2.5, KICK, 84), (3.25, KICK, 60), (2, SNARE, 102)] +
                [(b / 2.0, HAT, 60 if b % 2 == 0 else 44) for b in range(8)],
    "bossa": [(0, KICK, 60), (1.5, KICK, 50), (2, KICK, 58), (3.5, KICK, 50), (0, 37, 50), (1.5, 37, 46),
              (3, 37, 50), (2.5, 37, 44)] + [(b / 2.0, 70, 40) for b in range(8)],
    "waltz": [(0, 35, 62), (1, BRUSH, 40), (2, BRUSH, 40), (1, PEDAL, 40), (2, PEDAL, 40)],
    "timpani": [(0, 41, 70), (2, 43, 50)],
}


def drum_bar(piece, rng, style, bar, fill=False, crash=False):
    at = bar * piece.beats
    for b, note, vel in DRUMS[style]:
        if fill and b >= piece.beats - 1 and note not in (KICK, 35, RIDE):
            continue
        if b < piece.beats:
            piece.add(9, at + b, 0.2, note, vel - rng.below(8))
    if crash:
        piece.add(9, at, 0.5, CRASH if style not in ("brushes", "waltz", "wood") else 52, 86)
    if fill:
        soft = style in ("brushes", "swing", "bossa", "waltz", "wood", "march")
        notes = (SNARE,) * 4 if soft else TOMS
        for i in range(4):
            piece.add(9, at + piece.beats - 1 + i * 0.25, 0.2, notes[i % len(notes)], (62 if soft else 92) + i * 4)


# ---- arrangement ----

class Style:
    """What a piece of an era is made of. Progressions are lists of sections, each a list of
    chord symbols, one per bar; `form` names the sections in order."""

    def __init__(self, bpm, swing, progressions, form, cells, lead, lead2, bass, comp, drums, pad=None,
                 scale=MAJOR, lead_range=(62, 86), bass_style="walking", comp_style="swing",
                 intro=2, lo_bass=28, comp_centre=62, motif_bars=2, beats=4, ending_hits=False,
                 drum_volume=100, melody_rest=0.12, comp_volume=70, pad_style="pad", target=92):
        self.__dict__.update(locals())
        del self.__dict__["self"]


def compose(style, seed, key, loop=False, bars_wanted=None):
    """Arranges a piece: an intro of the rhythm section alone, then the form's sections until
    the piece is long enough, the first lead on the first pass and the second on the next (or,
    when one pass is long enough alone, on the contrasting section), and an ending chord. A
    section's tune is composed once per lead and played again note for note when the section
    comes back. A loop has no intro and no ending: its last bar leads back into its first."""
    rng = Rng(seed)
    piece = Piece(style.bpm, style.swing, style.beats)
    intro = 0 if loop else style.intro
    form = list(style.form)
    one_pass = sum(len(style.progressions[s]) for s in form) * style.beats
    per_section = piece.seconds(one_pass) >= style.target
    sections = []  # (name, first bar, lead)
    bar, n = intro, 0
    while True:
        name = form[n % len(form)]
        lead = (1 if name == "B" else 0) if per_section else (n // len(form)) % 2
        sections.append((name, bar, lead))
        bar += len(style.progressions[name])
        n += 1
        if bars_wanted:
            if bar >= bars_wanted:
                break
        elif piece.seconds(bar * style.beats) >= style.target and name != "B":
            break
    chords = []
    first = [chord(c) for c in style.progressions[form[0]]]
    chords += [first[i % len(first)] for i in range(intro)]
    for name, _, _ in sections:
        chords += [chord(c) for c in style.progressions[name]]
    if bars_wanted:
        chords = chords[:bars_wanted]
    bars = len(chords)
    ending = 0 if loop else 2

    piece.part(0, style.lead, 104, 40)
    piece.part(1, style.lead2, 100, 40)
    piece.part(2, style.bass, 108, 20)
    piece.part(3, style.comp, style.comp_volume + 20, 45)
    if style.pad is not None:
        piece.part(4, style.pad, 78, 60)
    if style.drums:
        piece.part(9, 0, style.drum_volume, 30)

    tunes = {}
    leads = {}
    for i, (name, at, lead) in enumerate(sections):
        length = min(len(style.progressions[name]), bars - at)
        last = i == len(sections) - 1
        for b in range(at, at + length):
            leads[b] = lead
        if (name, lead) in tunes and not last:
            first_bar, notes = tunes[(name, lead)]
            for beat, dur, p, vel in notes:
                piece.add(lead, beat + (at - first_bar) * style.beats, dur, p, vel)
            continue
        lo, hi = style.lead_range
        if lead == 1:
            lo, hi = lo - 5, hi - 5
        before = len(piece.parts[lead][3])
        melody(piece, rng, lead, key, style.scale, chords, style.cells, lo, hi, at, length, style.motif_bars,
               92 if lead == 0 else 86, style.melody_rest, held_end=last and not loop)
        tunes.setdefault((name, lead), (at, piece.parts[lead][3][before:]))

    for b, ch in enumerate(chords):
        nxt = chords[(b + 1) % bars]
        bass_bar(piece, rng, 2, style.bass_style, key, ch, nxt, b, low=style.lo_bass)
        comp_bar(piece, rng, 3, style.comp_style, key, ch, b, style.comp_centre, style.comp_volume)
        if style.pad is not None and b in leads and (leads[b] == 1 or rng.chance(0.4)):
            comp_bar(piece, rng, 4, style.pad_style, key, ch, b, style.comp_centre + 5, 58)
        if style.drums:
            drum_bar(piece, rng, style.drums, b, fill=(b - intro) % 8 == 7,
                     crash=any(at == b for _, at, _ in sections) and b > 0)
    if ending:
        last = chord(style.progressions[form[0]][0])
        end = bars * style.beats
        for p in voicing(last, style.comp_centre, key):
            piece.add(3, end, style.beats * 1.5, p, 80)
        piece.add(2, end, style.beats * 1.5, nearest([(key + last[0]) % 12], style.lo_bass, style.lo_bass + 11,
                                                      style.lo_bass + 5), 96)
        piece.add(0, end, style.beats * 1.5, nearest([(key + last[0]) % 12], *style.lead_range,
                                                     sum(style.lead_range) // 2), 90)
        if style.drums:
            soft = style.drums in ("brushes", "waltz", "wood", "timpani")
            piece.add(9, end, 1, 35 if soft else KICK, 90)
            piece.add(9, end, 1, 52 if soft else CRASH, 80)
    return piece, (bars + ending) * style.beats


# ---- the eras' styles ----

RAG = {"A": ["I", "I", "VI7", "VI7", "II7", "II7", "V7", "V7", "I", "I", "IV", "iv6", "I", "VI7", "II7", "V7"],
       "B": ["IV", "IV", "I", "I", "II7", "II7", "V7", "V7", "IV", "IV", "I", "VI7", "II7", "V7", "I", "I"]}
RAG_CELLS = [[(0, 0.25), (0.25, 0.5), (0.75, 0.25)], [(0, 0.5), (0.5, 0.5)], [(0, 0.25), (0.25, 0.25), (0.5, 0.5)],
             [(0, 1)], [(0, 0.5), (0.5, 0.25), (0.75, 0.25)], [(0, 0.75), (0.75, 0.25)]]
SWING_SONG = {"A": ["I6", "vi7", "ii7", "V7", "I6", "vi7", "ii7", "V7", "I7", "I7", "IV7", "iv6", "I6", "VI7", "ii7", "V7"],
              "B": ["III7", "III7", "VI7", "VI7", "II7", "II7", "ii7", "V7"]}
SWING_CELLS = [[(0, 0.5), (0.5, 0.5)], [(0, 1)], [(0, 1.5), (1.5, 0.5)], [(0.5, 0.5)], [(0, 0.5), (0.5, 1)],
               [(0, 0.5), (0.5, 0.5), (1, 0.5), (1.5, 0.5)]]
BLUES12 = {"A": ["I7", "IV7", "I7", "I7", "IV7", "IV7", "I7", "I7", "V7", "IV7", "I7", "V7"]}
ROCK_CELLS = [[(0, 1)], [(0, 0.5), (0.5, 0.5)], [(0.5, 0.5)], [(0, 2)], [(0, 0.5), (0.5, 1)], [(0, 1.5), (1.5, 0.5)]]
DOOWOP = {"A": ["I", "vi", "IV", "V7"] * 3 + ["I", "vi", "ii7", "V7"], "B": ["IV", "IV", "I", "I", "II7", "II7", "V7", "V7"]}
BALLAD_CELLS = [[(0, 1)], [(0, 2)], [(0, 1.5), (1.5, 0.5)], [(0, 0.5), (0.5, 0.5), (1, 1)], [(0, 3)]]
SURF = {"A": ["I", "I", "IV", "IV", "V", "IV", "I", "V7"], "B": ["vi", "vi", "IV", "IV", "ii", "ii", "V", "V7"]}
DISCO = {"A": ["vim7", "vim7", "iim7", "V", "vim7", "vim7", "IVmaj7", "V"], "B": ["IVmaj7", "iiim7", "iim7", "vim7", "IVmaj7", "iiim7", "V", "V"]}
FUNK = {"A": ["i7", "i7", "i7", "i7", "iv7", "iv7", "i7", "i7"], "B": ["bVII7", "bVII7", "bVI7", "V7", "i7", "iv7", "i7", "V7"]}
SIXTEENTHS = [[(0, 0.5), (0.5, 0.25), (0.75, 0.25)], [(0, 0.25), (0.25, 0.5), (0.75, 0.25)], [(0.5, 0.5)],
              [(0, 1)], [(0, 0.75), (0.75, 0.75), (1.5, 0.5)], [(0, 0.5), (0.5, 0.5)]]
SYNTH = {"A": ["vi", "IV", "I", "V", "vi", "IV", "I", "V"], "B": ["IV", "V", "iii", "vi", "IV", "V", "IV", "V"]}
POP = {"A": ["I", "V", "vi", "IV", "I", "V", "vi", "IV"], "B": ["vi", "IV", "I", "V", "vi", "IV", "V", "V"]}
HOUSE = {"A": ["vim7", "IVmaj7", "Iadd9", "V", "vim7", "IVmaj7", "Iadd9", "V"],
         "B": ["IVmaj7", "IVmaj7", "vim7", "vim7", "IVmaj7", "IVmaj7", "V", "V"]}
LOFI = {"A": ["IVmaj7", "iiim7", "iim7", "Imaj7", "IVmaj7", "iiim7", "VI7", "iim7"], "B": ["iim7", "V7", "Imaj7", "vim7", "iim7", "V7", "Imaj7", "Imaj7"]}
WALTZ = {"A": ["I", "I", "V7", "V7", "V7", "V7", "I", "I", "I", "I", "IV", "IV", "I", "V7", "I", "I"],
         "B": ["IV", "IV", "I", "I", "II7", "II7", "V7", "V7"]}

STYLES = {
    # 1900s-1920s: ragtime piano, a parlour waltz, a dixieland band
    "rag": Style(104, 0.5, RAG, "ABA", RAG_CELLS, 0, 3, 0, 0, "wood", bass_style="stride", comp_style="stride",
                 lead_range=(67, 91), lo_bass=33, comp_centre=60, drum_volume=70, melody_rest=0.05),
    "waltz": Style(150, 0.5, WALTZ, "AABA", [[(0, 1)], [(0, 2)], [(0, 0.5), (0.5, 0.5)], [(0, 3)]], 40, 71, 43, 0,
                   "waltz", pad=48, bass_style="whole", comp_style="waltz", beats=3, lead_range=(67, 88),
                   lo_bass=36, comp_centre=62, motif_bars=2, drum_volume=70),
    "dixie": Style(120, 0.58, RAG, "ABA", RAG_CELLS, 56, 71, 58, 105, "march", bass_style="stride",
                   comp_style="strum", lead_range=(62, 84), lo_bass=28, comp_centre=62, drum_volume=80),
    # 1930s-1940s: big band swing, a medium swing with clarinet, a ballad
    "bigband": Style(168, 0.64, SWING_SONG, "AABA", SWING_CELLS, 56, 65, 32, 0, "swing", pad=61,
                     bass_style="walking", comp_style="swing", lead_range=(62, 84), pad_style="charleston"),
    "clarinet": Style(138, 0.64, SWING_SONG, "AABA", SWING_CELLS, 71, 26, 32, 25, "swing", bass_style="walking",
                      comp_style="strum", lead_range=(62, 86), comp_centre=58, comp_volume=55),
    "torch": Style(84, 0.62, SWING_SONG, "AB", BALLAD_CELLS + [[(0, 0.5), (0.5, 0.5)]], 59, 65, 32, 0,
                   "brushes", pad=48, bass_style="walking", comp_style="held", lead_range=(60, 82), comp_volume=58),
    # 1950s-1960s: rock and roll, doo-wop, surf
    "rocknroll": Style(168, 0.66, BLUES12, "AAAA", ROCK_CELLS, 66, 27, 33, 0, "shuffle", bass_style="boogie",
                       comp_style="triplets", scale=BLUES, lead_range=(58, 80), comp_centre=64, comp_volume=52),
    "doowop": Style(84, 0.5, DOOWOP, "AB", BALLAD_CELLS, 66, 11, 33, 0, "ballad", pad=52,
                    bass_style="twostep", comp_style="triplets", lead_range=(60, 82), comp_volume=52),
    "surf": Style(156, 0.5, SURF, "AABA", ROCK_CELLS + [[(0, 0.5), (0.5, 0.5), (1, 0.5), (1.5, 0.5)]], 27, 16, 33,
                  26, "backbeat", bass_style="pulse", comp_style="offbeats", lead_range=(59, 81), comp_volume=56),
    # 1970s-1980s: disco, funk, synth pop
    "disco": Style(120, 0.5, DISCO, "AABA", SIXTEENTHS, 48, 81, 33, 4, "disco", pad=49, bass_style="octave",
                   comp_style="offbeats", lead_range=(64, 86), comp_volume=55, pad_style="pad"),
    "funk": Style(100, 0.5, FUNK, "AABA", SIXTEENTHS, 61, 66, 36, 7, "funk", bass_style="funk", comp_style="clav",
                  scale=MINOR, lead_range=(60, 82), lo_bass=28, comp_volume=58),
    "synthpop": Style(116, 0.5, SYNTH, "AABA", SIXTEENTHS, 80, 81, 38, 89, "synth", pad=90, bass_style="pulse",
                      comp_style="pad", lead_range=(62, 84), comp_volume=50),
    # 1990s-2020s: house, pop, a relaxed beat
    "house": Style(124, 0.5, HOUSE, "AABA", SIXTEENTHS, 81, 80, 38, 0, "house", pad=89, bass_style="offbeat",
                   comp_style="stabs", lead_range=(64, 86), comp_volume=60),
    "pop": Style(100, 0.5, POP, "AABA", SIXTEENTHS + BALLAD_CELLS[:2], 0, 48, 33, 0, "halftime", pad=48,
                 bass_style="sub", comp_style="arpeggio", lead_range=(64, 86), comp_volume=58),
    "lofi": Style(84, 0.6, LOFI, "AB", SIXTEENTHS, 11, 4, 33, 4, "boombap", bass_style="sub",
                  comp_style="held", lead_range=(62, 84), comp_volume=58),
    # the loops
    "lounge": Style(104, 0.5, LOFI, "AB", SWING_CELLS[:3] + BALLAD_CELLS[:2], 11, 4, 32, 4, "bossa", bass_style="bossa",
                    comp_style="bossa", lead_range=(64, 84), comp_volume=55, drum_volume=80),
    "intro": Style(100, 0.5, POP, "AB", BALLAD_CELLS + [[(0, 0.5), (0.5, 0.5)]], 61, 48, 43, 48, "timpani", pad=60,
                   bass_style="whole", comp_style="pad", lead_range=(60, 82), lo_bass=36, comp_volume=70,
                   pad_style="charleston"),
    "gameover": Style(60, 0.5, {"A": ["i", "iv", "bVI", "V7", "i", "iv", "V7", "i"]}, "A", BALLAD_CELLS, 68, 48,
                      43, 0, None, pad=48, scale=MINOR, bass_style="whole", comp_style="held", lead_range=(60, 80),
                      lo_bass=36, comp_volume=60, target=30),
}

# Name, file, style, seed, key (MIDI note of the tonic), years (playlist) or use of a loop.
TRACKS = [
    ("Maple Street Rag", "Rag_MapleStreet.ogg", "rag", 11, 60, (1899, 1929)),
    ("Gaslight Waltz", "Waltz_Gaslight.ogg", "waltz", 12, 65, (1899, 1929)),
    ("Levee Parade", "Dixie_LeveeParade.ogg", "dixie", 13, 58, (1899, 1929)),
    ("Ballroom Boulevard", "Swing_BallroomBoulevard.ogg", "bigband", 21, 63, (1930, 1949)),
    ("Clarinet Avenue", "Swing_ClarinetAvenue.ogg", "clarinet", 22, 60, (1930, 1949)),
    ("Midnight Showroom", "Ballad_MidnightShowroom.ogg", "torch", 23, 65, (1930, 1949)),
    ("Chrome Fin Boogie", "Rock_ChromeFinBoogie.ogg", "rocknroll", 31, 64, (1950, 1969)),
    ("Drive-In Serenade", "Doowop_DriveInSerenade.ogg", "doowop", 32, 63, (1950, 1969)),
    ("Coastline Cruise", "Surf_CoastlineCruise.ogg", "surf", 33, 62, (1950, 1969)),
    ("Mirrorball Motors", "Disco_MirrorballMotors.ogg", "disco", 41, 60, (1970, 1989)),
    ("Assembly Line Funk", "Funk_AssemblyLine.ogg", "funk", 42, 62, (1970, 1989)),
    ("Neon Highway", "Synth_NeonHighway.ogg", "synthpop", 43, 64, (1970, 1989)),
    ("Open Road House", "House_OpenRoad.ogg", "house", 51, 60, (1990, 2200)),
    ("Electric Dawn", "Pop_ElectricDawn.ogg", "pop", 52, 62, (1990, 2200)),
    ("Quiet Boardroom", "Beat_QuietBoardroom.ogg", "lofi", 53, 65, (1990, 2200)),
    ("LoungeLoop", "Loop_Lounge.ogg", "lounge", 61, 65, 1),
    ("Intro", "Loop_Intro.ogg", "intro", 62, 62, 2),
    ("GameOver", "GameOver.ogg", "gameover", 63, 57, 3),
]
LOOP_BARS = {1: 24, 2: 24, 3: None}


def piece_of(style, seed, key, use):
    if use in (1, 2):
        return compose(STYLES[style], seed, key, loop=True, bars_wanted=LOOP_BARS[use])
    return compose(STYLES[style], seed, key)


def samples_of(piece, beats, loop):
    return int(round(piece.seconds(beats) * RATE)) + (0 if loop else int(TAIL * RATE))


def music_list():
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<MusicFiles>"]
    for name, file, style, seed, key, use in TRACKS:
        if isinstance(use, tuple):
            lines.append('  <Music Artist="%s" Name="%s" StartYear="%d" EndYear="%d" Use="0">%s</Music>'
                         % (ARTIST, name, use[0], use[1], file))
        else:
            lines.append('  <Music Artist="%s" Name="%s" Use="%d">%s</Music>' % (ARTIST, name, use, file))
    lines.append("</MusicFiles>")
    return ("\n".join(lines) + "\n").encode()


def render(data, samples, loop, scratch):
    """Renders MIDI bytes to mono 16-bit samples of exactly `samples` samples. A loop's decay
    past its end is folded onto its start, so it joins without a gap."""
    source = os.path.join(scratch, "piece.mid")
    target = os.path.join(scratch, "piece.wav")
    with open(source, "wb") as f:
        f.write(data)
    subprocess.run(["fluidsynth", "-ni", "-q", "-g", "0.5", "-r", str(RATE), "-o", "synth.chorus.active=0",
                    "-F", target, SOUND_FONT, source], check=True, stdout=subprocess.DEVNULL)
    with wave.open(target, "rb") as w:
        channels = w.getnchannels()
        frames = w.readframes(w.getnframes())
    raw = struct.unpack("<%dh" % (len(frames) // 2), frames)
    mono = [(raw[i] + raw[i + 1]) * 0.5 for i in range(0, len(raw) - 1, 2)] if channels == 2 else list(raw)
    out = mono[:samples] + [0.0] * max(0, samples - len(mono))
    if loop:
        for i, s in enumerate(mono[samples:]):
            out[i % samples] += s
    else:
        fade = int(0.5 * RATE)
        for i in range(fade):
            out[samples - fade + i] *= 1 - i / fade
    peak = max(1.0, max(abs(s) for s in out))
    scale = 0.9 * 32767 / peak
    return b"".join(struct.pack("<h", int(round(s * scale))) for s in out)


def main(argv):
    made = []
    for name, file, style, seed, key, use in TRACKS:
        piece, beats = piece_of(style, seed, key, use)
        loop = use in (1, 2)
        made.append((name, file, midi(piece), samples_of(piece, beats, loop), loop))
    manifest = "".join("%s\t%s\t%d\t%s\n" % (file, name, samples, hashlib.sha256(data).hexdigest()[:16])
                       for name, file, data, samples, loop in made)
    outputs = {MUSIC + "/Music.manifest": manifest.encode(), LIST: music_list()}
    if "--check" in argv:
        missing = [f for _, f, _, _, _ in made if not os.path.isfile(os.path.join(committed_output.CONTENT, MUSIC, f))]
        if missing:
            print("missing (run tools/gen_music.py): " + ", ".join(missing))
            return 1
        return committed_output.write_or_check(outputs, argv, "gen_music.py")
    only = [a for a in argv if not a.startswith("-")]
    with tempfile.TemporaryDirectory() as scratch:
        for serial, (name, file, data, samples, loop) in enumerate(made, 1):
            if only and file not in only:
                continue
            source = os.path.join(scratch, "mono.wav")
            with open(source, "wb") as f:
                f.write(wav(render(data, samples, loop, scratch)))
            target = os.path.join(committed_output.CONTENT, MUSIC, file)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            subprocess.run(["oggenc", "-Q", "-q", "0", "--serial", str(100 + serial), "-o", target, source], check=True)
    return committed_output.write_or_check(outputs, argv, "gen_music.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
