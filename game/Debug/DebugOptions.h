// The game's entries in the debug console's options tab: time stop, music mute, the banner set,
// the camera background colour, weapon number and name, the player's level, automatic typing and
// the 24 enemy toggles. One object for the whole process, made after the first scene has loaded;
// it keeps its own values across scene reloads and applies them only when an option is used.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/DebugOptionContainer.h"

namespace game {

class DebugOptions : public platform::DebugOptionContainer {
public:
    // The options object, or null before it has been made.
    static DebugOptions* Current();
    // Has the console make the options object after the first scene has loaded (nothing when the
    // console's service does not exist).
    static void Install();
    // Makes the options object once and lists it in the console when the service exists.
    static DebugOptions* CreateCurrent();
    // Drops the options object (tests start from a fresh one).
    static void DestroyCurrentForTests();

    // Leaves the console's list.
    ~DebugOptions() override;

    std::vector<platform::DebugOption> Options() override;

    // "Time": true while time runs; true sets the time scale to 1, false to 0.
    bool TimeStop() const;
    void SetTimeStop(bool value);
    // "Sound": the music mute switch.
    bool BGMMute() const { return bgmmute; }
    void SetBGMMute(bool value);
    // "Banner": the switch of the "Banner" object set.
    bool BannerDisp() const;
    void SetBannerDisp(bool value);
    // "Camera Bg Color": the stored components, and the button that applies them.
    int32_t CameraColorR() const { return camera_r; }
    void SetCameraColorR(int32_t value) { camera_r = value; }
    int32_t CameraColorG() const { return camera_g; }
    void SetCameraColorG(int32_t value) { camera_g = value; }
    int32_t CameraColorB() const { return camera_b; }
    void SetCameraColorB(int32_t value) { camera_b = value; }
    void CameraSetColor();
    // "Skill": the weapon number (stored as given), its weapon's name, and the add button.
    int32_t WeaponNumber() const { return weaponNum; }
    void SetWeaponNumber(int32_t value);
    std::string WeaponName() const;
    void AddWeapon();
    // "Level": the player's level, and a level-up whatever the experience.
    int32_t PlayerLevel() const;
    void PlayerLevelUp();
    // "Auto Input": the automatic typer's switch and interval.
    bool AutoInputEnable() const;
    void SetAutoInputEnable(bool value);
    float AutoInputInterval() const;
    void SetAutoInputInterval(float value);

    // An enemy toggle by its member name ("EnemySoliderBat"); false for unknown names.
    bool EnemyToggle(const std::string& member) const;
    void SetEnemyToggle(const std::string& member, bool value);

private:
    DebugOptions() = default;

    int32_t weaponNum = 0;
    bool bgmmute = false;
    int32_t camera_r = 0, camera_g = 0, camera_b = 0;
};

}  // namespace game
