// A temporary assets folder holding a word list, active while the object lives.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Resources.h"

namespace test {

class WordListDir {
public:
    // Points the resources at a fresh folder; with `content` it also writes the word list.
    explicit WordListDir(const std::string* content = nullptr) : previous_(eng::Resources::Root()) {
        static std::atomic<int> counter{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("ks_words_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(dir_ / "text");
        eng::Resources::SetRoot(dir_);
        if (content) Write(*content);
    }
    explicit WordListDir(const std::string& content) : WordListDir(&content) {}
    ~WordListDir() {
        eng::Resources::SetRoot(previous_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    WordListDir(const WordListDir&) = delete;
    WordListDir& operator=(const WordListDir&) = delete;

    // Writes the word list file byte for byte.
    void Write(const std::string& content) {
        std::ofstream out(dir_ / "text" / "english_wordlist.txt", std::ios::binary);
        out << content;
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path dir_;
};

}  // namespace test
