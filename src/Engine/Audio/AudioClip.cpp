#include "Engine/Audio/AudioClip.h"

#include "Engine/Assets/AssetStore.h"

namespace Engine {

AudioClip::AudioClip(std::filesystem::path file) : _file(std::move(file)) {
    const std::string bytes = ReadFile(_file);
    const auto littleEndian = [&](std::size_t start, std::size_t offset) {
        if (start == std::string::npos || start + offset + 4 > bytes.size()) {
            throw ContentError(_file.filename().string(), "is no Ogg Vorbis file");
        }
        std::uint32_t value = 0;
        for (std::size_t i = 4; i-- > 0;) {
            value = value << 8 | static_cast<unsigned char>(bytes[start + offset + i]);
        }
        return static_cast<float>(value);
    };
    // The identification header holds the sample rate, and the last page the number of samples.
    const float rate = littleEndian(bytes.find("\x01vorbis"), 12);
    _length = rate > 0 ? littleEndian(bytes.rfind("OggS"), 6) / rate : 0;
}

}  // namespace Engine
