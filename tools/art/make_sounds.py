#!/usr/bin/env python3
"""Writes the sound clips as short 16-bit mono WAV files: into
content/packs/common/audio/ "click" (a short tick), "buyin" (two rising coin
notes) and "bao_loi" (a low falling buzz); into content/packs/bonus/audio/ the
wheel's "slot_spin_start" (a whirr that loops), "slot_win" (a rising chime) and
"click1" (a soft tock); into content/packs/slots/audio/ the slot machine's
"slot_spin_start", "slot_spin_stop", "slot_win", "slot_bonus" and "slot_scatter"; into
content/packs/texas/audio/ the Texas hold'em table's "card_flip", "check", "slot_win", the
street voices "voice_preflop" … "voice_showdown" and the hand voices "voice_highcard_win" …
"voice_royalflush_win" (tone motifs, one per name). Run from the repository root and commit the output."""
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


def write(name, samples, out=OUT):
    os.makedirs(out, exist_ok=True)
    with wave.open(os.path.join(out, name + ".wav"), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples))


write("click", tone(2200, 1800, 0.035, 0.5))
write("buyin", tone(1318, 1318, 0.09, 0.45) + tone(1976, 1976, 0.22, 0.45))
write("bao_loi", tone(220, 150, 0.35, 0.35, "square"))


def whirr(seconds, ticks_per_second, volume):
    """Evenly spaced ticks over a low hum; a whole number of ticks, so it loops."""
    count = int(RATE * seconds)
    period = RATE // ticks_per_second
    samples = []
    for i in range(count):
        hum = 0.25 * math.sin(2 * math.pi * 110 * i / RATE)
        k = i % period
        tick = math.sin(2 * math.pi * 1400 * k / RATE) * max(0.0, 1.0 - k / (RATE * 0.012))
        samples.append(volume * (hum + tick))
    return samples


BONUS = "content/packs/bonus/audio"
write("slot_spin_start", whirr(1.0, 12, 0.4), BONUS)
write("slot_win", tone(1047, 1047, 0.1, 0.4) + tone(1319, 1319, 0.1, 0.4) +
      tone(1568, 1568, 0.1, 0.4) + tone(2093, 2093, 0.35, 0.45), BONUS)
write("click1", tone(700, 500, 0.06, 0.45), BONUS)

SLOTS = "content/packs/slots/audio"
write("slot_spin_start", whirr(1.0, 16, 0.35), SLOTS)
write("slot_spin_stop", tone(320, 180, 0.09, 0.55, "square"), SLOTS)
write("slot_win", tone(988, 988, 0.08, 0.4) + tone(1319, 1319, 0.08, 0.4) +
      tone(1760, 1760, 0.3, 0.45), SLOTS)
write("slot_bonus", tone(784, 784, 0.1, 0.4) + tone(988, 988, 0.1, 0.4) + tone(1175, 1175, 0.1, 0.4) +
      tone(1568, 1568, 0.4, 0.45), SLOTS)
write("slot_scatter", tone(1568, 1175, 0.12, 0.4) + tone(1568, 2093, 0.3, 0.45), SLOTS)

TEXAS = "content/packs/texas/audio"
write("card_flip", tone(3000, 1200, 0.05, 0.35, "square"), TEXAS)
write("check", tone(600, 600, 0.04, 0.45) + tone(600, 600, 0.05, 0.4), TEXAS)
write("slot_win", tone(880, 880, 0.08, 0.4) + tone(1175, 1175, 0.08, 0.4) +
      tone(1480, 1480, 0.3, 0.45), TEXAS)
STREETS = {"voice_preflop": 523, "voice_flop": 587, "voice_turn": 659, "voice_river": 698,
           "voice_showdown": 784}
for name, freq in STREETS.items():
    write(name, tone(freq, freq, 0.12, 0.4) + tone(freq * 1.5, freq * 1.5, 0.18, 0.4), TEXAS)
HANDS = ["highcard", "onepair", "twopair", "threeofakind", "straight", "flush", "fullhouse",
         "fourofakind", "straightflush", "royalflush"]
for rank, hand in enumerate(HANDS):
    notes = []
    for step in range(2 + rank // 3):
        freq = 440 * 2 ** ((rank + 4 * step) / 12)
        notes += tone(freq, freq, 0.1, 0.4)
    write("voice_" + hand + "_win", notes + tone(880 * 2 ** (rank / 12), 880 * 2 ** (rank / 12), 0.3, 0.45), TEXAS)
