// Engine fixture with a fresh, empty data folder of the test's own (removed afterwards).
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/DataFolder.h"
#include "platform/SaveData.h"
#include "support/EngineFixture.h"

namespace test {

// Derived fixtures that override SetUp must call this one first, because dataDir is empty until it
// has run.
class DataFolderFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string, not a literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "keystorm-data-XXXXXX").string();
        dataDir = mkdtemp(pattern.data());
        platform::DataFolder::SetPath(dataDir);
        platform::DataFolder::ResetWarnings();
    }
    void TearDown() override {
        // The engine is reset while the data folder is still set, so anything written during the
        // reset lands in the folder about to be deleted.
        EngineFixture::TearDown();
        platform::DataFolder::SetPath({});
        platform::SaveData::ForgetHeldFiles();
        // With an error code, remove_all reports a failed deletion without throwing out of the
        // teardown.
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    // Writes a file (parents created), e.g. a settings file or a broken save.
    static void WriteFile(const std::filesystem::path& p, const std::string& text) {
        std::filesystem::create_directories(p.parent_path());
        // The temporary stream is closed at the end of this statement, so the text can be read
        // back at once.
        std::ofstream(p, std::ios::binary) << text;
    }
    static std::string ReadFile(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The events file's lines, parsed.
    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> out;
        // If the file does not exist the loop never runs and the result is empty; a malformed line
        // makes parse throw.
        std::ifstream in(dataDir / "analytics" / "events.jsonl");
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> out;
        for (auto& e : Events()) out.push_back(e["name"].get<std::string>());
        return out;
    }

    std::filesystem::path dataDir;
};

}  // namespace test
