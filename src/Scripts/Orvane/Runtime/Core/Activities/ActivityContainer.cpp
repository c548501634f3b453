/*
 * Shows and hides activities by resource path while several transitions may overlap. A show loads
 * the view, registers it in _activities and runs its entrance; a hide runs the exit, removes the
 * entry and releases the view. Since other calls can run during each await, both check with Holds
 * afterwards that the view is still theirs. The transition lock's commit tells the guards at the
 * end whether to undo or to finish.
 */
#include "Scripts/Orvane/Runtime/Core/Activities/ActivityContainer.h"

#include "Engine/Core/Log.h"
#include "Scripts/Orvane/Runtime/Foundation/Collections/Pool.h"

#include <fmt/format.h>

namespace Orvane {
namespace {
using Receiver = IActivityContainerCallbackReceiver;
}

void ActivityContainer::OnDestroy() {
    NamedLayer::OnDestroy();
    // Views are discarded without an exit animation or hide callbacks. The map is cleared only
    // after the loop that reads it.
    for (const auto& [path, held] : _activities) {
        Discard(held);
    }
    _activities.clear();
}

bool ActivityContainer::TryGet(const std::string& resourcePath, ViewRef<Activity>& viewRef) const {
    const auto found = _activities.find(resourcePath);
    // Overwrites viewRef on a miss too, so the caller never keeps a stale one.
    viewRef = found == _activities.end() ? ViewRef<Activity>{} : found->second;
    return found != _activities.end();
}

bool ActivityContainer::Holds(const ViewRef<Activity>& viewRef) const {
    ViewRef<Activity> held;
    // The path alone proves nothing, as it may meanwhile hold another load; the Life of both views
    // has to match.
    return TryGet(viewRef.ResourcePath, held) && held.View.Life() == viewRef.View.Life();
}

void ActivityContainer::Add(const std::string& resourcePath, Activity& activity, PoolingPolicy poolingPolicy) {
    RequirePath(resourcePath);
    // An existing entry is left as it is. Adding the same activity again is silent, and adding a
    // different one only warns, so a caller who must know the outcome asks Holds.
    const auto [entry, added] = _activities.try_emplace(resourcePath, &activity, resourcePath, poolingPolicy);
    if (added) {
        AddView(&activity);
    } else if (entry->second.View != &activity) {
        Engine::Log::Warning(fmt::format("Another Activity is existing for `{}`", resourcePath));
    }
}

bool ActivityContainer::Remove(const std::string& resourcePath) {
    RequirePath(resourcePath);
    ViewRef<Activity> held;
    if (!TryGet(resourcePath, held)) {
        return false;
    }
    RemoveView(held.View.Get());
    _activities.erase(held.ResourcePath);
    return true;
}

int ActivityContainer::GetChildIndex(const Engine::SceneObject& child) const {
    return child.Parent() == &Node() ? child.SiblingIndex() : -1;
}

Engine::Task<> ActivityContainer::ShowAsyncInternal(ViewClass activityClass, ActivityOptions options, Args args) {
    const std::string& path = options.options.resourcePath;
    RequirePath(path);
    if (_activities.contains(path)) {
        // Erasing the mark cancels the waiting hide, which finds it gone when it resumes. This
        // show's options and args are not used.
        if (_leaving.erase(path) > 0) {
            // It waits to leave, and now stays.
            co_return;
        }
        Engine::Log::Warning(
            fmt::format("Cannot transition because the {} at `{}` is already showing.", activityClass.Name, path));
        co_return;
    }
    TransitionLock lock{*this, nullptr, *CanvasGroup(), *Settings};
    // The path is not registered until the load ends, so two shows of one path can both get past
    // the check above and load.
    const ViewRef<Activity> shown = co_await RequireViewAsync<Activity>(activityClass, options.options);
    const Engine::Ref<Activity> activity = shown.View;
    Add(path, *activity, shown.PoolingPolicy);
    if (!Holds(shown)) {
        // Another show of the path finished loading first.
        DestroyAndForget(shown);
        co_return;
    }
    // Runs on every exit from here on, exceptions included. Without a commit it removes and
    // discards the view, unless a hide has already taken it, so the view isn't released twice.
    const auto undo = AtEnd(*this, [&] {
        if (!lock.IsCommitted() && Holds(shown)) {
            Remove(path);
            Discard(shown);
        }
    });

    if (options.options.onLoaded) {
        options.options.onLoaded(*activity, args);
    }
    co_await activity->AfterLoadAsync(Node(), args);
    activity->SetSortingLayer(options.sortingLayer, options.orderInLayer);
    Notify(&Receiver::BeforeShow, activity, args);
    co_await activity->BeforeEnterAsync(true, args);
    co_await activity->ArtAsync();
    if (!Holds(shown)) {
        // A hide took it away while it waited.
        co_return;
    }
    co_await activity->EnterAsync(true, options.options.playAnimation);
    // From the commit on, a failure in DidShow or in a receiver no longer takes the activity down.
    lock.Commit();
    activity->AfterEnter(true, args);
    Notify(&Receiver::AfterShow, activity, args);
}

Engine::Task<> ActivityContainer::HideAsync(std::string resourcePath, bool playAnimation, Args args) {
    ViewRef<Activity> hidden;
    if (!TryGet(resourcePath, hidden)) {
        Engine::Log::Error(
            fmt::format("Cannot transition because there is no activity loaded on the stack by the resource path `{}`",
                        resourcePath));
        co_return;
    }
    const Engine::Ref<Activity> activity = hidden.View;
    TransitionLock lock{*this, nullptr, *CanvasGroup(), *Settings};
    // While a new scene waits for its art, an activity that shows stays whole, but untouchable, and leaves when the
    // scene shows. One that is still on its way leaves at once.
    _leaving.insert(resourcePath);
    if (!activity->IsTransitioning()) {
        co_await View::NewSceneAsync();
    }
    // The erase comes first, so the mark is cleared even if the view is gone. When two hides wait
    // for one path, the first to resume erases the mark and goes on; the second erases nothing and
    // ends.
    if (!_leaving.erase(resourcePath) || !Holds(hidden)) {
        // Shown again meanwhile, or taken away by another hide.
        co_return;
    }
    // Three endings: a committed hide destroys the view; a failed one settles a live activity back
    // into its shown state; and if the object itself has died, only its entry is dropped.
    const auto tidy = AtEnd(*this, [&] {
        if (lock.IsCommitted()) {
            DestroyAndForget(hidden);
        } else if (Holds(hidden) && activity) {
            activity->Settle(true);
        } else if (Holds(hidden)) {
            Remove(resourcePath);
            Discard(hidden);
        }
    });

    // The exit animation may come from these settings, so they are assigned before EnterAsync asks
    // for it.
    activity->Settings = Settings;
    Notify(&Receiver::BeforeHide, activity, args);
    co_await activity->BeforeEnterAsync(false, args);
    co_await activity->EnterAsync(false, playAnimation);
    if (!Holds(hidden)) {
        co_return;
    }
    // The path is free for a new show from here, although this activity lives on until its cleanup
    // ends and the guard destroys it.
    Remove(resourcePath);
    lock.Commit();
    activity->AfterEnter(false, args);
    Notify(&Receiver::AfterHide, activity, args);
    // The hooks and receivers above may have destroyed the object, so the reference is tested
    // again.
    if (activity) {
        co_await activity->BeforeReleaseAsync();
    }
}

Engine::Task<> ActivityContainer::HideAllAsync(bool playAnimation) {
    auto& lists = Pool<std::vector<std::string>>::Shared();
    auto paths = lists.Rent();
    // Works on a copy of the paths, because each hide erases from _activities and would upset a
    // loop over it. Activities shown after this point are not in the list.
    for (const auto& [path, held] : _activities) {
        paths->push_back(path);
    }
    for (const std::string& path : *paths) {
        co_await HideAsync(path, playAnimation);
    }
    // Emptied before it goes back, so the next renter doesn't find old paths in it.
    paths->clear();
    lists.Return(std::move(paths));
}

}  // namespace Orvane
