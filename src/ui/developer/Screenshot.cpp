#include "ui/developer/Screenshot.h"

#include "engine/base/Log.h"
#include "engine/culture/Culture.h"
#include "engine/device/Application.h"
#include "engine/graphics/Graphics.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/time/WallClock.h"

void Screenshot::Describe(TypeInfo<Screenshot>& type) {
    type.Field("key", &Screenshot::key);
    type.Field("sizeMultiplier", &Screenshot::sizeMultiplier);
    type.Method("CaptureScreenshot", &Screenshot::CaptureScreenshot);
}

std::string Screenshot::FileName(DateTime time) {
    std::string date = Culture::ShortDateText(time);
    std::string clock = Culture::LongTimeText(time);
    std::erase(date, '/');
    std::erase(clock, ':');
    return "Screenshot_" + date + "_" + clock.substr(0, clock.find(' ')) + ".png";
}

void Screenshot::CaptureScreenshot() const {
    const std::string path = Application::Settings().dataFolder + "/" + FileName(WallClock::Now());
    Log::Info("Screenshot saving to: {}", path);
    Graphics::CaptureScreen(path, sizeMultiplier);
}

void Screenshot::OnFrame() {
    if (Input::KeyWentDown(key)) CaptureScreenshot();
}
