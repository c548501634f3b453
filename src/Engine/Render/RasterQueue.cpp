#include "Engine/Render/RasterQueue.h"

#include <algorithm>

namespace Engine {
namespace {

/// The given window of `source`; what lies outside it repeats the edge, or is transparent.
Bitmap Window(const Bitmap& source, int left, int top, int width, int height, bool repeatEdge) {
    Bitmap result{width, height, source.Left + left, source.Top + top, {}};
    result.Pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = top; y < top + height; ++y) {
        const int row = std::clamp(y, 0, source.Height - 1);
        for (int x = left; x < left + width; ++x) {
            const int column = std::clamp(x, 0, source.Width - 1);
            const bool inside = row == y && column == x;
            result.Pixels.push_back(inside || repeatEdge ? source.Pixels[row * source.Width + column] : 0);
        }
    }
    return result;
}

}  // namespace

Bitmap Trimmed(const Bitmap& source) {
    int left = source.Width;
    int right = -1;
    int top = source.Height;
    int bottom = -1;
    for (int y = 0; y < source.Height; ++y) {
        for (int x = 0; x < source.Width; ++x) {
            if (source.Pixels[y * source.Width + x] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    return right < 0 ? Bitmap{} : Window(source, left - 1, top - 1, right - left + 3, bottom - top + 3, false);
}

Bitmap Padded(const Bitmap& source) {
    return source.Pixels.empty() ? Bitmap{} : Window(source, -1, -1, source.Width + 2, source.Height + 2, true);
}

RasterQueue::RasterQueue(Rasterizer& rasterizer, int threads) : _rasterizer(rasterizer) {
    for (int i = 0; i < threads; ++i) {
        _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

RasterQueue::~RasterQueue() {
    {
        const std::scoped_lock lock(_mutex);
        _queued.clear();
    }
    for (std::jthread& worker : _workers) {
        worker.request_stop();
    }
    _workers.clear();
}

void RasterQueue::Submit(Job job) {
    {
        const std::scoped_lock lock(_mutex);
        _queued.push_back(std::move(job));
    }
    _wake.notify_one();
}

std::vector<RasterQueue::Done> RasterQueue::TakeFinished() {
    std::vector<Done> finished;
    {
        const std::scoped_lock lock(_mutex);
        finished.swap(_finished);
    }
    std::ranges::sort(finished, {}, &Done::Id);
    return finished;
}

std::vector<std::uint64_t> RasterQueue::CancelQueued() {
    const std::scoped_lock lock(_mutex);
    std::vector<std::uint64_t> ids;
    for (const Job& job : _queued) {
        ids.push_back(job.Id);
    }
    _queued.clear();
    return ids;
}

void RasterQueue::WaitIdle() {
    std::unique_lock lock(_mutex);
    // The caller lends a hand rather than sitting idle.
    while (!_queued.empty()) {
        RunOne(lock);
    }
    _idle.wait(lock, [this] { return _running == 0; });
}

void RasterQueue::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_wake.wait(lock, stop, [this] { return !_queued.empty(); })) {
        RunOne(lock);
    }
}

void RasterQueue::RunOne(std::unique_lock<std::mutex>& lock) {
    Job job = std::move(_queued.front());
    _queued.pop_front();
    ++_running;
    lock.unlock();

    Done done{job.Id, {}, {}};
    try {
        const Bitmap bitmap = _rasterizer.RenderPicture(job.Svg, job.Width, job.Height);
        done.Padded = Padded(job.Trim ? Trimmed(bitmap) : bitmap);
    } catch (...) {
        done.Error = std::current_exception();
    }

    lock.lock();
    _finished.push_back(std::move(done));
    if (--_running == 0 && _queued.empty()) {
        _idle.notify_all();
    }
}

}  // namespace Engine
