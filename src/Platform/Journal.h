#pragma once

#include "Engine/Core/RollingFile.h"
#include "Platform/Value.h"

#include <string_view>

namespace Platform {

/// A file in the data folder with one line of JSON for each thing that a reporting service was told.
class Journal {
public:
    explicit Journal(std::string_view fileName);

    /// Appends {"time": ..., "kind": ..., "name": ..., "values": {...}}.
    void Write(std::string_view kind, std::string_view name, const ValueMap& values = {});

private:
    Engine::RollingFile _file;
};

}  // namespace Platform
