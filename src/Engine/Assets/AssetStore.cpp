/*
 * Indexes the asset folders once, then turns files into objects on demand. Loads, requests and
 * reading ahead all end in `LoadAny`, which answers from `_loaded` or has `Read` choose a reader
 * by the file's extension. The template, atlas and skeleton readers are handed the store itself,
 * so one load can start another inside it; `_reading` holds the chain of keys in progress.
 * Requests wrap the same path, turning exceptions into a status.
 */
#include "Engine/Assets/AssetStore.h"

#include "Engine/Assets/Atlas.h"
#include "Engine/Assets/SvgFile.h"
#include "Engine/Assets/TemplateReader.h"
#include "Engine/Async/Waits.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Skeleton/SkeletonData.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <utility>

namespace Engine {

namespace fs = std::filesystem;

namespace {
/// What a frame may spend on reading ahead, beside its own work.
constexpr auto READ_AHEAD_TIME = std::chrono::milliseconds{3};
}  // namespace

// Binary mode keeps the bytes as they are on every platform. An empty file gives an empty string,
// not an error.
std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw ContentError(file.string(), "cannot be opened");
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

AssetStore::AssetStore(const std::vector<fs::path>& folders) {
    for (const fs::path& folder : folders) {
        if (!fs::is_directory(folder)) {
            throw ContentError(folder.string(), "the assets folder is missing");
        }
        // Each folder gets a map of its own, so that a key repeated within one folder is an error
        // while one repeated across folders is a replacement.
        decltype(_files) files;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            fs::path relative = entry.path().lexically_relative(folder);
            const fs::path top = *relative.begin();
            // String tables are found by their locale, not by key.
            if (!entry.is_regular_file() || top == "texts") {
                continue;
            }
            // "views/shop.xml" gets the key "shop", and so would "data/shop.json", which makes the
            // two collide. "builtin/icons/star.svg" keeps its path and becomes
            // "builtin/icons/star".
            const fs::path key = top == "builtin" ? relative.replace_extension() : relative.stem();
            if (const auto [other, added] = files.emplace(key.string(), entry.path()); !added) {
                throw ContentError(entry.path().string(), "has the same key as " + other->second.string());
            }
        }
        // `merge` moves over only the keys that `files` lacks, which is what lets the later folder
        // win.
        files.merge(_files);
        _files = std::move(files);
    }
}

Object* AssetStore::LoadAny(std::string_view key) {
    if (const auto loaded = _loaded.find(key); loaded != _loaded.end()) {
        return loaded->second;
    }
    const auto file = _files.find(key);
    if (file == _files.end()) {
        return nullptr;
    }
    // If a needs b and b needs a, the second request for a finds `_reading` holding a and b, and
    // the error names a's file and b. Without this check the two would recurse without end.
    if (std::find(_reading.begin(), _reading.end(), key) != _reading.end()) {
        throw ContentError(file->second.filename().string(),
                           fmt::format("refers to itself through {}", _reading.back()));
    }
    _reading.emplace_back(key);
    // Runs on a throw too; otherwise a key whose read failed would look like a cycle at its next
    // use.
    const ScopeExit done([this] { _reading.pop_back(); });
    Object& asset = Read(file->first, file->second);
    // Reached only after a successful read, so a malformed file is read again, and reported again,
    // at each use.
    _loaded.emplace(key, &asset);
    return &asset;
}

// `_owned` holds pointers, so the references returned here stay valid as the vector grows, even
// when a nested load adds to it. A file with none of the extensions tested becomes plain text.
Object& AssetStore::Read(const std::string& key, const fs::path& file) {
    const fs::path extension = file.extension();
    if (extension == ".xml") {
        return TemplateReader(*this).Read(key);
    }
    if (extension == ".svg") {
        const SvgFile svg(file);
        if (svg.Root().attribute("data-rig")) {
            return *_owned.emplace_back(std::make_unique<SkeletonData>(svg, *this));
        }
        return *_owned.emplace_back(std::make_unique<Atlas>(svg, *this));
    }
    if (extension == ".ogg") {
        return *_owned.emplace_back(std::make_unique<AudioClip>(file));
    }
    auto text = std::make_unique<TextAsset>();
    text->File = file.filename().string();
    text->Text = ReadFile(file);
    return *_owned.emplace_back(std::move(text));
}

void AssetStore::ReadAhead(int frames) {
    _ahead.clear();
    for (const auto& [key, file] : _files) {
        if (file.extension() != ".ogg" && !_loaded.contains(key)) {
            _ahead.push_back(key);
        }
    }
    // Reversed so that `pop_back` takes the keys in the map's order without shifting the rest.
    std::ranges::reverse(_ahead);
    const auto shares = static_cast<std::size_t>(std::max(frames, 1));
    // Rounds up, so that the shares cover everything: 10 assets over 4 frames give (10 + 3) / 4 =
    // 3 a frame, read as 3, 3, 3 and 1.
    _aheadPerFrame = (_ahead.size() + shares - 1) / shares;
    _aheadWaits = true;
}

void AssetStore::ReadAheadStep() {
    if (std::exchange(_aheadWaits, false)) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    // The first asset is read whatever the time, so each step makes progress even if a single file
    // takes longer than the limit.
    for (std::size_t i = 0; i < _aheadPerFrame && !_ahead.empty() &&
                            (i == 0 || std::chrono::steady_clock::now() - start < READ_AHEAD_TIME);
         ++i) {
        // A request keeps a failure to itself, for the first use to report, which the player may never reach.
        const auto request = Request(std::move(_ahead.back()), false);
        _ahead.pop_back();
        Release(*request);
    }
}

Sprite* AssetStore::FindSprite(std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return nullptr;
    }
    // Split at the last slash, because an atlas key may contain slashes itself:
    // "builtin/icons/star" is the sprite "star" of "builtin/icons".
    const std::string key{path.substr(0, slash)};
    Ref<Atlas> atlas = Load<Atlas>(key);
    if (!atlas) {
        // The callback writes to a local variable, so a listener has to answer before `Invoke`
        // returns.
        AtlasRequested.Invoke(key, [&](Ref<Atlas> answer) { atlas = std::move(answer); });
    }
    return atlas ? atlas->GetSprite(path.substr(slash + 1)).Get() : nullptr;
}

std::shared_ptr<AssetRequest> AssetStore::Request(std::string key, bool async) {
    auto request = std::make_shared<AssetRequest>();
    ++_openRequests;
    if (async) {
        request->Completion = CompleteNextFrame(std::move(key), request);
    } else {
        Complete(key, *request);
    }
    return request;
}

// Both parameters are taken by value, as the coroutine outlives the call that started it.
Task<> AssetStore::CompleteNextFrame(std::string key, std::shared_ptr<AssetRequest> request) {
    co_await NextFrame();
    Complete(key, *request);
}

void AssetStore::Complete(const std::string& key, AssetRequest& request) {
    try {
        request.Result = LoadAny(key);
        if (!request.Result) {
            // Thrown to be caught just below, so that a missing asset ends like an unreadable one,
            // with an `Error` to pass on.
            throw ContentError(key, "there is no asset with this key");
        }
        request.Status = LoadStatus::succeeded;
    } catch (const std::exception&) {
        request.Error = std::current_exception();
        request.Status = LoadStatus::failed;
    }
}

void AssetStore::Release(AssetRequest& request) {
    // A second release of the same request changes nothing, which keeps the count right. The asset
    // itself stays loaded.
    if (!std::exchange(request.Released, true)) {
        --_openRequests;
    }
}

}  // namespace Engine
