#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Names.h"
#include "Engine/Core/Strings.h"
#include "Engine/Scene/SceneObject.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Which copy stands for which original while a tree is being copied.
class CopyMap {
public:
    void Add(const Object& original, Object& copy) { _copies.emplace(&original, &copy); }

    /// The copy, or the original itself when it lies outside the copied tree.
    template <class T>
    T* Translate(T* original) const {
        const auto found = _copies.find(original);
        return found == _copies.end() ? original : static_cast<T*>(found->second);
    }

private:
    std::unordered_map<const Object*, Object*> _copies;
};

/// What a template says about one field.
class FieldSource {
public:
    virtual ~FieldSource() = default;
    /// The attribute of the field's name.
    virtual std::optional<std::string_view> Attribute() const = 0;
    /// The nearest descendant of the field's name. Its absence is an error, unless the field is optional.
    virtual SceneObject* Namesake() const = 0;
    virtual SceneObject& ResolveObject(std::string_view path) const = 0;
    virtual Object& ResolveAsset(std::string_view key) const = 0;
    /// Fills one record, whose fields `bind` lists, for each child element of the field's name.
    virtual void ReadRecords(const std::function<void(Fields&)>& bind) const = 0;
    [[noreturn]] virtual void Fail(std::string_view problem) const = 0;
};

/// How a value is spelled in an attribute. Overload it in a type's own namespace to make that type a field.
bool ParseField(std::string_view text, bool& value);
bool ParseField(std::string_view text, int& value);
bool ParseField(std::string_view text, float& value);
bool ParseField(std::string_view text, std::string& value);
/// "x y", or one number for both.
bool ParseField(std::string_view text, Vec2& value);
/// Four numbers, or one for all.
bool ParseField(std::string_view text, Vec4& value);
bool ParseField(std::string_view text, Color& value);

template <class E>
    requires std::is_enum_v<E>
bool ParseField(std::string_view text, E& value) {
    const auto member = ParseEnum<E>(text);
    value = member.value_or(value);
    return member.has_value();
}

template <class T>
bool ParseField(std::string_view text, std::optional<T>& value) {
    return ParseField(text, value.emplace());
}

/// The fields of one component, as its Bind lists them. docs/templates.md tells how each kind is written.
class Fields {
public:
    struct Entry {
        std::string_view Name;
        void* Address;
        bool IsOptional;
        void (*Read)(void* field, const FieldSource& source);
        void (*Copy)(void* from, void* to, const CopyMap& copies);
    };

    /// A value or an asset keeps its default unless the template sets it. A Ref to an object or a component binds to
    /// the descendant of that name unless the template says otherwise, and it is an error if there is none.
    template <class T>
    void Add(std::string_view name, T& field) {
        _entries.push_back({name, &field, false,
                            [](void* f, const FieldSource& source) { Read(*static_cast<T*>(f), source); },
                            [](void* from, void* to, const CopyMap& copies) {
                                Copy(*static_cast<T*>(from), *static_cast<T*>(to), copies);
                            }});
    }

    /// A Ref that stays empty when the template has nothing for it.
    template <class T>
    void AddOptional(std::string_view name, T& field) {
        Add(name, field);
        _entries.back().IsOptional = true;
    }

    const std::vector<Entry>& Entries() const { return _entries; }

    /// Copies a value, or the listed fields of anything that has a Bind.
    template <class T>
    static void Copy(T& from, T& to, const CopyMap& copies) {
        if constexpr (IS_RECORD<T>) {
            Fields source;
            Fields target;
            from.Bind(source);
            to.Bind(target);
            for (std::size_t i = 0; i < source._entries.size(); ++i) {
                source._entries[i].Copy(source._entries[i].Address, target._entries[i].Address, copies);
            }
        } else {
            to = from;
        }
    }

private:
    template <class T>
    static constexpr bool IS_RECORD = requires(T& record, Fields& fields) { record.Bind(fields); };
    template <class T>
    static constexpr bool IS_IN_SCENE = std::is_same_v<T, SceneObject> || std::is_base_of_v<Component, T>;

    template <class T>
    static void Copy(Ref<T>& from, Ref<T>& to, const CopyMap& copies) {
        to = copies.Translate(from.Get());
    }

    template <class T>
    static void Copy(std::vector<T>& from, std::vector<T>& to, const CopyMap& copies) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            Copy(from[i], to[i], copies);
        }
    }

    template <class T>
    static T* Pick(SceneObject& object) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return &object;
        } else {
            return object.GetComponent<T>();
        }
    }

    template <class T>
    static void Parse(std::string_view text, T& field, const FieldSource& source) {
        if (!ParseField(text, field)) {
            source.Fail(std::string{"\""}.append(text).append("\" is no ").append(TypeName<T>()));
        }
    }

    template <class T>
    static void Parse(std::string_view text, Ref<T>& field, const FieldSource& source) {
        if (text.empty()) {
            field = nullptr;
        } else if constexpr (IS_IN_SCENE<T>) {
            Assign(field, Pick<T>(source.ResolveObject(text)), text, source);
        } else {
            Assign(field, dynamic_cast<T*>(&source.ResolveAsset(text)), text, source);
        }
    }

    template <class T>
    static void Assign(Ref<T>& field, T* target, std::string_view name, const FieldSource& source) {
        if (!target) {
            source.Fail(std::string{"\""}.append(name).append("\" has no ").append(TypeName<T>()));
        }
        field = target;
    }

    template <class T>
    static void Read(T& field, const FieldSource& source) {
        if constexpr (IS_RECORD<T>) {
            source.ReadRecords([&](Fields& fields) { field.Bind(fields); });
        } else if (const auto text = source.Attribute()) {
            Parse(*text, field, source);
        } else {
            BindByName(field, source);
        }
    }

    template <class T>
    static void Read(std::vector<T>& field, const FieldSource& source) {
        if constexpr (IS_RECORD<T>) {
            source.ReadRecords([&](Fields& fields) { field.emplace_back().Bind(fields); });
        } else if (const auto text = source.Attribute()) {
            field.clear();
            for (const auto piece : Split(*text)) {
                Parse(piece, field.emplace_back(), source);
            }
        } else {
            BindByName(field, source);
        }
    }

    template <class T>
    static void BindByName(T&, const FieldSource&) {}

    template <class T>
        requires IS_IN_SCENE<T>
    static void BindByName(Ref<T>& field, const FieldSource& source) {
        if (SceneObject* namesake = source.Namesake()) {
            Assign(field, Pick<T>(*namesake), namesake->Name, source);
        }
    }

    template <class T>
        requires IS_IN_SCENE<T>
    static void BindByName(std::vector<Ref<T>>& field, const FieldSource& source) {
        if (const SceneObject* namesake = source.Namesake()) {
            for (SceneObject* child : namesake->Children()) {
                if (T* element = Pick<T>(*child)) {
                    field.emplace_back(element);
                }
            }
        }
    }

    std::vector<Entry> _entries;
};

}  // namespace Engine
