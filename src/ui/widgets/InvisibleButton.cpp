#include "ui/widgets/InvisibleButton.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"

void InvisibleButton::OnStart() {
    auto* image = Owner().Find<Image>();
    button = Owner().Find<Button>();
    if (image) image->SetEnabled(false);
    if (!image || !button) SetEnabled(false);
}

void InvisibleButton::OnFrame() {
    if (Input::PointerWentDown() && button->Responds() && !Interface::IsPointerOver()) button->Click();
}
