#include "engine/core/DataAssets.h"

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace eng {

std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& DataAssets::Cache() {
    // Never destroyed, like every engine registry: assets outlive every object that reads them.
    static auto& c = *new std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>();
    return c;
}

std::map<std::pair<std::type_index, std::string>, bool>& DataAssets::Failed() {
    static std::map<std::pair<std::type_index, std::string>, bool> f;
    return f;
}

void DataAssets::Clear() {
    Cache().clear();
    Failed().clear();
}

void DataAssets::ReportError(const std::string& what) { LogError("Data asset error: {}", what); }

namespace {
// Follows where the parser is (object keys, array entries) so that a number too large for a
// double, which stops the parse, can be reported with its field.
class FieldTrail {
public:
    bool Step(nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
        using E = nlohmann::json::parse_event_t;
        switch (event) {
            case E::object_start: levels_.push_back({false, {}, 0}); break;
            case E::array_start: levels_.push_back({true, {}, 0}); break;
            case E::key: if (!levels_.empty()) levels_.back().key = parsed.get<std::string>(); break;
            case E::object_end:
            case E::array_end:
                if (!levels_.empty()) levels_.pop_back();
                Advance();
                break;
            case E::value: Advance(); break;
        }
        return true;
    }
    // The field being read: "camera.orthographicSize", "groups[2].level", "(root)".
    std::string Where() const {
        std::string path;
        for (const Level& l : levels_) {
            if (l.array)
                path += "[" + std::to_string(l.count) + "]";
            else
                path += (path.empty() ? "" : ".") + l.key;
        }
        return path.empty() ? "(root)" : path;
    }

private:
    struct Level {
        bool array;
        std::string key;
        size_t count;
    };
    void Advance() {
        if (!levels_.empty() && levels_.back().array) ++levels_.back().count;
    }
    std::vector<Level> levels_;
};
}  // namespace

namespace {
// Finds the first number no double can hold: its place in the text, or npos.
struct OverflowFinder : nlohmann::json_sax<nlohmann::json> {
    size_t at = std::string::npos;
    std::string token;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string& last, const nlohmann::detail::exception& e) override {
        if (e.id == 406) {
            at = position;
            token = last;
        }
        return false;
    }
};

// Replaces each number too large for a double by a string holding the overflow mark and the
// number's text, so that the parse goes on and the reader reports the field.
std::string MarkOverflows(std::string text) {
    for (int guard = 0; guard < 10000; ++guard) {
        OverflowFinder f;
        nlohmann::json::sax_parse(text, &f);
        if (f.at == std::string::npos) break;
        const size_t start = text.rfind(f.token, f.at);
        if (start == std::string::npos || f.token.empty()) break;
        text.replace(start, f.token.size(), nlohmann::json(std::string(detail::kOverflowMark) + f.token).dump());
    }
    return text;
}

// "line 3, column 14" of a byte offset into the text.
std::string Place(const std::string& text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return fmt::format("line {}, column {}", line, column);
}
}  // namespace

nlohmann::json DataAssets::ParseJson(const std::string& text, const std::string& file, ReadMode mode) {
    std::string body = Resources::StripBom(text);
    auto parse = [&](const std::string& json) {
        FieldTrail trail;
        try {
            return nlohmann::json::parse(json, [&](int, nlohmann::json::parse_event_t e, nlohmann::json& parsed) {
                return trail.Step(e, parsed);
            });
        } catch (const nlohmann::json::out_of_range& e) {
            // 406: the number overflows a double (1e400).
            throw DataError(file, trail.Where(), "a number within the range of a double: " + std::string(e.what()));
        }
    };
    try {
        return parse(body);
    } catch (const DataError&) {
        // Files almost never hold such a number, so only a failed parse pays for marking them.
        if (mode != ReadMode::Lenient) throw;
    }
    return parse(MarkOverflows(std::move(body)));
}

nlohmann::json DataAssets::LoadJson(const std::filesystem::path& path, const std::string& file, ReadMode mode,
                                    bool showText) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) throw DataError(file, "", "file not found");
    if (std::filesystem::is_directory(status)) throw DataError(file, "", "a directory stands where the JSON file should be");
    if (!std::filesystem::is_regular_file(status)) throw DataError(file, "", "not a regular file (a device, pipe or socket)");
    auto text = Resources::ReadFile(path);
    if (!text) throw DataError(file, "", std::string("cannot be read (") + std::strerror(errno) + ")");
    try {
        return ParseJson(*text, file, mode);
    } catch (const nlohmann::json::parse_error& e) {
        if (showText) throw DataError(file, "", std::string("not valid JSON: ") + e.what());
        throw DataError(file, "", "not valid JSON at " + Place(Resources::StripBom(*text), e.byte > 0 ? e.byte - 1 : 0));
    }
}

}  // namespace eng
