#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

class DateTime;

/// Saves a large picture of the screen in the player's data folder when a key goes down.
class Screenshot : public Component {
public:
    static void Describe(TypeInfo<Screenshot>& type);

    /// Such as "Screenshot_372024_30405.png", by the way the device writes dates.
    static std::string FileName(DateTime time);

    void CaptureScreenshot() const;

private:
    void OnFrame() override;

    Key key = Key::S;
    int sizeMultiplier = 4;
};
