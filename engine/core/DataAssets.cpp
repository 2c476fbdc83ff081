#include "engine/core/DataAssets.h"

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

nlohmann::json DataAssets::ParseJson(const std::string& text, const std::string& file) {
    FieldTrail trail;
    try {
        return nlohmann::json::parse(Resources::StripBom(text),
                                     [&](int, nlohmann::json::parse_event_t e, nlohmann::json& parsed) {
                                         return trail.Step(e, parsed);
                                     });
    } catch (const nlohmann::json::out_of_range& e) {
        // 406: the number overflows a double (1e400).
        throw DataError(file, trail.Where(), "a number within the range of a double: " + std::string(e.what()));
    }
}

}  // namespace eng
