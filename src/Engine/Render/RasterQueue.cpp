/*
 * Submit puts a job in one of three queues, RunOne takes it out and rasterises it, and its bitmap
 * or exception waits in _finished until TakeFinished collects it. Workers sleep in Work until
 * something is queued, and WaitIdle calls the same RunOne on the caller's thread. The queues, the
 * results and the count of running jobs are shared under _mutex, which RunOne releases while it
 * rasterises.
 */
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
        // Emptied before the stop is requested: a stopped wait still returns whether anything is
        // queued, so the workers would otherwise run all that is left before they end.
        _glyphs.clear();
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
        // Done before the job is queued, so that a failure to allocate leaves no job without room:
        // with 2 finished, 3 queued and 1 running, it asks for 7.
        _finished.reserve(_finished.size() + _glyphs.size() + _queued.size() + _later.size() + _running + 1);
        (later ? _later : job.Glyph ? _glyphs : _queued).push_back(std::move(job));
    }
    _wake.notify_one();
}

void RasterQueue::Hurry(std::uint64_t id) {
    const std::scoped_lock lock(_mutex);
    if (const auto job = std::ranges::find(_later, id, &Job::Id); job != _later.end()) {
        (job->Glyph ? _glyphs : _queued).push_back(std::move(*job));
        _later.erase(job);
    }
}

std::vector<RasterQueue::Done> RasterQueue::TakeFinished() {
    std::vector<Done> finished;
    {
        const std::scoped_lock lock(_mutex);
        // A frame while the workers are busy allocates nothing.
        if (_finished.empty()) {
            return finished;
        }
        std::vector<Done> room;
        // The old vector leaves with its capacity, so the new one needs room for every job that is
        // not finished yet.
        room.reserve(_glyphs.size() + _queued.size() + _later.size() + _running);
        finished = std::exchange(_finished, std::move(room));
    }
    std::ranges::sort(finished, {}, &Done::Id);
    return finished;
}

std::vector<std::uint64_t> RasterQueue::CancelQueued() {
    const std::scoped_lock lock(_mutex);
    std::vector<std::uint64_t> ids;
    for (const std::deque<Job>* queue : {&_glyphs, &_queued, &_later}) {
        for (const Job& job : *queue) {
            ids.push_back(job.Id);
        }
    }
    _glyphs.clear();
    _queued.clear();
    _later.clear();
    return ids;
}

void RasterQueue::WaitIdle() {
    std::unique_lock lock(_mutex);
    // The caller lends a hand rather than sitting idle.
    while (HasQueued()) {
        RunOne(lock);
    }
    _idle.wait(lock, [this] { return _running == 0; });
}

void RasterQueue::Work(const std::stop_token& stop) {
    // A frame that is due comes before any picture: the worker yields its core to the game's own thread.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), WORKER_NICENESS);
    std::unique_lock lock(_mutex);
    while (_wake.wait(lock, stop, [this] { return HasQueued(); })) {
        RunOne(lock);
    }
}

// Needs the lock held and at least one job queued, and returns with the lock held again.
void RasterQueue::RunOne(std::unique_lock<std::mutex>& lock) {
    std::deque<Job>& from = !_glyphs.empty() ? _glyphs : !_queued.empty() ? _queued : _later;
    Job job = std::move(from.front());
    from.pop_front();
    // Counted before the lock is released, or WaitIdle could take the queue for idle while this
    // job is in no queue.
    ++_running;
    lock.unlock();

    Done done{job.Id, {}, {}};
    // An exception that left a worker would end the program, so it travels in Done, with Padded
    // left empty.
    try {
        done.Padded = Bitmaps::RepeatEdge(Rasterise(job));
    } catch (...) {
        done.Error = std::current_exception();
    }

    lock.lock();
    // Never grows, so that it cannot throw.
    _finished.push_back(std::move(done));
    if (--_running == 0 && !HasQueued()) {
        _idle.notify_all();
    }
}

Bitmap RasterQueue::Rasterise(const Job& job) {
    if (job.Glyph) {
        return Bitmaps::CropToContent(
            _rasterizer.RenderGlyph(job.Glyph->Character, job.Glyph->FontSize, job.Glyph->Outline));
    }
    Bitmap bitmap = _rasterizer.RenderPicture(job.Svg, job.Width, job.Height);
    return job.Trim ? Bitmaps::CropToContent(bitmap) : bitmap;
}

}  // namespace Engine
