// A sound by name: its file under assets/audio and its length. Clips are shared and never change.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace eng {

class AudioClip {
public:
    // The clip "name" from assets/audio/<name>.wav (or .ogg), loaded once and shared; null when
    // the file is missing or unreadable (logged once per name; playing a null clip does nothing).
    static std::shared_ptr<AudioClip> Load(const std::string& name);
    // A clip of a given length with no file behind it: plays silently (tests, placeholders).
    static std::shared_ptr<AudioClip> Create(const std::string& name, float lengthSeconds);
    // Forgets every loaded clip, so the next Load reads the files again (tests, asset reloads).
    static void ClearCache();

    // A clip record; use Load or Create rather than building one by hand.
    AudioClip(std::string clipName, float lengthSeconds, std::filesystem::path file);

    // The name the clip was loaded by.
    const std::string name;
    // Seconds the clip lasts.
    const float length;
    // The sound file (empty for clips made with Create).
    const std::filesystem::path path;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace eng
