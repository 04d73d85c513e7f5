#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/graphics/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/overlay/Overlay.h"
#include "engine/scene/Component.h"

namespace Quenvale::Analytics {

/// A hidden overlay on which a tester reads the ids and versions that the outside services run with. Eight presses on
/// the correct halves of the screen, each within half a second of the last and the eighth held for three, open it.
class AnalyticsDebugMenu : public Component {
public:
    static void Describe(TypeInfo<AnalyticsDebugMenu>& type);

    static inline bool showMenu = false;

    // Whoever knows one of these writes it here. Of the two keys the overlay tells only whether they are there.
    static inline std::string AdvertisingID, AdjustAppToken, AdjustAdID, MaxSdkKey, MaxUserID, FirebaseID, DdnaUserID;
    static inline bool AdjustSandbox = false;
    static inline bool DdnaLive = false;

private:
    /// True for a press on the left half.
    using Pattern = std::array<bool, 8>;

    void OnStart() override;
    void OnFrame() override;
    void OnOverlay() override;

    static std::unique_ptr<Texture> MakeTex(int width, int height, Color color);
    void MatchNextPress();
    void AwaitHold();
    void DrawRows(const Rect& area) const;

    static inline Pattern ShareDebugLogInputPattern{false, true, false, false, true, false, false, true};

    Vec2 scroll;
    std::unique_ptr<Texture> tex;
    Overlay::Style textStyle, boxStyle;
    /// Presses matched so far.
    std::size_t debugInputPatternIndex = 0;
    double lastTouchTime = 0;
};

}  // namespace Quenvale::Analytics
