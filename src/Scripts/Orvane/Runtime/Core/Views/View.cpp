/*
 * Gives each view guarded access to its scene object and canvas group, and holds the waits around
 * a transition: for art, for a new scene and for the animation. Views that are to leave park in a
 * list shared through the application, and a view whose art is ready wakes them all.
 */
#include "Scripts/Orvane/Runtime/Core/Views/View.h"

#include "Engine/Application.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Canvas.h"
#include "Scripts/Orvane/Runtime/Foundation/RectTransformExtensions.h"
#include "Scripts/Orvane/Runtime/Foundation/SceneObjectExtensions.h"

namespace Orvane {
namespace {

/// The views that wait to leave until a new scene shows.
struct Leaving {
    std::vector<Engine::TaskSource<>> Waits;
};

void WakeLeaving() {
    // The list is emptied before any wait completes, so a view that starts to wait during the loop
    // joins the new list and does not disturb the iteration.
    for (const Engine::TaskSource<>& wait : std::exchange(Engine::App().Instance<Leaving>().Waits, {})) {
        wait.SetResult();
    }
}

}  // namespace

void View::Bind(Engine::Fields& fields) {
    fields.Add("useTemplateNameAsIdentifier", _useTemplateNameAsIdentifier);
    fields.Add("identifier", Identifier);
}

std::string View::Name() const {
    return IsAlive() ? Node().Name : "";
}

void View::SetName(std::string name) {
    if (IsAlive()) {
        Node().Name = std::move(name);
    }
}

bool View::ActiveSelf() const {
    return IsAlive() && Node().IsActiveSelf();
}

void View::SetActiveSelf(bool active) {
    if (IsAlive()) {
        Node().SetActive(active);
    }
}

float View::Alpha() const {
    // Even this read goes through CanvasGroup(), which adds the component to an object that lacks
    // one.
    return IsAlive() ? CanvasGroup()->Alpha : 0;
}

void View::SetAlpha(float alpha) {
    if (IsAlive()) {
        CanvasGroup()->Alpha = alpha;
    }
}

bool View::Interactable() const {
    return IsAlive() && CanvasGroup()->Interactable;
}

void View::SetInteractable(bool interactable) {
    if (IsAlive()) {
        CanvasGroup()->Interactable = interactable;
    }
}

Engine::CanvasGroup* View::CanvasGroup() const {
    if (!IsAlive()) {
        return nullptr;
    }
    // Looked up once and then kept; should the group be gone later, the Ref is empty and the next
    // call finds or adds another.
    if (!_canvasGroup) {
        _canvasGroup = SceneObjectExtensions::GetOrAddComponent<Engine::CanvasGroup>(Node());
    }
    return _canvasGroup.Get();
}

void View::SetIdentifer() {
    if (!_useTemplateNameAsIdentifier) {
        return;
    }
    constexpr std::string_view MARK = "(Clone)";
    Identifier = Name();
    // The search resumes where the mark was cut out, so repeated marks all go:
    // "Shop(Clone)(Clone)" is cut at 4 twice and leaves "Shop".
    for (auto at = Identifier.find(MARK); at != std::string::npos; at = Identifier.find(MARK, at)) {
        Identifier.erase(at, MARK.size());
    }
}

void View::Stretch() {
    if (IsAlive()) {
        RectTransformExtensions::FillParent(Node(), Parent());
    }
}

void View::Reveal(float alpha) {
    SetActiveSelf(true);
    Stretch();
    SetAlpha(alpha);
}

Engine::Task<> View::ArtAsync(Engine::Ref<View> alongside) const {
    if (alongside) {
        co_await alongside->ArtAsync();
    }
    co_await Engine::App().Renderer().ArtAsync(Owner());
    // The world, if it was out of sight, shows with this view now, in this very frame; what leaves goes with it.
    WakeLeaving();
}

Engine::Task<> View::NewSceneAsync() {
    if (Engine::App().Renderer().IsWorldHidden()) {
        const Engine::TaskSource<> wait;
        // The list gets a copy of the source, and completing that copy in WakeLeaving ends the
        // wait below.
        Engine::App().Instance<Leaving>().Waits.push_back(wait);
        co_await wait.GetTask();
    }
}

Engine::Task<> View::PlayAnimation(Link<ITransitionAnimation> animation, const View* partner,
                                   ProgressReporter progress) {
    // Set before Setup, and to null when there is no partner, so a reused animation does not keep
    // the one from its last run. Passing Life() below ends the playing once this view is
    // destroyed.
    animation->SetPartner(partner ? partner->RectTransform() : nullptr);
    animation->Setup(Node());
    co_await AnimationExtensions::PlayAsync(animation, std::move(progress), Life());
}

}  // namespace Orvane
