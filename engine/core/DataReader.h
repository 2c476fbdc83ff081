// The engine's one reader of values from data files (data assets, scene files, settings, saves).
//
// Every value is checked against its type and, where given, its range, and every broken value is
// worded the same way:
//     <file>: field "<path>": expected <what>, got <value>
// (the path like `weapons[2].Damage`). A reader is Strict or Lenient, and its children inherit it:
//     Strict   a broken value throws DataError (a data asset is then refused as a whole);
//     Lenient  a broken value is logged once as a warning, the line above plus "; using <default>",
//              and the field keeps the value it had (its default).
//
// What can be read: bool (not numbers), integers (whole, within the type: no wrap), float and
// double (finite, within the type), std::string, enumerations by name (or by number; see
// EnumNames), Vec2 / Vec3 ([x, y] or [x, y, z]), Color ("#rrggbb", "#rrggbbaa", a colour name,
// or [r, g, b(, a)] from 0 to 1), audio clips by name, std::vector of any of these, structs with
//     static void Read(DataReader& r, T& out);
// and references to other data assets by id (std::shared_ptr<T> of a type with kFolder).
#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Math.h"

namespace eng {

class AudioClip;
class DataReader;

enum class ReadMode { Strict, Lenient };

// An inclusive range of values; `aboveMin` leaves the minimum itself out.
template <class T>
struct Range {
    T min;
    T max;
    bool aboveMin = false;

    // The same bounds for another number type; an open end stays open.
    template <class U>
    constexpr operator Range<U>() const {
        auto to = [](T v, bool low) -> U {
            if (low && v == std::numeric_limits<T>::lowest()) return std::numeric_limits<U>::lowest();
            if (!low && v == std::numeric_limits<T>::max()) return std::numeric_limits<U>::max();
            return static_cast<U>(v);
        };
        return Range<U>{to(min, true), to(max, false), aboveMin};
    }
    constexpr bool Contains(T v) const { return (aboveMin ? v > min : v >= min) && v <= max; }
};

template <class T>
constexpr Range<T> AtLeast(T x) { return {x, std::numeric_limits<T>::max()}; }
template <class T>
constexpr Range<T> AtMost(T x) { return {std::numeric_limits<T>::lowest(), x}; }
template <class T>
constexpr Range<T> Above(T x) { return {x, std::numeric_limits<T>::max(), true}; }
template <class T>
constexpr Range<T> Between(T a, T b) { return {a, b}; }

// Thrown by the reader: the file, the field path, what was expected and what stood there.
struct DataError : std::runtime_error {
    DataError(const std::string& file, const std::string& field, const std::string& expected)
        : DataError(file, field, expected, std::string()) {}
    DataError(const std::string& file, const std::string& field, const std::string& expected, const std::string& got)
        : std::runtime_error(Message(file, field, expected, got)), file(file), field(field), expected(expected), got(got) {}
    std::string file, field, expected, got;
    static std::string Message(const std::string& file, const std::string& field, const std::string& expected,
                               const std::string& got);
};

// ---- enumerations by name --------------------------------------------------------------------
//
// An enumeration with values 0 .. N-1 is read and logged by name once its names are known:
// declare it with ENG_ENUM (or ENG_MEMBER_ENUM inside a class), which writes the names once,
//     ENG_ENUM(ConditionType, int32_t, none, startwith, include);
// or give a function `EnumNameList(E)` returning the names in E's own namespace, or specialise
// EnumNames<E> with a static names(). Without names an enumeration is read by number.
template <class E, class = void>
struct EnumNames {
    static constexpr bool known = false;
};
template <class E>
struct EnumNames<E, std::void_t<decltype(EnumNameList(E{}))>> {
    static constexpr bool known = true;
    static std::span<const std::string_view> names() { return EnumNameList(E{}); }
};

namespace detail {
// "a, b = 1, c" -> {"a", "b", "c"}: the names of an enumerator list as written.
std::vector<std::string_view> SplitEnumNames(std::string_view list);
}  // namespace detail

#define ENG_ENUM_NAMES_BODY_(Name, ...)                                                      \
    std::span<const std::string_view> EnumNameList(Name) {                                   \
        static const std::vector<std::string_view> names = ::eng::detail::SplitEnumNames(#__VA_ARGS__); \
        return names;                                                                        \
    }
// An enumeration at namespace scope with its names: ENG_ENUM(Kind, int32_t, a, b, c);
#define ENG_ENUM(Name, Underlying, ...)        \
    enum class Name : Underlying { __VA_ARGS__ }; \
    inline ENG_ENUM_NAMES_BODY_(Name, __VA_ARGS__) static_assert(true)
// The same inside a class (the names function is a friend found through the enumeration).
#define ENG_MEMBER_ENUM(Name, Underlying, ...)  \
    enum class Name : Underlying { __VA_ARGS__ }; \
    friend ENG_ENUM_NAMES_BODY_(Name, __VA_ARGS__) static_assert(true)

template <class E>
constexpr int EnumCount() {
    return static_cast<int>(EnumNames<E>::names().size());
}
template <class E>
bool EnumIsValid(int value) {
    return value >= 0 && value < EnumCount<E>();
}
// The value's name ("manaBullet"), or its number when it has no name.
template <class E>
std::string EnumName(E value) {
    const auto i = static_cast<long long>(value);
    if constexpr (EnumNames<E>::known) {
        auto names = EnumNames<E>::names();
        if (i >= 0 && i < static_cast<long long>(names.size())) return std::string(names[static_cast<size_t>(i)]);
    }
    return std::to_string(i);
}
// The value with that exact (case-sensitive) name.
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    auto names = EnumNames<E>::names();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}
// "one of a, b, c (or 0 to 2)": what a data file must give for the enumeration.
template <class E>
std::string EnumExpectation() {
    std::string s = "one of ";
    auto names = EnumNames<E>::names();
    for (size_t i = 0; i < names.size(); ++i) s += (i ? ", " : "") + std::string(names[i]);
    return s + " (or 0 to " + std::to_string(names.size() - 1) + ")";
}

// ---- the reader --------------------------------------------------------------------------------

namespace detail {
template <class T, class = void>
struct HasRead : std::false_type {};
template <class T>
struct HasRead<T, std::void_t<decltype(T::Read(std::declval<class DataReader&>(), std::declval<T&>()))>>
    : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// The number type a range applies to: the value's own, a vector's component, a list's entry.
template <class T, class = void>
struct RangeOf { using type = void; };
template <class T>
struct RangeOf<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> { using type = T; };
template <>
struct RangeOf<Vec2> { using type = float; };
template <>
struct RangeOf<Vec3> { using type = float; };
template <class T, class A>
struct RangeOf<std::vector<T, A>> : RangeOf<T> {};

// Resolves a reference to another data asset (defined with DataAssets).
template <class T>
struct AssetRef;

// What the JSON value was, for a message: its text, cut short when long.
std::string Shown(const nlohmann::json& v);
// A number too large for any double, as a lenient parse keeps it (see DataAssets::ParseJson):
// a string holding this mark and the number's text, which no read accepts.
inline constexpr std::string_view kOverflowMark = "\x01number:";
bool IsOverflow(const nlohmann::json& v);
template <class T>
std::string Shown(T v) { return fmt::format("{}", v); }
// "a number from 0 to 100", "an integer of at least 1", "a number above 0", ...
std::string RangeText(const char* noun, const std::string& min, const std::string& max, bool lowOpen, bool highOpen,
                      bool aboveMin);
template <class T>
std::string RangeText(const char* noun, const Range<T>& r) {
    return RangeText(noun, fmt::format("{}", r.min), fmt::format("{}", r.max),
                     !r.aboveMin && r.min <= std::numeric_limits<T>::lowest(), r.max >= std::numeric_limits<T>::max(),
                     r.aboveMin);
}
template <class T>
constexpr Range<T> Whole() { return {std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()}; }

std::string DescribeColor(const Color& c);
std::string DescribeClip(const std::shared_ptr<AudioClip>& c);
bool ReadColor(const nlohmann::json& v, Color& out);
// The clip by name; empty with `problem` set when no readable sound has that name.
std::shared_ptr<AudioClip> FindClip(const std::string& name, std::string& problem);
extern const char* const kColorExpectation;
}  // namespace detail

class DataReader {
public:
    DataReader(const nlohmann::json& j, std::string file, std::string path = "", ReadMode mode = ReadMode::Strict)
        : j_(j), file_(std::move(file)), path_(std::move(path)), mode_(mode) {}
    DataReader(const nlohmann::json& j, std::string file, ReadMode mode) : DataReader(j, std::move(file), "", mode) {}

    const nlohmann::json& json() const { return j_; }
    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    ReadMode mode() const { return mode_; }
    // Messages of this reader and its children name a broken value's type, never its text (for
    // files that hold secrets).
    DataReader& HideValues() {
        showValues_ = false;
        return *this;
    }
    bool showsValues() const { return showValues_; }
    bool Has(const std::string& key) const { return j_.is_object() && j_.contains(key); }

    // A required field: missing or broken, it throws (Strict) or warns and keeps `out` (Lenient).
    template <class T>
    void Field(const std::string& key, T& out) const { Take(key, out, true, NoRange<T>()); }
    template <class T, class R = typename detail::RangeOf<T>::type>
    void Field(const std::string& key, T& out, std::type_identity_t<Range<R>> range) const { Take(key, out, true, &range); }
    // An optional field: left at its default when absent; broken, as a required one.
    template <class T>
    void Optional(const std::string& key, T& out) const { Take(key, out, false, NoRange<T>()); }
    template <class T, class R = typename detail::RangeOf<T>::type>
    void Optional(const std::string& key, T& out, std::type_identity_t<Range<R>> range) const { Take(key, out, false, &range); }

    // Reports a broken field: always throws, in either mode (a rule check that cannot go on).
    [[noreturn]] void Fail(const std::string& key, const std::string& expected) const {
        throw DataError(file_, Join(key), expected);
    }
    [[noreturn]] void Fail(const std::string& key, const std::string& expected, const std::string& got) const {
        throw DataError(file_, Join(key), expected, got);
    }
    // Reports a broken field as the mode says: throws (Strict) or logs "...; using <fallback>".
    void Bad(const std::string& key, const std::string& expected, const std::string& got,
             const std::string& fallback) const {
        Report(key, expected, got, "using " + fallback);
    }
    // The same with what follows from it in a lenient read ("the set is left out").
    void Report(const std::string& key, const std::string& expected, const std::string& got,
                const std::string& consequence) const;
    // What stood under `key`, as messages show it ("nothing (field missing)" when absent).
    std::string GotAt(const std::string& key) const { return Has(key) ? Got(j_.at(key)) : "nothing (field missing)"; }
    // The object under `key`. Missing or not an object: throws (Strict), or warns and reads as an
    // empty object (Lenient), so every field below keeps its default.
    DataReader Child(const std::string& key) const;
    // The object under `key` when present (a missing one is no error); an empty one otherwise.
    DataReader OptionalChild(const std::string& key) const;
    std::string Join(const std::string& key) const {
        if (key.empty()) return path_;
        if (key[0] == '[') return path_ + key;
        return path_.empty() ? key : path_ + "." + key;
    }

    // Reads one JSON value standing at `path` of this file into `out`; throws DataError when it is
    // broken (in either mode: the caller decides what a broken value means).
    template <class T>
    void ReadValue(const nlohmann::json& v, const std::string& path, T& out) const {
        ReadValue(v, path, out, NoRange<T>());
    }
    template <class T, class R>
    void ReadValue(const nlohmann::json& v, const std::string& path, T& out, const Range<R>* range) const;

    // What a value of T reads as when it is broken, for "; using <default>".
    template <class T>
    static std::string Describe(const T& value);

private:
    template <class T>
    static constexpr const Range<typename detail::RangeOf<T>::type>* NoRange() { return nullptr; }
    template <class T, class R>
    void Take(const std::string& key, T& out, bool required, const Range<R>* range) const;
    template <class T, class R>
    static std::string Expectation(const Range<R>* range);
    void Warn(const std::string& line) const;
    static const nlohmann::json& EmptyObject();

    std::string Got(const nlohmann::json& v) const {
        if (showValues_) return detail::Shown(v);
        return std::string(detail::IsOverflow(v) ? "number" : v.type_name()) + " (not shown)";
    }
    DataReader Below(const nlohmann::json& j, const std::string& path) const {
        DataReader r(j, file_, path, mode_);
        r.showValues_ = showValues_;
        return r;
    }

    const nlohmann::json& j_;
    std::string file_;
    std::string path_;
    ReadMode mode_;
    bool showValues_ = true;
};

template <class T, class R>
std::string DataReader::Expectation(const Range<R>* range) {
    using namespace detail;
    if constexpr (std::is_same_v<T, bool>) {
        return "true or false";
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (EnumNames<T>::known) return EnumExpectation<T>();
        else return "an integer enumeration value";
    } else if constexpr (std::is_integral_v<T>) {
        return RangeText("an integer", range ? Range<T>(*range) : Whole<T>());
    } else if constexpr (std::is_floating_point_v<T>) {
        return range ? RangeText("a number", Range<T>(*range))
                     : std::string(std::is_same_v<T, float> ? "a number within the range of a float (about 3.4e38 either way)"
                                                            : "a finite number");
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "a string";
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
        std::string s = std::is_same_v<T, Vec2> ? "[x, y]" : "[x, y] or [x, y, z]";
        if (range) s += " with each coordinate " + RangeText("", Range<float>(*range)).substr(1);
        return s;
    } else if constexpr (std::is_same_v<T, Color>) {
        return kColorExpectation;
    } else if constexpr (std::is_same_v<T, std::shared_ptr<AudioClip>>) {
        return "the name of a sound in audio/ (.wav or .ogg)";
    } else if constexpr (IsVector<T>::value) {
        return "an array";
    } else if constexpr (IsSharedPtr<T>::value) {
        return "the id of a " + std::string(T::element_type::kFolder) + " asset";
    } else {
        return "an object";
    }
}

template <class T>
std::string DataReader::Describe(const T& value) {
    using namespace detail;
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        return EnumName(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return Shown(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return nlohmann::json(value).dump();
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return "[" + Shown(value.x) + ", " + Shown(value.y) + "]";
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return "[" + Shown(value.x) + ", " + Shown(value.y) + ", " + Shown(value.z) + "]";
    } else if constexpr (std::is_same_v<T, Color>) {
        return DescribeColor(value);
    } else if constexpr (std::is_same_v<T, std::shared_ptr<AudioClip>>) {
        return DescribeClip(value);
    } else if constexpr (IsVector<T>::value) {
        return value.empty() ? "an empty list" : "the default list";
    } else if constexpr (IsSharedPtr<T>::value) {
        return value ? "the default " + std::string(T::element_type::kFolder) + " asset" : "none";
    } else {
        return "its defaults";
    }
}

template <class T, class R>
void DataReader::Take(const std::string& key, T& out, bool required, const Range<R>* range) const {
    if (!Has(key)) {
        if (required) Bad(key, Expectation<T, R>(range), "nothing (field missing)", Describe(out));
        return;
    }
    if (mode_ == ReadMode::Strict) {
        ReadValue(j_.at(key), Join(key), out, range);
        return;
    }
    T value = out;
    try {
        ReadValue(j_.at(key), Join(key), value, range);
        out = std::move(value);
    } catch (const DataError& e) {
        Warn(std::string(e.what()) + "; using " + Describe(out));
    }
}

template <class T, class R>
void DataReader::ReadValue(const nlohmann::json& v, const std::string& path, T& out, const Range<R>* range) const {
    using namespace detail;
    auto bad = [&](const std::string& expected) { throw DataError(file_, path, expected, Got(v)); };
    if (IsOverflow(v)) bad(Expectation<T, R>(range));
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) bad("true or false");
        out = v.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        using I = std::underlying_type_t<T>;
        if constexpr (EnumNames<T>::known) {
            if (v.is_string()) {
                auto e = EnumFromName<T>(v.get<std::string>());
                if (!e) bad(EnumExpectation<T>());
                out = *e;
                return;
            }
            if (!v.is_number() || v.is_number_float() || v.get<double>() < 0 || v.get<double>() >= EnumCount<T>())
                bad(EnumExpectation<T>());
            out = static_cast<T>(v.get<long long>());
        } else {
            I i{};
            ReadValue(v, path, i, static_cast<const Range<I>*>(nullptr));
            out = static_cast<T>(i);
        }
    } else if constexpr (std::is_integral_v<T>) {
        // Read as it stands, never rounded or wrapped: 2.5, true and 4294967297 are no int32.
        const Range<T> r = range ? Range<T>(*range) : Whole<T>();
        auto expected = [&] { return RangeText("an integer", r); };
        if (!v.is_number()) bad(expected());
        T value{};
        if (v.is_number_unsigned()) {
            const uint64_t u = v.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) bad(expected());
            value = static_cast<T>(u);
        } else if (v.is_number_integer()) {
            const int64_t i = v.get<int64_t>();
            if constexpr (std::is_signed_v<T>) {
                if (i < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                    i > static_cast<int64_t>(std::numeric_limits<T>::max()))
                    bad(expected());
            } else {
                if (i < 0 || static_cast<uint64_t>(i) > static_cast<uint64_t>(std::numeric_limits<T>::max())) bad(expected());
            }
            value = static_cast<T>(i);
        } else {
            // 10.0 is still whole; beyond the type's reach it is not this type's value.
            const double d = v.get<double>();
            if (!(d == std::floor(d)) || d < static_cast<double>(std::numeric_limits<T>::min()) ||
                !(d < static_cast<double>(std::numeric_limits<T>::max()) + 1.0))
                bad(expected());
            value = static_cast<T>(d);
        }
        if (!r.Contains(value)) bad(expected());
        out = value;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!v.is_number()) bad(Expectation<T, R>(range));
        const double d = v.get<double>();
        if (!(std::abs(d) <= static_cast<double>(std::numeric_limits<T>::max()))) bad(Expectation<T, R>(range));
        const T value = static_cast<T>(d);
        if (range && !Range<T>(*range).Contains(value)) bad(Expectation<T, R>(range));
        out = value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) bad("a string");
        out = v.get<std::string>();
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
        constexpr size_t most = std::is_same_v<T, Vec2> ? 2 : 3;
        if (!v.is_array() || v.size() < 2 || v.size() > most) bad(Expectation<T, R>(range));
        float c[3] = {out.x, out.y, 0};
        if constexpr (std::is_same_v<T, Vec3>) c[2] = out.z;
        const Range<float> whole = Whole<float>();
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) bad(Expectation<T, R>(range));
            const double d = v[i].get<double>();
            if (!(std::abs(d) <= std::numeric_limits<float>::max()) ||
                !(range ? Range<float>(*range) : whole).Contains(static_cast<float>(d)))
                bad(Expectation<T, R>(range));
            c[i] = static_cast<float>(d);
        }
        if constexpr (std::is_same_v<T, Vec2>) out = {c[0], c[1]};
        else out = {c[0], c[1], c[2]};
    } else if constexpr (std::is_same_v<T, Color>) {
        if (!ReadColor(v, out)) bad(kColorExpectation);
    } else if constexpr (std::is_same_v<T, std::shared_ptr<AudioClip>>) {
        // A sound by name; null or "" is no sound.
        if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) {
            out.reset();
            return;
        }
        if (!v.is_string()) bad(Expectation<T, R>(range));
        std::string problem;
        auto clip = FindClip(v.get<std::string>(), problem);
        if (!clip) bad(problem);
        out = std::move(clip);
    } else if constexpr (IsVector<T>::value) {
        if (!v.is_array()) bad("an array");
        T list;
        list.reserve(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            const std::string at = path + "[" + std::to_string(i) + "]";
            typename T::value_type entry{};
            if (mode_ == ReadMode::Strict) {
                ReadValue(v[i], at, entry, range);
            } else {
                try {
                    ReadValue(v[i], at, entry, range);
                } catch (const DataError& e) {
                    Warn(std::string(e.what()) + "; left out");
                    continue;
                }
            }
            list.push_back(std::move(entry));
        }
        out = std::move(list);
    } else if constexpr (IsSharedPtr<T>::value) {
        // A reference to another asset, by id; null stays empty.
        using U = typename T::element_type;
        if (v.is_null()) {
            out.reset();
            return;
        }
        if (!v.is_string()) bad("the id of a " + std::string(U::kFolder) + " asset");
        auto found = AssetRef<U>::Get(v.get<std::string>());
        if (!found) bad("an existing " + std::string(U::kFolder) + " asset id");
        out = std::move(found);
    } else if constexpr (HasRead<T>::value) {
        if (!v.is_object()) bad("an object");
        DataReader r = Below(v, path);
        T::Read(r, out);
    } else {
        static_assert(sizeof(T) == 0, "no reader for this type");
    }
}

}  // namespace eng
