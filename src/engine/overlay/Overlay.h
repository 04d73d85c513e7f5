#pragma once

#include <string_view>

#include "engine/device/Device.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

class Texture;

/// Developer displays, drawn over everything. A component calls these from `OnOverlay` in every frame that it wants
/// them shown; a frame in which nobody does costs nothing. Rectangles are in pixels from the top left.
///
/// While anything but a label is shown, the overlay takes all input from the game.
class Overlay : public Device {
public:
    struct Style {
        Color text = Color::White();
        /// Stretched over the rectangle; null for no background.
        const Texture* background = nullptr;
    };

    /// Draws a label if there is an overlay device.
    static void Label(const Rect& rect, std::string_view text) {
        if (Overlay* overlay = Devices::Find<Overlay>()) overlay->Text(rect, text);
    }

    virtual void Text(const Rect& rect, std::string_view text) = 0;
    virtual void Box(const Rect& rect, const Style& style) = 0;
    /// One line, at the middle left, that can be selected but not changed.
    virtual void TextField(const Rect& rect, std::string_view text, const Style& style) = 0;
    /// True in the frame in which it is clicked.
    virtual bool Button(const Rect& rect, std::string_view text) = 0;

    /// Until `EndScrollView`, rectangles lie in `content` and show through `view`. Answers the new scroll position.
    virtual Vec2 BeginScrollView(const Rect& view, Vec2 scroll, const Rect& content) = 0;
    virtual void EndScrollView() = 0;

    /// The colour of the buttons and scroll bars that follow in this frame.
    virtual void SetBackgroundColor(Color color) = 0;
};
