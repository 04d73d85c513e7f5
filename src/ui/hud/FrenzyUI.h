#pragma once

#include <vector>

#include "engine/scene/Component.h"

class FrenzyStrip;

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
    int UICount = 0;
};
