#include "scene/GameMainScene.h"

#include <algorithm>
#include <cmath>

#include "core/AspectKeeper.h"
#include "core/GameData.h"
#include "core/GameManager.h"
#include "core/RemainTimer.h"
#include "core/SoundManager.h"
#include "Enemy/EnemyManager.h"
#include "Event/GameStartEventControl.h"
#include "Player/PlayerManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/WorldText.h"
#include "engine/render/RichText.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/EnemyKindTemplates.h"
#include "scene/EnemyTemplates.h"
#include "scene/PlayerTemplates.h"
#include "scene/DebugSetup.h"
#include "scene/EventScreens.h"
#include "scene/EvolutionScreen.h"
#include "scene/SceneValueReader.h"
#include "scene/ServiceManagers.h"
#include "typing/PlayerKeyTypeControl.h"
#include "typing/WordManager.h"

namespace game {
namespace {

constexpr const char* kSceneFile = "scenes/GameMain.json";

// Limits of the scene values: wide enough for any field the game could show, narrow enough that
// the ground grid and the run timer stay small numbers.
constexpr float kMaxOrthographicSize = 40.0f;
constexpr float kMaxCoordinate = 1000.0f;
constexpr float kMaxSeconds = 60.0f;
constexpr int32_t kMaxGameMinutes = 24 * 60;

// Box areas tagged for the physics: each a 1 x 1 template scaled to its size.
void PlaceAreas(const std::vector<GameMainValues::Area>& areas, const char* templateName) {
    for (const auto& a : areas) {
        eng::GameObject* go = eng::Templates::Instantiate(templateName);
        if (!go) continue;
        go->transform()->SetPosition(a.position);
        go->transform()->SetLocalScale({a.size.x, a.size.y, 1});
    }
}

// The areas listed under `key`, or `fallback` when the list is absent or not a list.
std::vector<GameMainValues::Area> ReadAreas(const SceneValueReader& r, const char* key,
                                            std::vector<GameMainValues::Area> fallback) {
    auto list = r.Objects(key);
    if (!list) return fallback;
    std::vector<GameMainValues::Area> out;
    for (const SceneValueReader& a : *list) {
        GameMainValues::Area area;
        area.position = a.Point("position", area.position, kMaxCoordinate);
        area.size = a.Size("size", area.size, 0.01f, kMaxCoordinate);
        out.push_back(area);
    }
    return out;
}

// A quiet checkerboard of stone tiles so the field reads as ground, not as empty space.
void BuildGround(const GameMainValues& v) {
    const float tile = v.tileSize, halfHeight = v.orthographicSize;
    const eng::Color a = v.groundColorA, b = v.groundColorB, path = v.pathColor;
    auto* root = eng::GameObject::Create("Ground");
    float halfWidth = halfHeight * 1080.0f / 1920.0f + tile;
    int nx = static_cast<int>(std::ceil(halfWidth / tile));
    int ny = static_cast<int>(std::ceil((halfHeight + tile) / tile));
    for (int iy = -ny; iy <= ny; ++iy) {
        for (int ix = -nx; ix <= nx; ++ix) {
            auto* t = eng::GameObject::Create("Tile");
            t->transform()->SetParent(root->transform(), false);
            t->transform()->SetLocalPosition({ix * tile, iy * tile, 0});
            auto* sr = t->AddComponent<eng::SpriteRenderer>();
            sr->shape = eng::Shape{eng::ShapeKind::RoundedRect};
            sr->shape.roundness = 0.12f;
            sr->size = {tile * 0.96f, tile * 0.96f};
            sr->color = ((ix + iy) & 1) ? a : b;
            sr->SetSortingLayerName("Background");
            sr->sortingOrder = 0;
        }
    }
    // A lighter lane down the middle that leads the eye to the player.
    auto* lane = eng::GameObject::Create("Lane");
    lane->transform()->SetParent(root->transform(), false);
    auto* lr = lane->AddComponent<eng::SpriteRenderer>();
    lr->shape = eng::Shape{eng::ShapeKind::Rect};
    lr->size = {tile * 1.4f, halfHeight * 2.4f};
    lr->color = path.WithAlpha(0.35f);
    lr->SetSortingLayerName("Background");
    lr->sortingOrder = 1;
}

// The camera: holds close on the player, then zooms out to the field when the run starts.
eng::Camera* BuildCamera(const GameMainValues& v, eng::Animator** animatorOut) {
    auto* go = eng::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    auto* cam = go->AddComponent<eng::Camera>();
    cam->orthographicSize = v.introSize;
    cam->backgroundColor = v.backgroundColor;
    go->transform()->SetPosition({v.introCentreX, v.introCentreY, -10});
    auto* keeper = go->AddComponent<AspectKeeper>();
    keeper->aspectVec = {1080.0f, 1920.0f};

    auto* anim = go->AddComponent<eng::Animator>();
    eng::Ref<eng::Camera> camRef = cam;
    const float full = v.orthographicSize, intro = v.introSize;
    const eng::Vec3 from{v.introCentreX, v.introCentreY, -10}, to{0, 0, -10};
    anim->AddState("Intro", v.introSeconds, false);
    auto& zoom = anim->AddState("ZoomOut", v.zoomSeconds, false);
    zoom.onUpdate = [camRef, full, intro, from, to](float t) {
        if (!camRef) return;
        float e = 1.0f - (1.0f - t) * (1.0f - t);  // out-quad: fast start, gentle landing
        camRef->orthographicSize = intro + (full - intro) * e;
        camRef->transform()->SetPosition(eng::Vec3::Lerp(from, to, e));
    };
    anim->AddState("Play", 1.0f, true);
    anim->AddTriggerTransition("Intro", "ZoomOut", "Out");
    anim->AddExitTransition("ZoomOut", "Play", 1.0f);
    anim->SetDefaultState("Intro");
    *animatorOut = anim;
    return cam;
}

void BuildSound(const GameMainValues& v) {
    auto* go = eng::GameObject::Create("SoundManager");
    auto* sm = go->AddComponent<SoundManager>();
    sm->bgmVolume = v.bgmVolume;
    sm->seVolume = v.seVolume;
    auto* bgm = eng::GameObject::Create("BGM Speaker");
    bgm->transform()->SetParent(go->transform(), false);
    sm->bgmSpeaker = bgm->AddComponent<eng::AudioSource>();
    for (int i = 0; i < v.effectSpeakers; ++i) {
        auto* sp = eng::GameObject::Create("SE Speaker");
        sp->transform()->SetParent(go->transform(), false);
        sm->seSpeakers.push_back(sp->AddComponent<eng::AudioSource>());
    }
}

}  // namespace

GameMainValues GameMainValues::Load() {
    GameMainValues v;
    const SceneValueReader file = SceneValueReader::Load(kSceneFile);
    v.debug = file.Section("debug").values();

    const SceneValueReader cam = file.Section("camera");
    v.orthographicSize = cam.Number("orthographicSize", v.orthographicSize, 1.0f, kMaxOrthographicSize);
    v.introSize = cam.Number("introSize", std::min(v.introSize, v.orthographicSize), 1.0f, v.orthographicSize);
    eng::Vec3 c = cam.Point("introCentre", {v.introCentreX, v.introCentreY, 0}, kMaxCoordinate);
    v.introCentreX = c.x;
    v.introCentreY = c.y;
    v.introSeconds = cam.Number("introSeconds", v.introSeconds, 0.1f, kMaxSeconds);
    v.zoomSeconds = cam.Number("zoomSeconds", v.zoomSeconds, 0.1f, kMaxSeconds);
    v.backgroundColor = cam.Color("backgroundColor", v.backgroundColor);

    v.gameTimeMinutes = file.Integer("gameTimeMinutes", v.gameTimeMinutes, 1, kMaxGameMinutes);
    v.playerPosition = file.Section("player").Point("position", v.playerPosition, kMaxCoordinate);
    // Enemies need somewhere to come from: an empty list keeps the default points.
    if (auto points = file.Points("spawnPoints", kMaxCoordinate, 1)) v.spawnPoints = *points;
    v.noEntryAreas = ReadAreas(file, "noEntryAreas", v.noEntryAreas);
    v.killZones = ReadAreas(file, "killZones", v.killZones);

    const SceneValueReader sound = file.Section("sound");
    v.bgmVolume = sound.Number("bgmVolume", v.bgmVolume, 0.0f, 1.0f);
    v.seVolume = sound.Number("seVolume", v.seVolume, 0.0f, 1.0f);
    v.effectSpeakers = sound.Integer("effectSpeakers", v.effectSpeakers, 1, 64);
    v.mainBGM = sound.Clip("mainBGM", v.mainBGM);
    v.levelupSE = sound.Clip("levelupSE", v.levelupSE);

    const SceneValueReader ground = file.Section("ground");
    v.tileSize = ground.Number("tileSize", v.tileSize, 1.0f, 20.0f);
    v.groundColorA = ground.Color("colorA", v.groundColorA);
    v.groundColorB = ground.Color("colorB", v.groundColorB);
    v.pathColor = ground.Color("pathColor", v.pathColor);
    return v;
}

// Rasterises every glyph the scene's texts can show while the scene loads, at the sizes they show
// at in play (after the intro's zoom), so no frame of play opens a face or rasterises: the texts
// of the scene (the hidden screens too) take every printable character, since what they show
// changes; the texts of templates take theirs.
void PrepareTextGlyphs(eng::Camera* camera, float playOrthographicSize) {
    if (!camera || !(playOrthographicSize > 0)) return;
    float ppu = camera->pixelsPerUnit() * camera->orthographicSize / playOrthographicSize;
    const std::string& chars = eng::Font::PrintableAscii();
    for (eng::Text* t : eng::World::Get().FindObjectsOfType<eng::Text>(true)) t->PrepareGlyphs(chars);
    for (eng::WorldText* t : eng::World::Get().FindObjectsOfType<eng::WorldText>(true)) t->PrepareGlyphs(ppu, chars);
    PrepareEnemyTextGlyphs(ppu);
}

void BuildGameMainScene() {
    RegisterEnemyTemplates();
    RegisterEnemyKindTemplates();
    RegisterPlayerTemplates();
    RegisterJacksFieldTemplates();
    RegisterFamiliarTemplates();
    RegisterOrbitPulseTemplates();
    RegisterTrapTemplates();
    RegisterCometTemplates();
    GameData data = GameData::Load();
    GameMainValues v = GameMainValues::Load();
    BuildServiceManagers();

    eng::Animator* cameraAnimator = nullptr;
    eng::Camera* camera = BuildCamera(v, &cameraAnimator);
    BuildGround(v);
    BuildSound(v);
    eng::GameObject::Create("WordManager")->AddComponent<WordManager>();
    eng::GameObject::Create("PlayerKeyTypeControl")->AddComponent<PlayerKeyTypeControl>();

    // Spawn points are the enemy manager's children, taken when it wakes.
    auto* em = eng::GameObject::Create("EnemyManager");
    auto* enemyManager = em->AddComponent<EnemyManager>();
    for (auto& pack : data.SpawnTables()) enemyManager->groups.push_back(pack);
    for (size_t i = 0; i < v.spawnPoints.size(); ++i) {
        auto* sp = eng::GameObject::Create("SpawnPoint " + std::to_string(i));
        sp->transform()->SetParent(em->transform(), false);
        sp->transform()->SetLocalPosition(v.spawnPoints[i]);
    }
    PlaceAreas(v.noEntryAreas, kNoEntryAreaTemplate);
    PlaceAreas(v.killZones, kKillZoneTemplate);

    PlayerManager* player = nullptr;
    if (eng::GameObject* p = eng::Templates::Instantiate(kPlayerTemplate)) {
        p->transform()->SetPosition(v.playerPosition);
        player = p->GetComponent<PlayerManager>();
    }

    // The game manager shares its object with the five event screens.
    auto* gmObject = eng::GameObject::Create("GameManager");
    EventScreenValues values;
    values.cameraAnimator = cameraAnimator;
    values.player = player;
    values.lootTable = data.LootTable("main");
    values.mainBGM = v.mainBGM.empty() ? nullptr : eng::AudioClip::Load(v.mainBGM);
    values.levelupSE = v.levelupSE.empty() ? nullptr : eng::AudioClip::Load(v.levelupSE);
    EventScreens screens = BuildEventScreens(gmObject, values);
    BuildEvolutionScreen(gmObject, screens.evolution);
    auto* gm = gmObject->AddComponent<GameManager>();
    gm->gameTime = v.gameTimeMinutes;
    gm->bossTimer = screens.bossTimer;

    // The intro hold ends by telling the start screen to zoom out.
    eng::Ref<GameStartEventControl> start = screens.gamestart;
    cameraAnimator->AddEvent("Intro", 1.0f, [start] {
        if (start) start->StartZoomout();
    });
    BuildDebugTools(SceneValueReader(v.debug, kSceneFile, "debug"), camera);
    PrepareTextGlyphs(camera, v.orthographicSize);
}

}  // namespace game
