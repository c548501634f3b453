/*
 * Turns a Voice into samples. For each sample an oscillator is read at the current phase, passed
 * through a low-pass filter, shaped by an envelope and freed of its lowest frequencies. Phase and
 * filter state carry over from sample to sample, so the loop has to run in order, but nothing
 * outlives a call to Render.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Synth {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
constexpr double VibratoRate = 5.5;
constexpr double LongestRelease = 0.06;

/// A sawtooth whose jump is rounded over two samples, as a sharp one would alias.
double Saw(double phase, double step) {
    const double ramp = 2 * phase - 1;
    if (phase < step) {
        // The corrections bring both sides of the jump to 0 where they meet. With a step of 0.01,
        // phase 0.005 gives -0.99 + 0.25 = -0.74.
        return ramp + std::pow(1 - phase / step, 2);
    }
    if (phase > 1 - step) {
        return ramp - std::pow(1 - (1 - phase) / step, 2);
    }
    return ramp;
}

double Oscillate(Wave wave, double phase, double step, std::mt19937& random) {
    switch (wave) {
    case Wave::Sine: return std::sin(Turn * phase);
    case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5);
    // Two saws half a turn apart cancel their ramps and leave only the jumps, already rounded: -1
    // in the first half, 1 in the second.
    case Wave::Square: return Saw(phase, step) - Saw(std::fmod(phase + 0.5, 1), step);
    case Wave::Saw: return Saw(phase, step);
    case Wave::Noise:
        // The standard distributions differ between libraries; the generator does not.
        return 2 * static_cast<double>(random()) / std::mt19937::max() - 1;
    }
    return 0;
}

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class LowPass {
public:
    double Process(double input, double cutoff, double resonance) {
        // The tangent runs to infinity at half the sample rate, so the cutoff is held to 0.45 of
        // it, about 19.8 kHz.
        const double rate = std::tan(std::numbers::pi * std::min(cutoff / SampleRate, 0.45));
        // At resonance 0 the response is flat up to the cutoff; at 1 nothing would damp the
        // ringing.
        const double damping = std::numbers::sqrt2 * (1 - resonance);
        const double band = (bandState + rate * (input - lowState)) / (1 + rate * (rate + damping));
        const double low = lowState + rate * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return low;
    }

private:
    double bandState = 0;
    double lowState = 0;
};

}  // namespace

std::vector<double> Voice::Render() const {
    std::vector<double> samples(static_cast<std::size_t>(length * SampleRate));
    // At most a third of the length, so that short sounds are not all fade: 0.03 s gets 0.01 s.
    const double release = std::min(LongestRelease, length / 3);
    // Voices of equal cutoff, to the whole hertz, draw the same noise.
    std::mt19937 random(static_cast<std::mt19937::result_type>(cutoff));
    LowPass tone;
    LowPass rumble;
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        const double progress = time / length;
        const double wobble = 1 + vibrato * std::sin(Turn * VibratoRate * time);
        // The share of a turn to advance, about 0.01 for 440 Hz.
        const double step = pitch * std::pow(slide, progress) * wobble / SampleRate;
        const double raw = Oscillate(wave, phase, step, random);
        const double filtered = tone.Process(raw, cutoff * std::pow(sweep, progress), resonance);
        const double envelope = std::min({time / attack, (length - time) / release, 1.0}) * std::exp(-decay * time);
        // Subtracting the part below `lowCut` leaves the rest.
        samples[i] = gain * envelope * (filtered - rumble.Process(filtered, lowCut, 0));
        // Summed up step by step, since the pitch moves; this keeps the wave free of jumps.
        phase = std::fmod(phase + step, 1);
    }
    return samples;
}

}  // namespace Synth
