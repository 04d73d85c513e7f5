#pragma once

#include <string>
#include <string_view>

namespace Text {

/// UTF-8 text in a form that compares without regard to case.
std::string FoldCase(std::string_view text);

/// Picks the letter forms of a language, such as "ja" or "zh-Hant", where scripts share characters.
void SetLanguage(std::string_view tag);

}  // namespace Text
