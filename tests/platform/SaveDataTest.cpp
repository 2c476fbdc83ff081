#include "platform/SaveData.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>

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
    // How many captured lines hold `fragment`.
    static int Lines(const std::string& fragment) {
        int n = 0;
        for (auto& l : eng::logging::Captured())
            if (l.text.find(fragment) != std::string::npos) ++n;
        return n;
    }
    // Runs `body` in a forked child and returns its exit code (the child's test failures print
    // there and make it exit 1).
    static int InChild(const std::function<void()>& body) {
        fflush(stdout);
        pid_t pid = fork();
        if (pid == 0) {
            body();
            fflush(stdout);
            _exit(::testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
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
    // A folder where this process's temporary file would go makes the write fail before the rename.
    std::filesystem::create_directories(dataDir / "save" / ("Progress.json." + std::to_string(getpid()) + ".tmp"));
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

// A record the game cannot read (here its permissions) may still be a player's only copy: the
// game plays without it, and never stores another record over it.
TEST_F(SaveDataTest, ARecordThatCannotBeReadIsNeverOverwritten) {
    const std::string stored = "{\"stamp\": 5, \"count\": 5}";
    WriteFile(SaveFile("Progress"), stored);
    std::filesystem::permissions(SaveFile("Progress"), std::filesystem::perms::none);
    auto body = [this] {
        EXPECT_FALSE(platform::SaveData::Load<Record>("Progress"));
        EXPECT_TRUE(eng::logging::CapturedContains(SaveFile("Progress").string() + " cannot be read", eng::LogLevel::Error));
        EXPECT_FALSE(platform::SaveData::Save("Progress", Record{1, 1}));
        EXPECT_FALSE(platform::SaveData::Save("Progress", Record{2, 2}));
        // One message for the refused saves, naming the file.
        EXPECT_EQ(Lines("Save \"Progress\" not stored"), 1);
        EXPECT_TRUE(eng::logging::CapturedContains(SaveFile("Progress").string(), eng::LogLevel::Warning));
        // Other keys are stored as ever.
        EXPECT_TRUE(platform::SaveData::Save("Other", Record{3, 3}));
    };
    if (geteuid() != 0) {
        body();
    } else {
        // File modes do not stop root: the same steps run in a child that has become "nobody",
        // in a data folder that user may write in.
        std::filesystem::permissions(dataDir, std::filesystem::perms::all);
        std::filesystem::permissions(dataDir / "save", std::filesystem::perms::all);
        const int code = InChild([&] {
            if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(77);
            body();
        });
        if (code == 77) GTEST_SKIP() << "running as root and cannot become another user";
        EXPECT_EQ(code, 0) << "the unprivileged steps failed (their messages are above)";
    }
    std::filesystem::permissions(SaveFile("Progress"), std::filesystem::perms::owner_read);
    EXPECT_EQ(ReadFile(SaveFile("Progress")), stored);
}

// Two games on one data folder save the same record: every save succeeds and the file always
// holds one whole record.
TEST_F(SaveDataTest, GamesSavingOneRecordAtOnceNeverFailOrTearIt) {
    constexpr int kGames = 4, kSaves = 150;
    std::vector<pid_t> games;
    for (int g = 0; g < kGames; ++g) {
        fflush(stdout);
        pid_t pid = fork();
        if (pid == 0) {
            int failed = 0;
            for (int i = 0; i < kSaves; ++i) {
                if (!platform::SaveData::Save("Progress", Record{g, i})) ++failed;
                // A load between saves may see any game's last record, but always a whole one.
                if (i % 10 == 0 && platform::SaveData::Exists("Progress") && !platform::SaveData::Load<Record>("Progress"))
                    ++failed;
            }
            _exit(failed == 0 ? 0 : 1);
        }
        games.push_back(pid);
    }
    for (pid_t pid : games) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a game's save failed or read a torn record";
    }
    auto last = platform::SaveData::Load<Record>("Progress");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->count, kSaves - 1);
    for (auto& e : std::filesystem::directory_iterator(dataDir / "save"))
        EXPECT_EQ(e.path().filename(), "Progress.json") << "left behind: " << e.path();
}

// Anything but a plain file where the record belongs is named, never opened in a way that could
// wait, and never replaced; a record reached through a link is not followed either.
TEST_F(SaveDataTest, WhatIsNotAPlainFileIsRefusedByNameAndLeftAlone) {
    const std::filesystem::path elsewhere = dataDir / "elsewhere.json";
    WriteFile(elsewhere, "{\"stamp\": 8, \"count\": 8}");
    struct Case {
        const char* what;
        const char* named;  // how the message names the thing
        std::function<void(const std::filesystem::path&)> make;
    } cases[] = {
        {"a FIFO", "named pipe", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        {"a link to /dev/zero", "symbolic link",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"a dangling link", "symbolic link",
         [this](const std::filesystem::path& p) { std::filesystem::create_symlink(dataDir / "gone.json", p); }},
        {"a link to a valid record", "symbolic link",
         [&](const std::filesystem::path& p) { std::filesystem::create_symlink(elsewhere, p); }},
        {"a folder", "folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
    };
    std::filesystem::create_directories(dataDir / "save");
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string key = "Case" + std::to_string(n++);
        const auto p = SaveFile(key);
        c.make(p);
        const auto type = std::filesystem::symlink_status(p).type();
        EXPECT_FALSE(platform::SaveData::Exists(key));
        EXPECT_FALSE(platform::SaveData::Load<Record>(key));
        EXPECT_TRUE(eng::logging::CapturedContains(p.string() + " is a " + c.named, eng::LogLevel::Error));
        EXPECT_FALSE(platform::SaveData::Save(key, Record{1, 1}));
        EXPECT_FALSE(platform::SaveData::Save(key, Record{2, 2}));
        EXPECT_EQ(Lines("Save \"" + key + "\" not stored"), 1);
        EXPECT_EQ(std::filesystem::symlink_status(p).type(), type) << "replaced";
    }
    EXPECT_EQ(ReadFile(elsewhere), "{\"stamp\": 8, \"count\": 8}");
    // A save that comes before any load refuses as well.
    ASSERT_EQ(mkfifo(SaveFile("Fresh").c_str(), 0644), 0);
    EXPECT_FALSE(platform::SaveData::Save("Fresh", Record{1, 1}));
    EXPECT_TRUE(eng::logging::CapturedContains(SaveFile("Fresh").string() + " is a named pipe", eng::LogLevel::Warning));
    EXPECT_EQ(std::filesystem::symlink_status(SaveFile("Fresh")).type(), std::filesystem::file_type::fifo);
}

}  // namespace
