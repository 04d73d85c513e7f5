#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/JsonReader.h"

class SceneObject;

/// Makes objects from a scene or template file, without waking them. It takes two steps, so that a link can lead to
/// anything in the file: the first makes every object and component, the second reads the components' fields.
class ObjectLoader {
public:
    ObjectLoader();
    ~ObjectLoader();

    /// Gives `object` the members, components and children that the file describes.
    void Build(std::string_view path, SceneObject& object);
    void ReadFields();

private:
    struct Pending;

    void Build(Json description, SceneObject& object, std::shared_ptr<const std::vector<std::string>> files);

    std::vector<Pending> pending;
};
