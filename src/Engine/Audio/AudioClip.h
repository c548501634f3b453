#pragma once

#include "Engine/Core/Ref.h"

#include <filesystem>

namespace Engine {

/// An Ogg Vorbis file. The speaker decodes it; the engine only needs to know how long it lasts.
class AudioClip final : public Object {
public:
    explicit AudioClip(std::filesystem::path file);

    const std::filesystem::path& File() const { return _file; }
    /// In seconds.
    float Length() const { return _length; }

private:
    std::filesystem::path _file;
    float _length = 0;
};

}  // namespace Engine
