/*
 * Builds the form body as fields are added, keeping their order and any repeated names. Escaping
 * keeps separators within the data apart from real ones: name "a b" with value "1&2" becomes
 * `a%20b=1%262`.
 */
#include "engine/net/WebForm.h"

#include <fmt/format.h>

WebForm& WebForm::AddField(std::string_view name, std::string_view value) {
    if (!encoded.empty()) encoded += '&';
    AppendEscaped(name);
    encoded += '=';
    AppendEscaped(value);
    return *this;
}

void WebForm::AppendEscaped(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    for (const char c : text) {
        if (kUnreserved.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            // The cast keeps bytes from 0x80 up positive where `char` is signed, so they take two
            // digits.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
}
