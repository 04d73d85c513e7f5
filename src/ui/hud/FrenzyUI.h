#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Image;

/// One strip of the frenzy meter.
class FrenzyStrip : public Component {
public:
    static void Describe(TypeInfo<FrenzyStrip>& type);

    void Toggle(bool on);

private:
    Ref<Image> onImage;
};

/// A meter of strips that light up from the first.
class FrenzyUI : public Component {
public:
    static inline Ref<FrenzyUI> instance;

    static void Describe(TypeInfo<FrenzyUI>& type);

    /// Makes the meter of the authored strip and copies of it; never of fewer than that one.
    void Init(int count);
    void SetEnabledStrips(int count);

private:
    void OnWake() override { instance = this; }

    Ref<FrenzyStrip> frenzyStripContainer;
    std::vector<Ref<FrenzyStrip>> frenzyStripObjects;
};
