/*
 * Expands a template file into a plain tree of elements. ExpandFile settles a template's
 * parameters and hands its top element to ExpandNode, which substitutes them and recurses through
 * the children. An Include goes on to Include, which calls ExpandFile for the named template and
 * merges its own attributes and children into the result. Parsed files are kept for the life of
 * the expander, and a stack of open keys stops a template from including itself.
 */
#include "Engine/Assets/TemplateExpander.h"

#include "Engine/Assets/AssetStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Engine {
namespace {

/// The attributes that belong to an object; on an Include all others are arguments.
constexpr std::array<std::string_view, 9> OBJECT_ATTRIBUTES{"name", "active", "anchor", "pivot",   "pos",
                                                            "size", "margin", "scale",  "rotation"};

/// Puts `content` in place of the first Slot below `element`.
bool FillSlot(TemplateElement& element, const std::vector<TemplateElement>& content) {
    // The search runs depth first in document order. It must stop after the insertion, which
    // invalidates the iterators; empty content simply removes the Slot.
    for (auto child = element.Children.begin(); child != element.Children.end(); ++child) {
        if (child->Tag == "Slot") {
            element.Children.insert(element.Children.erase(child), content.begin(), content.end());
            return true;
        }
        if (FillSlot(*child, content)) {
            return true;
        }
    }
    return false;
}

}  // namespace

TemplateElement TemplateExpander::Expand(const std::string& key) {
    TemplateElement root = ExpandFile(key, {}, key);
    // Replaces any name from the file with the last part of the key: "ui/Button" gives "Button",
    // and a key without a slash is used whole.
    root.Attributes["name"] = key.substr(key.rfind('/') + 1);
    return root;
}

TemplateElement TemplateExpander::ExpandFile(const std::string& key, const Parameters& arguments,
                                             const std::string& place) {
    const auto path = _assets.Files().find(key);
    if (path == _assets.Files().end() || path->second.extension() != ".xml") {
        throw ContentError(place, fmt::format("there is no template \"{}\"", key));
    }
    // Holds the keys being expanded at this moment, so a loop through several templates is caught
    // too, while using one template twice side by side is allowed.
    if (std::find(_including.begin(), _including.end(), key) != _including.end()) {
        throw ContentError(place, fmt::format("template \"{}\" includes itself", key));
    }
    // Parses the file only on its first use. Map entries keep their address, so the reference
    // survives nested expansions that add more files.
    const XmlFile& file = _files.try_emplace(key, path->second).first->second;

    pugi::xml_node top = file.Root();
    Parameters parameters;
    if (std::string_view{top.name()} == "Template") {
        for (const pugi::xml_attribute attribute : top.attributes()) {
            parameters[attribute.name()] = attribute.value();
        }
        if (!top.first_child() || top.first_child().next_sibling()) {
            file.Fail(top, "a Template holds exactly one Object or Include");
        }
        top = top.first_child();
    }
    for (const auto& [name, value] : arguments) {
        // A true result means that the name was new, so the template did not declare it. A file
        // without a Template element declares none and accepts no arguments.
        if (parameters.insert_or_assign(name, value).second) {
            throw ContentError(place, fmt::format("template \"{}\" has no parameter \"{}\"", key, name));
        }
    }

    _including.push_back(key);
    TemplateElement root = ExpandNode(file, top, parameters);
    _including.pop_back();
    // Tested after expansion, because an Include at the top has by now become the root of the
    // template it names.
    if (root.Tag != "Object") {
        file.Fail(top, "a template starts with an Object or an Include");
    }
    root.Attributes.try_emplace("name", key);
    return root;
}

TemplateElement TemplateExpander::ExpandNode(const XmlFile& file, pugi::xml_node node, const Parameters& parameters) {
    if (node.type() != pugi::node_element) {
        file.Fail(node, "stray text");
    }
    TemplateElement element{node.name(), file.Place(node), {}, {}};
    for (const pugi::xml_attribute attribute : node.attributes()) {
        std::string value = attribute.value();
        // With w = 10, "${w} 5" becomes "10 5". Without a closing brace, end is npos and substr
        // merely takes the rest of the text, which the check below rejects.
        for (auto start = value.find("${"); start != std::string::npos; start = value.find("${", start)) {
            const auto end = value.find('}', start);
            const auto parameter = parameters.find(value.substr(start + 2, end - start - 2));
            if (end == std::string::npos || parameter == parameters.end()) {
                file.Fail(node, fmt::format("unknown parameter in \"{}\"", value));
            }
            value.replace(start, end + 1 - start, parameter->second);
            // Continues behind the inserted value, so a "${" inside a parameter's value stays as
            // it is.
            start += parameter->second.size();
        }
        element.Attributes[attribute.name()] = std::move(value);
    }
    for (const pugi::xml_node child : node.children()) {
        element.Children.push_back(ExpandNode(file, child, parameters));
    }
    // The children are expanded by now, with the parameters of the file that wrote them and not
    // those of the template they are put into.
    return element.Tag == "Include" ? Include(std::move(element)) : element;
}

TemplateElement TemplateExpander::Include(TemplateElement include) {
    const std::string key = include.Attributes["template"];
    include.Attributes.erase("template");
    Parameters arguments = include.Attributes;
    // What remains goes to the template's parameters: of name, pos and label, only label is an
    // argument.
    std::erase_if(arguments, [](const auto& entry) { return std::ranges::count(OBJECT_ATTRIBUTES, entry.first) > 0; });

    TemplateElement root = ExpandFile(key, arguments, include.Place);
    root.Place = include.Place;
    // A default size is meant for a fixed rectangle; on a stretched one it would only be added to the parent's.
    if (const auto anchor = include.Attributes.find("anchor");
        anchor != include.Attributes.end() && anchor->second == "stretch") {
        root.Attributes.erase("size");
    }
    // Object attributes written on the Include override those of the template's root.
    for (const auto& [name, value] : include.Attributes) {
        if (!arguments.contains(name)) {
            root.Attributes[name] = value;
        }
    }

    std::vector<TemplateElement> content;
    std::vector<TemplateElement> components;
    // A Slot counts as content, so a template can pass its own Slot on into one that it includes,
    // to be filled from further out.
    for (TemplateElement& child : include.Children) {
        (child.Tag == "Object" || child.Tag == "Slot" ? content : components).push_back(std::move(child));
    }
    if (!FillSlot(root, content)) {
        root.Children.insert(root.Children.end(), content.begin(), content.end());
    }
    for (TemplateElement& component : components) {
        // A component that the root already has is merged with it rather than added a second time.
        const auto twin = std::ranges::find(root.Children, component.Tag, &TemplateElement::Tag);
        if (twin == root.Children.end()) {
            root.Children.push_back(std::move(component));
        } else {
            // merge only takes over names that the Include's component lacks, so its values win:
            // blue over a template's red, while an attribute it does not mention is kept. The
            // template's records come before the Include's.
            component.Attributes.merge(twin->Attributes);
            component.Children.insert(component.Children.begin(), twin->Children.begin(), twin->Children.end());
            *twin = std::move(component);
        }
    }
    return root;
}

}  // namespace Engine
