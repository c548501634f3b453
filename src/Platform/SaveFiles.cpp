#include "Platform/SaveFiles.h"

#include "Engine/Application.h"
#include "Platform/Online.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace Platform {
namespace {

[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& file) {
    throw std::system_error(errno, std::generic_category(), fmt::format("cannot {} {}", action, file.string()));
}

int OpenFolder(const std::filesystem::path& folder) {
    std::error_code seenWhenOpening;
    std::filesystem::create_directories(folder, seenWhenOpening);
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

SaveFiles::Descriptor::~Descriptor() {
    if (_number >= 0) {
        close(_number);
    }
}

SaveFiles::SaveFiles(std::filesystem::path folder) : _folder(std::move(folder)), _lock(OpenFolder(_folder)) {
    if (_lock < 0) {
        Fail("open the data folder", _folder);
    }
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("Another copy of the game is running on {}.", _folder.string()));
    }
}

std::optional<std::string> SaveFiles::Read(const std::string& name) const {
    const std::filesystem::path path = _folder / name;
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file < 0 && errno == ENOENT) {
        return std::nullopt;
    }
    if (file < 0) {
        Fail("open", path);
    }
    std::string content;
    std::array<char, 4096> buffer;
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(file, buffer.data(), buffer.size()))) {
        if (count < 0) {
            Fail("read", path);
        }
        content.append(buffer.data(), count);
    }
    return content;
}

void SaveFiles::Write(const std::string& name, std::string_view content) const {
    const std::filesystem::path draft = _folder / (name + ".tmp");
    if (Engine::App().Instance<Faults>().IsDiskFull) {
        errno = ENOSPC;
        Fail("write", draft);
    }
    const Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file < 0) {
        Fail("create", draft);
    }
    while (!content.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(file, content.data(), content.size()));
        if (count < 0) {
            Fail("write", draft);
        }
        content.remove_prefix(count);
    }
    if (fsync(file) != 0 || rename(draft.c_str(), (_folder / name).c_str()) != 0) {
        Fail("replace", _folder / name);
    }
    SyncFolder();
}

std::string SaveFiles::SetAside(const std::string& name) const {
    for (int number = 1;; ++number) {
        std::string refuge = fmt::format("{}.damaged-{}", name, number);
        if (!exists(_folder / refuge)) {
            std::filesystem::rename(_folder / name, _folder / refuge);
            SyncFolder();
            return refuge;
        }
    }
}

void SaveFiles::SyncFolder() const {
    if (fsync(_lock) != 0) {
        Fail("sync", _folder);
    }
}

}  // namespace Platform
