/*
 * Picks a face for each character by trying the listed faces in order, opening them as the search
 * reaches them.
 */
#include "engine/text/Font.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/text/FontFace.h"

void Font::Face::Describe(TypeInfo<Face>& type) {
    type.Field("file", &Face::file);
    type.Field("thicken", &Face::thicken);
}

void Font::Describe(TypeInfo<Font>& type) {
    type.LoadsFrom("fonts");
    type.Field("faces", &Font::faces);
}

FontFace* Font::FaceFor(char32_t character) const {
    FontFace* first = nullptr;
    for (size_t i = 0; i < faces.size(); ++i) {
        // `opened` runs parallel to `faces` and keeps null for a face that failed, so the indices
        // stay matched.
        if (i == opened.size()) opened.push_back(FontFace::Open(faces[i].file, faces[i].thicken));
        if (!opened[i]) continue;
        if (opened[i]->Has(character)) return opened[i];
        if (!first) first = opened[i];
    }
    return first;
}
