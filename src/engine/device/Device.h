#pragma once

#include <memory>
#include <typeinfo>

/// Base of the interfaces through which the engine reaches the machine and the outside world. platform/ implements
/// them.
class Device {
public:
    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    virtual ~Device() = default;

    /// Before anything else in a frame: the place to deliver what has arrived.
    virtual void BeginFrame() {}

    /// After everything else in a frame.
    virtual void EndFrame() {}
};

/// The installed devices, one for each interface. They live until the engine has shut down.
namespace Devices {

namespace detail {
template <class T>
inline Device* installed = nullptr;

void Adopt(Device*& slot, std::unique_ptr<Device> device);
[[noreturn]] void RaiseMissing(const std::type_info& type);
}  // namespace detail

/// Installs an implementation of the interface `T`, in place of any earlier one.
template <class T, class Implementation>
Implementation& Install(std::unique_ptr<Implementation> device) {
    static_assert(std::is_base_of_v<T, Implementation>);
    Implementation& installed = *device;
    detail::Adopt(detail::installed<T>, std::move(device));
    return installed;
}

/// Null when there is none.
template <class T>
T* Find() {
    return static_cast<T*>(detail::installed<T>);
}

/// Raises an error when there is none.
template <class T>
T& Get() {
    if (!Find<T>()) detail::RaiseMissing(typeid(T));
    return *Find<T>();
}

// For the frame loop.

void BeginFrame();
void EndFrame();

/// Destroys them, the last installed first.
void Clear();

}  // namespace Devices
