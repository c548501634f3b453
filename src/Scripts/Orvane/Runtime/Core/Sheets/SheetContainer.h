#pragma once

#include "Scripts/Orvane/Runtime/Core/Sheets/Sheet.h"
#include "Scripts/Orvane/Runtime/Core/Sheets/SheetOptions.h"
#include "Scripts/Orvane/Runtime/Core/Views/CallbackReceivers.h"
#include "Scripts/Orvane/Runtime/Core/Views/ContainerLookup.h"

#include <map>
#include <memory>
#include <optional>

namespace Orvane {

class IAssetLoader;
class TemplateLease;

/// Watches a container's sheets come and go. `exitSheet` is empty when a show finds no sheet active.
class ISheetContainerCallbackReceiver {
public:
    virtual ~ISheetContainerCallbackReceiver() = default;
    virtual void BeforeShow(Engine::Ref<Sheet> enterSheet, Engine::Ref<Sheet> exitSheet, Args args) = 0;
    virtual void AfterShow(Engine::Ref<Sheet> enterSheet, Engine::Ref<Sheet> exitSheet, Args args) = 0;
    virtual void BeforeHide(Engine::Ref<Sheet> exitSheet, Args args) = 0;
    virtual void AfterHide(Engine::Ref<Sheet> exitSheet, Args args) = 0;
};

/// A set of tab pages of which at most one shows. It is no layer: it stands anywhere in a template, and always works
/// with the default settings. A show or a hide that fails leaves the active sheet as it was.
class SheetContainer final : public Engine::Component,
                             public ContainerLookup<SheetContainer>,
                             public CallbackReceivers<ISheetContainerCallbackReceiver> {
public:
    void Bind(Engine::Fields& fields) override;

    static WayfarerSettings& Settings();
    static Link<IAssetLoader> AssetLoader();

    /// By id.
    const std::map<int, Engine::Ref<Sheet>>& Sheets() const { return _sheets; }
    std::optional<int> ActiveSheetId() const { return _activeSheetId; }
    Engine::Ref<Sheet> ActiveSheet() const { return _activeSheetId ? _sheets.at(*_activeSheetId) : nullptr; }
    /// The id of the path's latest registration.
    bool TryGetSheetId(const std::string& resourcePath, int& sheetId) const;
    bool IsInTransition() const { return _isInTransition; }
    bool Interactable() const;
    void SetInteractable(bool interactable);

    /// Loads a sheet, hidden, and gives its id. The copy is given a TSheet if its template has none.
    template <std::derived_from<Sheet> TSheet = Sheet>
    Engine::Task<int> RegisterAsync(SheetOptions options, Args args = {}) {
        return RegisterAsyncInternal(
            [](Engine::SceneObject& copy) -> Sheet& { return SceneObjectExtensions::GetOrAddComponent<TSheet>(copy); },
            std::move(options), std::move(args));
    }
    template <std::derived_from<Sheet> TSheet = Sheet>
    void Register(SheetOptions options, Args args = {}) {
        RegisterAsync<TSheet>(std::move(options), std::move(args)).Forget();
    }

    Engine::Task<> ShowAsync(int sheetId, bool playAnimation, Args args = {});
    Engine::Task<> ShowAsync(std::string resourcePath, bool playAnimation, Args args = {});
    void Show(int sheetId, bool playAnimation, Args args = {}) {
        ShowAsync(sheetId, playAnimation, std::move(args)).Forget();
    }
    void Show(std::string resourcePath, bool playAnimation, Args args = {}) {
        ShowAsync(std::move(resourcePath), playAnimation, std::move(args)).Forget();
    }

    /// The sheet stays registered.
    Engine::Task<> HideAsync(bool playAnimation, Args args = {});
    void Hide(bool playAnimation, Args args = {}) { HideAsync(playAnimation, std::move(args)).Forget(); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    Engine::Task<int> RegisterAsyncInternal(Sheet& (*sheetOf)(Engine::SceneObject&), SheetOptions options, Args args);
    void Drop(int sheetId);
    /// Puts the sheets at rest that a failed transition has left half-way.
    void SettleSheets();

    std::string _name;
    std::map<int, std::shared_ptr<TemplateLease>> _assetLoadHandles;
    std::map<std::string, int> _sheetNameToId;
    std::map<int, Engine::Ref<Sheet>> _sheets;
    std::optional<int> _activeSheetId;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    bool _isInTransition = false;
};

}  // namespace Orvane
