#include "ui/panels/TriggerScreenCover.h"

#include "engine/reflect/TypeInfo.h"

void TriggerScreenCover::Describe(TypeInfo<TriggerScreenCover>& type) {
    using Self = TriggerScreenCover;
    type.Field("targetId", &Self::targetId);
    type.Field("coverColor", &Self::coverColor);

    type.Method("FadeOffBlack", [](Self& self, float time) { self.Cover().FadeOff(time, Color::Black()); });
    type.Method("FadeOffWhite", [](Self& self, float time) { self.Cover().FadeOff(time, Color::White()); });
    type.Method("FadeOffColor", [](Self& self, float time) { self.Cover().FadeOff(time, self.coverColor); });
    type.Method("FadeOnBlack", [](Self& self, float time) { self.Cover().FadeOn(time, Color::Black()); });
    type.Method("FadeOnWhite", [](Self& self, float time) { self.Cover().FadeOn(time, Color::White()); });
    type.Method("FadeOnColor", [](Self& self, float time) { self.Cover().FadeOn(time, self.coverColor); });
    type.Method("FadeFlashBlack", [](Self& self, float time) { self.Cover().Flash(time, Color::Black()); });
    type.Method("FadeFlashWhite", [](Self& self, float time) { self.Cover().Flash(time, Color::White()); });
    type.Method("FadeFlashColor", [](Self& self, float time) { self.Cover().Flash(time, self.coverColor); });
}

ScreenCover& TriggerScreenCover::Cover() const {
    return *ScreenCover::Instances.at(static_cast<std::size_t>(targetId));
}
