/*
 * Turns text with inline colour tags into a list of runs, each with one colour and a flag saying
 * whether a tag set it. Parse walks the string once, asks ReadTag about each '<', and keeps the
 * open colours on a stack, so a closing tag returns to the colour outside it. Whatever is not a
 * well-formed colour tag stays in the text as typed. StripTags goes through the same parse, so it
 * removes exactly what Parse takes as markup.
 */
#include "engine/render/RichText.h"

#include <cctype>
#include <utility>

namespace eng {
namespace {
struct Named {
    const char* name;
    uint32_t rgb;
};
// The colour names rich text understands (the usual HTML-like set).
constexpr Named kNames[] = {
    {"aqua", 0x00ffff},    {"black", 0x000000},   {"blue", 0x0000ff},     {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},    {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},  {"navy", 0x000080},     {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},  {"red", 0xff0000},      {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},   {"yellow", 0xffff00},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Lower(const std::string& s) {
    std::string o = s;
    for (char& c : o) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return o;
}

// Reads the tag starting at text[i] == '<'. On success returns true with its end (one past '>').
enum class TagKind { None, Open, Close };
// `end` is already written when a later check returns None, so the caller may use it only for Open
// or Close. `color` is set only for Open.
TagKind ReadTag(const std::string& text, size_t i, size_t& end, Color& color) {
    size_t close = text.find('>', i + 1);
    if (close == std::string::npos) return TagKind::None;
    // A '<' before the '>' means this one is not a tag ("a < b <color=red>").
    size_t nextOpen = text.find('<', i + 1);
    if (nextOpen != std::string::npos && nextOpen < close) return TagKind::None;
    std::string body = text.substr(i + 1, close - i - 1);
    end = close + 1;
    std::string lower = Lower(body);
    if (lower == "/color") return TagKind::Close;
    if (lower.rfind("color=", 0) != 0) return TagKind::None;
    std::string value = body.substr(6);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) {
        // An opening quote needs the same quote at the end. An empty quoted value passes here and
        // is then refused by ParseColor.
        if (value.back() != value.front()) return TagKind::None;
        value = value.substr(1, value.size() - 2);
    }
    if (!RichText::ParseColor(value, color)) return TagKind::None;
    return TagKind::Open;
}

// Joins text to the last run when colour and flag both match, so a tag naming the base colour
// still starts its own run. Empty text adds nothing.
void Push(std::vector<TextRun>& runs, std::string&& text, Color c, bool overridden) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().color == c && runs.back().colorOverridden == overridden) {
        runs.back().text += text;
        return;
    }
    runs.push_back({std::move(text), c, overridden});
}
}  // namespace

bool RichText::ParseColor(const std::string& value, Color& out) {
    if (value.empty()) return false;
    if (value[0] == '#') {
        size_t n = value.size() - 1;
        if (n != 3 && n != 4 && n != 6 && n != 8) return false;
        int v[8] = {};
        for (size_t k = 0; k < n; ++k) {
            v[k] = HexDigit(value[k + 1]);
            if (v[k] < 0) return false;
        }
        auto chan = [&](int idx) -> float {
            // Short forms repeat each digit, as d * 17 equals d * 16 + d: "#f80" gives 255, 136,
            // 0, the same as "#ff8800".
            if (n <= 4) return static_cast<float>(v[idx] * 17) / 255.0f;
            return static_cast<float>(v[idx * 2] * 16 + v[idx * 2 + 1]) / 255.0f;
        };
        out = {chan(0), chan(1), chan(2), (n == 4 || n == 8) ? chan(3) : 1.0f};
        return true;
    }
    std::string lower = Lower(value);
    for (const Named& nm : kNames)
        if (lower == nm.name) {
            out = Color::Hex(nm.rgb);
            return true;
        }
    return false;
}

std::vector<TextRun> RichText::Parse(const std::string& text, Color baseColor) {
    std::vector<TextRun> runs;
    std::vector<Color> stack;
    std::string current;
    auto colorNow = [&] { return stack.empty() ? baseColor : stack.back(); };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t end = 0;
            Color c;
            TagKind k = ReadTag(text, i, end, c);
            // A closing tag with nothing open is not markup: it stays visible.
            if (k == TagKind::Close && stack.empty()) k = TagKind::None;
            if (k != TagKind::None) {
                // The text so far belongs to the colour in force before this tag, so it is pushed
                // before the stack changes. The clear is needed because Push may append by copy
                // and leave `current` full.
                Push(runs, std::move(current), colorNow(), !stack.empty());
                current.clear();
                if (k == TagKind::Open) stack.push_back(c);
                else stack.pop_back();
                i = end;
                continue;
            }
        }
        current += text[i++];
    }
    // Tags left open are no error: the rest of the text keeps the innermost open colour.
    Push(runs, std::move(current), colorNow(), !stack.empty());
    return runs;
}

std::string RichText::StripTags(const std::string& text) {
    std::string out;
    for (auto& r : Parse(text, Color::White())) out += r.text;
    return out;
}

}  // namespace eng
