/*
 * Keeps the layer names, the tags and the table of which layers pass through each other, all of
 * which `Layers::Define` replaces. A `Layer` is just an index into the names, so one kept from
 * before may mean another name afterwards. Until a list is defined there is one layer, "Default",
 * and nothing passes through anything.
 */
#include "engine/scene/Layer.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/reflect/Codec.h"

namespace {

std::vector<std::string> layerNames{"Default"};
std::vector<std::string> tags;
std::array<LayerSet, Layer::kMost> passesThrough;

}  // namespace

Layer Layer::Named(std::string_view name) {
    const auto found = std::ranges::find(layerNames, name);
    if (found == layerNames.end()) throw ArgumentError("There is no layer named '{}'", name);
    return Layer(static_cast<int>(found - layerNames.begin()));
}

std::string_view Layer::Name() const {
    return layerNames.at(index);
}

void Layer::ReadJson(const JsonReader& json) {
    // Checked first so that the error comes from the reader of the JSON, which `Named` knows
    // nothing about.
    if (std::ranges::count(layerNames, json.AsText()) == 0) json.Fail("names no layer of settings/Layers.json");
    *this = Named(json.AsText());
}

LayerSet LayerSet::TouchedBy(Layer layer) {
    return All().Without(passesThrough[layer.Index()]);
}

void LayerSet::ReadJson(const JsonReader& json) {
    *this = {};
    for (const Layer layer : ReadAs<std::vector<Layer>>(json)) *this = With(layer);
}

void Layers::Define(const JsonReader& settings) {
    settings.AllowOnly({"layers", "tags", "touchNothing"});
    layerNames = ReadAs<std::vector<std::string>>(settings.Member("layers"));
    if (layerNames.empty() || std::ssize(layerNames) > Layer::kMost)
        settings.Member("layers").Fail("must name 1 to 32 layers");
    tags = ReadAs<std::vector<std::string>>(settings.Member("tags"));

    // The names are looked up in `layerNames`, so the new list has to be in place before this.
    const auto ghosts = ReadAs<LayerSet>(settings.Member("touchNothing"));
    for (const std::string& name : layerNames) {
        const Layer layer = Layer::Named(name);
        // With layers A and B and only B listed, A passes through B, and B through everything
        // including itself, so both sides agree.
        passesThrough[layer.Index()] = ghosts.Contains(layer) ? LayerSet::All() : ghosts;
    }
}

std::string_view Layers::Tag(std::string_view name) {
    if (name.empty()) return {};
    const auto found = std::ranges::find(tags, name);
    if (found == tags.end()) throw ArgumentError("There is no tag '{}' in settings/Layers.json", name);
    return *found;
}
