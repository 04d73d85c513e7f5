#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

class JsonReader;

/// One of up to 32 named groups of objects, which cameras and physics select by. settings/Layers.json lists them.
class Layer {
public:
    static constexpr int kMost = 32;

    /// The first layer of the list.
    constexpr Layer() = default;

    /// Raises an error for a name that is not listed. It searches, so keep the answer.
    static Layer Named(std::string_view name);

    std::string_view Name() const;
    constexpr int Index() const { return index; }
    constexpr bool operator==(const Layer&) const = default;

    void ReadJson(const JsonReader& json);

private:
    friend class LayerSet;

    constexpr explicit Layer(int index) : index(static_cast<std::uint8_t>(index)) {}

    std::uint8_t index = 0;
};

/// A set of layers. Content writes it as a list of names.
class LayerSet {
public:
    constexpr LayerSet() = default;
    constexpr LayerSet(Layer layer) : bits(1u << layer.Index()) {}

    static constexpr LayerSet All() { return LayerSet(~0u); }

    /// The layers whose colliders meet those of `layer`.
    static LayerSet TouchedBy(Layer layer);

    constexpr bool Contains(Layer layer) const { return (bits & LayerSet(layer).bits) != 0; }
    constexpr LayerSet With(LayerSet other) const { return LayerSet(bits | other.bits); }
    constexpr LayerSet Without(LayerSet other) const { return LayerSet(bits & ~other.bits); }
    constexpr LayerSet Within(LayerSet other) const { return LayerSet(bits & other.bits); }
    constexpr bool operator==(const LayerSet&) const = default;

    /// Visits the layers of the set in the order of the list.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (std::uint32_t left = bits; left != 0; left &= left - 1) visit(Layer(std::countr_zero(left)));
    }

    void ReadJson(const JsonReader& json);

private:
    constexpr explicit LayerSet(std::uint32_t bits) : bits(bits) {}

    std::uint32_t bits = 0;
};

namespace Layers {

/// Replaces the layers, the tags and the table of what touches what.
void Define(const JsonReader& settings);

/// The listed tag of that name, which lives as long as the list; raises an error for any other.
std::string_view Tag(std::string_view name);

}  // namespace Layers
