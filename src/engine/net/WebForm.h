#pragma once

#include <string>
#include <string_view>

/// Named fields, encoded as the body of a form submission.
class WebForm {
public:
    static constexpr const char* kContentType = "application/x-www-form-urlencoded";

    /// Name and value may hold any bytes.
    WebForm& AddField(std::string_view name, std::string_view value);

    const std::string& Encoded() const { return encoded; }

private:
    void AppendEscaped(std::string_view text);

    std::string encoded;
};
