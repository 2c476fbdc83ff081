// Rich-text colour tags: <color="black">x</color>, <color=#ff0000>x</color>, nested.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Font.h"

namespace eng {

class RichText {
public:
    // Splits a tagged text into coloured runs; malformed or unknown tags are kept as plain text.
    static std::vector<TextRun> Parse(const std::string& text, Color baseColor);
    // The text with every recognised tag removed.
    static std::string StripTags(const std::string& text);
    // A colour by name ("black", "white", "red", ...) or #rrggbb / #rrggbbaa; false when unknown.
    static bool ParseColor(const std::string& value, Color& out);
};

}  // namespace eng
