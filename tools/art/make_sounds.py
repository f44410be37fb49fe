#!/usr/bin/env python3
"""Writes the shared sound clips into content/packs/common/audio/ as short
16-bit mono WAV files: "click" (a short tick), "buyin" (two rising coin
notes) and "bao_loi" (a low falling buzz). Run from the repository root and
commit the output."""
import math
import os
import struct
import wave

RATE = 22050
OUT = "content/packs/common/audio"


def tone(freq_from, freq_to, seconds, volume, shape="sine"):
    samples = []
    count = int(RATE * seconds)
    phase = 0.0
    for i in range(count):
        t = i / count
        freq = freq_from + (freq_to - freq_from) * t
        phase += 2 * math.pi * freq / RATE
        wave_value = math.sin(phase) if shape == "sine" else (1.0 if math.sin(phase) >= 0 else -1.0)
        envelope = min(1.0, i / (RATE * 0.004)) * (1.0 - t) ** 2
        samples.append(volume * envelope * wave_value)
    return samples


def write(name, samples):
    os.makedirs(OUT, exist_ok=True)
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples))


write("click", tone(2200, 1800, 0.035, 0.5))
write("buyin", tone(1318, 1318, 0.09, 0.45) + tone(1976, 1976, 0.22, 0.45))
write("bao_loi", tone(220, 150, 0.35, 0.35, "square"))
