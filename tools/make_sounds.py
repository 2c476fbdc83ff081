#!/usr/bin/env python3
"""Synthesises Keystorm's music and sound effects into assets/audio/ as 16-bit mono WAV files.

Regenerate:

    python3 tools/make_sounds.py            # writes every clip
    python3 tools/make_sounds.py se_shot    # writes only the named clips

Python standard library only. Every clip has its own fixed random seed, so the files come out
the same on every run. The run music is rendered into a circular buffer: echoes and drum tails
that run past the end wrap round to the start, so the track loops without a seam.
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050
NYQUIST = RATE / 2
TABLE_SIZE = 2048
TWO_PI = 2.0 * math.pi

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, "assets", "audio")


# --- pitch ------------------------------------------------------------------------------------

_LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """MIDI number of a note name such as "A4", "G#5" or "Bb3"."""
    i = 1
    shift = 0
    while name[i] in "#b":
        shift += 1 if name[i] == "#" else -1
        i += 1
    return 12 * (int(name[i:]) + 1) + _LETTERS[name[0]] + shift


def hz(note):
    """Frequency of a MIDI number or a note name."""
    if isinstance(note, str):
        note = midi(note)
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


# --- band-limited wavetables ----------------------------------------------------------------

_tables = {}


def _harmonic_amp(shape, k):
    """Sine amplitude and phase offset of harmonic k of a waveform."""
    if shape == "sine":
        return (1.0, 0.0) if k == 1 else (0.0, 0.0)
    if shape == "triangle":
        if k % 2 == 0:
            return 0.0, 0.0
        return (8.0 / (math.pi * math.pi * k * k)) * (1 if (k // 2) % 2 == 0 else -1), 0.0
    if shape == "square":
        return (4.0 / (math.pi * k), 0.0) if k % 2 else (0.0, 0.0)
    if shape == "saw":
        return 2.0 / (math.pi * k), 0.0
    if shape.startswith("pulse"):
        # A pulse of duty d is a saw minus the same saw delayed by d of a cycle.
        duty = int(shape[5:]) / 100.0
        return None, duty
    raise ValueError(shape)


def wavetable(shape, top_freq):
    """One cycle of `shape` holding only harmonics below Nyquist at `top_freq` (no aliasing)."""
    harmonics = max(1, min(48, int(NYQUIST * 0.92 / max(top_freq, 1.0))))
    key = (shape, harmonics)
    table = _tables.get(key)
    if table is not None:
        return table
    table = [0.0] * TABLE_SIZE
    for k in range(1, harmonics + 1):
        # Lanczos sigma softens the ringing that a cut-off harmonic series leaves on edges.
        sigma = 1.0 if harmonics == 1 else math.sin(math.pi * k / (harmonics + 1)) / (
            math.pi * k / (harmonics + 1))
        amp, extra = _harmonic_amp(shape, k)
        if amp is None:
            duty = extra
            a = 2.0 / (math.pi * k) * sigma
            for i in range(TABLE_SIZE):
                x = i / TABLE_SIZE
                table[i] += a * (math.sin(TWO_PI * k * x) - math.sin(TWO_PI * k * (x - duty)))
            continue
        if amp == 0.0:
            continue
        a = amp * sigma
        step = TWO_PI * k / TABLE_SIZE
        for i in range(TABLE_SIZE):
            table[i] += a * math.sin(step * i)
    mean = sum(table) / TABLE_SIZE
    table = [v - mean for v in table]
    peak = max(abs(v) for v in table) or 1.0
    table = [v / peak for v in table]
    table.append(table[0])  # guard sample for interpolation
    _tables[key] = table
    return table


def osc(shape, freq, n, phase=0.0):
    """n samples of a band-limited oscillator; freq is Hz or a function of time in seconds."""
    if callable(freq):
        top = max(freq(i / RATE) for i in range(0, n, max(1, n // 64)))
    else:
        top = freq
    table = wavetable(shape, top)
    out = [0.0] * n
    pos = phase * TABLE_SIZE
    if callable(freq):
        for i in range(n):
            j = int(pos)
            frac = pos - j
            out[i] = table[j] + (table[j + 1] - table[j]) * frac
            pos += freq(i / RATE) * TABLE_SIZE / RATE
            pos %= TABLE_SIZE
    else:
        inc = freq * TABLE_SIZE / RATE
        for i in range(n):
            j = int(pos)
            frac = pos - j
            out[i] = table[j] + (table[j + 1] - table[j]) * frac
            pos += inc
            if pos >= TABLE_SIZE:
                pos -= TABLE_SIZE
    return out


# --- noise and filters ------------------------------------------------------------------------

def noise(rng, n, hold=1):
    """White noise; hold > 1 keeps each value for that many samples (a grittier chip noise)."""
    out = [0.0] * n
    v = 0.0
    for i in range(n):
        if i % hold == 0:
            v = rng.uniform(-1.0, 1.0)
        out[i] = v
    return out


def lowpass(x, cutoff):
    """One-pole low-pass; cutoff is Hz or a function of time in seconds."""
    out = [0.0] * len(x)
    y = 0.0
    for i, v in enumerate(x):
        c = cutoff(i / RATE) if callable(cutoff) else cutoff
        a = 1.0 - math.exp(-TWO_PI * c / RATE)
        y += a * (v - y)
        out[i] = y
    return out


def highpass(x, cutoff):
    """One-pole high-pass (the input minus its low-passed self)."""
    low = lowpass(x, cutoff)
    return [v - l for v, l in zip(x, low)]


# --- envelopes --------------------------------------------------------------------------------

def env_decay(n, rate, attack=0.002):
    """Fast attack then exponential decay at `rate` per second."""
    a = max(1, int(attack * RATE))
    return [min(1.0, i / a) * math.exp(-rate * i / RATE) for i in range(n)]


def env_adsr(n, gate, attack=0.005, decay=0.08, sustain=0.6, release=0.06):
    """Attack, decay to sustain while the gate (seconds) is held, then release."""
    a = max(1, int(attack * RATE))
    d = max(1, int(decay * RATE))
    g = int(gate * RATE)
    r = max(1, int(release * RATE))
    out = [0.0] * n
    level = 0.0
    held = 0.0
    for i in range(n):
        if i < g:
            if i < a:
                level = i / a
            elif i < a + d:
                level = 1.0 - (1.0 - sustain) * (i - a) / d
            else:
                level = sustain
            held = level
        else:
            k = i - g
            level = held * max(0.0, 1.0 - k / r) if k < r else 0.0
        out[i] = level
    return out


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def scale(a, g):
    return [x * g for x in a]


# --- mixing buffers ---------------------------------------------------------------------------

class Track:
    """A mono mix buffer; a looping track wraps whatever runs past its end to its start."""

    def __init__(self, seconds=None, samples=None, loop=False):
        self.n = samples if samples is not None else int(round(seconds * RATE))
        self.buf = [0.0] * self.n
        self.loop = loop

    def add(self, start, samples, gain=1.0):
        """Mixes samples in at sample index start."""
        n = self.n
        buf = self.buf
        if self.loop:
            for i, v in enumerate(samples):
                buf[(start + i) % n] += v * gain
        else:
            end = min(n, start + len(samples))
            for i in range(max(0, start), end):
                buf[i] += samples[i - start] * gain

    def add_at(self, seconds, samples, gain=1.0):
        self.add(int(round(seconds * RATE)), samples, gain)

    def echo(self, delay_samples, feedback, taps=3):
        """Adds a decaying echo of the whole buffer."""
        src = list(self.buf)
        for t in range(1, taps + 1):
            g = feedback ** t
            d = delay_samples * t
            if self.loop:
                for i in range(self.n):
                    self.buf[(i + d) % self.n] += src[i] * g
            else:
                for i in range(self.n - d):
                    self.buf[i + d] += src[i] * g

    def mix(self, other, gain=1.0):
        for i in range(min(self.n, other.n)):
            self.buf[i] += other.buf[i] * gain


def finish(samples, peak, fade_in=0.002, fade_out=0.01):
    """Normalises to `peak` and fades the ends so the clip starts and stops without a click."""
    top = max(abs(v) for v in samples) or 1.0
    g = peak / top
    out = [v * g for v in samples]
    fi = int(fade_in * RATE)
    fo = int(fade_out * RATE)
    for i in range(min(fi, len(out))):
        out[i] *= i / fi
    for i in range(min(fo, len(out))):
        out[-1 - i] *= i / fo
    return out


def trim_silence(samples, threshold=1e-4):
    """Drops the silent tail."""
    end = len(samples)
    while end > 1 and abs(samples[end - 1]) < threshold:
        end -= 1
    return samples[:end]


def write_wav(name, samples):
    path = os.path.join(OUT_DIR, name + ".wav")
    frames = bytearray()
    for v in samples:
        s = int(round(v * 32767.0))
        s = 32767 if s > 32767 else (-32768 if s < -32768 else s)
        frames += struct.pack("<h", s)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))
    return path


# --- instruments ------------------------------------------------------------------------------

def chip_note(shape, note, gate, vol=1.0, attack=0.004, decay=0.09, sustain=0.55, release=0.05,
              vibrato=0.0, vibrato_delay=0.14, vibrato_rate=5.5, slide_from=None, slide_time=0.03):
    """One chip-style note: band-limited wave, ADSR, optional delayed vibrato and pitch slide."""
    f0 = hz(note)
    n = int((gate + release) * RATE) + 1
    if vibrato or slide_from is not None:
        fs = hz(slide_from) if slide_from is not None else f0

        def freq(t):
            f = f0
            if slide_from is not None and t < slide_time:
                f = fs + (f0 - fs) * (t / slide_time)
            if vibrato and t > vibrato_delay:
                depth = min(1.0, (t - vibrato_delay) / 0.15) * vibrato
                f *= 2.0 ** (depth * math.sin(TWO_PI * vibrato_rate * (t - vibrato_delay)) / 12.0)
            return f
        wave_ = osc(shape, freq, n)
    else:
        wave_ = osc(shape, f0, n)
    env = env_adsr(n, gate, attack, decay, sustain, release)
    return [w * e * vol for w, e in zip(wave_, env)]


def kick(rng, length=0.22, punch=1.0):
    n = int(length * RATE)

    def freq(t):
        return 48.0 + 130.0 * math.exp(-t * 32.0)
    body = mul(osc("sine", freq, n), env_decay(n, 14.0, 0.001))
    click = mul(lowpass(noise(rng, n), 3000.0), env_decay(n, 300.0, 0.0005))
    return [b * punch + c * 0.35 for b, c in zip(body, click)]


def snare(rng, length=0.18):
    n = int(length * RATE)
    rattle = mul(highpass(noise(rng, n), 1200.0), env_decay(n, 22.0, 0.001))

    def freq(t):
        return 185.0 + 60.0 * math.exp(-t * 40.0)
    tone = mul(osc("triangle", freq, n), env_decay(n, 35.0, 0.001))
    return [r * 0.8 + t * 0.55 for r, t in zip(rattle, tone)]


def hat(rng, length=0.05, decay=90.0):
    n = int(length * RATE)
    h = highpass(highpass(noise(rng, n), 5000.0), 5000.0)
    return mul(h, env_decay(n, decay, 0.0005))


# --- the run music ----------------------------------------------------------------------------

BPM = 126
STEP = RATE * 60 // (BPM * 4)  # samples per sixteenth note: 2625, exact at 126 BPM
BARS = 16
STEPS_PER_BAR = 16

# A minor, two eight-bar halves; the last bar's E major leads back into the first bar.
CHORDS = ["Am", "F", "C", "G", "Am", "F", "G", "E",
          "F", "G", "Em", "Am", "F", "G", "Am", "E"]
CHORD_NOTES = {
    "Am": ("A", "C", "E"), "F": ("F", "A", "C"), "C": ("C", "E", "G"),
    "G": ("G", "B", "D"), "E": ("E", "G#", "B"), "Em": ("E", "G", "B"),
}
BASS_ROOT = {"Am": "A2", "F": "F2", "C": "C3", "G": "G2", "E": "E2", "Em": "E2"}

# Lead line, one string per bar: note:length-in-sixteenths, "r" for a rest.
MELODY = [
    "E5:4 A5:2 G5:2 E5:4 D5:2 C5:2",
    "C5:4 A4:2 C5:2 F5:4 E5:2 C5:2",
    "G4:2 C5:2 E5:2 G5:4 E5:2 D5:2 C5:2",
    "D5:6 B4:2 G4:4 r:4",
    "E5:4 A5:2 G5:2 E5:4 D5:2 E5:2",
    "F5:4 E5:2 D5:2 C5:4 A4:2 C5:2",
    "D5:4 G5:2 F5:2 D5:4 B4:2 D5:2",
    "E5:6 B4:2 G#4:4 B4:4",
    "A5:2 A5:2 G5:2 A5:2 C6:4 A5:4",
    "B5:2 B5:2 A5:2 B5:2 D6:4 B5:4",
    "G5:4 E5:2 G5:2 B5:4 A5:2 G5:2",
    "A5:6 E5:2 C5:4 E5:4",
    "F5:2 A5:2 C6:2 A5:2 F5:2 A5:2 C6:4",
    "G5:2 B5:2 D6:2 B5:2 G5:2 B5:2 D6:4",
    "E6:4 C6:2 A5:2 E5:4 A5:4",
    "G#5:4 E5:2 B4:2 G#4:4 B4:2 D5:2",
]


def parse_bar(text):
    """[(step, length, note or None)] of one bar of the lead line."""
    out = []
    step = 0
    for token in text.split():
        name, length = token.split(":")
        length = int(length)
        out.append((step, length, None if name == "r" else name))
        step += length
    if step != STEPS_PER_BAR:
        raise ValueError(f"bar '{text}' holds {step} sixteenths")
    return out


def make_bgm_main():
    rng = random.Random(1001)
    total = STEP * STEPS_PER_BAR * BARS
    sec16 = STEP / RATE

    lead = Track(samples=total, loop=True)
    for bar, text in enumerate(MELODY):
        for step, length, name in parse_bar(text):
            if name is None:
                continue
            start = (bar * STEPS_PER_BAR + step) * STEP
            gate = length * sec16 * 0.86
            lead.add(start, chip_note("pulse25", name, gate, vibrato=0.18 if length >= 4 else 0.0))
    # A dotted-eighth echo widens the lead, chip-tune style.
    lead.echo(STEP * 3, 0.32, taps=2)

    bass = Track(samples=total, loop=True)
    for bar, chord in enumerate(CHORDS):
        root = midi(BASS_ROOT[chord])
        second_half = bar >= 8
        for eighth in range(8):
            note = root + (12 if eighth % 2 else 0)
            if second_half and eighth == 7:
                note = root + 7  # a fifth on the last eighth pushes into the next bar
            start = (bar * STEPS_PER_BAR + eighth * 2) * STEP
            bass.add(start, chip_note("triangle", note, sec16 * 1.7, attack=0.003, decay=0.05,
                                      sustain=0.8, release=0.03))

    arp = Track(samples=total, loop=True)
    for bar, chord in enumerate(CHORDS):
        names = CHORD_NOTES[chord]
        base = [midi(n + "4") for n in names]
        base = [m + 12 if m < midi("E4") else m for m in base]
        pattern = [base[0], base[1], base[2], base[0] + 12]
        for s in range(STEPS_PER_BAR):
            # First half: eighths only, so the lead has room; second half: full sixteenths.
            if bar < 8 and s % 2:
                continue
            start = (bar * STEPS_PER_BAR + s) * STEP
            arp.add(start, chip_note("pulse12", pattern[s % 4], sec16 * 0.5, attack=0.002,
                                     decay=0.04, sustain=0.3, release=0.03))

    drums = Track(samples=total, loop=True)
    k = kick(rng)
    sn = snare(rng)
    hats = [hat(rng) for _ in range(4)]
    open_hat = hat(rng, 0.16, 22.0)
    for bar in range(BARS):
        base = bar * STEPS_PER_BAR
        busy = bar >= 8
        kicks = [0, 8] if not busy else [0, 6, 8, 14]
        if bar == 7:
            kicks = [0, 8, 10]
        for s in kicks:
            drums.add((base + s) * STEP, k, 0.9)
        snares = [4, 12]
        if bar in (7, 15):
            snares = [4, 12, 13, 14, 15]
        for s in snares:
            drums.add((base + s) * STEP, sn, 0.55 if s <= 12 else 0.38)
        for s in range(STEPS_PER_BAR):
            if s % 2 == 0 or busy:
                if s == 14 and not busy:
                    drums.add((base + s) * STEP, open_hat, 0.22)
                    continue
                accent = 0.3 if s % 4 == 2 else 0.17
                drums.add((base + s) * STEP, hats[(bar + s) % 4], accent)

    mix = Track(samples=total, loop=True)
    mix.mix(lead, 0.34)
    mix.mix(bass, 0.36)
    mix.mix(arp, 0.09)
    mix.mix(drums, 0.5)
    # Soft saturation keeps drum peaks from pushing the whole mix down.
    out = [math.tanh(v * 1.2) for v in mix.buf]
    top = max(abs(v) for v in out)
    return [v * 0.8 / top for v in out]


# --- musical stings ---------------------------------------------------------------------------

def arpeggio_phrase(notes, shape="pulse25", vol=1.0, tail=0.4, echo=None, bass=None, seed=0):
    """A short phrase: [(start seconds, note, gate seconds)] plus optional triangle bass."""
    end = max(s + g for s, _, g in notes) + tail
    t = Track(seconds=end)
    for start, name, gate in notes:
        t.add_at(start, chip_note(shape, name, gate, vol, vibrato=0.15 if gate > 0.3 else 0.0,
                                  release=0.12))
    if bass:
        for start, name, gate in bass:
            t.add_at(start, chip_note("triangle", name, gate, 0.9, sustain=0.8, release=0.1))
    if echo:
        t.echo(int(echo[0] * RATE), echo[1], taps=3)
    return t.buf


def make_se_levelup():
    b = 0.07
    notes = [(0 * b, "C5", 0.06), (1 * b, "E5", 0.06), (2 * b, "G5", 0.06), (3 * b, "C6", 0.06),
             (4 * b, "E6", 0.06), (5 * b, "G6", 0.06),
             (6 * b + 0.05, "C6", 0.12), (7 * b + 0.1, "E6", 0.12), (8 * b + 0.15, "G6", 0.6)]
    lead = arpeggio_phrase(notes, "pulse25", echo=(0.09, 0.3))
    harmony = arpeggio_phrase([(8 * b + 0.15, "E6", 0.6), (8 * b + 0.15, "C6", 0.6)], "pulse12")
    bass = arpeggio_phrase([(0.0, "C3", 0.4), (8 * b + 0.15, "C3", 0.6)], "triangle")
    t = Track(samples=max(len(lead), len(harmony), len(bass)))
    t.add(0, lead, 0.5)
    t.add(0, harmony, 0.25)
    t.add(0, bass, 0.5)
    return finish(trim_silence(t.buf), 0.8)


def make_se_game_clear():
    q = 0.13
    notes = [(0.0, "G4", 0.1), (q, "C5", 0.1), (2 * q, "E5", 0.1), (3 * q, "G5", 0.25),
             (5 * q, "E5", 0.1), (6 * q, "G5", 0.1), (7 * q, "A5", 0.1), (8 * q, "B5", 0.1),
             (9 * q, "C6", 1.1)]
    lead = arpeggio_phrase(notes, "pulse25", echo=(0.11, 0.28))
    chord = arpeggio_phrase([(9 * q, "E5", 1.1), (9 * q, "G5", 1.1)], "pulse12")
    bass = arpeggio_phrase([(0.0, "C3", 0.35), (3 * q, "G2", 0.3), (5 * q, "F2", 0.45),
                            (8 * q, "G2", 0.12), (9 * q, "C3", 1.1)], "triangle")
    rng = random.Random(2002)
    drums = Track(seconds=3.0)
    drums.add_at(9 * q, kick(rng), 0.8)
    drums.add_at(9 * q, snare(rng, 0.3), 0.5)
    for i in range(8):
        drums.add_at(5 * q + i * q / 2, hat(rng), 0.3)
    t = Track(samples=max(len(lead), len(chord), len(bass), drums.n))
    t.add(0, lead, 0.45)
    t.add(0, chord, 0.25)
    t.add(0, bass, 0.5)
    t.add(0, drums.buf, 0.5)
    return finish(trim_silence(t.buf), 0.85)


def make_se_game_over():
    q = 0.24
    notes = [(0.0, "E5", 0.2), (q, "D#5", 0.2), (2 * q, "D5", 0.2), (3 * q, "C#5", 0.7)]
    lead = arpeggio_phrase(notes, "pulse50", echo=(0.16, 0.25))
    low = arpeggio_phrase([(3 * q, "A4", 0.9), (3 * q, "E4", 0.9)], "pulse12")
    bass = arpeggio_phrase([(0.0, "A2", 0.2), (q, "G#2", 0.2), (2 * q, "G2", 0.2),
                            (3 * q, "F#2", 0.4), (3 * q + 0.45, "A1", 0.8)], "triangle")
    t = Track(samples=max(len(lead), len(low), len(bass)))
    t.add(0, lead, 0.42)
    t.add(0, low, 0.2)
    t.add(0, bass, 0.6)
    # A slow downward bend at the end gives the "deflating" feel of a lost run.
    n = t.n
    tail_start = int((3 * q + 0.4) * RATE)
    bend = [1.0] * n
    for i in range(tail_start, n):
        bend[i] = max(0.0, 1.0 - (i - tail_start) / (n - tail_start)) ** 1.5
    return finish(trim_silence(mul(t.buf, bend)), 0.8, fade_out=0.08)


def make_se_game_start():
    q = 0.11
    notes = [(0.0, "A4", 0.08), (q, "C5", 0.08), (2 * q, "E5", 0.08), (3 * q, "A5", 0.08),
             (5 * q, "E5", 0.08), (6 * q, "A5", 0.5)]
    lead = arpeggio_phrase(notes, "pulse25", echo=(0.1, 0.3))
    bass = arpeggio_phrase([(0.0, "A2", 0.3), (5 * q, "E2", 0.08), (6 * q, "A2", 0.5)],
                           "triangle")
    rng = random.Random(2003)
    swish = mul(highpass(noise(rng, int(0.5 * RATE)), lambda t: 400.0 + 6000.0 * t),
                [math.sin(math.pi * i / int(0.5 * RATE)) ** 2 for i in range(int(0.5 * RATE))])
    t = Track(samples=max(len(lead), len(bass)) + int(0.2 * RATE))
    t.add(0, lead, 0.45)
    t.add(0, bass, 0.5)
    t.add(int(6 * q * RATE) - len(swish) // 2, swish, 0.12)
    t.add(int(6 * q * RATE), kick(rng), 0.6)
    return finish(trim_silence(t.buf), 0.8)


# --- short effects ----------------------------------------------------------------------------

def make_se_type():
    # Played on every key press: short, soft and bright, so fast typing stays pleasant.
    rng = random.Random(3001)
    n = int(0.045 * RATE)
    tone = mul(osc("sine", lambda t: 2100.0 - 9000.0 * t, n), env_decay(n, 90.0, 0.0008))
    tick = mul(highpass(noise(rng, n), 3000.0), env_decay(n, 400.0, 0.0003))
    return finish([a * 0.8 + b * 0.5 for a, b in zip(tone, tick)], 0.45, fade_out=0.004)


def make_se_miss():
    n = int(0.16 * RATE)
    a = osc("square", lambda t: 170.0 - 180.0 * t, n)
    b = osc("square", lambda t: 163.0 - 180.0 * t, n, phase=0.3)
    env = env_adsr(n, 0.1, 0.002, 0.03, 0.7, 0.05)
    return finish(lowpass(mul([x + y for x, y in zip(a, b)], env), 2500.0), 0.4)


def make_se_word_complete():
    t = Track(seconds=0.4)
    t.add_at(0.0, chip_note("pulse25", "E6", 0.05, attack=0.002, decay=0.04, sustain=0.5,
                            release=0.05))
    t.add_at(0.055, chip_note("pulse25", "B6", 0.14, attack=0.002, decay=0.1, sustain=0.35,
                              release=0.12))
    t.add_at(0.055, chip_note("sine", "E7", 0.1, 0.4, attack=0.002, decay=0.1, sustain=0.2,
                              release=0.1))
    return finish(trim_silence(t.buf), 0.6)


def make_se_shot():
    rng = random.Random(3002)
    n = int(0.14 * RATE)
    pew = mul(osc("pulse25", lambda t: 300.0 + 1100.0 * math.exp(-t * 30.0), n),
              env_decay(n, 22.0, 0.001))
    air = mul(lowpass(noise(rng, n), 4000.0), env_decay(n, 60.0, 0.001))
    return finish(lowpass([p + a * 0.3 for p, a in zip(pew, air)], 6000.0), 0.6)


def make_se_hit():
    rng = random.Random(3003)
    n = int(0.12 * RATE)
    thump = mul(osc("sine", lambda t: 90.0 + 220.0 * math.exp(-t * 45.0), n),
                env_decay(n, 30.0, 0.0005))
    crack = mul(lowpass(noise(rng, n, hold=2), 5000.0), env_decay(n, 55.0, 0.0005))
    return finish([a * 0.9 + b * 0.7 for a, b in zip(thump, crack)], 0.65)


def make_se_enemy_death():
    rng = random.Random(3004)
    n = int(0.42 * RATE)
    # Chip-style burst: noise whose held value lasts longer as it fades, so it "crumbles".
    crumble = [0.0] * n
    v = 0.0
    hold = 1
    for i in range(n):
        hold = 1 + int(14 * i / n)
        if i % hold == 0:
            v = rng.uniform(-1.0, 1.0)
        crumble[i] = v
    crumble = mul(lowpass(crumble, lambda t: 7000.0 * math.exp(-t * 5.0) + 300.0),
                  env_decay(n, 9.0, 0.001))
    drop = mul(osc("square", lambda t: 620.0 * math.exp(-t * 7.0) + 60.0, n),
               env_decay(n, 14.0, 0.001))
    return finish(lowpass([a * 0.9 + b * 0.35 for a, b in zip(crumble, drop)], 6000.0), 0.7,
                  fade_out=0.03)


def make_se_damage():
    rng = random.Random(3005)
    n = int(0.32 * RATE)
    growl = osc("saw", lambda t: 320.0 * math.exp(-t * 5.0) + 70.0, n)
    trem = [0.6 + 0.4 * math.sin(TWO_PI * 28.0 * i / RATE) for i in range(n)]
    body = mul(mul(lowpass(growl, 1800.0), trem), env_decay(n, 8.0, 0.001))
    hit = mul(lowpass(noise(rng, n), 2500.0), env_decay(n, 35.0, 0.0005))
    return finish([a + b * 0.6 for a, b in zip(body, hit)], 0.75, fade_out=0.03)


def make_se_card_select():
    t = Track(seconds=0.35)
    t.add_at(0.0, chip_note("pulse25", "A5", 0.05, attack=0.002, decay=0.03, sustain=0.6,
                            release=0.03))
    t.add_at(0.06, chip_note("pulse25", "E6", 0.12, attack=0.002, decay=0.08, sustain=0.5,
                             release=0.1, slide_from="D6", slide_time=0.02))
    t.add_at(0.06, chip_note("triangle", "A4", 0.12, 0.6, release=0.08))
    return finish(trim_silence(t.buf), 0.6)


def make_se_button():
    n = int(0.06 * RATE)
    blip = mul(osc("pulse50", lambda t: 1250.0 if t < 0.018 else 940.0, n),
               env_decay(n, 55.0, 0.001))
    return finish(lowpass(blip, 5000.0), 0.45, fade_out=0.006)


def make_se_bite():
    rng = random.Random(3006)
    n = int(0.2 * RATE)
    snap = mul(highpass(noise(rng, n), 1500.0), env_decay(n, 70.0, 0.0005))
    growl = mul(lowpass(osc("saw", lambda t: 95.0 - 60.0 * t, n), 900.0),
                env_adsr(n, 0.09, 0.003, 0.05, 0.6, 0.08))
    crunch = mul(lowpass(noise(rng, n, hold=6), 2500.0), env_decay(n, 25.0, 0.01))
    return finish([a * 0.7 + b * 0.8 + c * 0.4 for a, b, c in zip(snap, growl, crunch)], 0.7)


def make_se_portal_open():
    rng = random.Random(3007)
    n = int(0.75 * RATE)
    swell = [math.sin(math.pi * min(1.0, i / (0.6 * n))) ** 1.2 if i < 0.6 * n
             else math.exp(-(i - 0.6 * n) / (0.06 * RATE)) for i in range(n)]
    whoosh = lowpass(noise(rng, n), lambda t: 300.0 + 5000.0 * t)
    gliss = osc("triangle", lambda t: (220.0 + 900.0 * t * t) *
                (2.0 ** (0.3 * math.sin(TWO_PI * 7.0 * t) / 12.0)), n)
    shimmer = osc("sine", lambda t: (880.0 + 1400.0 * t) *
                  (2.0 ** (0.5 * math.sin(TWO_PI * 11.0 * t) / 12.0)), n)
    mixed = [w * 0.5 + g * 0.6 + s * 0.25 for w, g, s in zip(whoosh, gliss, shimmer)]
    return finish(mul(mixed, swell), 0.6, fade_out=0.03)


def make_se_beam():
    n = int(0.18 * RATE)
    carrier = osc("square", lambda t: 1900.0 * math.exp(-t * 9.0) + 500.0, n)
    ring = [math.sin(TWO_PI * 57.0 * i / RATE) for i in range(n)]
    zap = mul(mul(carrier, [0.5 + 0.5 * r for r in ring]), env_decay(n, 16.0, 0.001))
    return finish(lowpass(zap, 5500.0), 0.5)


def make_se_explosion():
    rng = random.Random(3008)
    n = int(0.9 * RATE)
    rumble = mul(lowpass(noise(rng, n, hold=3), lambda t: 2500.0 * math.exp(-t * 4.0) + 120.0),
                 env_decay(n, 4.5, 0.002))
    boom = kick(rng, 0.5, 1.0)
    boom += [0.0] * (n - len(boom))
    return finish([a + b * 0.8 for a, b in zip(rumble, boom)], 0.8, fade_out=0.05)


CLIPS = {
    "bgm_main": make_bgm_main,
    "se_game_start": make_se_game_start,
    "se_type": make_se_type,
    "se_miss": make_se_miss,
    "se_word_complete": make_se_word_complete,
    "se_shot": make_se_shot,
    "se_hit": make_se_hit,
    "se_enemy_death": make_se_enemy_death,
    "se_damage": make_se_damage,
    "se_levelup": make_se_levelup,
    "se_card_select": make_se_card_select,
    "se_button": make_se_button,
    "se_game_over": make_se_game_over,
    "se_game_clear": make_se_game_clear,
    "se_bite": make_se_bite,
    "se_portal_open": make_se_portal_open,
    "se_beam": make_se_beam,
    "se_explosion": make_se_explosion,
}


def main(argv):
    names = argv or list(CLIPS)
    unknown = [n for n in names if n not in CLIPS]
    if unknown:
        print(f"make_sounds: unknown clip(s): {', '.join(unknown)}", file=sys.stderr)
        print(f"known: {', '.join(CLIPS)}", file=sys.stderr)
        return 2
    os.makedirs(OUT_DIR, exist_ok=True)
    total = 0
    for name in names:
        samples = CLIPS[name]()
        path = write_wav(name, samples)
        size = os.path.getsize(path)
        total += size
        print(f"{name}.wav  {len(samples) / RATE:6.2f} s  {size / 1024:7.1f} KiB")
    print(f"total {total / 1024 / 1024:.2f} MiB")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
