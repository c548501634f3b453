#pragma once

#include <string>
#include <vector>

#include "Voice.h"

namespace Synth {

/// A mono recording that voices are mixed into, named after the asset that it becomes.
class Track {
public:
    /// A track that grows to hold whatever is added.
    explicit Track(std::string assetKey);
    /// A loop: what rings on past its end is heard at its start, so that it repeats without a seam.
    Track(std::string assetKey, double loopSeconds);

    void Add(double startSeconds, const Voice& voice);
    /// Scales the track to an average (RMS) level in decibels, or as near as its peaks leave room for.
    void Level(double decibels);

    const std::string& Name() const { return name; }
    const std::vector<double>& Samples() const { return samples; }

private:
    std::string name;
    std::vector<double> samples;
    bool loops = false;
};

}  // namespace Synth
