#pragma once

#include "engine/audio/SoundId.h"
#include "engine/scene/Component.h"

/// Something that the player collects by touching its collider.
class Pickup : public Component {
public:
    static void Describe(TypeInfo<Pickup>& type);

    virtual void Collect();

protected:
    Pickup() = default;

private:
    void OnWake() override;

    SoundId audioName;
};
