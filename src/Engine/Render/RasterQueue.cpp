#include "Engine/Render/RasterQueue.h"

#include "Engine/Render/Bitmaps.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace Engine {
namespace {
/// Low enough that the game's thread, at the usual 0, gets nearly all of a core that both want.
constexpr int WORKER_NICENESS = 15;
}  // namespace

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
        _later.clear();
    }
    for (std::jthread& worker : _workers) {
        worker.request_stop();
    }
}

void RasterQueue::Submit(Job job, bool later) {
    {
        const std::scoped_lock lock(_mutex);
        _finished.reserve(_finished.size() + _queued.size() + _later.size() + _running + 1);
        (later ? _later : _queued).push_back(std::move(job));
    }
    _wake.notify_one();
}

void RasterQueue::Hurry(std::uint64_t id) {
    const std::scoped_lock lock(_mutex);
    if (const auto job = std::ranges::find(_later, id, &Job::Id); job != _later.end()) {
        _queued.push_back(std::move(*job));
        _later.erase(job);
    }
}

std::vector<RasterQueue::Done> RasterQueue::TakeFinished() {
    std::vector<Done> finished;
    {
        const std::scoped_lock lock(_mutex);
        std::vector<Done> room;
        room.reserve(_queued.size() + _later.size() + _running);
        finished = std::exchange(_finished, std::move(room));
    }
    std::ranges::sort(finished, {}, &Done::Id);
    return finished;
}

std::vector<std::uint64_t> RasterQueue::CancelQueued() {
    const std::scoped_lock lock(_mutex);
    std::vector<std::uint64_t> ids;
    for (const std::deque<Job>* queue : {&_queued, &_later}) {
        for (const Job& job : *queue) {
            ids.push_back(job.Id);
        }
    }
    _queued.clear();
    _later.clear();
    return ids;
}

void RasterQueue::WaitIdle() {
    std::unique_lock lock(_mutex);
    // The caller lends a hand rather than sitting idle.
    while (!_queued.empty() || !_later.empty()) {
        RunOne(lock);
    }
    _idle.wait(lock, [this] { return _running == 0; });
}

void RasterQueue::Work(const std::stop_token& stop) {
    // A frame that is due comes before any picture: the worker yields its core to the game's own thread.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), WORKER_NICENESS);
    std::unique_lock lock(_mutex);
    while (_wake.wait(lock, stop, [this] { return !_queued.empty() || !_later.empty(); })) {
        RunOne(lock);
    }
}

void RasterQueue::RunOne(std::unique_lock<std::mutex>& lock) {
    std::deque<Job>& from = _queued.empty() ? _later : _queued;
    Job job = std::move(from.front());
    from.pop_front();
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
    if (--_running == 0 && _queued.empty() && _later.empty()) {
        _idle.notify_all();
    }
}

}  // namespace Engine
