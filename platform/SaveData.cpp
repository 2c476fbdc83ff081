#include "platform/SaveData.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <system_error>

#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "platform/DataFolder.h"

namespace platform {
namespace {
constexpr const char* kFolder = "save";

// Record files that must not be replaced, by path: one that cannot be read, one that could not be
// set aside, something that is not a plain file. Saving over them would destroy what a player
// may want back, so their saves are refused, and said so once.
struct Held {
    std::string why;
    bool refusalTold = false;
};
std::map<std::string, Held>& HeldFiles() {
    static std::map<std::string, Held> files;
    return files;
}
// Keeps `p` from saves (a file held already keeps its one refusal message).
void Hold(const std::filesystem::path& p, std::string why) { HeldFiles()[p.string()].why = std::move(why); }

std::string ErrnoText(int e) { return std::error_code(e, std::generic_category()).message(); }

// What a thing that is not a plain file is.
std::string Kind(const struct stat& st, const std::filesystem::path& p) {
    if (S_ISLNK(st.st_mode)) {
        std::error_code ec;
        std::filesystem::path to = std::filesystem::read_symlink(p, ec);
        return "a symbolic link" + (ec ? std::string() : " to " + to.string());
    }
    if (S_ISDIR(st.st_mode)) return std::string("a folder");
    if (S_ISFIFO(st.st_mode)) return std::string("a named pipe (FIFO)");
    if (S_ISSOCK(st.st_mode)) return std::string("a socket");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return std::string("a device");
    return "of an unknown kind";
}

// What stands at `p`, links not followed: nothing (empty optional), "" for a plain file, else why
// it is no record to read or replace ("is a named pipe (FIFO), not a plain file", "cannot be
// read (Permission denied)").
std::optional<std::string> WhatIsAt(const std::filesystem::path& p) {
    struct stat st {};
    if (lstat(p.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        return "cannot be read (" + ErrnoText(errno) + ")";
    }
    if (S_ISREG(st.st_mode)) return std::string();
    return "is " + Kind(st, p) + ", not a plain file";
}

// The whole of the plain file at `p`, opened without following a link or waiting on a pipe put
// there after it was looked at; nothing, with `why` set, when it cannot be read.
std::optional<std::string> ReadPlainFile(const std::filesystem::path& p, std::string& why) {
    const int fd = open(p.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        why = ErrnoText(errno);
        return std::nullopt;
    }
    std::optional<std::string> text;
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        why = ErrnoText(errno);
    } else if (!S_ISREG(st.st_mode)) {
        why = "no longer a plain file";
    } else {
        std::string data;
        char buf[8192];
        ssize_t n;
        while ((n = read(fd, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0) data.append(buf, static_cast<size_t>(n));
        if (n < 0) why = ErrnoText(errno);
        else text = std::move(data);
    }
    close(fd);
    return text;
}

// Writes `text` whole to a new plain file at `p` (an old one there is truncated).
bool WritePlainFile(const std::filesystem::path& p, const std::string& text, std::string& why) {
    const int fd = open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        why = ErrnoText(errno);
        return false;
    }
    int err = 0;
    for (size_t done = 0; done < text.size() && err == 0;) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n > 0) done += static_cast<size_t>(n);
        else if (n == 0) err = EIO;
        else if (errno != EINTR) err = errno;
    }
    // A full disk can show first when the file is closed.
    if (close(fd) != 0 && err == 0) err = errno;
    if (err != 0) why = ErrnoText(err);
    return err == 0;
}

// The save folder's advisory lock, held while alive: two games on one data folder take turns to
// write and rename. Without a lock (a file system without flock) saves go on unserialised.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& dir) : fd_(open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ < 0) return;
        while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_;
};
}  // namespace

bool SaveData::ValidKey(const std::string& key) {
    if (key.empty() || key.size() > 64) return false;
    for (char c : key) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::filesystem::path SaveData::PathFor(const std::string& key) {
    if (!ValidKey(key)) return {};
    std::filesystem::path root = DataFolder::Path();
    if (root.empty()) return {};
    return root / kFolder / (key + ".json");
}

bool SaveData::Exists(const std::string& key) {
    std::filesystem::path p = PathFor(key);
    if (p.empty()) return false;
    std::optional<std::string> what = WhatIsAt(p);
    return what && what->empty();
}

bool SaveData::SaveJson(const std::string& key, const nlohmann::json& value) {
    if (!ValidKey(key)) {
        eng::LogError("Save key \"{}\" is not a plain name; nothing stored", key);
        return false;
    }
    std::optional<std::filesystem::path> dir = DataFolder::Folder(kFolder);
    if (!dir) return false;
    const std::filesystem::path target = *dir / (key + ".json");
    FolderLock lock(*dir);
    auto refuse = [&](Held& held) {
        if (!held.refusalTold)
            eng::LogWarning("Save \"{}\" not stored: {} {}, and it is kept as it is", key, target.string(), held.why);
        held.refusalTold = true;
        return false;
    };
    auto& heldFiles = HeldFiles();
    if (auto it = heldFiles.find(target.string()); it != heldFiles.end()) return refuse(it->second);
    if (std::optional<std::string> what = WhatIsAt(target); what && !what->empty()) {
        Hold(target, *what);
        return refuse(heldFiles[target.string()]);
    }
    // A temporary file of this process's own: another game's save never renames it away.
    const std::filesystem::path temp = *dir / (key + ".json." + std::to_string(getpid()) + ".tmp");
    std::string why;
    if (!WritePlainFile(temp, value.dump(2) + '\n', why)) {
        DataFolder::ReportWriteFailure(*dir, "could not write " + temp.filename().string() + ": " + why);
        unlink(temp.c_str());
        return false;
    }
    if (rename(temp.c_str(), target.c_str()) != 0) {
        DataFolder::ReportWriteFailure(*dir, ErrnoText(errno));
        unlink(temp.c_str());
        return false;
    }
    return true;
}

std::optional<nlohmann::json> SaveData::LoadJson(const std::string& key) {
    std::filesystem::path p = PathFor(key);
    if (p.empty()) return std::nullopt;
    std::optional<std::string> what = WhatIsAt(p);
    if (!what) return std::nullopt;
    if (!what->empty()) {
        Hold(p, *what);
        eng::LogError("Save file {} {}; playing without it, and it is never replaced", p.string(), *what);
        return std::nullopt;
    }
    std::string why;
    std::optional<std::string> text = ReadPlainFile(p, why);
    if (!text) {
        Hold(p, "cannot be read (" + why + ")");
        eng::LogError("Save file {} cannot be read ({}); playing without it, and it is never overwritten", p.string(), why);
        return std::nullopt;
    }
    try {
        return eng::DataAssets::ParseJson(*text, p.string());
    } catch (const std::exception& e) {
        SetAside(key, e.what());
        return std::nullopt;
    }
}

void SaveData::SetAside(const std::string& key, const std::string& why) {
    std::filesystem::path p = PathFor(key);
    FolderLock lock(p.parent_path());
    // Never overwrite an earlier copy set aside: the first free name wins.
    std::filesystem::path aside = p;
    aside += ".corrupt";
    for (int n = 2; WhatIsAt(aside) && n < 1000; ++n) {
        aside = p;
        aside += ".corrupt." + std::to_string(n);
    }
    std::error_code ec;
    std::filesystem::rename(p, aside, ec);
    if (ec) {
        Hold(p, "is unreadable and could not be set aside");
        eng::LogError("Save file {} is unreadable ({}) and could not be set aside ({}); it is left as it is", p.string(),
                      why, ec.message());
        return;
    }
    eng::LogError("Save file {} is unreadable ({}); kept as {} and playing without it", p.string(), why,
                  aside.filename().string());
}

void SaveData::ForgetHeldFiles() { HeldFiles().clear(); }

}  // namespace platform
