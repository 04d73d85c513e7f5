#include "ui/developer/DebugBuildOnly.h"

#include "engine/device/Application.h"

void DebugBuildOnly::OnWake() {
    if (!Application::IsDebugBuild()) Owner().SetActive(false);
}
