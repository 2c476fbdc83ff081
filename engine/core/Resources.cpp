#include "engine/core/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace eng {
namespace {
std::filesystem::path& RootRef() {
    static std::filesystem::path root;
    return root;
}
}  // namespace

std::filesystem::path Resources::Root() {
    auto& r = RootRef();
    if (!r.empty()) return r;
    if (const char* env = std::getenv("KEYSTORM_ASSETS"); env && *env) return r = env;
#ifdef KS_ASSETS_DIR
    return r = KS_ASSETS_DIR;
#else
    return r = "assets";
#endif
}

void Resources::SetRoot(const std::filesystem::path& root) { RootRef() = root; }

std::optional<std::string> Resources::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string Resources::StripBom(std::string text) {
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.erase(0, 3);
    return text;
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    for (const char* ext : {".txt", ""}) {
        auto p = Root() / "text" / (name + ext);
        if (auto t = ReadFile(p)) return StripBom(std::move(*t));
    }
    LogError("Text resource \"{}\" not found under {}", name, (Root() / "text").string());
    return std::nullopt;
}

std::vector<std::string> Resources::SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string cur;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(cur);
            cur.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) lines.push_back(cur);
    return lines;
}

}  // namespace eng
