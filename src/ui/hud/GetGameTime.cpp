/*
 * Rewrites the label from the run's clock on each frame, through a stack buffer that spares short
 * text a heap allocation.
 */
#include "ui/hud/GetGameTime.h"

#include <fmt/format.h>

#include "engine/ui/Label.h"
#include "run/flow/GameController.h"

void GetGameTime::OnStart() {
    textObj = Owner().Require<Label>();
}

void GetGameTime::OnFrame() {
    fmt::memory_buffer text;
    // Pads to five characters with two decimals: 5.237 gives 05.24, and 123.4 gives 123.40.
    fmt::format_to(std::back_inserter(text), "{:05.2f}", GameController::GetGameTime());
    textObj->SetText({text.data(), text.size()});
}
