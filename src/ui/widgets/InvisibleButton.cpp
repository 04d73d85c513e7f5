#include "ui/widgets/InvisibleButton.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"

// Without both it does nothing, and leaves the image as it is.
void InvisibleButton::OnStart() {
    image = Owner().Find<Image>();
    button = Owner().Find<Button>();
    if (!image || !button) return SetEnabled(false);
    image->SetEnabled(false);
}

void InvisibleButton::OnFrame() {
    if (Input::PointerWentDown() && button->Responds() && !Interface::IsPointerOver()) button->Click();
}
