#pragma once

class Font;

struct TextStyle {
    const Font* font = nullptr;
    int size = 28;
};

class TextLayout {};
