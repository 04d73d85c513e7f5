#pragma once

#include "engine/device/UrlOpener.h"

/// Hands an address to the desktop's own opener, as one argument and with no shell in between.
class Browser final : public UrlOpener {
public:
    void Open(const std::string& url) override;
};
