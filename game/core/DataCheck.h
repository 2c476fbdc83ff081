// Rule checks for the game's data assets: each failure names the file and the field.
//
// A record's Read fills its fields through the engine's reader (types and ranges, one wording)
// and then runs its Check for the rules that join several fields, which throws eng::DataError
// through Fail in the reader's wording; DataAssets logs the error and leaves the asset out.
#pragma once

#include <string>

#include "core/EnumNames.h"
#include "engine/core/DataAssets.h"

namespace game {

// How strictly references to object templates are checked.
enum class TemplateCheck {
    IfRegistered,  // only templates already registered are checked (data read before the scene)
    Required,      // every referenced template must be registered and of the right kind
};

class DataCheck {
public:
    // Checks for one file, starting at the given field path (the file's top level by default).
    DataCheck(std::string file, std::string path = "") : file_(std::move(file)), path_(std::move(path)) {}

    // The same file, one level down ("groups[2]").
    DataCheck At(const std::string& key) const { return DataCheck(file_, Join(key)); }
    // The same file, at entry i of an array field ("groups" -> "groups[2]").
    DataCheck At(const std::string& key, size_t i) const { return At(key + "[" + std::to_string(i) + "]"); }
    // The file the checks report against ("data/<folder>/<id>.json").
    const std::string& file() const { return file_; }
    // The full field path of a key below this level.
    std::string Join(const std::string& key) const {
        if (key.empty()) return path_;
        return path_.empty() ? key : path_ + "." + key;
    }

    // Reports a broken field: what the file should have held there.
    [[noreturn]] void Fail(const std::string& key, const std::string& expected) const {
        throw eng::DataError(file_, Join(key), expected);
    }
    // A warning line about a field: the file and field, then what is wrong and what follows from it.
    std::string Warning(const std::string& key, const std::string& text) const {
        const std::string field = Join(key);
        return file_ + (field.empty() ? std::string() : ": field \"" + field + "\"") + ": " + text;
    }
    // Fails unless the condition holds.
    void Require(bool ok, const std::string& key, const std::string& expected) const {
        if (!ok) Fail(key, expected);
    }
    // Fails unless the number is finite (a value too large for a float reads as infinite).
    void Finite(const std::string& key, float v) const;
    // Fails unless the number is finite and at least min.
    void AtLeast(const std::string& key, float v, float min) const;
    // Fails unless the number is finite and above min.
    void Above(const std::string& key, float v, float min) const;
    // Fails unless the number is finite and within [lo, hi].
    void Within(const std::string& key, float v, float lo, float hi) const;
    // Fails unless the integer is within [lo, hi].
    void WithinInt(const std::string& key, long long v, long long lo, long long hi) const;

    // Reads an enumeration written as its name ("manaBullet") or its number; a required field.
    template <class E>
    static void ReadEnum(const eng::DataReader& r, const std::string& key, E& out) {
        r.Field(key, out);
    }
    // Reads an enumeration when the field is present; otherwise leaves the default.
    template <class E>
    static void OptionalEnum(const eng::DataReader& r, const std::string& key, E& out) {
        r.Optional(key, out);
    }
    // Parses an enumeration from a JSON name or number; empty when it is neither.
    template <class E>
    static std::optional<E> ParseEnum(const nlohmann::json& v) {
        E e{};
        try {
            eng::DataReader(v, "").ReadValue(v, "", e);
        } catch (const eng::DataError&) {
            return std::nullopt;
        }
        return e;
    }
    // The asset's id from its file path ("data/levelup_items/dummy.json" -> "dummy").
    static std::string AssetName(const std::string& file);

private:
    std::string file_;
    std::string path_;
};

}  // namespace game
