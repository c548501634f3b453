#pragma once

#include "Engine/Core/Devices.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

namespace Engine {

/// Rasterises pictures and glyphs on worker threads, so that the first sight of a screen's art and text costs the frame
/// nothing. A worker only ever touches the job that it has taken and the bitmap that it makes; both change hands under
/// the one mutex. Glyphs, which are small and which a text that has changed waits for, go before the pictures.
class RasterQueue {
public:
    struct Glyph {
        char32_t Character = 0;
        int FontSize = 0;
        int Outline = 0;
    };
    struct Job {
        std::uint64_t Id = 0;
        std::string Svg;
        int Width = 0;
        int Height = 0;
        /// Whether empty margins are cut off.
        bool Trim = false;
        /// Set for a glyph, which is cut to its ink, instead of a picture.
        std::optional<RasterQueue::Glyph> Glyph;
    };
    struct Done {
        std::uint64_t Id = 0;
        /// Ready for a page: trimmed when asked, and grown by one pixel that repeats the edge.
        Bitmap Padded;
        /// Set instead when the rasteriser threw.
        std::exception_ptr Error;
    };

    /// The rasteriser's RenderPicture and RenderGlyph must allow calls from several threads at once. With no threads,
    /// jobs wait for WaitIdle.
    RasterQueue(Rasterizer& rasterizer, int threads);
    RasterQueue(const RasterQueue&) = delete;
    RasterQueue& operator=(const RasterQueue&) = delete;
    /// Closes the queue and joins the workers.
    ~RasterQueue();

    /// Drops the jobs that no worker has started, and stops the workers once their running jobs have ended.
    void Close();

    /// A job `later` waits until no other is queued.
    void Submit(Job job, bool later = false);
    /// Moves a job that waits for the others ahead of those that are queued later.
    void Hurry(std::uint64_t id);
    /// What has been finished since the last call, oldest job first.
    std::vector<Done> TakeFinished();
    /// Drops the jobs that no worker has started, and gives their ids.
    std::vector<std::uint64_t> CancelQueued();
    /// Blocks until every job submitted so far is finished, working on them meanwhile.
    void WaitIdle();

private:
    void Work(const std::stop_token& stop);
    bool HasQueued() const { return !_glyphs.empty() || !_queued.empty() || !_later.empty(); }
    /// Takes the oldest queued job, glyphs first, and runs it with the lock released.
    void RunOne(std::unique_lock<std::mutex>& lock);
    Bitmap Rasterise(const Job& job);

    Rasterizer& _rasterizer;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::condition_variable _idle;
    std::deque<Job> _glyphs;
    std::deque<Job> _queued;
    std::deque<Job> _later;
    /// Always has room for every job queued or running, so that a worker never allocates to hand its job over.
    std::vector<Done> _finished;
    int _running = 0;
    /// Last, so that the workers stop before what they use is gone.
    std::vector<std::jthread> _workers;
};

}  // namespace Engine
