#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// The files of the data folder, which this run has to itself.
class SaveFiles {
public:
    static constexpr std::string_view EXTENSION = ".json";

    /// Creates the folder and locks it. Throws when another copy of the game holds it.
    explicit SaveFiles(std::filesystem::path folder);

    /// None when the file does not exist; throws std::system_error when it does and cannot be read.
    std::optional<std::string> Read(const std::string& name) const;
    /// Replaces the file atomically and durably: whenever the game is killed or the power fails, the file is the old
    /// one or the new, and once this returns it is the new one. Throws std::system_error, and then the file is the old
    /// one whole, or the new one before it is safe from a power cut.
    void Write(const std::string& name, std::string_view content) const;
    /// Moves a file out of harm's way, under a name that no file has yet, and returns that name.
    std::string SetAside(const std::string& name) const;

private:
    /// Makes the renames in the folder survive a power cut; until then, the folder may still name the old file.
    void SyncFolder() const;

    /// An open file, closed when it goes.
    class Descriptor {
    public:
        explicit Descriptor(int number) : _number(number) {}
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();
        operator int() const { return _number; }

    private:
        int _number;
    };

    std::filesystem::path _folder;
    /// The folder itself carries the lock, which therefore ends with the process however that ends.
    Descriptor _lock;
};

}  // namespace Platform
