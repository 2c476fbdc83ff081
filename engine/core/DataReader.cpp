/*
 * Words the messages for broken JSON values and settles whether each is thrown or logged. The
 * header's templates call the detail helpers here to split enumerator lists, describe ranges, and
 * look up colours and sounds; the colour and sound lookups signal failure by their return value,
 * and ReadValue turns that into a DataError. Report is where the two modes part: Strict throws,
 * Lenient logs and returns, so code after it must still work. Readers refer to their JSON without
 * owning it, so the document must outlive them and their children.
 */
#include "engine/core/DataReader.h"

#include <charconv>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/RichText.h"

namespace eng {

std::string DataError::Message(const std::string& file, const std::string& field, const std::string& expected,
                               const std::string& got) {
    // Without a field the error is the file's own ("data/x.json: file not found").
    std::string s = field.empty() ? file + ": " + expected : file + ": field \"" + field + "\": expected " + expected;
    if (!got.empty()) s += ", got " + got;
    return s;
}

namespace detail {

// The views point into `list`, so its text must outlive them; the enum macros pass a string
// literal and keep the result in a static.
std::vector<std::string_view> SplitEnumNames(std::string_view list) {
    std::vector<std::string_view> names;
    auto trim = [](std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\n' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\t')) s.remove_suffix(1);
        return s;
    };
    while (!list.empty()) {
        const size_t comma = list.find(',');
        std::string_view item = list.substr(0, comma);
        const size_t equals = item.find('=');
        if (equals != std::string_view::npos) {
            // A written value must be the one the position gives, or the names would shift.
            const std::string_view value = trim(item.substr(equals + 1));
            long long v = -1;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
            // In "a, b = 1, c" one name is stored when b is reached, so 1 passes and 2 would
            // throw. The whole text must be a decimal number: "1 << 0" stops after the 1 and is
            // refused.
            if (ec != std::errc() || end != value.data() + value.size() || v != static_cast<long long>(names.size()))
                throw std::logic_error("an enumeration read by name numbers its values 0, 1, 2 ... in order: " +
                                       std::string(trim(item)));
        }
        item = trim(item.substr(0, equals));
        if (!item.empty()) names.push_back(item);
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return names;
}

bool IsOverflow(const nlohmann::json& v) {
    return v.is_string() && v.get_ref<const std::string&>().starts_with(kOverflowMark);
}

std::string Shown(const nlohmann::json& v) {
    constexpr size_t kMost = 60;
    // The mark is dropped and no quotes are added, so the message shows the number as written,
    // such as 1e999.
    if (IsOverflow(v)) return v.get<std::string>().substr(kOverflowMark.size());
    // With the default handler, invalid UTF-8 would make dump throw in the middle of building a
    // message.
    std::string s = v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (s.size() > kMost) {
        // Cut between characters, never inside one.
        size_t cut = kMost;
        while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xc0) == 0x80) --cut;
        s = s.substr(0, cut) + "...";
    }
    return s;
}

// Each form starts with the noun and one space; Expectation relies on this for vectors, passing an
// empty noun and removing the first character.
std::string RangeText(const char* noun, const std::string& min, const std::string& max, bool lowOpen, bool highOpen,
                      bool aboveMin) {
    const std::string n = noun;
    if (aboveMin) return n + " above " + min + (highOpen ? "" : " and at most " + max);
    if (lowOpen && !highOpen) return n + " of at most " + max;
    if (highOpen && !lowOpen) return n + " of at least " + min;
    // Also reached when both ends are open, so an unrestricted int32_t prints its limits,
    // -2147483648 to 2147483647.
    return n + " from " + min + " to " + max;
}

const char* const kColorExpectation =
    "a colour (\"#rrggbb\", \"#rrggbbaa\", a colour name, or [r, g, b] or [r, g, b, a] from 0 to 1)";

bool ReadColor(const nlohmann::json& v, Color& out) {
    if (v.is_string()) return RichText::ParseColor(v.get<std::string>(), out);
    if (!v.is_array() || v.size() < 3 || v.size() > 4) return false;
    // Alpha starts at 1, so [1, 0.5, 0] is opaque.
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        const double d = v[i].get<double>();
        // The negated form also refuses NaN, for which both comparisons are false.
        if (!(d >= 0 && d <= 1)) return false;
        c[i] = static_cast<float>(d);
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

std::string DescribeColor(const Color& c) {
    auto byte = [](float f) { return static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); };
    std::string s = fmt::format("\"#{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b));
    if (byte(c.a) != 255) s += fmt::format("{:02x}", byte(c.a));
    return s + "\"";
}

std::string DescribeClip(const std::shared_ptr<AudioClip>& c) { return c ? "\"" + c->name + "\"" : "no sound"; }

// `problem` becomes the "expected" part of the caller's error. The name carries no extension:
// "hit.wav" would be looked up as hit.wav.wav and hit.wav.ogg.
std::shared_ptr<AudioClip> FindClip(const std::string& name, std::string& problem) {
    // A name is a file under audio/, never a path out of it.
    const bool plain = name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
    bool present = false;
    // With an error code, a failed file query counts as absent instead of throwing.
    std::error_code ec;
    for (const char* ext : {".wav", ".ogg"})
        if (plain && std::filesystem::is_regular_file(Resources::Root() / "audio" / (name + ext), ec)) present = true;
    if (!present) {
        problem = "the name of a sound in audio/ (.wav or .ogg)";
        return nullptr;
    }
    auto clip = AudioClip::Load(name);
    if (!clip) problem = "a sound file that can be read (the line above says why it cannot)";
    return clip;
}

}  // namespace detail

const nlohmann::json& DataReader::EmptyObject() {
    // Never deleted, so readers that refer to it stay valid even during static destruction.
    static const nlohmann::json& empty = *new nlohmann::json(nlohmann::json::object());
    return empty;
}

void DataReader::Warn(const std::string& line) const { LogWarning(line); }

void DataReader::Report(const std::string& key, const std::string& expected, const std::string& got,
                        const std::string& consequence) const {
    if (mode_ == ReadMode::Strict) throw DataError(file_, Join(key), expected, got);
    Warn(DataError::Message(file_, Join(key), expected, got) + "; " + consequence);
}

DataReader DataReader::Child(const std::string& key) const {
    if (Has(key) && j_.at(key).is_object()) return Below(j_.at(key), Join(key));
    // In a lenient read this returns, and each required field then read from the empty child logs
    // its own warning under the full path.
    Bad(key, "an object", GotAt(key), "its defaults");
    return Below(EmptyObject(), Join(key));
}

DataReader DataReader::OptionalChild(const std::string& key) const {
    // Only absence is quiet; a present null or number goes to Child and is reported.
    if (!Has(key)) return Below(EmptyObject(), Join(key));
    return Child(key);
}

}  // namespace eng
