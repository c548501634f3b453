#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Names.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Atlas;
class Sprite;

/// A JSON file as it stands: a table, a rig or a setting.
class TextAsset final : public Object {
public:
    /// The file's name, for error messages.
    std::string File;
    std::string Text;
};

enum class LoadStatus { pending, succeeded, failed };

/// One load of one asset. The store counts it as open until it is released.
struct AssetRequest {
    LoadStatus Status = LoadStatus::pending;
    Ref<Object> Result;
    std::exception_ptr Error;
    /// Completes normally whatever the status.
    Task<> Completion;
    bool Released = false;

    float Progress() const { return Status == LoadStatus::pending ? 0 : 1; }
};

/// Finds assets by key (a file's name without its extension) and keeps each for the run once it has been read. An XML
/// file gives a template (a SceneObject), an SVG an Atlas or a SkeletonData, an Ogg file an AudioClip and JSON a
/// TextAsset. What lies in builtin/ is addressed by its path below that folder, and has the key "builtin/<path>".
class AssetStore {
public:
    /// Throws ContentError when a folder is missing or two of its files share a key.
    explicit AssetStore(const std::vector<std::filesystem::path>& folders);

    static std::string BuiltinKey(std::string_view path) { return std::string{"builtin/"}.append(path); }

    bool Contains(std::string_view key) const { return _files.contains(key); }
    /// Every key with its file.
    const std::map<std::string, std::filesystem::path, std::less<>>& Files() const { return _files; }

    /// Empty when no asset has the key or it is no T. Throws ContentError when the file is malformed.
    template <class T>
    Ref<T> Load(std::string_view key) {
        return dynamic_cast<T*>(LoadAny(key));
    }

    /// Like Load, but absence is a ContentError too.
    template <class T>
    T& Require(std::string_view key) {
        if (T* asset = dynamic_cast<T*>(LoadAny(key))) {
            return *asset;
        }
        throw ContentError(key, std::string{"there is no "}.append(TypeName<T>()).append(" with this key"));
    }

    /// The sprite "atlas/name"; null when there is none.
    Sprite* FindSprite(std::string_view path);

    /// A load that reports its failure instead of throwing. An asynchronous one completes in the next frame.
    std::shared_ptr<AssetRequest> Request(std::string key, bool async);
    void Release(AssetRequest& request);
    int OpenRequests() const { return _openRequests; }

    /// Reads every asset but the sounds over the coming frames, an even share in each, so that no view, atlas or figure
    /// is read at its first use, in the middle of an opening. The first share waits for the next frame, as the frame
    /// that asks has work of its own. A share that takes more than a few milliseconds leaves its rest to the frames
    /// after, so that a slow machine spreads the reading over more frames rather than making each frame longer. What
    /// cannot be read is left to its first use to report.
    void ReadAhead(int frames);
    /// This frame's share of the reading ahead; the application calls it once a frame in a run that draws.
    void ReadAheadStep();

    /// Raised with the atlas part of a sprite path that is no asset key; a listener answers through the callback.
    Event<const std::string&, const std::function<void(Ref<Atlas>)>&> AtlasRequested;

private:
    Object* LoadAny(std::string_view key);
    Object& Read(const std::string& key, const std::filesystem::path& file);
    void Complete(const std::string& key, AssetRequest& request);
    Task<> CompleteNextFrame(std::string key, std::shared_ptr<AssetRequest> request);

    std::map<std::string, std::filesystem::path, std::less<>> _files;
    std::map<std::string, Object*, std::less<>> _loaded;
    std::vector<std::unique_ptr<Object>> _owned;
    std::vector<std::string> _reading;
    /// Last first.
    std::vector<std::string> _ahead;
    std::size_t _aheadPerFrame = 0;
    bool _aheadWaits = false;
    int _openRequests = 0;
};

/// A whole file; throws ContentError when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

}  // namespace Engine
