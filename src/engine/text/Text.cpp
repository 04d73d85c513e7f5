/*
 * Folds case through ICU, by way of UTF-16, and passes the language on to FontFace.
 */
#include "engine/text/Text.h"

#include <unicode/unistr.h>

#include "engine/text/FontFace.h"

std::string Text::FoldCase(std::string_view text) {
    std::string folded;
    return icu::UnicodeString::fromUTF8(text).foldCase().toUTF8String(folded);
}

void Text::SetLanguage(std::string_view tag) {
    FontFace::SetLanguage(tag);
}
