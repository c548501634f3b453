#include "Engine/Render/RasterQueue.h"

#include "Engine/Render/Bitmaps.h"

#include <algorithm>
#include <utility>

namespace Engine {

RasterQueue::RasterQueue(Rasterizer& rasterizer, int threads) : _rasterizer(rasterizer) {
    for (int i = 0; i < threads; ++i) {
        _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

RasterQueue::~RasterQueue() {
    Close();
    _workers.clear();
}

void RasterQueue::Close() {
    {
        const std::scoped_lock lock(_mutex);
        _queued.clear();
    }
    for (std::jthread& worker : _workers) {
        worker.request_stop();
    }
}

void RasterQueue::Submit(Job job) {
    {
        const std::scoped_lock lock(_mutex);
        _finished.reserve(_finished.size() + _queued.size() + _running + 1);
        _queued.push_back(std::move(job));
    }
    _wake.notify_one();
}

std::vector<RasterQueue::Done> RasterQueue::TakeFinished() {
    std::vector<Done> finished;
    {
        const std::scoped_lock lock(_mutex);
        std::vector<Done> room;
        room.reserve(_queued.size() + _running);
        finished = std::exchange(_finished, std::move(room));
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
        done.Padded = Bitmaps::RepeatEdge(job.Trim ? Bitmaps::CropToContent(bitmap) : bitmap);
    } catch (...) {
        done.Error = std::current_exception();
    }

    lock.lock();
    // Never grows, so that it cannot throw.
    _finished.push_back(std::move(done));
    if (--_running == 0 && _queued.empty()) {
        _idle.notify_all();
    }
}

}  // namespace Engine
