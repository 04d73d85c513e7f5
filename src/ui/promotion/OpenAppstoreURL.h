#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

/// Lets a button open a title's store page or its website.
class OpenAppstoreURL : public Component {
public:
    static void Describe(TypeInfo<OpenAppstoreURL>& type);

    static void OpenStorePage(std::string_view applicationId);

    void Open() const;
    void OpenWebsite() const;

    /// The title's id in another store, which this platform has no use for.
    std::string AppStoreID;
    std::string AndroidBundleID;
    std::string WebsiteUrl;
};
