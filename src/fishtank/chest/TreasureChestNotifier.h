#pragma once

#include "engine/scene/Component.h"

class Label;

/// The chest's popup: shows what a collection would pay, and takes it plain or doubled for an ad.
class TreasureChestNotifier : public Component {
public:
    static void Describe(TypeInfo<TreasureChestNotifier>& type);

    void Collect();
    /// An ad that fails or is closed early pays nothing and brings the popup back.
    void CollectDouble();

private:
    void OnFrame() override;

    Ref<Label> coinCountText;
};
