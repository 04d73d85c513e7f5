#include "ui/currency/NumberFormat.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace {

enum class Place { Before, Integer, Fraction, After };

bool IsPlaceholder(char letter) {
    return letter == '0' || letter == '#';
}

}  // namespace

NumberFormat::NumberFormat(std::string_view pattern) {
    if (pattern.empty()) return;
    hasDigits = false;
    minIntegerDigits = 0;

    Place place = Place::Before;
    bool zeroSeen = false;
    bool commaPending = false;
    int fractionPlaces = 0;
    const auto fail = [&](std::string_view what) { throw Error("The number pattern \"{}\" has {}", pattern, what); };
    const auto text = [&](std::string_view literal) {
        if (place == Place::Integer || place == Place::Fraction) {
            if (commaPending) fail("a comma that scales the number");
            place = Place::After;
        }
        (place == Place::Before ? prefix : suffix).append(literal);
    };

    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char letter = pattern[i];
        if (IsPlaceholder(letter)) {
            if (place == Place::After) fail("text among its digits");
            if (place == Place::Before) place = Place::Integer;
            hasDigits = true;
            if (place == Place::Integer) {
                zeroSeen = zeroSeen || letter == '0';
                if (zeroSeen) ++minIntegerDigits;
                grouped = grouped || commaPending;
                commaPending = false;
            } else {
                ++fractionPlaces;
                if (letter == '0') decimals = fractionPlaces;
            }
        } else if (letter == ',') {
            if (place != Place::Integer) fail("a comma outside its digits");
            commaPending = true;
        } else if (letter == '.') {
            if (place == Place::Fraction || place == Place::After) fail("a second decimal point");
            if (commaPending) fail("a comma that scales the number");
            place = Place::Fraction;
            hasDigits = true;
        } else if (letter == '%' || letter == ';' || pattern.substr(i).starts_with("\u2030")) {
            fail(fmt::format("'{}', which it does not write",
                             pattern.substr(i, letter == '%' || letter == ';' ? 1 : 3)));
        } else if ((letter == 'E' || letter == 'e') && i + 1 < pattern.size() &&
                   (pattern[i + 1] == '+' || pattern[i + 1] == '-' || pattern[i + 1] == '0')) {
            fail("an exponent");
        } else if (letter == '\'' || letter == '"') {
            const std::size_t end = pattern.find(letter, i + 1);
            if (end == std::string_view::npos) fail("a quote that is not closed");
            text(pattern.substr(i + 1, end - i - 1));
            i = end;
        } else if (letter == '\\') {
            if (++i == pattern.size()) fail("a backslash at its end");
            text(pattern.substr(i, 1));
        } else {
            text(pattern.substr(i, 1));
        }
    }
    if (commaPending) fail("a comma that scales the number");
}

std::string NumberFormat::Write(std::int64_t value) const {
    std::string written;
    Write(value, written);
    return written;
}

void NumberFormat::Write(std::int64_t value, std::string& written) const {
    written.assign(value < 0 ? "-" : "");
    written += prefix;
    if (hasDigits) {
        const auto begin = std::ssize(written);
        std::uint64_t rest = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);

        // The digits go in from the last, with a comma before every third.
        for (int count = 0; rest > 0 || count < minIntegerDigits; ++count, rest /= 10) {
            if (grouped && count > 0 && count % 3 == 0) written.push_back(',');
            written.push_back(static_cast<char>('0' + rest % 10));
        }
        std::reverse(written.begin() + begin, written.end());
        if (decimals > 0) written.append(".").append(decimals, '0');
    }
    written += suffix;
}
