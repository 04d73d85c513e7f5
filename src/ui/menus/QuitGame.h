#pragma once

#include "engine/scene/Component.h"

/// Asks whether to quit when the back key goes down.
class QuitGame : public Component {
public:
    static void Describe(TypeInfo<QuitGame>& type);

    /// Does nothing while the question is open already, or the crab is making its offer.
    void OpenPopup();

private:
    void OnFrame() override;

    bool popupOpen = false;
};
