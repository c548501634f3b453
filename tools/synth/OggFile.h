#pragma once

#include <filesystem>
#include <span>

namespace Synth {

/// Writes mono samples as Ogg Vorbis, keeping their exact number. Throws when the file cannot be written.
void WriteOggFile(const std::filesystem::path& path, std::span<const double> samples);

}  // namespace Synth
