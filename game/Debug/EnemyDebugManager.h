// Per-kind lists of enemy templates with an enable flag for each, recorded for the debug options'
// enemy toggles. Nothing else reads the flags: spawning is not affected.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Debug/DebugIndexGuard.h"
#include "core/SceneSingleton.h"

namespace game {

class EnemyDebugManager : public SceneSingleton<EnemyDebugManager> {
public:
    // Enemy template names per kind (scene values) and their flags, which Start builds.
    std::vector<std::string> enemySoldier;
    std::vector<bool> enemySoldierEnableFlag;
    std::vector<std::string> enemyTank;
    std::vector<bool> enemyTankEnableFlag;
    std::vector<std::string> enemyCovert;
    std::vector<bool> enemyCovertEnableFlag;
    std::vector<std::string> enemySniper;
    std::vector<bool> enemySniperEnableFlag;
    std::vector<std::string> enemyShutter;
    std::vector<bool> enemyShutterEnableFlag;
    std::vector<std::string> enemySupporter;
    std::vector<bool> enemySupporterEnableFlag;
    std::vector<std::string> enemyGroupHead;
    std::vector<bool> enemyGroupHeadEnableFlag;

    // Registers a duplicate-free manager (a duplicate removes its own object).
    void Awake() override;
    // Appends one false flag per template of every kind.
    void Start() override;
    // Forgets the registered manager when it is this one.
    void OnDestroy() override;

    // A kind's flag at `num`; false (with one warning) outside the kind's flags.
    bool GetEnableFlagTypeSoldier(int32_t num);
    bool GetEnableFlagTypeTank(int32_t num);
    bool GetEnableFlagTypeCovert(int32_t num);
    bool GetEnableFlagTypeSniper(int32_t num);
    bool GetEnableFlagTypeShutter(int32_t num);
    bool GetEnableFlagTypeSupporter(int32_t num);
    bool GetEnableFlagTypeGroupHead(int32_t num);
    // Stores a kind's flag at `num`; ignored (with one warning) outside the kind's flags.
    void SetEnableFlagTypeSoldier(int32_t num, bool value);
    void SetEnableFlagTypeTank(int32_t num, bool value);
    void SetEnableFlagTypeCovert(int32_t num, bool value);
    void SetEnableFlagTypeSniper(int32_t num, bool value);
    void SetEnableFlagTypeShutter(int32_t num, bool value);
    void SetEnableFlagTypeSupporter(int32_t num, bool value);
    void SetEnableFlagTypeGroupHead(int32_t num, bool value);

private:
    bool GetFlag(const char* list, const std::vector<bool>& flags, int32_t num);
    void SetFlag(const char* list, std::vector<bool>& flags, int32_t num, bool value);

    DebugIndexGuard guard;
};

}  // namespace game
