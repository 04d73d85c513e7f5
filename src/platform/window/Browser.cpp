#include "platform/window/Browser.h"

#include <SDL.h>

#include "engine/base/Log.h"

void Browser::Open(const std::string& url) {
    // Anything else would be taken for a file to open, or for an option.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("market://")) {
        Log::Error("'{}' is not the address of a web page or a store page", url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("Cannot open {}: {}", url, SDL_GetError());
    }
}
