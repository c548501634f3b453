#pragma once

#include "Engine/Async/Waits.h"
#include "Engine/Scene/Fields.h"
#include "Scripts/Orvane/Runtime/Core/Activities/Activity.h"
#include "Scripts/UI/ElementList.h"

namespace UI {

/// What the text toasts and the reward toasts share. The activity opens with its first toast as its argument and then
/// stays. After each toast a gate closes for a while, and whatever is asked for in that time is dropped.
template <class Element, class Content>
class ToastActivity : public Orvane::Activity {
public:
    /// How long the gate stays closed, in seconds of game time.
    static constexpr float DELAY_TIME = 1.5f;

    void Bind(Engine::Fields& fields) override {
        Activity::Bind(fields);
        fields.Add("element", element);
        fields.Add("contentParent", contentParent);
    }

    Engine::Task<> Initialize(Orvane::Args args) override {
        element->Node().SetActive(false);
        ShowToast(args.Get<Content>(0));
        return {};
    }

protected:
    void ShowToast(const Content& content) {
        if (!std::exchange(_canShow, false)) {
            return;
        }
        ReopenGate().Forget();
        Element& toast = _elements.Take(*element, *contentParent);
        toast.InitData(content);
        toast.Node().SetActive(true);
        toast.Node().SetAsLastSibling();
    }

private:
    Engine::Task<> ReopenGate() {
        co_await Engine::Delay(DELAY_TIME);
        _canShow = true;
    }

    /// The sample that the toasts are copied from.
    Engine::Ref<Element> element;
    Engine::Ref<Engine::SceneObject> contentParent;

    bool _canShow = true;
    ElementList<Element> _elements;
};

}  // namespace UI
