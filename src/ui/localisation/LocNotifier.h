#pragma once

#include "engine/scene/Component.h"

/// Lets buttons change the language, and rewrites what is on screen when it changes.
class LocNotifier : public Component {
public:
    static inline Ref<LocNotifier> instance;

    static void Describe(TypeInfo<LocNotifier>& type);

    /// These step round the languages and store the choice.
    void ChangeToNextLanguage() { ChangeLanguage(true); }
    void ChangeToPreviousLanguage() { ChangeLanguage(false); }
    void ChangeLanguage(bool increase);
    void ChangeLanguage(int index);

    void RefreshAllLocalizedText();

private:
    void OnWake() override { instance = this; }
};
