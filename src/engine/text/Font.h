#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Asset.h"

/// Faces in fallback order: each character is set in the first that has it. A face is opened when first needed.
class Font : public Asset {
public:
    static void Describe(TypeInfo<Font>& type);

    /// The names of installed font files.
    const std::vector<std::string>& Faces() const { return faces; }

private:
    std::vector<std::string> faces;
};
