/*
 * Builds a display scene from the enemy roster, a few template files and hand-placed samples.
 * Register hands the scene manager a callback, and Build does the work when that runs: layers and
 * camera first, then the ground, a grid of labelled characters, a row of states, and samples of
 * lines, particles, text and shapes. Rig makes a character with its label, while Motion attaches
 * the component that keeps a sample moving. The state row and the dashing wolf hang below the
 * grid, so their height follows the number of cells.
 */
#include "scene/ShowcaseScene.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/AfterImage.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "core/GameLayers.h"
#include "look/Looks.h"
#include "scene/EnemyTemplateDefs.h"

namespace game {
namespace {
using namespace eng;
// Keeps a showcase object moving: swinging side to side (facing the way it goes), scrolling its
// line's texture, or attacking every second.
class ShowcaseMotion : public Component {
public:
    enum class Kind { Swing, Scroll, Attack };
    Kind kind = Kind::Swing;
    float width = 2.0f;
    // Seconds since the last attack. Swing ignores it and reads the global clock, so all swinging
    // objects move in step.
    float t = 0;
    Vec3 origin;
    // The swing's centre is wherever the object stands when Start runs, so it has to be placed
    // before then; a later move is overwritten by the next Swing update.
    void Start() override { origin = transform()->position(); }
    void Update() override {
        t += Time::deltaTime();
        switch (kind) {
            case Kind::Swing: {
                // At 1.5 radians per second a full swing there and back takes about 4.2 seconds,
                // whatever the width.
                float a = Time::time() * 1.5f;
                transform()->SetPosition(origin + Vec3{std::sin(a) * width, 0, 0});
                // The cosine is the slope of the sine that sets x, so its sign gives the direction
                // of travel: positive while moving right.
                if (auto* rig = GetComponentInChildren<CharacterRig>()) rig->Face(std::cos(a) >= 0 ? 1 : -1);
                break;
            }
            case Kind::Scroll:
                // Scaled by the frame time, so the scroll speed is the same at any frame rate.
                if (auto* l = GetComponent<LineRenderer>()) l->textureOffset.x -= Time::deltaTime() * 2.0f;
                break;
            case Kind::Attack:
                if (t >= 1.0f) {
                    // Starting again from zero drops any overshoot, so even a very long frame
                    // triggers a single attack.
                    t = 0;
                    if (auto* rig = GetComponent<CharacterRig>()) rig->PlayAttack();
                }
                break;
        }
    }
};

ShowcaseMotion* Motion(GameObject* go, ShowcaseMotion::Kind kind, float width = 2.0f) {
    auto* m = go->AddComponent<ShowcaseMotion>();
    m->kind = kind;
    m->width = width;
    return m;
}

// Paints a 32 by 8 RGBA beam, brightest and most solid along its middle rows.
std::shared_ptr<Texture> BeamTexture() {
    const int w = 32, h = 8;
    std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distance from the edge, measured at the pixel's centre: row 0 gives 0.125, row 2
            // gives 0.625 and row 3 gives 0.875, mirrored in the lower half.
            float across = 1.0f - std::fabs((static_cast<float>(y) + 0.5f) / h * 2 - 1);
            // One whole sine period spans the width, so the right edge runs on into the left
            // without a seam when the texture repeats or scrolls.
            float along = 0.5f + 0.5f * std::sin(static_cast<float>(x) / w * 2 * kPi);
            uint8_t* p = &px[static_cast<size_t>((y * w + x) * 4)];
            // The factors stay within 0 to 1, so red peaks at 180 + 75 = 255 and green stays below
            // 255; neither overflows its byte.
            p[0] = static_cast<uint8_t>(180 + 75 * along);
            p[1] = static_cast<uint8_t>(230 + 25 * across);
            p[2] = 255;
            // The 1.6 widens the solid core: rows 2 to 5 reach full opacity, and the outermost
            // rows keep about a fifth.
            p[3] = static_cast<uint8_t>(255 * std::min(1.0f, across * 1.6f));
        }
    return Texture::Create(w, h, px.data(), Texture::Filter::Linear);
}

GameObject* Rig(const std::string& look, Vec3 pos, CharacterRig::State state, const std::string& label,
               const char* layer = "Enemy") {
    GameObject* go = GameObject::Create(label);
    go->transform()->SetPosition(pos);
    auto* rig = go->AddComponent<CharacterRig>();
    rig->SetDrawing(Looks::Get(look));
    rig->SetSortingLayerName(layer);
    rig->SetState(state);
    // The label is an object of its own, not a child of the character, so it stays in place when
    // the character swings.
    GameObject* text = GameObject::Create(label + " label");
    text->transform()->SetPosition(pos + Vec3{0, -0.42f, 0});
    auto* wt = text->AddComponent<WorldText>();
    wt->text = label;
    wt->fontSize = 0.27f;
    wt->color = Color::Hex(0xe8f0ff);
    wt->SetSortingLayerName("UI");
    return go;
}

// "EnemyTankRedCrab" -> "RedCrab": the creature, without the kind every cell of its row shares.
std::string ShortName(std::string name) {
    // rfind with position 0 matches only at the start, making this a prefix test.
    if (name.rfind("Enemy", 0) == 0) name = name.substr(5);
    for (const char* kind : {"Solider", "Soldier", "Tank", "Covert", "Sniper", "Shutter", "Supporter", "GroupHead"}) {
        std::string k = kind;
        // The size test keeps a name that is nothing but its kind: "EnemyTank" becomes "Tank", not
        // an empty label. At most one kind is removed, since the first match returns.
        if (name.size() > k.size() && name.rfind(k, 0) == 0) return name.substr(k.size());
    }
    return name;
}
}  // namespace

void ShowcaseScene::Register() { SceneManager::Register(kSceneName, [] { Build(); }); }

void ShowcaseScene::Build() {
    // Comes first because the objects below refer to the layers by name.
    UseGameSortingLayers();
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    // The game's own scale, so every creature shows at the size it has on a phone.
    cam->orthographicSize = 9.6f;
    cam->backgroundColor = Color::Hex(0x1d2740);

    // Ground: a few bands of colour for depth.
    const uint32_t bands[] = {0x2c3a5a, 0x33476a, 0x3b5378};
    for (int i = 0; i < 3; ++i) {
        GameObject* g = GameObject::Create("Ground");
        // Centres at -6.4, 0 and 6.4 with a height of 6.4 make the bands meet edge to edge and
        // cover y from -9.6 to 9.6, in line with the camera's size.
        g->transform()->SetPosition({0, -6.4f + static_cast<float>(i) * 6.4f, 0});
        auto* sr = g->AddComponent<SpriteRenderer>();
        sr->size = {12, 6.4f};
        // Indexed backwards, so the list reads from top to bottom while the loop builds upwards:
        // the lowest band gets the last and lightest colour.
        sr->color = Color::Hex(bands[2 - i]);
        sr->SetSortingLayerName("Background");
        sr->sortingOrder = i;
    }

    // The whole roster in the debug console's order, walking as they do in play, then the children and the shot with their
    // own looks (in play they take their parent's), then the player's side.
    struct Cell {
        // The strings are copies, so a cell does not depend on the definition it came from; the
        // layer is a bare pointer and is given string literals only.
        std::string look, label;
        const char* layer;
    };
    std::vector<Cell> cells;
    for (const RosterEntry& r : EnemyRoster()) cells.push_back({r.entry.look, ShortName(r.entry.name), "Enemy"});
    // The braced list holds copies of the entries, so the family definitions they are taken from
    // need not outlive this expression.
    for (const EnemyEntryDef& e : {ReadEnemyTemplateFile<ParentFamilyDef>("group_head").child,
                                   ReadEnemyTemplateFile<ParentFamilyDef>("shatter").child,
                                   ReadEnemyTemplateFile<SniperFamilyDef>("sniper").bullet})
        cells.push_back({e.look, ShortName(e.name), "Enemy"});
    cells.push_back({"player_mage", "mage", "Player"});
    cells.push_back({"familiar_wolf", "wolf (familiar)", "Player"});
    cells.push_back({"familiar_fairy", "fairy", "Player"});
    constexpr int kColumns = 5;
    constexpr float kCellW = 2.1f, kCellH = 2.25f, kTop = 5.7f;
    int i = 0;
    for (const Cell& c : cells) {
        // Five columns centred on x = 0, from -4.2 to 4.2. The remainder picks the column and
        // whole-number division the row: cell 7 is column 2 of row 1, at x = 0, y = 5.7 - 2.25 =
        // 3.45.
        float x = (static_cast<float>(i % kColumns) - 2.0f) * kCellW;
        float y = kTop - static_cast<float>(i / kColumns) * kCellH;
        Rig(c.look, {x, y, 0}, CharacterRig::State::Run, c.label, c.layer);
        ++i;
    }
    // One creature in each state.
    const CharacterRig::State states[] = {CharacterRig::State::Idle, CharacterRig::State::Run,
                                          CharacterRig::State::Attack, CharacterRig::State::Dead};
    // Kept in the same order as the states above. The loop's count of four and its tests for 1
    // (run) and 2 (attack) depend on that order too.
    const char* stateNames[] = {"idle", "run", "attack", "dead"};
    // Here i is the number of cells, and the division rounds up to the first free row: 11 cells
    // give 15 / 5 = 3, so y = 5.7 - 6.75 = -1.05, while 10 cells give row 2.
    float rowY = kTop - static_cast<float>((i + kColumns - 1) / kColumns) * kCellH;
    for (int s = 0; s < 4; ++s) {
        GameObject* go = Rig("wolf", {-3.3f + 2.2f * static_cast<float>(s), rowY, 0}, states[s], stateNames[s]);
        // The creatures stand 2.2 apart, so a swing of 0.6 to each side keeps the runner clear of
        // its neighbours' places.
        if (s == 1) Motion(go, ShowcaseMotion::Kind::Swing, 0.6f);
        if (s == 2) Motion(go, ShowcaseMotion::Kind::Attack);
    }

    // A dashing wolf with its after-image.
    GameObject* wolf = GameObject::Create("wolf dash");
    wolf->transform()->SetPosition({0, rowY - 1.7f, 0});
    auto* rig = wolf->AddComponent<CharacterRig>();
    rig->SetDrawing(Looks::Get("familiar_wolf"));
    rig->SetState(CharacterRig::State::Run);
    rig->SetSortingLayerName("Enemy");
    wolf->AddComponent<AfterImage>();
    Motion(wolf, ShowcaseMotion::Kind::Swing, 3.0f);

    // A scrolling beam under the title, and a range circle.
    GameObject* beam = GameObject::Create("beam");
    auto* line = beam->AddComponent<LineRenderer>();
    line->SetPositions({{-4.6f, 7.6f, 0}, {4.6f, 7.6f, 0}});
    line->SetWidth(0.25f);
    line->texture = BeamTexture();
    line->textureScale = {6, 1};
    line->SetSortingLayerName("Effect");
    Motion(beam, ShowcaseMotion::Kind::Scroll);

    GameObject* circle = GameObject::Create("range");
    auto* ring = circle->AddComponent<LineRenderer>();
    ring->SetWidth(0.06f);
    ring->SetColor(Color(1.0f, 0.85f, 0.3f, 0.9f));
    ring->SetSortingLayerName("Effect");
    std::vector<Vec3> pts;
    // Runs to 32 inclusive, 33 points in all, so that the last point falls on the first and closes
    // the circle.
    for (int k = 0; k <= 32; ++k) {
        float th = static_cast<float>(k) * kPi * 2 / 32;
        pts.push_back({4.2f + 0.8f * std::sin(th), -8.6f + 0.8f * std::cos(th), 0});
    }
    ring->SetPositions(pts);

    GameObject* sparks = GameObject::Create("sparks");
    // Same centre and radius as the ring above, so the two have to be changed together.
    sparks->transform()->SetPosition({4.2f, -8.6f, 0});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->emitterShape = ParticleSystem::EmitterShape::Circle;
    ps->radius = 0.8f;
    ps->radiusThickness = 0.05f;
    // Forty a second, each living 0.8 seconds, settles at about 32 sparks at a time.
    ps->rateOverTime = 40;
    ps->startLifetime = 0.8f;
    ps->startSpeed = 0.3f;
    ps->startSize = 0.12f;
    ps->startColor = Color::Hex(0xffd54f);
    ps->endSizeMultiplier = 0.2f;
    ps->SetSortingLayerName("Effect");

    // An enemy word as the game shows it: the typed part in black.
    GameObject* word = GameObject::Create("word");
    word->transform()->SetPosition({0, 8.6f, 0});
    // The group makes the text and its plate sort as one unit on the UI layer; the plate's -1
    // below then places it behind the text inside that unit.
    word->AddComponent<SortingGroup>()->SetSortingLayerName("UI");
    auto* wt = word->AddComponent<WorldText>();
    wt->text = "<color=\"black\">key</color>storm";
    wt->fontSize = 0.9f;
    wt->color = Color::Hex(0xffffff);
    GameObject* plate = GameObject::Create("word plate");
    // False keeps the plate's local position at zero, which centres it on the word instead of
    // leaving it at the world origin.
    plate->transform()->SetParent(word->transform(), false);
    auto* pr = plate->AddComponent<SpriteRenderer>();
    pr->shape = Shape{ShapeKind::RoundedRect};
    pr->shape.roundness = 0.5f;
    pr->size = {4.6f, 1.1f};
    pr->color = Color(1.0f, 0.55f, 0.25f, 0.9f);
    pr->sortingOrder = -1;

    // Shapes the renderers can draw.
    const ShapeKind shapes[] = {ShapeKind::Rect, ShapeKind::Circle, ShapeKind::Ring, ShapeKind::Triangle,
                                ShapeKind::Diamond, ShapeKind::Star, ShapeKind::Capsule, ShapeKind::RoundedRect};
    for (int k = 0; k < 8; ++k) {
        GameObject* g = GameObject::Create("shape");
        g->transform()->SetPosition({-4.6f + 0.55f * static_cast<float>(k), -9.1f, 0});
        auto* sr = g->AddComponent<SpriteRenderer>();
        sr->shape = Shape{shapes[k]};
        sr->size = {0.45f, 0.45f};
        // Dividing by 7, the last index, makes the blend run from exactly the first colour to
        // exactly the second; an added shape changes this divisor and the loop's count.
        sr->color = Color::Lerp(Color::Hex(0x4fc3f7), Color::Hex(0xf06292), static_cast<float>(k) / 7.0f);
    }
}

}  // namespace game
