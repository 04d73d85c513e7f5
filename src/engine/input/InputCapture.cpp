/*
 * Keeps the living captures in order of creation and lets the newest queue the reports of finger 0
 * until `Next` takes them.
 */
#include "engine/input/InputCapture.h"

#include <vector>

namespace {

std::vector<InputCapture*> captures;

}  // namespace

InputCapture::InputCapture() {
    Input::ReleaseAll();
    captures.push_back(this);
}

InputCapture::~InputCapture() {
    // Removal is by value, so captures may end in any order; the newest one left takes over.
    std::erase(captures, this);
}

InputCapture* InputCapture::Current() {
    return captures.empty() ? nullptr : captures.back();
}

std::optional<Touch> InputCapture::Next() {
    if (reports.empty()) return std::nullopt;
    const Touch oldest = reports.front();
    reports.pop_front();
    return oldest;
}

void InputCapture::Take(const Touch& report) {
    if (report.fingerId == 0) reports.push_back(report);
}
