#pragma once

#include "engine/scene/Component.h"

/// Keeps its rectangle clear of a tall screen's notch and home bar. Other screens leave it as authored.
class iPhoneXCompliance : public Component {
public:
    static void Describe(TypeInfo<iPhoneXCompliance>& type);

    void SetUIOffsets(float width, float height);

    /// Whether a screen point is clear of a tall screen's edges.
    static bool IsPosInSafeZone(Vec3 screenPos);

    /// Forgets what the screen was found to be, so that the next one to wake looks again.
    static void ResetStaticFields() {
        initComplete = iPhoneX = isLandscape = false;
        screenWidth = screenHeight = oneOverScreenWidth = oneOverScreenHeight = 0;
    }

private:
    void OnWake() override;
    void OnLateFrame() override;

    // What the screen was found to be, shared by all.
    static inline bool initComplete = false;
    static inline bool iPhoneX = false;
    static inline bool isLandscape = false;
    static inline float screenWidth = 0;
    static inline float screenHeight = 0;
    static inline float oneOverScreenWidth = 0;
    static inline float oneOverScreenHeight = 0;

    /// The one that watches for the screen being turned; the others follow it.
    bool isMaster = false;
    bool orientationCanSwap = false;
    /// In canvas units.
    float footerPadding = 50;
    float eyebrowPadding = 80;

    bool localIsLandscape = false;
};
