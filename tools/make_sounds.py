#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesizes the game's four sounds: dice1.wav (five dice), dice2.wav (three or
four), dice3.wav (one or two) and putt.wav.

    tools/make_sounds.py [output-folder]      (default: assets/sounds)

Only the standard library; the output is the same byte for byte on every run, since
all randomness comes from a seeded generator of our own.
"""

import math
import os
import struct
import sys
import wave

RATE = 44100
PEAK = 0.85  # headroom below full scale


class Random:
    """xorshift32: the same sequence everywhere, unlike the random module's history."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x / 4294967296.0

    def uniform(self, lo, hi):
        return lo + (hi - lo) * self.next()

    def noise(self):
        return 2.0 * self.next() - 1.0


class Bandpass:
    """Constant-peak band-pass biquad (the audio cookbook's form)."""

    def __init__(self, centre, q):
        w = 2.0 * math.pi * centre / RATE
        alpha = math.sin(w) / (2.0 * q)
        a0 = 1.0 + alpha
        self.b0, self.b2 = alpha / a0, -alpha / a0
        self.a1, self.a2 = -2.0 * math.cos(w) / a0, (1.0 - alpha) / a0
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0

    def __call__(self, x):
        y = self.b0 * x + self.b2 * self.x2 - self.a1 * self.y1 - self.a2 * self.y2
        self.x2, self.x1 = self.x1, x
        self.y2, self.y1 = self.y1, y
        return y


def seconds(n):
    return int(round(n * RATE))


def add_noise_burst(buf, start, rng, centre, q, tau, amp):
    """Filtered noise with a fast attack and an exponential decay: the click itself."""
    band = Bandpass(centre, q)
    attack = seconds(0.0004)
    length = seconds(tau * 7)
    first = seconds(start)
    for i in range(length):
        k = first + i
        if k >= len(buf):
            break
        env = (i / attack if i < attack else 1.0) * math.exp(-i / (tau * RATE))
        buf[k] += amp * env * band(rng.noise())


def add_ring(buf, start, freq, tau, amp, phase=0.0):
    """A damped sine: the ring of a struck body."""
    length = seconds(tau * 7)
    first = seconds(start)
    attack = seconds(0.0003)
    w = 2.0 * math.pi * freq / RATE
    for i in range(length):
        k = first + i
        if k >= len(buf):
            break
        env = (i / attack if i < attack else 1.0) * math.exp(-i / (tau * RATE))
        buf[k] += amp * env * math.sin(w * i + phase)


def dice_impact(buf, t, rng, amp):
    """One die meeting the table: a bright click, the die's knock and a soft thump."""
    add_noise_burst(buf, t, rng, rng.uniform(2800, 5200), 1.6, rng.uniform(0.0025, 0.005), amp)
    add_ring(buf, t, rng.uniform(950, 1900), rng.uniform(0.004, 0.008), 0.35 * amp, rng.uniform(0, 6.28))
    add_ring(buf, t, rng.uniform(160, 260), 0.012, 0.18 * amp)


def dice_sound(dice, longest, seed):
    rng = Random(seed)
    events = []
    for _ in range(dice):
        # Each die lands, bounces lower and quicker, then tumbles over its edges to rest.
        t = rng.uniform(0.01, 0.03 + 0.03 * dice)
        gap = rng.uniform(0.07, 0.11)
        amp = rng.uniform(0.75, 1.0)
        for _ in range(3):
            events.append((t, amp, "table"))
            t += gap * rng.uniform(0.85, 1.15)
            gap *= rng.uniform(0.55, 0.7)
            amp *= rng.uniform(0.5, 0.65)
        for _ in range(2 + int(rng.next() * 3)):
            t += rng.uniform(0.025, 0.045)
            events.append((t, amp * rng.uniform(0.5, 0.9), "table"))
    for _ in range(dice - 1):
        # Dice knocking into one another: sharper and higher than the table.
        events.append((rng.uniform(0.05, 0.25), rng.uniform(0.3, 0.5), "dice"))
    length = min(longest, max(t for t, _, _ in events) + 0.07)
    buf = [0.0] * seconds(length)
    for t, amp, kind in sorted(events):
        if t > length - 0.03:
            continue
        if kind == "table":
            dice_impact(buf, t, rng, amp)
        else:
            add_noise_burst(buf, t, rng, rng.uniform(5000, 7000), 2.5, 0.0018, amp)
            add_ring(buf, t, rng.uniform(2200, 3200), 0.003, 0.2)
    return buf


def putt_sound(seed):
    rng = Random(seed)
    length = 1.1
    buf = [0.0] * seconds(length)

    # The putter's face meets the ball: a short "tock".
    strike = 0.02
    add_ring(buf, strike, 1250, 0.008, 0.55)
    add_ring(buf, strike, 2950, 0.004, 0.3, 1.0)
    add_ring(buf, strike, 320, 0.010, 0.25)
    add_noise_burst(buf, strike, rng, 3200, 1.2, 0.0015, 0.8)

    # The ball rolls over the green: low, soft rumble that slows and fades.
    roll_start, roll_end = 0.05, 0.62
    band = Bandpass(700, 0.9)
    low = 0.0
    for k in range(seconds(roll_start), seconds(roll_end)):
        t = k / RATE - roll_start
        span = roll_end - roll_start
        env = min(1.0, t / 0.03) * (1.0 - 0.55 * t / span)
        turn = 14.0 - 8.0 * t / span  # the ball turns over more slowly as it slows
        wobble = 0.75 + 0.25 * math.sin(2 * math.pi * turn * t)
        low += 0.08 * (rng.noise() - low)
        buf[k] += 0.11 * env * wobble * (band(rng.noise()) + 1.4 * low)

    # The drop into the cup: a hollow clunk, then the ball rattling to rest.
    cup_modes = [(520, 0.045, 0.5), (1340, 0.030, 0.28), (2160, 0.018, 0.16), (3050, 0.010, 0.08)]
    drop = roll_end
    hits = [(drop, 1.0), (drop + 0.085, 0.45), (drop + 0.145, 0.3), (drop + 0.19, 0.2),
            (drop + 0.222, 0.13), (drop + 0.245, 0.08)]
    for n, (t, amp) in enumerate(hits):
        shorten = 1.0 if n == 0 else 0.6
        for freq, tau, weight in cup_modes:
            add_ring(buf, t, freq * rng.uniform(0.98, 1.02), tau * shorten, weight * amp, rng.uniform(0, 6.28))
        add_noise_burst(buf, t, rng, 2400, 1.0, 0.002, 0.35 * amp)
    return buf


def finish(buf):
    """Fades the ends, removes any DC offset and scales to the common peak."""
    fade_in, fade_out = seconds(0.002), seconds(0.02)
    n = len(buf)
    for i in range(fade_in):
        buf[i] *= i / fade_in
    for i in range(fade_out):
        buf[n - 1 - i] *= i / fade_out
    mean = sum(buf) / n
    buf = [x - mean for x in buf]
    peak = max(abs(x) for x in buf)
    return [x * PEAK / peak for x in buf]


def write_wav(path, buf):
    frames = b"".join(struct.pack("<h", int(round(x * 32767))) for x in buf)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sounds")
    os.makedirs(folder, exist_ok=True)
    sounds = {
        "dice1.wav": dice_sound(5, 0.75, 0x5EED0001),
        "dice2.wav": dice_sound(4, 0.75, 0x5EED0002),
        "dice3.wav": dice_sound(2, 0.75, 0x5EED0003),
        "putt.wav": putt_sound(0x5EED0004),
    }
    for name, buf in sounds.items():
        write_wav(os.path.join(folder, name), finish(buf))


if __name__ == "__main__":
    main()
