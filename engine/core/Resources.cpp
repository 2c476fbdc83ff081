/*
 * Locates the assets folder and reads text files from it. FindRoot only reports what it searched
 * and found; the result takes effect when it is passed to SetRoot. Root otherwise settles on its
 * own default at first use, and LoadText builds its paths on Root.
 */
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
    // The first answer is kept, so later changes to the environment variable have no effect.
    // Setting an empty root makes the next call choose again.
    if (!r.empty()) return r;
    if (const char* env = std::getenv("KEYSTORM_ASSETS"); env && *env) return r = env;
#ifdef KS_ASSETS_DIR
    return r = KS_ASSETS_DIR;
#else
    return r = "assets";
#endif
}

void Resources::SetRoot(const std::filesystem::path& root) { RootRef() = root; }

AssetSearch Resources::FindRoot(const std::filesystem::path& chosen, const std::filesystem::path& exeFolder) {
    AssetSearch out;
    // An explicit choice has no fallback: if it lacks a data folder, found stays empty.
    if (!chosen.empty()) {
        out.searched.push_back(chosen);
    } else {
        if (const char* env = std::getenv("KEYSTORM_ASSETS"); env && *env) out.searched.emplace_back(env);
        if (!exeFolder.empty()) {
            out.searched.push_back(exeFolder / "assets");
            // Resolves the ".." in the text of the path without touching the disk: /opt/bin
            // becomes /opt/share/keystorm/assets.
            out.searched.push_back((exeFolder / ".." / "share" / "keystorm" / "assets").lexically_normal());
        }
#ifdef KS_ASSETS_DIR
        out.searched.emplace_back(KS_ASSETS_DIR);
#endif
    }
    for (const auto& dir : out.searched) {
        std::error_code ec;
        // With the error code overload, a folder that cannot be examined counts as no match
        // instead of throwing, and the search goes on.
        if (std::filesystem::is_directory(dir / "data", ec)) {
            out.found = dir;
            break;
        }
    }
    return out;
}

std::filesystem::path Resources::ExecutableFolder() {
    std::error_code ec;
    // This link exists on Linux. Where it cannot be read, the empty result makes FindRoot skip the
    // folders beside the executable.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

std::optional<std::string> Resources::ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes unchanged, line endings included; SplitLines deals with those.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string Resources::StripBom(std::string text) {
    // The casts matter where char is signed: the byte 0xEF would read as a negative number and
    // never match.
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.erase(0, 3);
    return text;
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    // The .txt form is tried first, then the name as given, so a name that already has an
    // extension also works.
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
            // Skips the second half of a CRLF pair, which would otherwise add a blank line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            cur += c;
        }
    }
    // Keeps a last line without an ending, while a final line break adds no extra entry:
    // "a\n\nb\n" gives "a", "" and "b".
    if (!cur.empty()) lines.push_back(cur);
    return lines;
}

}  // namespace eng
