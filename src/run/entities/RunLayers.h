#pragma once

#include "engine/scene/Layer.h"

/// The layers that the run's rules go by, looked up once.
struct RunLayers {
    static const RunLayers& Get() {
        static const RunLayers layers;
        return layers;
    }

    Layer food = Layer::Named("Food");
    Layer obstacle = Layer::Named("Obstacle");
    Layer pickup = Layer::Named("Pickup");
    Layer water = Layer::Named("Water");
    /// These two touch nothing.
    Layer bgLayer = Layer::Named("BG");
    Layer noCollisionLayer = Layer::Named("IgnoreCollision");
};
