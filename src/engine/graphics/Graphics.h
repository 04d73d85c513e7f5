#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Layer.h"

class DrawList;
class Material;
class Mesh;

/// Turns the scene into a draw list once a frame. Nothing here needs a graphics device.
namespace Graphics {

/// Draws a mesh in this frame only, moved by `offset`.
void DrawMesh(std::shared_ptr<const Mesh> mesh, Vec3 offset, std::shared_ptr<const Material> material, Layer layer);

/// Raised after all cameras have drawn, for what goes on top.
Event<DrawList&>& OnOverlay();

/// Writes this frame to a PNG file once it is drawn, at a multiple of the screen's size.
void CaptureScreen(std::string file, int sizeMultiplier = 1);

/// The frame loop's drawing stage.
void DrawFrame();
/// What the last `DrawFrame` made.
const DrawList& LastFrame();

/// Forgets everything that belongs to a scene.
void Reset();

}  // namespace Graphics
