"""Plays a score into stereo samples: summed partials and filtered noise, in a synthetic room."""

import numpy as np

RATE = 44100
HIGHEST_PARTIAL = 12000
ROOM_SECONDS = 1.8
# Root mean squares, in decibels below full scale: of a whole piece, and of an effect's loudest moment.
MUSIC_LEVEL, EFFECT_LEVEL = -21, -19
MOMENT = int(0.3 * RATE)
# Effects play over the music, so the two peaks together must stay within full scale.
MUSIC_PEAK, EFFECT_PEAK = 0.55, 0.43


def _hertz(pitch):
    return 440 * 2 ** ((pitch - 69) / 12)


def _noise(length, centre, octaves, seed):
    """Noise of unit power in a bell-shaped band."""
    distance = np.log2(np.maximum(np.fft.rfftfreq(length, 1 / RATE), 1) / centre) / octaves
    white = np.random.default_rng(seed).standard_normal(length)
    band = np.fft.irfft(np.fft.rfft(white) * np.exp(-(distance**2)), length)
    return band / band.std()


def _tone(instrument, pitch, seconds):
    release = instrument["release"]
    time = np.arange(int((seconds + release) * RATE)) / RATE
    bend = instrument.get("bend", [0])
    semitones = np.interp(time, np.linspace(0, time[-1], len(bend)), bend)
    semitones += instrument.get("vibrato", 0) * np.minimum(time / 0.5, 1) * np.sin(2 * np.pi * 5.2 * time)
    phase = 2 * np.pi * np.cumsum(_hertz(pitch + semitones)) / RATE

    wave = np.zeros_like(time)
    for ratio, level, decay in instrument.get("partials", []):
        if ratio * _hertz(pitch) < HIGHEST_PARTIAL:
            wave += level * np.sin(ratio * phase) * np.exp(-time / decay)
    for ratio, level, decay, octaves in instrument.get("noise", []):
        wave += level * _noise(len(time), ratio * _hertz(pitch), octaves, pitch) * np.exp(-time / decay)
    rise = np.minimum(time / instrument["attack"], 1)
    fall = np.minimum((time[-1] - time) / release, 1)
    return wave * rise * fall**2


def _voice(voice, score, length):
    """What rings past the end wraps round to the start, which closes a loop without a seam."""
    track, tones = np.zeros(length), {}
    touch = np.random.default_rng(len(voice.notes))
    for note in voice.notes:
        key = (note.pitch, note.steps)
        if key not in tones:
            tones[key] = _tone(voice.instrument, note.pitch, note.steps * score.step_seconds)
        # A player leans on the first beat of a bar, and never strikes twice alike.
        force = (1 if note.start % score.bar == 0 else 0.85) * touch.uniform(0.9, 1)
        start = round(note.start * score.step_seconds * RATE)
        track[(start + np.arange(len(tones[key]))) % length] += force * tones[key]
    angle = (voice.pan + 1) * np.pi / 4
    return voice.level * np.outer([np.cos(angle), np.sin(angle)], track)


def _reverberate(dry, amount):
    """Convolves each channel with its own dying noise. The convolution is circular, so the echo loops too."""
    length, room_length = dry.shape[1], int(ROOM_SECONDS * RATE)
    time = np.arange(room_length) / RATE
    envelope = np.exp(-7 * time / ROOM_SECONDS) * (time > 0.02)
    rooms = np.array([_noise(room_length, 900, 2.5, channel) * envelope for channel in range(2)])
    response = np.fft.rfft(rooms, length)
    return dry + amount * np.fft.irfft(np.fft.rfft(dry) * response / np.abs(response).max() * 3, length)


def _mix(score, seconds):
    length = round(seconds * RATE)
    return _reverberate(sum(_voice(voice, score, length) for voice in score.voices), score.reverb)


def _levelled(samples, power, decibels, peak):
    return samples * min(10 ** (decibels / 20) / np.sqrt(power), peak / np.abs(samples).max())


def _interleaved(samples):
    return np.round(samples.T * 32767).astype("<i2").tobytes()


def play_loop(score):
    """16-bit stereo samples whose end runs straight into their start."""
    samples = _mix(score, score.steps * score.step_seconds)
    return _interleaved(_levelled(samples, np.mean(samples**2), MUSIC_LEVEL, MUSIC_PEAK))


def play_once(score):
    """16-bit stereo samples that end when the sound has died away."""
    ringing = max(voice.instrument["release"] for voice in score.voices) + ROOM_SECONDS
    samples = _mix(score, score.steps * score.step_seconds + ringing)
    energy = np.cumsum(np.mean(samples**2, axis=0))
    samples = _levelled(samples, np.max(energy[MOMENT:] - energy[:-MOMENT]) / MOMENT, EFFECT_LEVEL, EFFECT_PEAK)
    last_heard = np.flatnonzero(np.abs(samples).max(axis=0) > 0.0003)[-1]
    return _interleaved(samples[:, : last_heard + 1])
