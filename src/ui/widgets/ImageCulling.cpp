#include "ui/widgets/ImageCulling.h"

#include "engine/ui/Image.h"

namespace {

constexpr float kFaintestAlpha = 0.003f;

}  // namespace

void ImageCulling::OnWake() {
    img = Owner().Find<Image>();
    if (!img) SetEnabled(false);
}

void ImageCulling::OnFrame() {
    img->SetEnabled(img->GetColor().a > kFaintestAlpha);
}
