/*
 * Drives the game by taps and frames, and checks the screen while it runs. Start launches the
 * driver and hooks WatchToasts and WatchHands to the end of each frame, so every wait or tap also
 * runs these checks. Both compare positions with those of the frame before to learn what stands
 * still, and both use TextsWithin to find the texts that a shape covers. Faults go through one
 * shared set, which keeps a lasting fault from being reported frame after frame.
 */
#include "Support/PlayTest.h"

#include "Engine/Render/DrawOrder.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Control.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Input.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Character/HealthBar.h"
#include "Scripts/Orvane/Runtime/Core/Views/View.h"
#include "Scripts/UI/Toasts/ToastNotificationElement.h"
#include "Scripts/UI/Toasts/ToastRewardElement.h"
#include "Scripts/UI/TutorialHand.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <span>
#include <vector>

namespace Testing {
namespace {

using Engine::Vec2;

/// Whether a touch at that point of the text reaches it: the control that holds it or, for a plain label, its view.
bool ShowsAt(const Engine::Text& text, Vec2 point) {
    auto& input = Engine::App().Input();
    if (const auto* control = text.Node().GetComponentInParent<Engine::Control>()) {
        // Another control on top of the point, such as a button of a dialog, makes this false
        // although the text is still drawn.
        return input.ControlAt(point) == control;
    }
    const Engine::SceneObject* hit = input.HitTest(point);
    // A point where nothing takes the touch counts as reaching the text. If neither the label nor
    // the hit object is in a view, both lookups give null and compare equal.
    return !hit || hit->GetComponentInParent<Orvane::View>() == text.Node().GetComponentInParent<Orvane::View>();
}

/// Whether no group that holds the object makes it transparent, as a view's does while it waits unseen for its art.
bool IsSeen(const Engine::SceneObject& object) {
    for (const Engine::SceneObject* node = &object; node; node = node->Parent()) {
        // The negated comparison also treats an alpha that is not a number as unseen. One such
        // group anywhere up the chain is enough.
        if (const auto* group = node->GetComponent<Engine::CanvasGroup>(); group && !(group->Alpha > 0)) {
            return false;
        }
    }
    return true;
}

/// The canvas texts drawn before `piece` that show a character inside the convex outline.
std::set<std::string> TextsWithin(std::span<const Vec2> outline, const Engine::SceneObject& piece) {
    Engine::DrawOrder order;
    order.Collect(Engine::App().Scene().Roots(), Engine::App().Renderer().Camera);
    // With the part of the canvas that its masks leave it.
    std::vector<std::pair<const Engine::Text*, Engine::Rect>> beneath;
    // The walk ends at the first drawable that belongs to the piece, so texts drawn over it are
    // not gathered. A piece that draws nothing lets the walk run through everything.
    for (std::size_t i = 0; i < order.Count() && !order[i].Drawable->Node().IsWithin(piece); ++i) {
        const auto* text = dynamic_cast<const Engine::Text*>(order[i].Drawable);
        // The text's own alpha and the one inherited in the draw state are multiplied, so either
        // of them at 0 drops the text.
        if (text && text->Color.A * order[i].State.Alpha > 0) {
            beneath.emplace_back(text, order[i].State.Clip);
        }
    }
    std::set<std::string> covered;
    for (const auto& [text, clip] : beneath) {
        if (text->Value().empty() || !text->Node().GetComponentInParent<Engine::Canvas>()) {
            continue;
        }
        const Engine::TextLayout& layout = text->CurrentLayout();
        // Glyph boxes are in the text's own space and the outline is in canvas space, so boxes are
        // carried over before they are compared.
        const Engine::Affine toCanvas = text->Node().WorldTransform();
        for (const auto& glyph : layout.Characters) {
            const Engine::Rect box = layout.InkBox(glyph);
            // The box has to overlap the outline, but masks and touch are judged at its centre
            // alone. A glyph that is scrolled out of its mask or lies beneath a dialog is
            // therefore not counted as hidden.
            if (glyph.Code != ' ' && clip.Contains(toCanvas(box.Center())) &&
                Engine::ConvexOverlap(outline, toCanvas.Corners(box)) && ShowsAt(*text, toCanvas(box.Center()))) {
                covered.insert(text->Node().Path());
                // One covered character is enough to name the text.
                break;
            }
        }
    }
    return covered;
}

/// Whether the point lies on the rectangle or a hair's breadth outside it.
bool Near(const Engine::Rect& rect, Vec2 point) {
    constexpr float SLACK = 4;
    // A rectangle from (100, 100) to (200, 150) thus still accepts (97, 153), but not (90, 120).
    return Engine::Rect{rect.Min - SLACK, rect.Max + SLACK}.Contains(point);
}

/// The towers' health bars that lie partly inside the convex outline, unless a dialog covers the battle.
std::set<std::string> TowerBarsWithin(std::span<const Vec2> outline) {
    std::set<std::string> covered;
    const Vec2 camera = Engine::App().Renderer().Camera;
    for (const auto* bar : Engine::App().Scene().FindAllByType<Character::HealthBar>()) {
        const auto* frame = bar->Node().GetComponentInChildren<Engine::SpriteRenderer>();
        // Bars that are not always active are passed over, as are those whose frame is missing or
        // switched off.
        if (!bar->IsAlwaysActive() || !frame || !frame->IsActiveAndEnabled()) {
            continue;
        }
        // Battle objects live in world units, the outline in canvas units. A world point p lands
        // at half the canvas size plus (p - camera) times the units per world unit, so what the
        // camera looks at falls on the middle of the canvas.
        const Engine::Affine toCanvas =
            Engine::Affine::Of(Engine::CANVAS_SIZE / 2.0f - camera * Engine::CANVAS_UNITS_PER_WORLD_UNIT, 0,
                               Vec2{Engine::CANVAS_UNITS_PER_WORLD_UNIT}) *
            frame->Node().WorldTransform();
        if (Engine::ConvexOverlap(outline, toCanvas.Corners(frame->Bounds()))) {
            covered.insert(bar->Node().Path());
        }
    }
    return covered;
}

}  // namespace

void PlayTest::Start() {
    // Launch closes a running application first, so after a second Start any pointer kept from the
    // earlier run is stale.
    game = &Launch<Drive::Driver>();
    game->AfterFrame = [this] {
        WatchToasts();
        WatchHands();
    };
    WaitUntil([this] { return game->Screen() == "screen_main_menu"; });
    // The tutorials start a few frames after the menu.
    game->Wait(0.25);
}

void PlayTest::Tap(std::string_view path) {
    game->Tap(path);
    Settle();
}

void PlayTest::Settle() {
    WaitUntil([this] { return !game->IsInTransition(); });
}

void PlayTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame, so one that already holds costs no frame. The
    // limit counts frames at 60 to a second: the default of 10 seconds allows 600.
    for (int frame = 0; !condition(); ++frame) {
        if (frame > seconds * 60) {
            throw Drive::Failure("Waited in vain: " + game->Execute("state"));
        }
        game->RunFrames(1);
    }
}

std::set<std::string> PlayTest::TextsUnderHand(const Engine::SceneObject& hand) {
    std::set<std::string> covered;
    // This takes 48 / 4 = 12 samples, each after four more frames, and joins what they cover. The
    // hand itself must carry the TutorialHand component.
    for (int sample = 0; sample < SWING_FRAMES / SAMPLE_FRAMES; ++sample) {
        game->RunFrames(SAMPLE_FRAMES);
        covered.merge(TextsWithin(hand.GetComponent<UI::TutorialHand>()->Ink(), hand));
    }
    return covered;
}

void PlayTest::WatchHands() {
    std::map<const Engine::SceneObject*, Standing> hands;
    for (const auto* hand : Engine::App().Scene().FindAllByType<UI::TutorialHand>()) {
        const Engine::SceneObject& node = hand->Node();
        if (!IsSeen(node)) {
            continue;
        }
        const auto last = _hands.find(&node);
        Standing& now = hands[&node] = {node.WorldPosition(), 0};
        // The count restarts at 0 whenever the hand moves. At rest it is looked at on counts 0, 4,
        // 8 and so on up to 44, twelve times in all; a hand in motion stays at 0 and is looked at
        // on each frame.
        if (last != _hands.end() && last->second.Place == now.Place) {
            now.Frames = last->second.Frames + 1;
        }
        // A hand that has come to a place is watched for one swing there.
        if (now.Frames >= SWING_FRAMES || now.Frames % SAMPLE_FRAMES != 0) {
            continue;
        }
        // A hand without a target skips this check, but its ink is still tested against the texts
        // below.
        if (const Engine::SceneObject* target = hand->Target(); target && !Near(target->WorldRect(), hand->Tip())) {
            // insert reports true only for a key that was not there yet, which lets the failure
            // and its screenshot through once.
            if (_faults.insert(node.Path() + " off " + target->Path()).second) {
                const Vec2 tip = hand->Tip();
                const Engine::Rect rect = target->WorldRect();
                ADD_FAILURE() << fmt::format("The hand {} rests its finger at ({}, {}), off {} at ({}, {})-({}, {})",
                                             node.Path(), tip.x, tip.y, target->Path(), rect.Min.x, rect.Min.y,
                                             rect.Max.x, rect.Max.y);
                Snap("hand");
            }
        }
        for (const std::string& path : TextsWithin(hand->Ink(), node)) {
            if (_faults.insert(node.Path() + " " + path).second) {
                ADD_FAILURE() << "The hand " << node.Path() << " hides " << path;
                Snap("hand");
            }
        }
    }
    // The map is rebuilt on every frame, so a hand that vanished or turned unseen drops out and
    // counts from 0 when it returns.
    _hands = std::move(hands);
}

void PlayTest::WatchToasts() {
    std::vector<const Engine::SceneObject*> toasts;
    for (const auto* toast : Engine::App().Scene().FindAllByType<UI::ToastNotificationElement>()) {
        toasts.push_back(&toast->Node());
    }
    for (const auto* toast : Engine::App().Scene().FindAllByType<UI::ToastRewardElement>()) {
        toasts.push_back(&toast->Node());
    }
    std::map<const Engine::SceneObject*, Standing> places;
    for (const Engine::SceneObject* toast : toasts) {
        const auto last = _toasts.find(toast);
        // The count stays 0 on the first sight of a toast, after a move, and while its scale is
        // not 1.
        Standing& now = places[toast] = {toast->WorldPosition(), 0};
        // A toast that still rises or shrinks is on its way; what counts is where it stands.
        if (last == _toasts.end() || last->second.Place != now.Place || toast->Scale != Vec2{1}) {
            continue;
        }
        now.Frames = last->second.Frames + 1;
        // A count of 1 comes once for each stay in a place, which gives one picture per stay,
        // while the checks below run on every frame of it.
        if (now.Frames == 1) {
            Snap("toast");
        }
        const auto outline = toast->WorldTransform().Corners(toast->LocalRect());
        std::set<std::string> covered = TextsWithin(outline, *toast);
        // An open modal covers the battle, so tower bars beneath it cannot be hidden by the toast.
        if (game->Modals().empty()) {
            covered.merge(TowerBarsWithin(outline));
        }
        for (const std::string& path : covered) {
            if (_faults.insert("toast " + path).second) {
                ADD_FAILURE() << "A toast hides " << path;
                Snap("toast_fault");
            }
        }
    }
    _toasts = std::move(places);
}

void PlayTest::Snap(std::string_view what) {
    if (const char* folder = std::getenv("ELEVEN_AGES_SHOTS")) {
        std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        // The name of a parameterised test contains a slash, which would be read as a folder:
        // "Shows/0" becomes "Shows_0".
        std::replace(test.begin(), test.end(), '/', '_');
        // Toasts and hands share the counter, so names do not collide within a test, as in
        // toast_Shows_0_01.png.
        game->Screenshot(std::filesystem::path{folder} / fmt::format("{}_{}_{:02}.png", what, test, ++_shots));
    }
}

void PlayTest::Inspect(const std::string& name) {
    for (const auto& [path, text] : game->VisibleTexts()) {
        // A text that begins with '#' is taken as a missing one.
        EXPECT_FALSE(text.starts_with('#')) << name << ": " << path << " shows " << text;
    }
    EXPECT_THAT(game->OverflowingTexts(), ::testing::IsEmpty()) << name;
    if (const char* folder = std::getenv("ELEVEN_AGES_SHOTS")) {
        game->Screenshot(std::filesystem::path{folder} / (name + ".png"));
    }
}

}  // namespace Testing
