#pragma once

#include <string>
#include <string_view>

#include "engine/base/Ref.h"

/// Data that objects share: settings, sprites, materials, animations. `Resources` owns those it loads; one made in code
/// belongs to whoever holds its `std::unique_ptr`.
class Asset : public Object {
public:
    static void Describe(TypeInfo<Asset>&) {}

    /// The path it was loaded from; empty for one made in code or written in place.
    const std::string& ResourcePath() const { return resourcePath; }
    void SetResourcePath(std::string_view value) { resourcePath = value; }

    std::string ToString() const override;

    /// Its fields are read and its links are set. An error here fails the load.
    virtual void OnLoaded() {}

    /// It was handed to `Resources::Keep` and is about to be freed. What it links to and the devices are still there.
    virtual void OnUnload() {}

private:
    std::string resourcePath;
};
