#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Testing {

/// A fresh folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return _path; }
    void Write(const std::filesystem::path& name, std::string_view content) const;
    /// Empty when the file does not exist.
    std::string Read(const std::filesystem::path& name) const;

private:
    std::filesystem::path _path;
};

}  // namespace Testing
