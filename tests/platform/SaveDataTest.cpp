#include "platform/SaveData.h"

#include <gtest/gtest.h>

#include "support/DataFolderFixture.h"

namespace {

struct Record {
    int64_t stamp = 0;
    int32_t count = 0;
};
void to_json(nlohmann::json& j, const Record& r) { j = {{"stamp", r.stamp}, {"count", r.count}}; }
void from_json(const nlohmann::json& j, Record& r) {
    j.at("stamp").get_to(r.stamp);
    j.at("count").get_to(r.count);
}

class SaveDataTest : public test::DataFolderFixture {
protected:
    std::filesystem::path SaveFile(const std::string& key) { return dataDir / "save" / (key + ".json"); }
};

TEST_F(SaveDataTest, StoredRecordReadsBackAndMissingReadsAsNone) {
    EXPECT_FALSE(platform::SaveData::Load<Record>("Progress"));
    ASSERT_TRUE(platform::SaveData::Save("Progress", Record{1234567890123, 7}));
    auto r = platform::SaveData::Load<Record>("Progress");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->stamp, 1234567890123);
    EXPECT_EQ(r->count, 7);
}

TEST_F(SaveDataTest, SaveReplacesTheFileWholeAndLeavesNoTemporary) {
    platform::SaveData::Save("Progress", Record{1, 1});
    platform::SaveData::Save("Progress", Record{2, 2});
    EXPECT_EQ(platform::SaveData::Load<Record>("Progress")->count, 2);
    for (auto& e : std::filesystem::directory_iterator(dataDir / "save"))
        EXPECT_EQ(e.path().filename(), "Progress.json") << "left behind: " << e.path();
}

TEST_F(SaveDataTest, FailedWriteKeepsTheOldRecord) {
    platform::SaveData::Save("Progress", Record{1, 1});
    // A folder where the temporary file would go makes the write fail before the rename.
    std::filesystem::create_directories(dataDir / "save" / "Progress.json.tmp");
    EXPECT_FALSE(platform::SaveData::Save("Progress", Record{9, 9}));
    EXPECT_EQ(platform::SaveData::Load<Record>("Progress")->count, 1);
}

TEST_F(SaveDataTest, UnreadableFilesAreSetAsideNeverOverwritten) {
    const char* broken[] = {"{", "{\"stamp\": 5, \"cou", "{\"stamp\": \"yesterday\", \"count\": 1}", "[1, 2]", ""};
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        std::filesystem::remove_all(dataDir / "save");
        WriteFile(SaveFile("Progress"), text);
        EXPECT_FALSE(platform::SaveData::Load<Record>("Progress"));
        EXPECT_FALSE(std::filesystem::exists(SaveFile("Progress")));
        EXPECT_EQ(ReadFile(dataDir / "save" / "Progress.json.corrupt"), text);
        EXPECT_TRUE(eng::logging::CapturedContains("Progress.json", eng::LogLevel::Error));
    }
    // A second broken copy goes beside the first.
    WriteFile(SaveFile("Progress"), "{{");
    EXPECT_FALSE(platform::SaveData::Load<Record>("Progress"));
    EXPECT_EQ(ReadFile(dataDir / "save" / "Progress.json.corrupt"), "");
    EXPECT_EQ(ReadFile(dataDir / "save" / "Progress.json.corrupt.2"), "{{");
    // The next save starts afresh beside them.
    EXPECT_TRUE(platform::SaveData::Save("Progress", Record{3, 3}));
    EXPECT_EQ(platform::SaveData::Load<Record>("Progress")->count, 3);
}

TEST_F(SaveDataTest, KeysThatAreNotPlainNamesAreRefused) {
    for (const char* key : {"", "../escape", "a/b", "dot.json", "sp ace"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(platform::SaveData::Save(key, Record{}));
        EXPECT_FALSE(platform::SaveData::Load<Record>(key));
    }
    EXPECT_FALSE(std::filesystem::exists(dataDir.parent_path() / "escape.json"));
}

TEST_F(SaveDataTest, UnwritableFolderIsReportedOnceAndPlayGoesOn) {
    // A file where the save folder should be.
    WriteFile(dataDir / "save", "not a folder");
    EXPECT_FALSE(platform::SaveData::Save("Progress", Record{}));
    EXPECT_FALSE(platform::SaveData::Save("Progress", Record{}));
    int warnings = 0;
    for (auto& l : eng::logging::Captured())
        if (l.text.find("Cannot write in the data folder") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
