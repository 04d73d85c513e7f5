#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// A number pattern such as "00000", "#,##0", "0.0" or "x 0": a '0' for each digit that always shows, a '#' for one
/// that shows only when it counts, a comma between them to group thousands, a decimal point, and text before and after
/// the number, plain, in quotes or after a backslash. It writes whole numbers, so any decimals are zeros.
class NumberFormat {
public:
    /// Writes a plain decimal number.
    NumberFormat() = default;

    /// Raises an error naming what it cannot write: percentages, exponents, sections, a comma that scales, and text or
    /// a second decimal point among the digits.
    explicit NumberFormat(std::string_view pattern);

    std::string Write(std::int64_t value) const;

    /// The same into a text that is reused, so that a count-up allocates nothing.
    void Write(std::int64_t value, std::string& written) const;

private:
    std::string prefix;
    std::string suffix;

    /// False for a pattern that is text alone.
    bool hasDigits = true;
    bool grouped = false;
    int minIntegerDigits = 1;
    int decimals = 0;
};
