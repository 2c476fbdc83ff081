// Text as the keyboard and the words count it: 16-bit units, converted from and to UTF-8.
#pragma once

#include <cstddef>
#include <string>

namespace game {

class TextUnits {
public:
    // Number of 16-bit units of a UTF-8 text (a letter is one, a character beyond the basic plane two).
    static size_t Length(const std::string& utf8);
    // The UTF-8 text as 16-bit units; broken byte sequences become U+FFFD.
    static std::u16string ToUtf16(const std::string& utf8);
    // The 16-bit units back as UTF-8; an unpaired surrogate becomes U+FFFD.
    static std::string ToUtf8(const std::u16string& units);
    // One 16-bit unit as UTF-8.
    static std::string ToUtf8(char16_t unit);
};

}  // namespace game
