/*
 * Handles the two actions of the settings screen: going back through PanelManager's navigation,
 * and opening the privacy policy at the address held in a registered field.
 */
#include "ui/menus/Settings.h"

#include "engine/device/Application.h"
#include "engine/reflect/TypeInfo.h"
#include "ui/panels/PanelManager.h"

void Settings::Describe(TypeInfo<Settings>& type) {
    type.Field("privacyPolicyUrl", &Settings::privacyPolicyUrl);
    type.Method("BackButton", &Settings::BackButton);
    type.Method("PrivacyPolicy", &Settings::PrivacyPolicy);
}

void Settings::BackButton() {
    PanelManager::Instance->NavigateBack();
}

void Settings::PrivacyPolicy() {
    Application::OpenUrl(privacyPolicyUrl);
}
