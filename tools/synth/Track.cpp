/*
 * Mixes rendered voices into one buffer and scales the result. An ordinary track grows as voices
 * are added, while a loop has its length fixed from the start and wraps around. Level works on
 * what has been added so far, so it belongs after the last Add.
 */
#include "Track.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Synth {
namespace {

/// Leaves room for the encoder's overshoot and for effects that play together.
constexpr double HighestPeak = 0.56;

std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

}  // namespace

Track::Track(std::string assetKey) : name(std::move(assetKey)) {}

Track::Track(std::string assetKey, double loopSeconds)
    : name(std::move(assetKey)), samples(ToSamples(loopSeconds)), loops(true) {}

void Track::Add(double startSeconds, const Voice& voice) {
    const std::vector<double> sound = voice.Render();
    const std::size_t start = ToSamples(startSeconds);
    if (!loops) {
        samples.resize(std::max(samples.size(), start + sound.size()));
    }
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // In a loop of 100 samples, a sound of 20 that starts at 90 puts its last 10 at the
        // beginning. Without a loop the remainder changes nothing.
        samples[(start + i) % samples.size()] += sound[i];
    }
}

void Track::Level(double decibels) {
    double energy = 0;
    double peak = 0;
    for (const double sample : samples) {
        energy += sample * sample;
        peak = std::max(peak, std::abs(sample));
    }
    const double average = std::sqrt(energy / static_cast<double>(samples.size()));
    // The smaller gain wins. At -20 dB the target is 0.1: an average of 0.2 asks for 0.5, but a
    // peak of 1.6 allows only 0.35.
    const double gain = std::min(std::pow(10, decibels / 20) / average, HighestPeak / peak);
    for (double& sample : samples) {
        sample *= gain;
    }
}

}  // namespace Synth
