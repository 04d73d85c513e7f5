#pragma once

#include <vector>

#include "ui/popups/PopupMessageBase.h"

/// The one popup window: the screen `Popups`, with a container below it for each layout.
class PopupWindowUI : public PopupMessageBase {
public:
    static inline Ref<PopupWindowUI> instance;

    bool IsShowing() const override;

private:
    void OnWake() override { instance = this; }
    void OnStart() override;

    void Show() override;
    void Hide() override;
    PopupWindowContainer* ShowContainer(PopupIDs id) override;

    void PanelTransitionCallback();

    std::vector<Ref<PopupWindowContainer>> popups;
};
