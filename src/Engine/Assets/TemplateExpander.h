#pragma once

#include "Engine/Assets/XmlFile.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class AssetStore;

/// An element of a template once inclusions and parameters are gone: an Object, a component or a component's record.
struct TemplateElement {
    std::string Tag;
    /// File and line.
    std::string Place;
    std::map<std::string, std::string, std::less<>> Attributes;
    std::vector<TemplateElement> Children;
};

/// Turns a template file into one tree of elements by filling in its parameters and the templates that it includes.
class TemplateExpander {
public:
    explicit TemplateExpander(const AssetStore& assets) : _assets(assets) {}

    /// The root object of the template, named after its key, with all parameters at their defaults.
    TemplateElement Expand(const std::string& key);

private:
    using Parameters = std::map<std::string, std::string, std::less<>>;

    TemplateElement ExpandFile(const std::string& key, const Parameters& arguments, const std::string& place);
    TemplateElement ExpandNode(const XmlFile& file, pugi::xml_node node, const Parameters& parameters);
    TemplateElement Include(TemplateElement include);

    const AssetStore& _assets;
    std::map<std::string, XmlFile> _files;
    std::vector<std::string> _including;
};

}  // namespace Engine
