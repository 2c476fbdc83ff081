#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/CharacterRig.h"
#include "look/Looks.h"
#include "look/RigArt.h"

namespace {

using Motion = eng::RigPose::Motion;

// Every look the game ships, by id.
std::vector<std::string> ShippedLooks() {
    std::vector<std::string> ids;
    for (const auto& e : std::filesystem::directory_iterator(eng::Resources::Root() / game::Looks::kFolder))
        if (e.path().extension() == ".json") ids.push_back(e.path().stem().string());
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<eng::DrawVertex> Paint(const game::RigLook& look, const eng::RigPose& pose) {
    std::vector<eng::DrawVertex> verts;
    eng::RigPainter painter(verts, 1.0f, look.outlineColor);  // one unit per rig pixel
    game::RigArt::Paint(look, pose, painter);
    return verts;
}

class LooksTest : public ::testing::Test {
protected:
    void SetUp() override { eng::logging::BeginCapture(); }
    void TearDown() override { eng::logging::EndCapture(); }
};

TEST_F(LooksTest, EveryShippedLookReadsCleanlyAndEveryBodyPlanIsUsed) {
    std::set<game::RigBody> bodies;
    std::vector<std::string> ids = ShippedLooks();
    ASSERT_GE(ids.size(), 30u);
    for (const std::string& id : ids) {
        auto text = eng::Resources::ReadFile(eng::Resources::Root() / game::Looks::kFolder / (id + ".json"));
        ASSERT_TRUE(text) << id;
        bodies.insert(game::Looks::Parse(*text, id + ".json").body);
    }
    EXPECT_TRUE(eng::logging::Captured().empty()) << eng::logging::Captured().front().text;
    EXPECT_EQ(bodies.size(), static_cast<size_t>(eng::EnumCount<game::RigBody>()));
}

// The camera skips a rig whose reach lies off-screen, so no pose of any look may paint outside
// it (a raised claw or a tail would pop in at the screen edge).
TEST_F(LooksTest, EveryLookInEveryPoseStaysWithinTheCullingReach) {
    float worst = 0;
    for (const std::string& id : ShippedLooks()) {
        game::RigLook look = game::Looks::Get(id)->look();
        for (Motion m : {Motion::Idle, Motion::Run, Motion::Attack, Motion::Dead})
            for (int step = 0; step <= 20; ++step)
                for (bool running : {false, true}) {
                    eng::RigPose pose;
                    pose.motion = m;
                    pose.cycle = pose.attack = pose.fall = static_cast<float>(step) / 20.0f;
                    pose.running = running;
                    pose.eyesClosed = step % 2 == 1;
                    pose.time = static_cast<float>(step) * 0.37f;
                    std::vector<eng::DrawVertex> verts = Paint(look, pose);
                    ASSERT_FALSE(verts.empty()) << id;
                    for (const auto& v : verts) {
                        float x = std::fabs(v.pos.x * look.bulk) / std::max(1.0f, std::fabs(look.bulk));
                        worst = std::max({worst, x, std::fabs(v.pos.y)});
                        ASSERT_LE(x, eng::CharacterRig::kReachPixels) << id << " step " << step;
                        ASSERT_LE(std::fabs(v.pos.y), eng::CharacterRig::kReachPixels) << id << " step " << step;
                    }
                }
    }
    // Keep the reach honest too: a far too generous one would draw many rigs for nothing.
    EXPECT_GT(worst, eng::CharacterRig::kReachPixels * 0.6f);
}

// Looks said to stand still in time must really draw the same at any time (they share paintings
// whatever the clock says); and every look fills about its own height.
TEST_F(LooksTest, LooksDrawAboutTheirHeightAndTheStillOnesTheSameAtAnyTime) {
    int moving = 0;
    for (const std::string& id : ShippedLooks()) {
        game::RigLook look = game::Looks::Get(id)->look();
        auto flat = [&](Motion m, float time) {
            eng::RigPose pose;
            pose.motion = m;
            pose.cycle = pose.attack = pose.fall = 0.25f;
            pose.time = time;
            std::vector<float> out;
            for (const auto& v : Paint(look, pose)) out.insert(out.end(), {v.pos.x, v.pos.y, v.color.r, v.color.a});
            return out;
        };
        bool differs = false;
        for (Motion m : {Motion::Idle, Motion::Run, Motion::Attack, Motion::Dead})
            differs = differs || flat(m, 0.0f) != flat(m, 0.77f) || flat(m, 0.0f) != flat(m, 5.3f);
        if (game::RigArt::MovesWithTime(look)) ++moving;
        else EXPECT_FALSE(differs) << id << " moves with time";

        float top = -1e9f;
        for (const auto& v : Paint(look, eng::RigPose{})) top = std::max(top, v.pos.y);
        EXPECT_GT(top, eng::RigDrawing::kPixelsTall * 0.4f) << id;
        EXPECT_LT(top, eng::RigDrawing::kPixelsTall * 1.6f) << id;
    }
    EXPECT_GT(moving, 0);
}

// A look file is read leniently: a broken field is reported with file and field and keeps its
// default; a missing file is reported and drawn with the default look.
TEST_F(LooksTest, ABrokenFieldKeepsItsDefaultAndAMissingFileDrawsTheDefaultLook) {
    game::RigLook look = game::Looks::Parse(
        R"({"body": "dragon", "height": 0, "bodyColor": "#ff0000", "eyeColor": 7, "cape": true})", "looks/test.json");
    const game::RigLook defaults;
    EXPECT_EQ(look.body, defaults.body);
    EXPECT_FLOAT_EQ(look.height, defaults.height);
    EXPECT_FLOAT_EQ(look.bodyColor.r, 1.0f);
    EXPECT_FLOAT_EQ(look.eyeColor.r, defaults.eyeColor.r);
    EXPECT_TRUE(look.cape);
    for (const char* field : {"body", "height", "eyeColor"})
        EXPECT_TRUE(eng::logging::CapturedContains(std::string("looks/test.json: field \"") + field + "\"",
                                                   eng::LogLevel::Warning))
            << field;

    auto missing = game::Looks::Get("no_such_look");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->look().body, defaults.body);
    EXPECT_TRUE(eng::logging::CapturedContains("looks/no_such_look.json: file not found", eng::LogLevel::Error));
    // Asked again, the same drawing comes back without another report.
    size_t lines = eng::logging::Captured().size();
    EXPECT_EQ(game::Looks::Get("no_such_look"), missing);
    EXPECT_EQ(eng::logging::Captured().size(), lines);
    game::Looks::Clear();  // the cache holds only what the files say
}

}  // namespace
