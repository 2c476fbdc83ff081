// The save-data package: typed records stored under a string key as JSON files in
// `<data folder>/save/<key>.json`.
//
// A save is written atomically: a temporary file of the saving process's own in the same folder
// (`<key>.json.<pid>.tmp`), then renamed over the old one, so a crash mid-write never leaves half
// a record. Saves take turns through an advisory lock (flock) on the save folder, so two games on
// one data folder never break each other's save; the last to save wins the record.
//
// A missing file reads as no record. A file that is not valid JSON, is cut short or holds the
// wrong types is logged with its path, renamed aside to `<key>.json.corrupt` (an older copy there
// is never overwritten) and read as no record, so the next save cannot destroy the only copy a
// player might want back. A record that cannot be read (its permissions), or cannot be set aside,
// or anything but a plain file in its place (a link, a pipe, a folder; looked at without following
// or opening it, so nothing can wait) is logged by name and read as no record, and every later
// save of it is refused, with one message, so it is never replaced.
//
// A record type T needs nlohmann::json's to_json / from_json; from_json must throw on a wrong type.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class SaveData {
public:
    // Stores `value` under `key`; false (logged) when the key is unusable or the folder unwritable.
    template <class T>
    static bool Save(const std::string& key, const T& value) {
        return SaveJson(key, nlohmann::json(value));
    }
    // The record stored under `key`, or nothing (missing, or corrupt and moved aside).
    template <class T>
    static std::optional<T> Load(const std::string& key) {
        std::optional<nlohmann::json> j = LoadJson(key);
        if (!j) return std::nullopt;
        try {
            return j->get<T>();
        } catch (const std::exception& e) {
            SetAside(key, e.what());
            return std::nullopt;
        }
    }

    // The JSON forms behind Save and Load.
    static bool SaveJson(const std::string& key, const nlohmann::json& value);
    static std::optional<nlohmann::json> LoadJson(const std::string& key);
    // Whether a record is stored under `key`.
    static bool Exists(const std::string& key);
    // Where the record for `key` lives (empty when the key is unusable or there is no data folder).
    static std::filesystem::path PathFor(const std::string& key);
    // Keys are file names: letters, digits, '_' and '-', 1 to 64 characters.
    static bool ValidKey(const std::string& key);
    // Forgets which record files are kept from saves (tests, between data folders).
    static void ForgetHeldFiles();

private:
    // Logs why the record is unreadable and renames its file aside (or, failing that, keeps it from saves).
    static void SetAside(const std::string& key, const std::string& why);
};

}  // namespace platform
