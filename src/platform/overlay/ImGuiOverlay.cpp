/*
 * Turns the widget calls of a frame into Dear ImGui widgets, and their triangles into entries of
 * the draw list. The first call of a frame goes through OpenFrame, which starts the library if
 * need be and gives it the screen size, the time step and the pointer. Draw, called by the
 * graphics overlay event, closes that frame and copies its triangles. EndFrame takes or gives up
 * the input by the number of controls placed. Widget rects count y downwards, while touches and
 * the draw list count it upwards.
 */
#include "platform/overlay/ImGuiOverlay.h"

#include <imgui.h>

#include <string>
#include <utility>

#include "engine/device/Display.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "engine/time/Clock.h"

namespace {

/// In pixels.
constexpr float kFontSize = 15;
constexpr float kPadding = 4;

// In seconds. The library wants a time step above zero, which a clock that stands still would not
// give.
constexpr float kShortestFrame = 0.001f;

ImVec2 ToImGui(Vec2 vector) {
    return {vector.x, vector.y};
}

ImVec4 ToImGui(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// From the library's top left to the draw list's bottom left.
Vec2 ToScreen(float x, float y) {
    // The turn is its own inverse, so FeedPointer uses it the other way round: on a screen 1080
    // high, 100 becomes 980 and 980 becomes 100.
    return {x, Display::Size().y - y};
}

DrawVertex ToDrawVertex(const ImDrawVert& vertex) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    return {ToScreen(vertex.pos.x, vertex.pos.y),
            {vertex.uv.x, vertex.uv.y},
            VertexColor::From({color.x, color.y, color.z, color.w})};
}

}  // namespace

ImGuiOverlay::ImGuiOverlay() {
    Graphics::OnOverlay().Add(this, &ImGuiOverlay::Draw);
}

ImGuiOverlay::~ImGuiOverlay() {
    Graphics::OnOverlay().Remove(this, &ImGuiOverlay::Draw);
    if (context) ImGui::DestroyContext(context);
}

// Runs inside the first OpenFrame, before NewFrame, which needs a font atlas that is already
// built.
void ImGuiOverlay::StartLibrary() {
    context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without these names the library keeps no settings or log file on disk.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;

    ImFontConfig font;
    font.SizePixels = kFontSize;
    font.RasterizerMultiply = 1.3f;
    io.Fonts->AddFontDefault(&font);
    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsAlpha8(&coverage, &width, &height);
    fontTexture = std::make_unique<Texture>(width, height);
    // One byte per pixel, so the product of the sides is the length. The buffer belongs to the
    // atlas and is not freed here.
    fontTexture->WriteCoverage({0, 0, width, height}, {coverage, static_cast<std::size_t>(width * height)});
    // Comes back as the TextureId of commands that draw text, which Draw casts to a Texture again.
    io.Fonts->SetTexID(fontTexture.get());

    ImGuiStyle& style = ImGui::GetStyle();
    // With no padding or border, a position in the overlay's window equals one on the screen.
    style.WindowPadding = {0, 0};
    style.WindowBorderSize = 0;
    // Lets the background drawn by Box show through a text field.
    style.Colors[ImGuiCol_FrameBg] = ToImGui(Color::Clear());
}

void ImGuiOverlay::OpenFrame() {
    if (std::exchange(frameOpen, true)) return;
    if (!context) StartLibrary();
    ImGui::GetIO().DisplaySize = ToImGui(Display::Size());
    ImGui::GetIO().DeltaTime = std::max(Clock::FrameTime(), kShortestFrame);
    FeedPointer();
    ImGui::NewFrame();

    // Everything lies in one invisible window the size of the screen.
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ToImGui(Display::Size()));
    ImGui::Begin("Overlay", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove);
}

void ImGuiOverlay::FeedPointer() {
    ImGuiIO& io = ImGui::GetIO();
    // Without the capture no release can arrive, so a press still held is let go here.
    if (!input) io.MouseDown[0] = false;
    // The library looks at the pointer once a frame, so each press and each release gets a frame of its own.
    while (const std::optional<Touch> touch = input ? input->Next() : std::nullopt) {
        io.MousePos = ToImGui(ToScreen(touch->position.x, touch->position.y));
        // Moves collapse into the latest position, while a press or a release ends the loop and
        // leaves later touches queued. Of Began, Moved, Ended, one frame takes the press and the
        // next takes the move and the release.
        if (touch->phase == Touch::Phase::Moved) continue;
        io.MouseDown[0] = touch->phase == Touch::Phase::Began;
        break;
    }
}

void ImGuiOverlay::Place(const Rect& rect) {
    OpenFrame();
    // The number also serves as the control's ID, so a press and its release meet only if the
    // controls before it stay the same between frames.
    ++controlsInFrame;
    // Inside a scroll view positions count from the content's corner: with the content at (10,
    // 20), a rect at (10, 60) goes to (0, 40). Elsewhere the origin is zero.
    ImGui::SetCursorPos(ToImGui(rect.Min() - contentOrigin));
}

// Draws straight to the foreground list, not as a control, so it takes no input, ignores the
// scroll view's origin and lies over the widgets. Measuring and drawing wrap at the same width,
// which keeps the plate fitted to the text.
void ImGuiOverlay::Text(const Rect& rect, std::string_view text) {
    OpenFrame();
    const char* end = text.data() + text.size();
    const ImVec2 size = ImGui::CalcTextSize(text.data(), end, false, rect.width);
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    // A dark plate keeps it legible over any scene.
    list.AddRectFilled({rect.x - kPadding, rect.y - kPadding}, {rect.x + size.x + kPadding, rect.y + size.y + kPadding},
                       IM_COL32(0, 0, 0, 170));
    list.AddText(nullptr, 0, ToImGui(rect.Min()), IM_COL32_WHITE, text.data(), end, rect.width);
}

void ImGuiOverlay::Box(const Rect& rect, const Style& style) {
    Place(rect);
    if (style.background) ImGui::Image(const_cast<Texture*>(style.background), ToImGui(rect.Size()));
}

void ImGuiOverlay::TextField(const Rect& rect, std::string_view text, const Style& style) {
    Box(rect, style);
    // Drawing the background moved the library's cursor, so the place is set again.
    Place(rect);
    // The library wants a writable, terminated buffer, and a view promises neither.
    std::string shown(text);
    ImGui::PushID(controlsInFrame);
    ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(style.text));
    // Centres the line: a field 35 high gets 10 above and below the 15 of the font.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {kPadding, (rect.height - kFontSize) / 2});
    ImGui::SetNextItemWidth(rect.width);
    ImGui::InputText("##field", shown.data(), shown.size() + 1, ImGuiInputTextFlags_ReadOnly);
    ImGui::PopStyleVar();
    ImGui::PopStyleColor();
    ImGui::PopID();
}

bool ImGuiOverlay::Button(const Rect& rect, std::string_view text) {
    Place(rect);
    // In a window of its own, or a scroll view beneath it would take its clicks.
    ImGui::BeginChild(controlsInFrame, ToImGui(rect.Size()));
    const bool clicked = ImGui::Button(std::string(text).c_str(), ToImGui(rect.Size()));
    ImGui::EndChild();
    return clicked;
}

Vec2 ImGuiOverlay::BeginScrollView(const Rect& view, Vec2 scroll, const Rect& content) {
    // Placed before contentOrigin changes, since the view itself lies in the outer coordinates.
    // Views must not nest, as EndScrollView sets the origin back to zero.
    Place(view);
    ImGui::SetNextWindowContentSize(ToImGui(content.Size()));
    ImGui::BeginChild(controlsInFrame, ToImGui(view.Size()), false, ImGuiWindowFlags_HorizontalScrollbar);
    contentOrigin = content.Min();
    // While an item is held, perhaps the scrollbar, the library's own position stands; otherwise
    // the caller's would undo the drag.
    if (!ImGui::IsAnyItemActive()) {
        ImGui::SetScrollX(scroll.x);
        ImGui::SetScrollY(scroll.y);
    }
    return {ImGui::GetScrollX(), ImGui::GetScrollY()};
}

void ImGuiOverlay::EndScrollView() {
    ImGui::EndChild();
    contentOrigin = {};
}

void ImGuiOverlay::SetBackgroundColor(Color color) {
    // The style belongs to the library's context, which may not exist before this. The colour then
    // stays for later widgets and frames.
    OpenFrame();
    for (const ImGuiCol part : {ImGuiCol_Button, ImGuiCol_ButtonHovered, ImGuiCol_ScrollbarBg}) {
        ImGui::GetStyle().Colors[part] = ToImGui(color);
    }
}

void ImGuiOverlay::Draw(DrawList& list) {
    if (!std::exchange(frameOpen, false)) return;
    ImGui::End();
    ImGui::Render();

    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* source : std::span(data.CmdLists, static_cast<std::size_t>(data.CmdListsCount))) {
        for (const ImDrawCmd& command : source->CmdBuffer) {
            const ImVec4& clip = command.ClipRect;
            // The library gives the top left and the bottom right; with y turned, the rect needs
            // the bottom left and the top right, hence the crossed corners.
            list.SetClip(Rect::Between(ToScreen(clip.x, clip.w), ToScreen(clip.z, clip.y)));

            // Each corner becomes a vertex of its own, since a command does not say which vertices are its.
            while (indices.size() < command.ElemCount) indices.push_back(static_cast<int>(indices.size()));
            // The indices simply count up from 0, so the list of them only grows and serves every
            // command. A rectangle of 4 shared vertices and 6 indices becomes 6 vertices here.
            const auto vertices = list.AddTriangles(static_cast<const Texture*>(command.TextureId), command.ElemCount,
                                                    std::span(indices).first(command.ElemCount));
            for (unsigned i = 0; i < command.ElemCount; ++i) {
                vertices[i] = ToDrawVertex(source->VtxBuffer[source->IdxBuffer[command.IdxOffset + i]]);
            }
        }
    }
    // Otherwise the last command's clip would also cut whatever is drawn after the overlay.
    list.SetClip(std::nullopt);
}

void ImGuiOverlay::EndFrame() {
    // Text alone does not count, so an overlay without controls leaves the input to the game.
    const bool showsControls = std::exchange(controlsInFrame, 0) > 0;
    if (!showsControls) input.reset();
    if (showsControls && !input) input.emplace();
}
