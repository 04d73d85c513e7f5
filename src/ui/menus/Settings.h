/*
 * Declares a component whose two actions and one address are registered by Describe.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"

/// The settings screen.
class Settings : public Component {
public:
    static void Describe(TypeInfo<Settings>& type);

    void BackButton();
    void PrivacyPolicy();

private:
    std::string privacyPolicyUrl;
};
