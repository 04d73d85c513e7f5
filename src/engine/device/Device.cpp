/*
 * Owns the installed devices in order of installation, while a typed slot for each interface
 * points at its device for quick lookup. The frame hooks run in that order and `Clear` destroys in
 * reverse.
 */
#include "engine/device/Device.h"

#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/reflect/Type.h"

namespace Devices {
namespace {

struct Installed {
    Device** slot;
    std::unique_ptr<Device> device;
};

std::vector<Installed> devices;

void TellAll(void (Device::*hook)()) {
    // Goes by index and reads the size again each time, because a hook may install a device and so
    // move the vector's storage.
    for (std::size_t i = 0; i < devices.size(); ++i) Log::Guard(nullptr, [&] { (*devices[i].device.*hook)(); });
}

}  // namespace

void detail::Adopt(Device*& slot, std::unique_ptr<Device> device) {
    // The slot's address identifies the interface. A replacement goes to the end, so it counts as
    // the last installed.
    std::erase_if(devices, [&](const Installed& old) { return old.slot == &slot; });
    slot = device.get();
    devices.push_back({&slot, std::move(device)});
}

void detail::RaiseMissing(const std::type_info& type) {
    throw Error("No {} device is installed", Type(type).Name());
}

void BeginFrame() {
    TellAll(&Device::BeginFrame);
}

void EndFrame() {
    TellAll(&Device::EndFrame);
}

void Clear() {
    // The slot is emptied before its device is destroyed, so `Find` gives null from within the
    // destructor.
    while (!devices.empty()) {
        *devices.back().slot = nullptr;
        devices.pop_back();
    }
}

}  // namespace Devices
