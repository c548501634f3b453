#pragma once

#include "Engine/Scene/Component.h"

#include <functional>
#include <string_view>

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Collectible {

class CollectibleService;
struct OwnedRecord;

/// The card of one item or pet: its picture on its rarity's panel, its level, and its fragments towards the next level.
/// It keeps up with enhancements by itself.
class CollectibleElement : public Engine::Component {
public:
    using ClickAction = std::function<void(int id)>;

    void Bind(Engine::Fields& fields) override;

    /// The record need not be an owned one.
    virtual void InitData(const OwnedRecord& record, ClickAction onClickAction = {});
    int Id() const { return _id; }

protected:
    /// `iconField` is what the template calls the picture.
    explicit CollectibleElement(std::string_view iconField) : _iconField(iconField) {}
    void OnCreate() override;

private:
    virtual const CollectibleService& Service() const = 0;
    void OnEnhanced(int id);
    void OnClickBtn() const;

    Engine::Ref<Engine::Image> panelIcon;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> levelTxt;
    Engine::Ref<Engine::Image> fragmentFill;
    Engine::Ref<Engine::Text> fragmentTxt;
    Engine::Ref<Engine::Button> clickBtn;
    /// Optional.
    Engine::Ref<Engine::SceneObject> notiGo;

    std::string_view _iconField;
    ClickAction _onClickAction;
    int _id = 0;
};

}  // namespace Collectible
