#pragma once

#include <string>

#include "engine/base/Ref.h"

class Sprite;

enum class CrossPromoType { None, TitleA, TitleB, Count };

/// One of the titles that the cross-promotion popup advertises. Its words are English phrases.
struct PopupData {
    static void Describe(TypeInfo<PopupData>& type);

    CrossPromoType type = CrossPromoType::None;
    Ref<Sprite> popupSprite;
    std::string titleText;
    std::string bodyText;
    std::string buttonText;
    /// The title's application id in the store.
    std::string url;
};
