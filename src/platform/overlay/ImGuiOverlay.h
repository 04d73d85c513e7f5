#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/input/InputCapture.h"
#include "engine/overlay/Overlay.h"

class DrawList;
struct ImGuiContext;

/// The overlay through Dear ImGui, whose triangles join the frame's draw list. The library starts with the first widget
/// and runs only in frames that have one.
class ImGuiOverlay : public Overlay {
public:
    ImGuiOverlay();
    ~ImGuiOverlay() override;

    void Text(const Rect& rect, std::string_view text) override;
    void Box(const Rect& rect, const Style& style) override;
    void TextField(const Rect& rect, std::string_view text, const Style& style) override;
    bool Button(const Rect& rect, std::string_view text) override;
    Vec2 BeginScrollView(const Rect& view, Vec2 scroll, const Rect& content) override;
    void EndScrollView() override;
    void SetBackgroundColor(Color color) override;

    void EndFrame() override;

private:
    void StartLibrary();
    void OpenFrame();
    void FeedPointer();
    /// Makes ready for the next control, at that place.
    void Place(const Rect& rect);
    void Draw(DrawList& list);

    ImGuiContext* context = nullptr;
    std::unique_ptr<Texture> fontTexture;
    /// Held while controls are shown.
    std::optional<InputCapture> input;
    bool frameOpen = false;
    int controlsInFrame = 0;
    /// Where the top left of the open scroll view lies in its content.
    Vec2 contentOrigin;
    std::vector<int> indices;
};
