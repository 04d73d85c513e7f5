#pragma once

#include <string>
#include <vector>

#include "engine/reflect/JsonReader.h"

class SceneObject;

/// Follows the links of a content file, from one of its objects or, in an asset's file, from none.
class ContentContext final : public ReadContext {
public:
    /// `files` are those that had a say in what is being read, outermost first.
    explicit ContentContext(const std::vector<std::string>& files, SceneObject* object = nullptr)
        : files(files), object(object) {}

    std::string Where() const override;
    Object& Resolve(const JsonReader& link, const LinkKind& kind) const override;

    /// The target of a wired call: the component of that type (or the object, for "SceneObject") that `link` leads to,
    /// or with no link the nearest one.
    Object& FindCallTarget(std::string_view typeName, const JsonReader* link, const JsonReader& call) const;

private:
    using Pick = FunctionRef<Object*(SceneObject&)>;

    Object* Follow(std::string_view link, Pick pick) const;
    Object* FindNearest(Pick pick) const;

    const std::vector<std::string>& files;
    SceneObject* object;
};
