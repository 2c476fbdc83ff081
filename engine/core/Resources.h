// Files under assets/: text resources by name and the folder they live in.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Resources {
public:
    // The assets folder: set by the app, else $KEYSTORM_ASSETS, else the build's source folder.
    static std::filesystem::path Root();
    static void SetRoot(const std::filesystem::path& root);

    // A text resource by name ("english_wordlist" -> assets/text/english_wordlist.txt), UTF-8 with
    // any byte-order mark stripped; empty when missing (logged).
    static std::optional<std::string> LoadText(const std::string& name);
    // Splits text into lines, accepting LF, CR and CRLF endings.
    static std::vector<std::string> SplitLines(const std::string& text);
    // Reads a whole file; empty when it cannot be read.
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
    // Removes a leading UTF-8 byte-order mark.
    static std::string StripBom(std::string text);
};

}  // namespace eng
