"""Speaks the tutorials' pages into their voice clips, content/media/Voices/en_<clip>.

The clips and their texts come from the game itself: the `tutorialvoices` program (built
with the game, tools/voicelist/) lists every clip a screen's tutorial plays with the English
text of the page it speaks, as that page's show operation writes it. Each text is spoken by
`espeak-ng` in a clear, unhurried English voice and encoded as Ogg Vorbis by `oggenc`.

Speech synthesisers and encoders may differ by version, so the committed manifest
(Voices.manifest) holds each clip's sample count and the text it speaks; a test decodes every
clip to its listed length and checks that the texts are the pages' texts still.
`--check` compares the list with the manifest and the files without speaking.

    python3 tools/gen_voices.py [--tool build/tools/bin/tutorialvoices] [--check]"""
import os
import re
import struct
import subprocess
import sys
import tempfile
import wave

import committed_output
from gen_sounds import wav

SPOKEN = 22050  # the synthesiser's rate
RATE = 11025  # the clips' rate: half, enough for a voice and half the size
VOICES = "media/Voices"
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
VOICE = ["espeak-ng", "-v", "en-gb", "-s", "150", "-p", "45", "-g", "3"]


def listed(tool):
    out = subprocess.run([tool, committed_output.CONTENT], check=True, capture_output=True, text=True).stdout
    pages = []
    for line in out.splitlines():
        clip, _, text = line.partition("\t")
        pages.append((clip, text.strip()))
    return pages


def speakable(text):
    """What the voice reads: "month(s)" as "months", and no line of dashes or stray markup."""
    text = re.sub(r"\((s|es)\)", r"\1", text)
    text = re.sub(r"[-=_*]{3,}", " ", text)
    return re.sub(r"\s+", " ", text).strip()


def speak(text, scratch):
    """16-bit mono samples at RATE (every second sample of the synthesiser's, smoothed first),
    normalised so the loudest peak sits at 70% of full scale."""
    target = os.path.join(scratch, "voice.wav")
    subprocess.run(VOICE + ["-w", target, speakable(text)], check=True)
    with wave.open(target, "rb") as w:
        assert w.getframerate() == SPOKEN and w.getnchannels() == 1 and w.getsampwidth() == 2
        frames = w.readframes(w.getnframes())
    spoken = struct.unpack("<%dh" % (len(frames) // 2), frames)
    last = len(spoken) - 1
    samples = [spoken[max(0, i - 1)] + 2 * spoken[i] + spoken[min(last, i + 1)] for i in range(0, len(spoken), 2)]
    peak = max(1, max(abs(s) for s in samples))
    scale = 0.7 * 32767 / peak
    return b"".join(struct.pack("<h", int(round(s * scale))) for s in samples)


def read_manifest(path):
    entries = {}
    if os.path.isfile(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                clip, samples, text = line.rstrip("\n").split("\t", 2)
                entries[clip] = (int(samples), text)
    return entries


def main(argv):
    tool = os.path.join(ROOT, "build", "tools", "bin", "tutorialvoices")
    if "--tool" in argv:
        tool = argv[argv.index("--tool") + 1]
    pages = listed(tool)
    folder = os.path.join(committed_output.CONTENT, VOICES)
    manifest_path = os.path.join(folder, "Voices.manifest")
    known = read_manifest(manifest_path)
    if "--check" in argv:
        stale = [c for c, t in pages if c not in known or known[c][1] != t or
                 not os.path.isfile(os.path.join(folder, "en_" + c))]
        if stale or len(known) != len(pages):
            print("out of date (run tools/gen_voices.py): " + ", ".join(stale or sorted(set(known) - {c for c, _ in pages})))
            return 1
        return 0
    os.makedirs(folder, exist_ok=True)
    entries = []
    with tempfile.TemporaryDirectory() as scratch:
        for serial, (clip, text) in enumerate(pages, 1):
            target = os.path.join(folder, "en_" + clip)
            if clip in known and known[clip][1] == text and os.path.isfile(target) and "--all" not in argv:
                entries.append((clip, known[clip][0], text))  # spoken already
                continue
            data = speak(text, scratch)
            source = os.path.join(scratch, "clip.wav")
            with open(source, "wb") as f:
                f.write(wav(data, RATE))
            subprocess.run(["oggenc", "-Q", "-q", "-1", "--serial", str(1000 + serial), "-o", target, source],
                           check=True)
            entries.append((clip, len(data) // 2, text))
    wanted = {"en_" + c for c, _ in pages}
    for name in os.listdir(folder):
        if name.endswith(".ogg") and name not in wanted:
            os.remove(os.path.join(folder, name))
    with open(manifest_path, "w", encoding="utf-8") as f:
        f.writelines("%s\t%d\t%s\n" % e for e in entries)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
