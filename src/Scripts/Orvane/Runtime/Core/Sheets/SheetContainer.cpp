/*
 * Registers sheets under ids and swaps which one is shown. RegisterAsyncInternal loads a template,
 * files the copy in three maps and initializes it; Drop undoes that filing. ShowAsync and
 * HideAsync drive the sheets through their Before, move and After steps under a shared transition
 * flag, so one transition at a time gets through. The active id changes only after the moves have
 * succeeded, and SettleSheets relies on it to put sheets at rest after a failure.
 */
#include "Scripts/Orvane/Runtime/Core/Sheets/SheetContainer.h"

#include "Engine/Ui/Canvas.h"
#include "Scripts/Orvane/Runtime/Core/Shared/WayfarerSettings.h"
#include "Scripts/Orvane/Runtime/Core/Views/TransitionLock.h"
#include "Scripts/Orvane/Runtime/Foundation/AssetLoaders/TemplateLease.h"

#include <fmt/format.h>

namespace Orvane {
namespace {

using Receiver = ISheetContainerCallbackReceiver;

constexpr std::string_view BUSY = "Cannot transition because there is a sheet already in transition.";

}  // namespace

void SheetContainer::Bind(Engine::Fields& fields) {
    fields.Add("name", _name);
}

void SheetContainer::OnCreate() {
    CollectReceivers(Node());
    RegisterName(_name, *this);
    _canvasGroup = SceneObjectExtensions::GetOrAddComponent<Engine::CanvasGroup>(Node());
}

// The active id goes first, so that ActiveSheet gives null instead of looking up a dropped id.
// Drop shrinks the map, hence the fresh begin() on each round.
void SheetContainer::OnDestroy() {
    _activeSheetId.reset();
    while (!_sheets.empty()) {
        Drop(_sheets.begin()->first);
    }
    Unregister(*this);
}

WayfarerSettings& SheetContainer::Settings() {
    return WayfarerSettings::DefaultSettings();
}

Link<IAssetLoader> SheetContainer::AssetLoader() {
    return Settings().AssetLoader();
}

// A miss also sets `sheetId` to 0, so the return value is what tells whether the path is known.
bool SheetContainer::TryGetSheetId(const std::string& resourcePath, int& sheetId) const {
    const auto found = _sheetNameToId.find(resourcePath);
    sheetId = found == _sheetNameToId.end() ? 0 : found->second;
    return found != _sheetNameToId.end();
}

bool SheetContainer::Interactable() const {
    return _canvasGroup->Interactable;
}

void SheetContainer::SetInteractable(bool interactable) {
    _canvasGroup->Interactable = interactable;
}

Engine::Task<int> SheetContainer::RegisterAsyncInternal(Sheet& (*sheetOf)(Engine::SceneObject&), SheetOptions options,
                                                        Args args) {
    if (options.resourcePath.empty()) {
        throw Engine::ArgumentNull("resourcePath");
    }
    const auto lease = std::make_shared<TemplateLease>(AssetLoader(), options.resourcePath, options.loadAsync);
    co_await lease->WaitUntilLoaded();

    const Engine::Ref<Sheet> sheet = sheetOf(lease->Instantiate());
    const int sheetId = sheet->InstanceId();
    sheet->Settings = Settings();
    // Filed before onLoaded and Initialize run, so that both can already find the sheet by id or
    // path.
    _sheets[sheetId] = sheet;
    _assetLoadHandles[sheetId] = lease;
    const int previousId = std::exchange(_sheetNameToId[options.resourcePath], sheetId);

    bool loaded = false;
    const auto undo = AtEnd(*this, [&] {
        // A sheet that became active while it was still initializing is kept, even if its
        // registration fails.
        if (loaded || _activeSheetId == sheetId) {
            return;
        }
        Drop(sheetId);
        // Gives the path back to its earlier sheet. If the path led to 10 and the new sheet 25
        // fails, Drop removes the entry for 25 and the path leads to 10 again. Should a later
        // registration hold the path by now, emplace leaves that entry alone.
        if (_sheets.contains(previousId)) {
            _sheetNameToId.emplace(options.resourcePath, previousId);
        }
    });
    if (options.onLoaded) {
        options.onLoaded(sheetId, *sheet);
    }
    co_await sheet->AfterLoadAsync(Node(), args);
    loaded = true;
    co_return sheetId;
}

// The entry leaves the map before its object is destroyed, and the lease on the template is let go
// after that. An unknown id changes nothing.
void SheetContainer::Drop(int sheetId) {
    if (const auto entry = _sheets.extract(sheetId); entry && entry.mapped()) {
        entry.mapped()->Node().Destroy();
    }
    _assetLoadHandles.erase(sheetId);
    std::erase_if(_sheetNameToId, [=](const auto& entry) { return entry.second == sheetId; });
}

// An unregistered path is only logged and gives an empty task, whereas an unknown id makes the
// other overload throw.
Engine::Task<> SheetContainer::ShowAsync(std::string resourcePath, bool playAnimation, Args args) {
    if (int sheetId = 0; TryGetSheetId(resourcePath, sheetId)) {
        return ShowAsync(sheetId, playAnimation, std::move(args));
    }
    Engine::Log::Error(fmt::format("`{}` must be registered before showing.", resourcePath));
    return {};
}

Engine::Task<> SheetContainer::ShowAsync(int sheetId, bool playAnimation, Args args) {
    if (_isInTransition) {
        Engine::Log::Error(BUSY);
        co_return;
    }
    if (_activeSheetId == sheetId) {
        Engine::Log::Warning(fmt::format("Cannot transition because the sheet {} is already active.", sheetId));
        co_return;
    }
    if (!_sheets.contains(sheetId)) {
        throw std::out_of_range(fmt::format("There is no sheet with the id {}.", sheetId));
    }
    // Declared before the lock and therefore run after the lock is gone, when the flag can only
    // stand for another transition.
    const auto tidy = AtEnd(*this, [this] { SettleSheets(); });
    TransitionLock lock{*this, &_isInTransition, *_canvasGroup, Settings()};
    const Engine::Ref<Sheet> enter = _sheets.at(sheetId);
    const Engine::Ref<Sheet> exit = ActiveSheet();
    enter->Settings = Settings();
    if (exit) {
        exit->Settings = Settings();
    }

    // Both sheets finish their Before steps before either moves, and the exit move ends before the
    // enter move begins.
    Notify(&Receiver::BeforeShow, enter, exit, args);
    if (exit) {
        co_await exit->BeforeExitAsync(args);
    }
    co_await enter->BeforeEnterAsync(args);
    if (exit) {
        co_await exit->ExitAsync(playAnimation, enter.Get());
    }
    co_await enter->EnterAsync(playAnimation, exit.Get());

    // Set before Commit and the After steps, so that their hooks and receivers already see the new
    // active sheet. An exception further up leaves the old id in place.
    _activeSheetId = sheetId;
    lock.Commit();

    if (exit) {
        exit->AfterExit(args);
    }
    enter->AfterEnter(args);
    Notify(&Receiver::AfterShow, enter, exit, args);
}

Engine::Task<> SheetContainer::HideAsync(bool playAnimation, Args args) {
    if (_isInTransition) {
        Engine::Log::Error(BUSY);
        co_return;
    }
    if (!_activeSheetId) {
        Engine::Log::Warning("Cannot transition because there is no active sheet.");
        co_return;
    }
    const auto tidy = AtEnd(*this, [this] { SettleSheets(); });
    TransitionLock lock{*this, &_isInTransition, *_canvasGroup, Settings()};
    const Engine::Ref<Sheet> exit = ActiveSheet();
    exit->Settings = Settings();

    Notify(&Receiver::BeforeHide, exit, args);
    co_await exit->BeforeExitAsync(args);
    // No sheet takes this one's place, so its animation is chosen without a partner.
    co_await exit->ExitAsync(playAnimation, nullptr);

    _activeSheetId.reset();
    lock.Commit();

    exit->AfterExit(args);
    Notify(&Receiver::AfterHide, exit, args);
}

void SheetContainer::SettleSheets() {
    // A hook may have started the next transition, and the sheets are then that one's to finish.
    if (_isInTransition) {
        return;
    }
    for (const auto& [id, sheet] : _sheets) {
        if (sheet && sheet->IsTransitioning()) {
            // If a show from 3 to 8 fails on the way, the active id is still 3: sheet 3 settles
            // with true and sheet 8 with false. With no active id, the comparison is false for
            // each sheet.
            sheet->Settle(id == _activeSheetId);
        }
    }
}

}  // namespace Orvane
