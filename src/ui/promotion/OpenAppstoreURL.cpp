/*
 * Opens a store page by application id, or a website by its configured address. OpenStorePage is
 * static so that code without a component, such as RateUsPanel, can use it with an id of its own.
 */
#include "ui/promotion/OpenAppstoreURL.h"

#include "engine/device/Application.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/services/UsageEvents.h"

void OpenAppstoreURL::Describe(TypeInfo<OpenAppstoreURL>& type) {
    type.Field("AppStoreID", &OpenAppstoreURL::AppStoreID);
    type.Field("AndroidBundleID", &OpenAppstoreURL::AndroidBundleID);
    type.Field("WebsiteUrl", &OpenAppstoreURL::WebsiteUrl);
    type.Method("Open", &OpenAppstoreURL::Open);
    type.Method("OpenWebsite", &OpenAppstoreURL::OpenWebsite);
}

void OpenAppstoreURL::OpenStorePage(std::string_view applicationId) {
    Application::OpenUrl(std::string("market://details?id=").append(applicationId));
}

void OpenAppstoreURL::Open() const {
    // Usage reporting is optional: with no such device the page still opens.
    if (auto* usage = Devices::Find<UsageEvents>()) usage->Send("Going to App Store: " + AndroidBundleID);
    OpenStorePage(AndroidBundleID);
}

void OpenAppstoreURL::OpenWebsite() const {
    Application::OpenUrl(WebsiteUrl);
}
