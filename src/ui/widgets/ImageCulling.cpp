/*
 * Compares the image's alpha with a threshold each frame, and switches the image only when the
 * answer changes.
 */
#include "ui/widgets/ImageCulling.h"

#include "engine/ui/Image.h"

namespace {

// The lowest step of an 8-bit alpha, 1/255 or about 0.0039, still counts as visible.
constexpr float kFaintestAlpha = 0.003f;

}  // namespace

void ImageCulling::OnWake() {
    img = Owner().Find<Image>();
    if (!img) return SetEnabled(false);
    imgEnabled = img->IsEnabled();
}

void ImageCulling::OnFrame() {
    const bool visible = img->GetColor().a > kFaintestAlpha;
    if (visible == imgEnabled) return;
    imgEnabled = visible;
    img->SetEnabled(imgEnabled);
}
