#pragma once

#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class BackgroundKit;
class Material;

/// Keeps three by three tiles of the present background set around the player's fish, so the scenery never runs out.
class BackgroundParallax : public Component {
public:
    static void Describe(TypeInfo<BackgroundParallax>& type);

    /// Moves on to the next set while the present one fades. The last set stays.
    void UpgradeBackgroundkits();
    /// Goes back to the first set, around the origin.
    void Restart();
    void UpdateKitPositions();

    static inline Ref<BackgroundParallax> instance;

private:
    struct TileSet {
        /// Row by row from the bottom left.
        std::array<Ref<BackgroundKit>, 9> tiles;

        void SetActive(bool active) const;
    };

    void OnLoaded() override;
    void OnWake() override { instance = this; }
    void OnStart() override;
    void OnFrame() override;
    void OnQuit() override { RestoreColours(); }

    Routine FadeAndDisableLastBackground(int id, float fadeTime);
    void RestoreColours();

    /// A tile and a material for each set, in the order they are used.
    std::vector<Ref<BackgroundKit>> backgroundKitTemplates;
    std::vector<Ref<Material>> backgroundMaterials;
    /// Each material's colour as authored, recorded as the scene starts.
    std::vector<Color> defaultCols;

    std::vector<TileSet> backgroundkits;
    int current = -1;
    /// The centre cell.
    int playerX = 0, playerY = 0;
};
