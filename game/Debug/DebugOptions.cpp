/*
 * Builds the console's option list, each entry carrying callbacks bound to the single DebugOptions
 * object. That object is made on demand and owned by a function-local holder; its destructor takes
 * it off the console's list. A read or write runs from a callback to a member function, which
 * looks up the manager or engine value at that moment, while the weapon number, mute switch and
 * colour components are kept in the object itself. Enemy toggles take one more step: their member
 * name is looked up in a static table that supplies the flag index and the accessors.
 */
#include "Debug/DebugOptions.h"

#include <memory>

#include "Debug/AutoWordInputManager.h"
#include "Debug/CameraControl.h"
#include "Debug/DebugManager.h"
#include "Debug/EnemyDebugManager.h"
#include "Debug/WeaponDebugManager.h"
#include "Player/PlayerManager.h"
#include "core/SoundManager.h"
#include "engine/core/Time.h"
#include "platform/DebugConsole.h"

namespace game {
namespace {

using platform::DebugOption;
using platform::DebugOptionKind;
using platform::DebugValue;

// Owns the options object. The static is built on the first call and starts empty, which is what
// Current reports as null.
std::unique_ptr<DebugOptions>& Holder() {
    static std::unique_ptr<DebugOptions> current;
    return current;
}

// One enemy toggle: where it is listed and which kind's flag it reads and writes.
struct EnemyToggleDef {
    const char* category;
    const char* member;
    const char* displayName;
    // Position in the kind's flag list, so it restarts at 0 for each category.
    int32_t index;  // also its sort order
    // Member pointers let one pair of functions, EnemyToggle and SetEnemyToggle, serve all the
    // kinds.
    bool (EnemyDebugManager::*get)(int32_t);
    void (EnemyDebugManager::*set)(int32_t, bool);
};

constexpr const char* kSoldier = "Enemy Type:Solider";
constexpr const char* kTank = "Enemy Type:Tank";
constexpr const char* kCovert = "Enemy Type:Covert";
constexpr const char* kSniper = "Enemy Type:Sniper";
constexpr const char* kShutter = "Enemy Type:Shutter";
constexpr const char* kSupporter = "Enemy Type:Supporter";
constexpr const char* kGroup = "Enemy Type:Group";
using E = EnemyDebugManager;

// Each index must match the position of the template in that kind's list in EnemyDebugManager,
// because Start there makes one flag per template. If the scene lists fewer templates than there
// are rows here, the surplus toggles read as off and ignore writes. A new row needs a member name
// no other row uses, since FindToggle returns the first match.
const EnemyToggleDef kEnemyToggles[] = {
    {kSoldier, "EnemySoliderBat", "コウモリ", 0, &E::GetEnableFlagTypeSoldier, &E::SetEnableFlagTypeSoldier},
    {kSoldier, "EnemySoldierScorpion", "サソリ", 1, &E::GetEnableFlagTypeSoldier, &E::SetEnableFlagTypeSoldier},
    {kSoldier, "EnemySoldierWolf", "狼", 2, &E::GetEnableFlagTypeSoldier, &E::SetEnableFlagTypeSoldier},
    {kSoldier, "EnemySoldierRat", "ねずみ", 3, &E::GetEnableFlagTypeSoldier, &E::SetEnableFlagTypeSoldier},
    {kSoldier, "EnemySoldierPig", "ブタ", 4, &E::GetEnableFlagTypeSoldier, &E::SetEnableFlagTypeSoldier},
    {kSoldier, "EnemySoldierFrog", "カエル", 5, &E::GetEnableFlagTypeSoldier, &E::SetEnableFlagTypeSoldier},
    {kSoldier, "EnemySoldierDuck", "アヒル", 6, &E::GetEnableFlagTypeSoldier, &E::SetEnableFlagTypeSoldier},
    {kTank, "EnemyTankRedCrab", "カニ(赤)", 0, &E::GetEnableFlagTypeTank, &E::SetEnableFlagTypeTank},
    {kTank, "EnemyTankBlueCrab", "カニ(青)", 1, &E::GetEnableFlagTypeTank, &E::SetEnableFlagTypeTank},
    {kTank, "EnemyTankTortoise", "かめ", 2, &E::GetEnableFlagTypeTank, &E::SetEnableFlagTypeTank},
    {kTank, "EnemyTankBear", "クマ", 3, &E::GetEnableFlagTypeTank, &E::SetEnableFlagTypeTank},
    {kTank, "EnemyTankEarthGolem", "アースゴーレム", 4, &E::GetEnableFlagTypeTank, &E::SetEnableFlagTypeTank},
    {kCovert, "EnemyCovertBrownStomp", "切り株(茶)", 0, &E::GetEnableFlagTypeCovert, &E::SetEnableFlagTypeCovert},
    {kCovert, "EnemyCovertDarkStomp", "切り株(暗)", 1, &E::GetEnableFlagTypeCovert, &E::SetEnableFlagTypeCovert},
    {kCovert, "EnemyCovertBlueSpirit", "幽霊(青)", 2, &E::GetEnableFlagTypeCovert, &E::SetEnableFlagTypeCovert},
    {kCovert, "EnemyCovertBrownSprit", "幽霊(茶)", 3, &E::GetEnableFlagTypeCovert, &E::SetEnableFlagTypeCovert},
    {kSniper, "EnemySniperPurpleSpider", "クモ(紫)", 0, &E::GetEnableFlagTypeSniper, &E::SetEnableFlagTypeSniper},
    {kSniper, "EnemySniperRedSpider", "クモ(赤)", 1, &E::GetEnableFlagTypeSniper, &E::SetEnableFlagTypeSniper},
    {kSniper, "EnemySniperBlackSpider", "大クモ(黒)", 2, &E::GetEnableFlagTypeSniper, &E::SetEnableFlagTypeSniper},
    {kShutter, "EnemyShutterBloodJelly", "スライム(赤)", 0, &E::GetEnableFlagTypeShutter, &E::SetEnableFlagTypeShutter},
    {kShutter, "EnemyShutterGreenJelly", "スライム(緑)", 1, &E::GetEnableFlagTypeShutter, &E::SetEnableFlagTypeShutter},
    {kShutter, "EnemyShutterCube", "スライム(箱)", 2, &E::GetEnableFlagTypeShutter, &E::SetEnableFlagTypeShutter},
    {kSupporter, "EnemySupporterIceGolem", "アイスゴーレム", 0, &E::GetEnableFlagTypeSupporter,
     &E::SetEnableFlagTypeSupporter},
    {kGroup, "EnemyGroupHeadBeholder", "監視者", 0, &E::GetEnableFlagTypeGroupHead, &E::SetEnableFlagTypeGroupHead},
};

// Compares the exact spelling, so "EnemySoliderBat" must be written as in the table. The pointer
// returned refers to a static row and stays valid.
const EnemyToggleDef* FindToggle(const std::string& member) {
    for (const auto& t : kEnemyToggles)
        if (member == t.member) return &t;
    return nullptr;
}

// Fills in the description only; the get, set and press callbacks are left for the caller to add.
DebugOption Make(const char* category, const char* member, const char* displayName, int sort, DebugOptionKind kind) {
    DebugOption o;
    o.category = category;
    o.member = member;
    o.displayName = displayName;
    o.sortOrder = sort;
    o.kind = kind;
    return o;
}

// Takes and returns the option by value so that it can wrap a Make call. It records the bounds and
// checks nothing: the setters in this class store what they are given.
DebugOption Ranged(DebugOption o, double min, double max) {
    o.hasRange = true;
    o.min = min;
    o.max = max;
    return o;
}

}  // namespace

DebugOptions* DebugOptions::Current() { return Holder().get(); }

// Only registers a callback, so Current stays null after this call until the scene has loaded,
// unless CreateCurrent is called directly.
void DebugOptions::Install() {
    if (platform::DebugConsole* console = platform::DebugConsole::Get()) console->AfterFirstSceneLoad([] { CreateCurrent(); });
}

DebugOptions* DebugOptions::CreateCurrent() {
    // Repeated calls return the same object. Listing it in the console belongs to creation, so it
    // is not added twice.
    if (!Holder()) {
        // The constructor is private, so std::make_unique could not reach it.
        Holder().reset(new DebugOptions());
        if (platform::DebugConsole* console = platform::DebugConsole::Get()) console->AddOptionContainer(Holder().get());
    }
    return Holder().get();
}

// Resetting the holder runs the destructor, which also leaves the console's list; the next
// CreateCurrent starts again from the default values.
void DebugOptions::DestroyCurrentForTests() { Holder().reset(); }

DebugOptions::~DebugOptions() {
    if (platform::DebugConsole* console = platform::DebugConsole::Get()) console->RemoveOptionContainer(this);
}

// Builds a new list on each call, in the order of the statements below. The callbacks capture
// this, so a list must not be used after the options object has been destroyed.
std::vector<DebugOption> DebugOptions::Options() {
    std::vector<DebugOption> v;
    auto boolean = [&](DebugOption o, bool (DebugOptions::*get)() const, void (DebugOptions::*set)(bool)) {
        // The member pointer is captured by value because the callback outlives this call; only v
        // is used by reference, and only while the list is being built.
        o.get = [this, get] { return DebugValue((this->*get)()); };
        // The value must hold a bool, the same type get returns; std::get does not convert from
        // another type.
        o.set = [this, set](const DebugValue& x) { (this->*set)(std::get<bool>(x)); };
        v.push_back(std::move(o));
    };
    auto integer = [&](DebugOption o, int32_t (DebugOptions::*get)() const, void (DebugOptions::*set)(int32_t)) {
        o.get = [this, get] { return DebugValue((this->*get)()); };
        // A null setter leaves the set callback empty, which is how PlayerLevel becomes an entry
        // that can only be read.
        if (set) o.set = [this, set](const DebugValue& x) { (this->*set)(std::get<int32_t>(x)); };
        v.push_back(std::move(o));
    };
    auto action = [&](DebugOption o, void (DebugOptions::*press)()) {
        o.press = [this, press] { (this->*press)(); };
        v.push_back(std::move(o));
    };

    boolean(Make("Time", "TimeStop", "停止切り替え", 0, DebugOptionKind::Bool), &DebugOptions::TimeStop,
            &DebugOptions::SetTimeStop);
    boolean(Make("Sound", "BGMMute", "BGM ミュート", 0, DebugOptionKind::Bool), &DebugOptions::BGMMute,
            &DebugOptions::SetBGMMute);
    boolean(Make("Banner", "BannerDisp", "バナー表示", 0, DebugOptionKind::Bool), &DebugOptions::BannerDisp,
            &DebugOptions::SetBannerDisp);
    integer(Ranged(Make("Camera Bg Color", "CameraColorR", "R", 1, DebugOptionKind::Int), 0, 255), &DebugOptions::CameraColorR,
            &DebugOptions::SetCameraColorR);
    integer(Ranged(Make("Camera Bg Color", "CameraColorG", "G", 2, DebugOptionKind::Int), 0, 255), &DebugOptions::CameraColorG,
            &DebugOptions::SetCameraColorG);
    integer(Ranged(Make("Camera Bg Color", "CameraColorB", "B", 3, DebugOptionKind::Int), 0, 255), &DebugOptions::CameraColorB,
            &DebugOptions::SetCameraColorB);
    action(Make("Camera Bg Color", "CameraSetColor", "SetColor", 4, DebugOptionKind::Action), &DebugOptions::CameraSetColor);
    integer(Ranged(Make("Skill", "WeaponNumber", "", 0, DebugOptionKind::Int), 0, 8), &DebugOptions::WeaponNumber,
            &DebugOptions::SetWeaponNumber);
    // Built by hand because the helpers above take bool and int32_t members only. It has no set
    // callback: the name follows from the weapon number.
    DebugOption name = Make("Skill", "WeaponName", "", 1, DebugOptionKind::Text);
    name.get = [this] { return DebugValue(WeaponName()); };
    v.push_back(std::move(name));
    action(Make("Skill", "AddWeapon", "", 2, DebugOptionKind::Action), &DebugOptions::AddWeapon);
    // The level is changed through the PlayerLevelUp action below, not by writing a number here.
    integer(Ranged(Make("Level", "PlayerLevel", "", 0, DebugOptionKind::Int), 1, 100), &DebugOptions::PlayerLevel, nullptr);
    action(Make("Level", "PlayerLevelUp", "", 1, DebugOptionKind::Action), &DebugOptions::PlayerLevelUp);
    boolean(Make("Auto Input", "AutoInputEnable", "自動入力", 0, DebugOptionKind::Bool), &DebugOptions::AutoInputEnable,
            &DebugOptions::SetAutoInputEnable);
    // The only float option, so it is also wired by hand; it carries no range.
    DebugOption interval = Make("Auto Input", "AutoInputInterval", "入力間隔", 1, DebugOptionKind::Float);
    interval.get = [this] { return DebugValue(AutoInputInterval()); };
    interval.set = [this](const DebugValue& x) { SetAutoInputInterval(std::get<float>(x)); };
    v.push_back(std::move(interval));
    for (const auto& t : kEnemyToggles) {
        DebugOption o = Make(t.category, t.member, t.displayName, t.index, DebugOptionKind::Bool);
        // Each callback keeps its own copy of the name and searches the table again whenever it is
        // used.
        const std::string member = t.member;
        o.get = [this, member] { return DebugValue(EnemyToggle(member)); };
        o.set = [this, member](const DebugValue& x) { SetEnemyToggle(member, std::get<bool>(x)); };
        v.push_back(std::move(o));
    }
    return v;
}

bool DebugOptions::TimeStop() const { return eng::Time::timeScale() > 0; }

// Any positive scale reads as true, 0.5 included, but writing true sets exactly 1 and does not
// bring back an earlier scale.
void DebugOptions::SetTimeStop(bool value) { eng::Time::SetTimeScale(value ? 1.0f : 0.0f); }

void DebugOptions::SetBGMMute(bool value) {
    // The switch is remembered here and BGMMute returns this copy, so a mute made directly on
    // SoundManager does not show in the option.
    bgmmute = value;
    SoundManager::Instance()->MuteBGM(bgmmute);
}

// The banner's objects appear only when the first banner loads; until then its set waits, reads
// as off (nothing is shown) and keeps a switch for the banner to take when it appears.
bool DebugOptions::BannerDisp() const {
    DebugManager* manager = DebugManager::Instance();
    // The search must come before PendingSet: it first resolves waiting sets, so a banner that has
    // just appeared is found by index and no longer counts as waiting.
    int32_t index = manager->SearchIndexForName("Banner");
    if (index < 0)
        if (const DebugManager::NamedObjectSet* waiting = manager->PendingSet("Banner"))
            return waiting->Requested.value_or(false);
    // When no set of this name exists at all, the index is still -1; GetEnabled's range guard
    // turns that into false with one warning.
    return manager->GetEnabled(index);
}

void DebugOptions::SetBannerDisp(bool value) {
    DebugManager* manager = DebugManager::Instance();
    int32_t index = manager->SearchIndexForName("Banner");
    if (index < 0)
        if (DebugManager::NamedObjectSet* waiting = manager->PendingSet("Banner")) {
            // Nothing is switched yet. The resolve pass that finds the banner's objects applies
            // this value to them, and a later switch before then replaces it.
            waiting->Requested = value;
            return;
        }
    manager->ChangeEnabled(index, value);
}

// The setters only store numbers; the camera changes when this runs. A stored 300 arrives as 44
// and -1 as 255.
void DebugOptions::CameraSetColor() {
    // Only the low 8 bits of each stored component reach the camera.
    CameraControl::Instance()->SetColor(static_cast<uint8_t>(camera_r), static_cast<uint8_t>(camera_g),
                                        static_cast<uint8_t>(camera_b));
}

void DebugOptions::SetWeaponNumber(int32_t value) {
    weaponNum = value;
    // The name is derived from the number, so it is announced as changed too. The number is stored
    // first, so a listener that reads WeaponName during the call gets the new name.
    PropertyChanged.Invoke("WeaponName");
}

std::string DebugOptions::WeaponName() const { return WeaponDebugManager::WeaponName(weaponNum); }

void DebugOptions::AddWeapon() { WeaponDebugManager::Instance()->AddWeapon(); }

int32_t DebugOptions::PlayerLevel() const { return PlayerManager::Instance()->Level(); }

void DebugOptions::PlayerLevelUp() { PlayerManager::Instance()->LevelUp(); }

bool DebugOptions::AutoInputEnable() const { return AutoWordInputManager::Instance()->Enabled(); }

// Goes through SetEnabled rather than a plain flag because the switch also starts or stops the
// typing routine.
void DebugOptions::SetAutoInputEnable(bool value) { AutoWordInputManager::Instance()->SetEnabled(value); }

float DebugOptions::AutoInputInterval() const { return AutoWordInputManager::Instance()->InputInterval; }

void DebugOptions::SetAutoInputInterval(float value) { AutoWordInputManager::Instance()->InputInterval = value; }

bool DebugOptions::EnemyToggle(const std::string& member) const {
    const EnemyToggleDef* t = FindToggle(member);
    // An unknown name stops at the null test, before the manager is asked for. "EnemyTankBear"
    // finds the row with index 3 and so calls GetEnableFlagTypeTank(3).
    return t && (EnemyDebugManager::Instance()->*(t->get))(t->index);
}

void DebugOptions::SetEnemyToggle(const std::string& member, bool value) {
    // Unknown names are ignored without a warning; an index outside the kind's flags is caught
    // later by the manager's own guard.
    if (const EnemyToggleDef* t = FindToggle(member)) (EnemyDebugManager::Instance()->*(t->set))(t->index, value);
}

}  // namespace game
