#!/usr/bin/env python3
"""Makes the sample folder's two sounds: S1.WAV (a rising two-note chime, for mode changes, the end of a
conversion and the program's end) and S2.WAV (a short click, for ordinary presses)."""
import math
import struct
import sys
import wave
from pathlib import Path

RATE = 22050


def tone(freqs, seconds, volume=0.35):
    n = int(RATE * seconds)
    samples = []
    for i in range(n):
        t = i / RATE
        # A quick attack and an exponential decay keep the tones free of clicks.
        envelope = min(1.0, i / (RATE * 0.005)) * math.exp(-4.0 * t / seconds)
        value = sum(math.sin(2 * math.pi * f * t) for f in freqs) / len(freqs)
        samples.append(int(32767 * volume * envelope * value))
    return samples


def write(path, samples):
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", s) for s in samples))


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "demo"
    folder.mkdir(parents=True, exist_ok=True)
    write(folder / "S1.WAV", tone([659.25, 987.77], 0.18) + tone([880.0, 1318.5], 0.32))
    write(folder / "S2.WAV", tone([1760.0], 0.05, volume=0.25))


if __name__ == "__main__":
    main()
