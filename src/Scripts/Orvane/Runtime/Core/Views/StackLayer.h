#pragma once

#include "Scripts/Orvane/Runtime/Core/Views/NamedLayer.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Orvane {

/// Watches the pushes and pops of a stack of Ts; bringing one to the front counts as a push. The window that is not
/// there, on the first push and on the last pop, is an empty Ref.
template <class T>
class IStackCallbackReceiver {
public:
    virtual ~IStackCallbackReceiver() = default;
    virtual void BeforePush(Engine::Ref<T> enter, Engine::Ref<T> exit, Args args) = 0;
    virtual void AfterPush(Engine::Ref<T> enter, Engine::Ref<T> exit, Args args) = 0;
    virtual void BeforePop(Engine::Ref<T> enter, Engine::Ref<T> exit, Args args) = 0;
    virtual void AfterPop(Engine::Ref<T> enter, Engine::Ref<T> exit, Args args) = 0;
};

/// What the screen and the modal container share: a stack of Ts that runs one transition at a time.
///
/// A transition that fails before the stack has changed puts everything back as it was. One that fails later, in a
/// Did hook or a receiver, keeps the change and still tidies up. Either way the failure reaches whoever awaits it.
template <class Container, class T>
class StackLayer : public NamedLayer<Container, IStackCallbackReceiver<T>> {
public:
    bool IsInTransition() const { return _isInTransition; }

    /// The top entry. Throws when the stack is empty.
    const ViewRef<T>& Current() const {
        if (_stack.empty()) {
            throw std::out_of_range("The layer `" + this->LayerName() + "` holds no view.");
        }
        return _stack.back();
    }

    /// Finds the topmost entry of a path; the index is -1 when there is none.
    bool FindIndexOfRecentlyPushed(const std::string& resourcePath, int& index) const {
        this->RequirePath(resourcePath);
        index = static_cast<int>(_stack.size()) - 1;
        while (index >= 0 && _stack[index].ResourcePath != resourcePath) {
            --index;
        }
        return index >= 0;
    }

protected:
    using Receiver = IStackCallbackReceiver<T>;

    void OnDestroy() override {
        NamedLayer<Container, Receiver>::OnDestroy();
        for (const ViewRef<T>& entry : std::exchange(_stack, {})) {
            this->Discard(entry);
        }
    }

    [[nodiscard]] TransitionLock Lock() { return {*this, &_isInTransition, *this->CanvasGroup(), *this->Settings}; }

    /// The index of the topmost entry of a path, unless that is the top one and the top one is to be ignored.
    std::optional<int> IndexToMove(const std::string& resourcePath, bool ignoreFront) const {
        int index = -1;
        if (!FindIndexOfRecentlyPushed(resourcePath, index) || (ignoreFront && index + 1 == std::ssize(_stack))) {
            return std::nullopt;
        }
        return index;
    }

    /// The view `depth` places below the top, given the layer's settings; empty when there is none.
    Engine::Ref<T> Partner(std::size_t depth) {
        const Engine::Ref<T> view = depth < _stack.size() ? _stack[_stack.size() - 1 - depth].View : nullptr;
        if (view) {
            view->Settings = this->Settings;
        }
        return view;
    }

    template <class Entry>
    static Entry TakeAt(std::vector<Entry>& entries, int index) {
        Entry entry = std::move(entries.at(index));
        entries.erase(entries.begin() + index);
        return entry;
    }

    /// Takes an entry out by its identity, because others may have been removed since its index was known.
    bool Take(const ViewRef<T>& entry) {
        return std::erase_if(_stack, [&](const auto& held) { return held.View.Life() == entry.View.Life(); }) > 0;
    }

    /// Puts a view at rest that a failure has left in mid-transition. Once the stack has `changed`, a hook may have
    /// started the next transition, and the view is then that one's to finish.
    void Settle(const Engine::Ref<T>& view, bool shown, bool changed) const {
        if (view && view->IsTransitioning() && !(changed && _isInTransition)) {
            view->Settle(shown);
        }
    }

    /// Bottom first.
    std::vector<ViewRef<T>> _stack;

private:
    bool _isInTransition = false;
};

}  // namespace Orvane
