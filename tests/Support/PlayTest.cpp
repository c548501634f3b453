#include "Support/PlayTest.h"

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Control.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Input.h"
#include "Engine/Ui/Text.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <vector>

namespace Testing {
namespace {

using Engine::Vec2;

/// The outline of the glove's ink, as fractions of its picture, anticlockwise.
constexpr std::array<Vec2, 8> GLOVE{{{0.08f, 0.85f},
                                     {0.11f, 0.45f},
                                     {0.18f, 0.41f},
                                     {0.52f, 0.22f},
                                     {0.84f, 0.43f},
                                     {0.68f, 0.79f},
                                     {0.16f, 0.90f},
                                     {0.11f, 0.89f}}};

/// The least and the greatest of the points' projections on the axis.
std::pair<float, float> Span(const std::vector<Vec2>& points, Vec2 axis) {
    std::pair span{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (const Vec2 point : points) {
        span = {std::min(span.first, glm::dot(point, axis)), std::max(span.second, glm::dot(point, axis))};
    }
    return span;
}

/// Whether the line of one of the outline's edges has two convex shapes on either side of it.
bool HasSeparatingEdge(const std::vector<Vec2>& outline, const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
        const auto [aLow, aHigh] = Span(a, {-edge.y, edge.x});
        const auto [bLow, bHigh] = Span(b, {-edge.y, edge.x});
        if (aHigh <= bLow || bHigh <= aLow) {
            return true;
        }
    }
    return false;
}

bool Overlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    return !HasSeparatingEdge(a, a, b) && !HasSeparatingEdge(b, a, b);
}

}  // namespace

void PlayTest::Start() {
    game = &Launch<Drive::Driver>();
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
    for (int frame = 0; !condition(); ++frame) {
        if (frame > seconds * 60) {
            throw Drive::Failure("Waited in vain: " + game->Execute("state"));
        }
        game->RunFrames(1);
    }
}

std::set<std::string> PlayTest::TextsUnderHand(const Engine::SceneObject& hand) {
    constexpr int SAMPLES = 12;
    auto& input = Engine::App().Input();
    std::set<std::string> covered;
    for (int sample = 0; sample < SAMPLES; ++sample) {
        // One swing of the glove lasts 0.8 s.
        game->RunFrames(4);
        const Engine::Control* target = input.ControlAt(hand.WorldPosition());
        const auto& glove = hand.GetComponentInChildren<Engine::Image>()->Node();
        const Engine::Rect picture = glove.LocalRect();
        std::vector<Vec2> ink;
        for (const Vec2 fraction : GLOVE) {
            ink.push_back(glove.WorldTransform()(picture.At(fraction)));
        }
        for (const Engine::Text* text : Engine::App().Scene().FindAllByType<Engine::Text>()) {
            const auto* control = text->Node().GetComponentInParent<Engine::Control>();
            if (!control || !text->IsActiveAndEnabled() || text->Value().empty() ||
                !text->Node().GetComponentInParent<Engine::Canvas>() ||
                (target && text->Node().IsWithin(target->Node()))) {
                continue;
            }
            const Engine::TextLayout& layout = text->CurrentLayout();
            const Engine::Affine toWorld = text->Node().WorldTransform();
            for (const auto& glyph : layout.Characters) {
                // From just under the baseline to the top of the capitals.
                const float baseline = glyph.Position.y - Engine::TextLayout::BASELINE * layout.FontSize;
                const Engine::Rect cell{{glyph.Position.x, baseline - 0.1f * layout.FontSize},
                                        {glyph.Position.x + glyph.Width, baseline + 0.7f * layout.FontSize}};
                const std::vector<Vec2> box{toWorld(cell.Min), toWorld({cell.Max.x, cell.Min.y}), toWorld(cell.Max),
                                            toWorld({cell.Min.x, cell.Max.y})};
                if (glyph.Code != ' ' && input.ControlAt(toWorld(cell.Center())) == control && Overlap(ink, box)) {
                    covered.insert(text->Node().Path());
                    break;
                }
            }
        }
    }
    return covered;
}

void PlayTest::Inspect(const std::string& name) {
    for (const auto& [path, text] : game->VisibleTexts()) {
        EXPECT_FALSE(text.starts_with('#')) << name << ": " << path << " shows " << text;
    }
    EXPECT_THAT(game->OverflowingTexts(), ::testing::IsEmpty()) << name;
    if (const char* folder = std::getenv("ELEVEN_AGES_SHOTS")) {
        game->Screenshot(std::filesystem::path{folder} / (name + ".png"));
    }
}

}  // namespace Testing
