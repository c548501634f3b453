#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine {

class AssetStore;
class Component;
class SceneObject;
struct TemplateElement;

/// Builds the object tree that a template describes and binds the fields of its components. Every mistake in the file
/// shows here, as a ContentError, so that copying the result cannot fail. docs/templates.md describes the format.
class TemplateReader {
public:
    explicit TemplateReader(AssetStore& assets) : _assets(assets) {}

    SceneObject& Read(const std::string& key);

private:
    SceneObject& Build(const TemplateElement& element, SceneObject* parent);

    AssetStore& _assets;
    std::vector<std::pair<Component*, const TemplateElement*>> _components;
};

}  // namespace Engine
