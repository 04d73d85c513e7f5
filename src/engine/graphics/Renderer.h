#pragma once

#include <string>

#include "engine/device/Device.h"

class DrawList;

/// The device that turns draw lists into pictures.
class Renderer : public Device {
public:
    /// Draws the list at a multiple of its screen size and writes a PNG file. Raises an error when it cannot.
    virtual void SavePicture(const DrawList& list, const std::string& file, int sizeMultiplier) = 0;
};
