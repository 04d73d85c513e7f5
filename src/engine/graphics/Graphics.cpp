/*
 * Builds the frame's draw list from the cameras, then the overlay, and hands the result to the
 * renderer for each picture asked for. Requests for loose meshes and captures wait in shared lists
 * until the next drawing stage uses them up.
 */
#include "engine/graphics/Graphics.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/device/Display.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CameraPass.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Renderer.h"
#include "engine/text/GlyphAtlas.h"

namespace {

struct Capture {
    std::string file;
    int sizeMultiplier;
};

DrawList frame;
CameraPass pass;
Event<DrawList&> overlay;
std::vector<LooseMesh> looseMeshes;
std::vector<Capture> captures;

/// The cameras from the last one that covers the screen.
std::span<Camera* const> CamerasThatShow() {
    const std::span<Camera* const> cameras = Camera::All();
    // Searches from the back: with three cameras and a backdrop on the second, the second and
    // third are drawn. If none has a backdrop, all are.
    for (std::size_t i = cameras.size(); i-- > 0;) {
        if (cameras[i]->GetBackdrop() != Camera::Backdrop::None) return cameras.subspan(i);
    }
    return cameras;
}

}  // namespace

void Graphics::DrawMesh(std::shared_ptr<const Mesh> mesh, Vec3 offset, std::shared_ptr<const Material> material,
                        Layer layer) {
    looseMeshes.push_back({std::move(mesh), std::move(material), offset, layer});
}

Event<DrawList&>& Graphics::OnOverlay() {
    return overlay;
}

void Graphics::CaptureScreen(std::string file, int sizeMultiplier) {
    captures.push_back({std::move(file), std::max(1, sizeMultiplier)});
}

void Graphics::DrawFrame() {
    // Before anything is drawn, so that no text of this frame loses its pictures.
    GlyphAtlas::Trim();
    frame.Clear(Display::Size());
    for (const Camera* camera : CamerasThatShow()) pass.Draw(*camera, looseMeshes, frame);
    // Emptied before the overlay is raised, so a mesh requested by an overlay handler waits for
    // the next frame.
    looseMeshes.clear();
    Log::Guard(nullptr, [] { overlay.Raise(frame); });

    // Taking the list first means each request is tried once, and one made meanwhile is kept for
    // the next frame.
    for (const Capture& capture : std::exchange(captures, {})) {
        Log::Guard(nullptr, [&] { Devices::Get<Renderer>().SavePicture(frame, capture.file, capture.sizeMultiplier); });
    }
}

const DrawList& Graphics::LastFrame() {
    return frame;
}

void Graphics::Reset() {
    frame.Clear(Display::Size());
    overlay.Clear();
    looseMeshes.clear();
    captures.clear();
}
