/*
 * Builds scene objects from an expanded template in two passes. Build creates the objects from the
 * top down, places them and attaches their components, noting each component with its element.
 * Read then fills in the component fields, once the whole tree exists, so that a field can refer
 * to an object that stands later in the file. ElementSource serves both passes: it rejects names
 * that no field has, then answers each field from the element's attributes, its child elements,
 * the scene or the assets.
 */
#include "Engine/Assets/TemplateReader.h"

#include "Engine/Application.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Assets/Atlas.h"
#include "Engine/Assets/TemplateExpander.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scene.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

// Both corners start in the middle, so an axis that no word settles stays centred.
struct Anchors {
    Vec2 Min{0.5f};
    Vec2 Max{0.5f};
};

/// Four fractions, or words that each settle an axis: "top", "bottom-left", "stretch", "wide-top".
bool ParseField(std::string_view text, Anchors& anchors) {
    // The numbers are min x, min y, max x and max y.
    if (const auto n = ParseFloats(text, 4)) {
        anchors = {{(*n)[0], (*n)[1]}, {(*n)[2], (*n)[3]}};
        return true;
    }
    const auto set = [&](int axis, float min, float max) {
        anchors.Min[axis] = min;
        anchors.Max[axis] = max;
    };
    // Each comparison doubles as the number 0 or 1. "wide-top" first sets x to 0..1, then y to
    // 1..1; "center" changes nothing. Later words override earlier ones on the same axis.
    for (const auto word : Split(text, "-")) {
        if (word == "left" || word == "right") {
            set(0, word == "right", word == "right");
        } else if (word == "bottom" || word == "top") {
            set(1, word == "top", word == "top");
        } else if (word == "wide" || word == "tall") {
            set(word == "tall", 0, 1);
        } else if (word == "stretch") {
            anchors = {Vec2{0}, Vec2{1}};
        } else if (word != "center") {
            return false;
        }
    }
    return true;
}

/// The attributes of an Object element.
struct ObjectAttributes {
    std::string Name;
    bool Active = true;
    Anchors Anchor;
    std::optional<Vec4> Margin;
    Placement Place;

    // The fields point at these members, so this object must outlive the reading. The names have
    // to match OBJECT_ATTRIBUTES in the expander; one absent there would be taken for a template
    // argument on an Include.
    void Bind(Fields& fields) {
        fields.Add("name", Name);
        fields.Add("active", Active);
        fields.Add("anchor", Anchor);
        fields.Add("pivot", Place.Pivot);
        fields.Add("pos", Place.Position);
        fields.Add("size", Place.SizeDelta);
        fields.Add("margin", Margin);
        fields.Add("scale", Place.Scale);
        fields.Add("rotation", Place.Rotation);
    }

    void ApplyTo(SceneObject& object) const {
        // Copied first, because the margins below use the pivot and overwrite size and position on
        // stretched axes.
        static_cast<Placement&>(object) = Place;
        object.AnchorMin = Anchor.Min;
        object.AnchorMax = Anchor.Max;
        // Margins (left, top, right, bottom) only count on an axis that stretches.
        for (int axis = 0; Margin && axis < 2; ++axis) {
            if (Anchor.Min[axis] != Anchor.Max[axis]) {
                // The y axis points up, so its low side is the bottom margin and its high side the
                // top one.
                const float low = axis == 0 ? Margin->x : Margin->w;
                const float high = axis == 0 ? Margin->z : Margin->y;
                // Margins of 10 left and 20 right with a pivot of 0.5 give a size delta of -30 and
                // a position of 10 - 15 = -5.
                object.SizeDelta[axis] = -low - high;
                object.Position[axis] = low + object.SizeDelta[axis] * object.Pivot[axis];
            }
        }
    }
};

/// Offers the attributes and child elements of one element to the fields that ask for them.
class ElementSource final : public FieldSource {
public:
    ElementSource(const TemplateElement& element, SceneObject& object, AssetStore& assets)
        : _element(element), _object(object), _assets(assets) {}

    void ReadInto(const Fields& fields) {
        // Throws by itself rather than through Fail, which needs _field, and that is not set until
        // the fields are read.
        const auto check = [&](std::string_view name, const std::string& place) {
            if (std::ranges::count(fields.Entries(), name, &Fields::Entry::Name) == 0) {
                throw ContentError(place, fmt::format("{} has no field \"{}\"", _element.Tag, name));
            }
        };
        for (const auto& [name, value] : _element.Attributes) {
            check(name, _element.Place);
        }
        for (const TemplateElement& child : _element.Children) {
            // The children of an Object are objects and components, which Build handles; those of
            // other elements must be records of a known field.
            if (_element.Tag != "Object") {
                check(child.Tag, child.Place);
            }
        }
        for (const Fields::Entry& field : fields.Entries()) {
            // The callbacks below take no field name; they learn from here which field is asking.
            _field = &field;
            field.Read(field.Address, *this);
        }
    }

    std::optional<std::string_view> Attribute() const override {
        // An absent attribute gives nullopt, which differs from one that is present but empty.
        const auto found = _element.Attributes.find(_field->Name);
        return found == _element.Attributes.end() ? std::nullopt : std::optional<std::string_view>{found->second};
    }

    SceneObject* Namesake() const override {
        // A field can be bound by name alone: it looks for an object called like itself. Only an
        // optional field may come away with null.
        SceneObject* namesake = _object.Find(_field->Name);
        if (!namesake && !_field->IsOptional) {
            Fail("unbound; give a descendant this name or set the attribute");
        }
        return namesake;
    }

    SceneObject& ResolveObject(std::string_view path) const override {
        // "@key" means the root object of an asset. An unknown key fails inside ResolveAsset; an
        // asset of another kind falls through to the search by name.
        if (path.starts_with('@')) {
            if (auto* root = dynamic_cast<SceneObject*>(&ResolveAsset(path.substr(1)))) {
                return *root;
            }
        }
        if (path == "." || (path == ".." && _object.Parent())) {
            return path == "." ? _object : *_object.Parent();
        }
        // Searches outwards, so the nearest match wins: below the object itself first, then the
        // object, then the same for each ancestor up to the root.
        for (SceneObject* scope = &_object; scope; scope = scope->Parent()) {
            if (SceneObject* found = scope->Find(path)) {
                return *found;
            }
            if (scope->Name == path) {
                return *scope;
            }
        }
        Fail(fmt::format("there is no object \"{}\"", path));
    }

    Object& ResolveAsset(std::string_view key) const override {
        // Asset keys take precedence; only a key that the store does not contain is tried as a
        // sprite.
        Object* asset = _assets.Contains(key) ? _assets.Load<Object>(key).Get() : _assets.FindSprite(key);
        if (!asset) {
            Fail(fmt::format("there is no asset \"{}\"", key));
        }
        return *asset;
    }

    void ReadRecords(const std::function<void(Fields&)>& bind) const override {
        for (const TemplateElement& child : _element.Children) {
            if (child.Tag == _field->Name) {
                // Every record gets fields and a source of its own, so the outer _field stays
                // untouched. The object is the same, so paths in a record resolve as they do in
                // its component.
                Fields fields;
                bind(fields);
                ElementSource(child, _object, _assets).ReadInto(fields);
            }
        }
    }

    [[noreturn]] void Fail(std::string_view problem) const override {
        throw ContentError(_element.Place, fmt::format("{}.{}: {}", _element.Tag, _field->Name, problem));
    }

private:
    const TemplateElement& _element;
    SceneObject& _object;
    AssetStore& _assets;
    const Fields::Entry* _field = nullptr;
};

}  // namespace

SceneObject& TemplateReader::Read(const std::string& key) {
    // Has to live until the end of this method, since _components holds pointers into it.
    const TemplateElement description = TemplateExpander(_assets).Expand(key);
    SceneObject& root = Build(description, nullptr);
    for (const auto& [component, element] : _components) {
        Fields fields;
        component->Bind(fields);
        ElementSource(*element, component->Node(), _assets).ReadInto(fields);
    }
    return root;
}

SceneObject& TemplateReader::Build(const TemplateElement& element, SceneObject* parent) {
    SceneObject& object = App().Scene().Allocate({}, parent, true);
    ObjectAttributes attributes;
    Fields fields;
    attributes.Bind(fields);
    // The attributes are read into a local first; name and active state have no place in Placement
    // and are set separately below.
    ElementSource(element, object, _assets).ReadInto(fields);
    attributes.ApplyTo(object);
    object.Name = attributes.Name;
    object._activeSelf = attributes.Active;

    for (const TemplateElement& child : element.Children) {
        if (child.Tag == "Object") {
            Build(child, &object);
        } else if (const auto factory = App().Components().Find(child.Tag)) {
            // Only attached here; its fields wait for Read, as the objects they name may not exist
            // yet.
            _components.emplace_back(&object.Attach(factory), &child);
        } else if (child.Tag != "Slot") {
            // A Slot that nothing filled is ignored, so a template with one can also be built on
            // its own.
            throw ContentError(child.Place, fmt::format("unknown component {}; is it registered?", child.Tag));
        }
    }
    return object;
}

}  // namespace Engine
