#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"

class FontFace;

/// Faces in fallback order: each character is set in the first that has it. A face is opened when first needed.
class Font : public Asset {
public:
    struct Face {
        static void Describe(TypeInfo<Face>& type);

        /// The name of an installed font file.
        std::string file;
        /// How much wider its strokes are drawn, in ems; 0.02 is a heavy bold.
        float thicken = 0;
    };

    static void Describe(TypeInfo<Font>& type);

    /// The face to set a character in: the first one when none has it, and none when no face is installed.
    FontFace* FaceFor(char32_t character) const;

private:
    std::vector<Face> faces;
    mutable std::vector<FontFace*> opened;
};
