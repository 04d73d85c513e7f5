/*
 * Reads the environment in the POSIX order of precedence, with an empty variable counting as
 * unset.
 */
#include "platform/locale/SystemLocale.h"

#include <cstdlib>
#include <string_view>

std::string SystemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view name = value;
        // Ends the search instead of moving on: LC_ALL=C gives "en_US" even if LANG is
        // "de_DE.UTF-8".
        if (name == "C" || name == "POSIX" || name.starts_with("C.")) break;
        return value;
    }
    return "en_US";
}
