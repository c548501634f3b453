#include "Allocations.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Dungeon/DungeonType.h"
#include "Scripts/Gameplay/GameplayConstant.h"
#include "Scripts/Gameplay/GameplayController.h"
#include "Scripts/Item/ItemService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Pet/PetService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Resource/ResourceItem.h"
#include "Scripts/Tutorial/ActivityTutorialDialog.h"
#include "Scripts/UI/Dialogs/ModalConfirm.h"
#include "drive/Driver.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <thread>

namespace {

using Engine::EnumName;
using Gameplay::GameplayMode;
using UI::ActivityType;
using UI::ModalType;
using UI::ScreenType;

constexpr float PIXELS_PER_UNIT = 0.5f;
/// The frames after an opening call that count, which covers every opening animation.
constexpr int OPENING_FRAMES = 30;
/// How long an opening may take to show its view whole before the frames after it stop.
constexpr auto LONGEST_OPENING = std::chrono::seconds{3};
/// The frames that the tutorials take to start after the main menu shows.
constexpr int TUTORIAL_START = 15;

/// How frames follow one another: as fast as they can, or at a window's 60 a second, where the game's thread sleeps
/// from the end of each frame to the next tick while the work off it goes on.
enum class Pace { flat_out, window };

/// The views whose openings are measured at a window's pace too: those with the most text.
constexpr std::array PACED_SCREENS{ScreenType::screen_upgrades, ScreenType::screen_shop};
constexpr std::array PACED_MODALS{ModalType::modal_setting, ModalType::modal_daily_quest, ModalType::modal_item_detail,
                                  ModalType::modal_data_conflict, ModalType::modal_item_total_buffs};

/// A fresh game, drawn in every frame as a window would draw it, which remembers its longest frame of logic and drawing
/// and, apart from that, its longest drawing, and what it showed of its art.
class TimedGame {
public:
    /// Stops soon after the loading screen has given way to the main menu, once the tutorials have started and the
    /// menu's art is ready.
    explicit TimedGame(Pace pace = Pace::flat_out)
        : _game(std::make_unique<Drive::Driver>(Drive::Options{.DataFolder = _folder})), _pace(pace) {
        Engine::App().Renderer().WillDrawFrames();
        _openedAt = Clock::now();
        while (_game->Screen() != EnumName(ScreenType::screen_main_menu) || _game->IsInTransition()) {
            Frame();
            ++_loadingFrames;
        }
        for (int frame = 0; frame < TUTORIAL_START; ++frame) {
            Frame();
        }
        Ready();
    }
    ~TimedGame() {
        _game.reset();
        remove_all(_folder);
    }

    Drive::Driver* operator->() { return _game.get(); }
    Drive::Driver& operator*() { return *_game; }

    /// `action` counts as a part of the frame, as a tap's handler would.
    void Frame(const std::function<void()>& action = [] {}) {
        const auto start = Clock::now();
        action();
        const auto acted = Clock::now();
        _game->TakeLongestFrame();
        _game->RunFrames(1);
        // After a frame, the driver waits for the writer of the data folder to finish what the frame saved, which the
        // game itself never does: only the frame's own work counts.
        const double logic = _game->TakeLongestFrame();
        const auto drawing = Clock::now();
        const bool whole = Draw();
        const auto end = Clock::now();
        const double frame = Milliseconds(acted - start) + logic + Milliseconds(end - drawing);
        NoteHeld(frame);
        _longestFrame = std::max(_longestFrame, frame);
        _longestDrawing = std::max(_longestDrawing, Milliseconds(end - drawing));
        if (_openedAt && !_readyMs) {
            // Until the view's art is placed it is not on screen; once it is, and nothing in the frame is missing, the
            // new view shows whole.
            _sawArtWait = _sawArtWait || Engine::App().Renderer().ArtWaits() > 0;
            if (whole && Engine::App().Renderer().ArtWaits() == 0 && (_sawArtWait || _openingFrames > 0)) {
                _readyMs = Milliseconds(end - *_openedAt);
            }
            ++_openingFrames;
        }
        ++_frames;
        if (_pace == Pace::window) {
            // The next frame starts at the first tick after this one's end, as it would after a wait for the display.
            std::this_thread::sleep_until(_firstTick + ((end - _firstTick) / TICK + 1) * TICK);
        }
    }

    /// The opening call, and the frames after it; then the frames until the new view shows whole.
    void Open(const std::function<void()>& action) {
        Forget();
        _openedAt = Clock::now();
        _readyMs.reset();
        _sawArtWait = false;
        _openingFrames = 0;
        Frame(action);
        for (int frame = 1; frame < OPENING_FRAMES || (!_readyMs && Clock::now() - *_openedAt < LONGEST_OPENING);
             ++frame) {
            Frame();
        }
        Ready();
    }

    /// Waits for the art that is still on its way, drawing but untimed, as a window would go on drawing.
    void Ready() {
        for (int frame = 0; frame < 600 && Engine::App().Renderer().Pages().IsRasterising(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
            Draw();
        }
        _openedAt.reset();
    }

    /// Plays frames as the window would, until `screen` is on top and still and then for `more` frames; what they cost
    /// is forgotten at the next opening.
    void Reach(ScreenType screen, int more) {
        const auto start = Clock::now();
        while (Clock::now() - start < LONGEST_OPENING &&
               (_game->Screen() != EnumName(screen) || _game->IsInTransition())) {
            Frame();
        }
        for (int frame = 0; frame < more; ++frame) {
            Frame();
        }
    }

    /// Lets a transition end, untimed.
    void Settle() {
        for (const auto start = Clock::now(); Clock::now() - start < LONGEST_OPENING && _game->IsInTransition();) {
            _game->RunFrames(1);
        }
    }

    int LoadingFrames() const { return _loadingFrames; }
    double LongestFrame() const { return _longestFrame; }
    void Forget() {
        _longestFrame = _longestDrawing = _heldMs = 0;
        _missingFrames = _frames = _standInFrames = 0;
        _allocations = AllocationCount();
    }

    void Report(benchmark::State& state) const {
        state.counters["longest_ms"] = _longestFrame;
        // From the opening call until the new view is on screen with all of its art.
        if (_readyMs) {
            state.counters["ready_ms"] = *_readyMs;
        }
        state.counters["longest_drawing_ms"] = _longestDrawing;
        // The frames that left out a picture or a glyph, which neither it nor any size of it stood in for.
        state.counters["missing_frames"] = _missingFrames;
        // The wall time for which the picture stood still, the very frame given again, while art was on its way.
        state.counters["held_ms"] = _heldMs;
        // The frames that held the pages of before a renewal too.
        state.counters["stand_in_frames"] = _standInFrames;
    }

    /// Allocations a frame since the last Forget.
    double AllocationsPerFrame() const {
        return static_cast<double>(AllocationCount() - _allocations) / std::max(_frames, 1);
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::nanoseconds TICK{1'000'000'000 / 60};

    /// Whether the frame left nothing out.
    bool Draw() {
        Engine::Renderer& renderer = Engine::App().Renderer();
        const Engine::DrawList& list = renderer.Draw(PIXELS_PER_UNIT);
        _shown = &list;
        _missingFrames += list.MissingPictures > 0 ? 1 : 0;
        _standInFrames += renderer.Pages().HoldsStandIns() ? 1 : 0;
        renderer.Pages().TakeUploads();
        return list.MissingPictures == 0;
    }

    /// A frame that gives the very picture of the one before although what it shows has moved on was held: that
    /// frame's time counts. Untimed, as it looks at the scene once more.
    void NoteHeld(double shownMs) {
        const Engine::DrawList& list = *_shown;
        const bool samePicture = std::ranges::equal(list.Vertices, _lastVertices, [](const auto& a, const auto& b) {
            return a.Position == b.Position && a.Color == b.Color && a.Uv == b.Uv;
        });
        // Counted allocations would be the benchmark's own: the room of the last frame is reused.
        const std::size_t allocations = AllocationCount();
        _order.Collect(Engine::App().Scene().Roots(), Engine::App().Renderer().Camera);
        _scene.clear();
        for (std::size_t i = 0; i < _order.Count(); ++i) {
            if (const Engine::DrawState& state = _order[i].State; state.Alpha > 0) {
                const Engine::Affine& at = state.Transform;
                _scene.insert(_scene.end(), {at.X.x, at.X.y, at.Y.x, at.Y.y, at.Origin.x, at.Origin.y, state.Alpha});
            }
        }
        if (samePicture && _scene != _lastScene) {
            _heldMs += shownMs;
        }
        _lastVertices.assign(list.Vertices.begin(), list.Vertices.end());
        std::swap(_scene, _lastScene);
        _allocations += AllocationCount() - allocations;
    }

    static double Milliseconds(Clock::duration duration) {
        return std::chrono::duration<double, std::milli>(duration).count();
    }

    std::filesystem::path _folder = std::filesystem::temp_directory_path() / "eleven-ages-frame-benchmark";
    std::unique_ptr<Drive::Driver> _game;
    Pace _pace;
    Clock::time_point _firstTick = Clock::now();
    int _loadingFrames = 0;
    double _longestFrame = 0;
    double _longestDrawing = 0;
    int _missingFrames = 0;
    int _frames = 0;
    int _standInFrames = 0;
    double _heldMs = 0;
    std::size_t _allocations = 0;
    std::vector<Engine::DrawList::Vertex> _lastVertices;
    std::vector<float> _scene;
    std::vector<float> _lastScene;
    Engine::DrawOrder _order;
    const Engine::DrawList* _shown = nullptr;
    std::optional<Clock::time_point> _openedAt;
    bool _sawArtWait = false;
    int _openingFrames = 0;
    std::optional<double> _readyMs;
};

void OpenMode(GameplayMode mode) {
    Singleton::Of<Gameplay::GameplayController>().OpenGameplayMode(mode).Forget();
}

/// Every item and pet owned, so that their screens and dialogs show all that they can.
void OwnEverything() {
    for (int id = 1; id <= 28; ++id) {
        PlayerService::ItemService().OnEarnItem(id, 1);
        PlayerService::PetService().OnEarnPet((id + 1) / 2, 1);
    }
}

/// From the start of the game to its main menu; `loading_s` is the time that the player waits, at 60 frames a second.
template <Pace pace>
void OpeningLoading(benchmark::State& state) {
    state.SetLabel(EnumName(ScreenType::screen_loading));
    for (auto _ : state) {
        TimedGame game(pace);
        game.Report(state);
        state.counters["loading_s"] = game.LoadingFrames() / 60.0;
    }
}

/// The first opening of a screen from the main menu; `opened` says whether it is on top at the end.
template <Pace pace>
void OpeningScreen(benchmark::State& state, ScreenType screen) {
    state.SetLabel(EnumName(screen));
    for (auto _ : state) {
        TimedGame game(pace);
        OwnEverything();
        game.Open([screen] { UIService::OpenScreen(screen); });
        game.Report(state);
        game.Settle();
        state.counters["opened"] = game->Screen() == EnumName(screen);
    }
}

/// What the game hands to the dialogs that need to be told what to show.
Orvane::Args ArgumentsOf(ModalType modal) {
    using Resource::ResourceItem;
    const ResourceItem gems(Resource::ResourceType::money, static_cast<int>(Money::MoneyType::gem), 20);
    switch (modal) {
    case ModalType::modal_campaign_result: return {true, Resource::BigNumber{Resource::UnitType::normal, 120}};
    case ModalType::modal_show_rewards: return Orvane::Args{std::vector{gems}};
    case ModalType::modal_confirm: return Orvane::Args{UI::ModalConfirmMessage{.title = "", .content = "Sure?"}};
    case ModalType::modal_gem_dungeon_result:
    case ModalType::modal_boss_dungeon_result: return {true, gems};
    case ModalType::modal_dungeon_select_level: return Orvane::Args{Dungeon::DungeonType::gem_dungeon};
    case ModalType::modal_item_detail:
    case ModalType::modal_preview_item:
    case ModalType::modal_preview_pet: return Orvane::Args{1};
    default: return {};
    }
}

/// The first opening of a dialog over the main menu; `opened` says whether it shows at the end.
template <Pace pace>
void OpeningModal(benchmark::State& state, ModalType modal) {
    state.SetLabel(EnumName(modal));
    for (auto _ : state) {
        TimedGame game(pace);
        OwnEverything();
        game.Open([modal] { UIService::OpenModal(modal, {.Args = ArgumentsOf(modal)}); });
        game.Report(state);
        game.Settle();
        state.counters["opened"] = std::ranges::count(game->Modals(), EnumName(modal)) > 0;
    }
}

/// Toasts are opened the way that the game opens them, and the tutorial's dialog with a text; `opened` says whether the
/// activity shows at the end.
void OpeningActivity(benchmark::State& state, ActivityType activity) {
    state.SetLabel(EnumName(activity));
    for (auto _ : state) {
        TimedGame game;
        game.Open([activity] {
            if (activity == ActivityType::activity_toast_notification) {
                UIService::ShowToastNotification("Saved");
            } else if (activity == ActivityType::activity_toast_reward) {
                UIService::ShowReward({Resource::ResourceType::money, static_cast<int>(Money::MoneyType::gem), 20});
            } else if (activity == ActivityType::activity_tutorial_dialog) {
                UIService::OpenActivity(activity, {.Args = {std::string{"Tap to fight"}, std::function<void()>{[] {}},
                                                            1.0f, Tutorial::BoardPosition::bottom}});
            } else {
                UIService::OpenActivity(activity);
            }
        });
        game.Report(state);
        state.counters["opened"] = std::ranges::count(game->Activities(), EnumName(activity)) > 0;
    }
}

/// The screens of the navigation bar, whose art together fills the pages beyond what a scene starts with.
constexpr std::array SCREENS{ScreenType::screen_upgrades, ScreenType::screen_items, ScreenType::screen_dungeons,
                             ScreenType::screen_shop, ScreenType::screen_pets};

/// A battle to open: the age of both sides in a campaign battle, or 0 for a gem dungeon and -1 for a boss dungeon; and
/// whether every screen has been seen before it, with all of its art.
struct Battle {
    int Age;
    bool AfterScreens = false;
};

/// With everything owned, every screen of the navigation bar once, and back to the main menu: the pages are full.
void VisitEveryScreen(TimedGame& game) {
    OwnEverything();
    for (const ScreenType seen : SCREENS) {
        UIService::OpenScreen(seen);
        game.Reach(seen, OPENING_FRAMES);
        game.Ready();
    }
    UIService::OpenScreen(ScreenType::screen_main_menu);
    game.Reach(ScreenType::screen_main_menu, OPENING_FRAMES);
    game.Ready();
}

/// The first frames of a battle: its scene, its screen and the figures of both sides. `started_afresh` says whether
/// the pages started anew for the battle.
void OpeningBattle(benchmark::State& state, Battle battle) {
    const int age = battle.Age;
    const GameplayMode mode = age > 0    ? GameplayMode::campaign
                              : age == 0 ? GameplayMode::gem_dungeon
                                         : GameplayMode::boss_dungeon;
    const ScreenType screen = age > 0    ? ScreenType::screen_campaign
                              : age == 0 ? ScreenType::screen_gem_dungeon
                                         : ScreenType::screen_boss_dungeon;
    state.SetLabel(EnumName(screen));
    for (auto _ : state) {
        TimedGame game;
        if (battle.AfterScreens) {
            VisitEveryScreen(game);
        }
        if (age > 0) {
            PlayerService::CampaignService().OnCheatAllyAge(age);
            PlayerService::CampaignService().OnCheatEnemyAge(age);
        }
        const int generation = Engine::App().Renderer().Pages().Generation();
        game.Open([mode] { OpenMode(mode); });
        game.Report(state);
        state.counters["allocations_a_frame"] = game.AllocationsPerFrame();
        state.counters["started_afresh"] = Engine::App().Renderer().Pages().Generation() != generation;
        game.Settle();
        state.counters["opened"] = game->Screen() == EnumName(screen);
    }
}

/// Clicks the button `name` of the view on top, shown or not, without the frames that a tap takes.
void Click(Drive::Driver& game, std::string_view name) {
    game.Require(game.Screen()).Find(name)->GetComponentInChildren<Engine::Button>(true)->OnClick.Invoke();
}

/// The evolving of the base on the upgrades screen, which shows the art of the new age and of the one after it;
/// `evolved` says whether it took place.
void OpeningEvolve(benchmark::State& state) {
    state.SetLabel(EnumName(ScreenType::screen_upgrades));
    for (auto _ : state) {
        TimedGame game;
        UIService::OpenScreen(ScreenType::screen_upgrades);
        game.Reach(ScreenType::screen_upgrades, OPENING_FRAMES);
        PlayerService::MoneyService().CheatSetMoney(Money::MoneyType::gold, {Resource::UnitType::ZZ, 888.88f});
        const int age = PlayerService::CampaignService().CurrentAge();
        game.Open([&game] { Click(*game, "evolveBtn"); });
        game.Report(state);
        state.counters["evolved"] = PlayerService::CampaignService().CurrentAge() == age + 1;
    }
}

/// The way back from a battle that started on new pages, once it has shown, to the main menu, whose art went with the
/// old pages. `back` says whether the menu is on top.
void ReturningFromABattle(benchmark::State& state) {
    state.SetLabel(EnumName(ScreenType::screen_main_menu));
    for (auto _ : state) {
        TimedGame game;
        VisitEveryScreen(game);
        const int generation = Engine::App().Renderer().Pages().Generation();
        OpenMode(GameplayMode::campaign);
        game.Reach(ScreenType::screen_campaign, 2 * OPENING_FRAMES);
        game.Ready();
        state.counters["started_afresh"] = Engine::App().Renderer().Pages().Generation() != generation;
        state.counters["old_pages_dropped"] = !Engine::App().Renderer().Pages().HoldsStandIns();
        game.Open([] { OpenMode(GameplayMode::none); });
        game.Report(state);
        state.counters["back"] = game->Screen() == EnumName(ScreenType::screen_main_menu);
    }
}

/// Another enemy age chosen on the main menu, whose scenery and figures have not been seen in the run; `selected` says
/// whether the menu moved to it.
void OpeningEnemyAge(benchmark::State& state) {
    state.SetLabel(EnumName(ScreenType::screen_main_menu));
    for (auto _ : state) {
        TimedGame game;
        PlayerService::CampaignService().OnCheatEnemyAge(11);
        game.Open([&game] { Click(*game, "previousBtn"); });
        game.Report(state);
        state.counters["selected"] = PlayerService::CampaignService().EnemyAgeSelected() == 10;
    }
}

/// The first call of a pet in a campaign battle that has opened; `called` says whether the pet is on the field.
void OpeningPet(benchmark::State& state) {
    state.SetLabel(EnumName(ScreenType::screen_campaign));
    for (auto _ : state) {
        TimedGame game;
        OwnEverything();
        PlayerService::PetService().OnEquipPet(1);
        OpenMode(GameplayMode::campaign);
        game.Reach(ScreenType::screen_campaign, 2 * OPENING_FRAMES);
        game.Open([] { MessageExtension::Pub(MessagePubSub::MessageId::ally_call_spawn_pet, 1); });
        game.Report(state);
        state.counters["called"] = game->Find(GameplayConstant::PET_NAME) != nullptr;
    }
}

/// Names each case after its kind and view, as `OpeningModal/modal_pause`.
template <class Value>
void Register(const std::string& name, void (*run)(benchmark::State&, Value), Value value) {
    benchmark::RegisterBenchmark(name.c_str(), [run, value](benchmark::State& state) { run(state, value); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

template <class Type>
void Register(const char* kind, void (*run)(benchmark::State&, Type), std::initializer_list<Type> views) {
    for (const Type view : views) {
        Register(fmt::format("Opening{}/{}", kind, EnumName(view)), run, view);
    }
}

/// The same at a window's pace, as `OpeningModal/modal_setting/paced`.
template <class Type, std::size_t COUNT>
void RegisterPaced(const char* kind, void (*run)(benchmark::State&, Type), const std::array<Type, COUNT>& views) {
    for (const Type view : views) {
        Register(fmt::format("Opening{}/{}/paced", kind, EnumName(view)), run, view);
    }
}

template <class Type>
std::vector<Type> Members(Type first, Type last) {
    std::vector<Type> members;
    for (int value = static_cast<int>(first); value <= static_cast<int>(last); ++value) {
        members.push_back(static_cast<Type>(value));
    }
    return members;
}

const bool REGISTERED = [] {
    using Case = std::pair<const char*, void (*)(benchmark::State&)>;
    for (const auto& [name, run] : {Case{"OpeningLoading/screen_loading", OpeningLoading<Pace::flat_out>},
                                    Case{"OpeningLoading/screen_loading/paced", OpeningLoading<Pace::window>}}) {
        benchmark::RegisterBenchmark(name, run)->Iterations(1)->Unit(benchmark::kMillisecond);
    }
    for (const ScreenType screen : SCREENS) {
        Register("Screen", OpeningScreen<Pace::flat_out>, {screen});
    }
    for (const ModalType modal : Members(ModalType::modal_campaign_result, ModalType::modal_in_app_review)) {
        // It has no view, and nothing in the game opens it.
        if (modal != ModalType::modal_on_unlock_feature) {
            Register("Modal", OpeningModal<Pace::flat_out>, {modal});
        }
    }
    for (const ActivityType activity :
         Members(ActivityType::activity_tutorial_dialog, ActivityType::activity_buff_functions)) {
        Register("Activity", OpeningActivity, {activity});
    }
    for (const auto& [name, battle] :
         {std::pair{"screen_campaign/age_1", Battle{1}}, std::pair{"screen_campaign/age_11", Battle{11}},
          std::pair{"screen_gem_dungeon", Battle{0}}, std::pair{"screen_boss_dungeon", Battle{-1}},
          std::pair{"screen_campaign/after_full_pages", Battle{1, true}}}) {
        Register(fmt::format("OpeningBattle/{}", name), OpeningBattle, battle);
    }
    for (const auto& [name, run] :
         {Case{"OpeningEvolve/screen_upgrades", OpeningEvolve},
          Case{"OpeningEnemyAge/screen_main_menu", OpeningEnemyAge}, Case{"OpeningPet/screen_campaign", OpeningPet},
          Case{"ReturningFromABattle/screen_main_menu", ReturningFromABattle}}) {
        benchmark::RegisterBenchmark(name, run)->Iterations(1)->Unit(benchmark::kMillisecond);
    }
    RegisterPaced("Screen", OpeningScreen<Pace::window>, PACED_SCREENS);
    RegisterPaced("Modal", OpeningModal<Pace::window>, PACED_MODALS);
    return true;
}();

/// A minute of a crowded campaign battle with its screen, from the moment that it has opened.
void FightingABattle(benchmark::State& state) {
    for (auto _ : state) {
        TimedGame game;
        PlayerService::CampaignService().OnCheatAllyAge(static_cast<int>(state.range(0)));
        PlayerService::CampaignService().OnCheatEnemyAge(static_cast<int>(state.range(0)));
        game.Open([] { OpenMode(GameplayMode::campaign); });
        state.counters["opening_ms"] = game.LongestFrame();
        game.Forget();
        for (int frame = 0; frame < 3600 && game->Modals().empty(); ++frame) {
            game.Frame([frame] {
                if (frame % 120 == 10) {
                    MessageExtension::Pub(MessagePubSub::MessageId::ally_call_spawn_character, 1 + frame / 120 % 3);
                }
            });
        }
        game.Report(state);
        state.counters["allocations_a_frame"] = game.AllocationsPerFrame();
    }
}
BENCHMARK(FightingABattle)->Arg(1)->Arg(9)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The allocations a frame of a battle paused on its first seconds, where nothing moves under the tutorial hand, and
/// with a toast standing over it too when the argument is 1. `hand` and `toast` say whether they showed.
void StandingInABattle(benchmark::State& state) {
    const bool toast = state.range(0) == 1;
    for (auto _ : state) {
        TimedGame game;
        game.Open([] { OpenMode(GameplayMode::campaign); });
        for (int frame = 0; frame < 180; ++frame) {
            game.Frame();
        }
        if (toast) {
            UIService::ShowToastNotification("Saved");
            for (int frame = 0; frame < 60; ++frame) {
                game.Frame();
            }
        }
        Engine::App().Time().TimeScale = 0;
        game.Frame();
        game.Forget();
        for (int frame = 0; frame < 60; ++frame) {
            game.Frame();
        }
        state.counters["allocations_a_frame"] = game.AllocationsPerFrame();
        state.counters["hand"] = game->Find("handTut") != nullptr || game->Find("tutorialHand") != nullptr;
        state.counters["toast"] = std::ranges::count(game->Activities(), "activity_toast_notification") > 0;
    }
}
BENCHMARK(StandingInABattle)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
