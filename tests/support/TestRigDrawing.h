// A plain rig drawing for engine tests: a body, a leg that swings with the loop, an arm that
// rises through the attack, eyes that shut, and (when asked) a mark that drifts with the clock.
#pragma once

#include <cmath>
#include <memory>

#include "engine/render/RigDrawing.h"

namespace test {

class TestRigDrawing : public eng::RigDrawing {
public:
    explicit TestRigDrawing(float height = 1.0f, float bulk = 1.0f, bool timed = false,
                            eng::Color body = eng::Color::Hex(0x4a7bd0))
        : height_(height), bulk_(bulk), timed_(timed), body_(body) {}
    void Paint(const eng::RigPose& pose, eng::RigPainter& p) const override {
        float swing = 30.0f * std::sin(pose.cycle * 6.2831853f);
        p.Push({0, 6}, pose.motion == eng::RigPose::Motion::Run ? swing : 0.0f);
        p.Part(eng::ShapeKind::Rect, -1, 0, 2, 6, body_);
        p.Pop();
        p.Push({0, 0}, pose.motion == eng::RigPose::Motion::Dead ? 90.0f * pose.fall : 0.0f);
        p.ShadedPart(eng::ShapeKind::RoundedRect, -5, 6, 10, 12, body_);
        p.Push({4, 14}, 120.0f * pose.attack);
        p.Bar({4, 14}, {4, 8}, 2, body_);
        p.Pop();
        p.Flat(eng::ShapeKind::Rect, 1, 15, 2, pose.eyesClosed ? 0.5f : 2.0f, eng::Color::Hex(0x1b1b28));
        if (timed_) p.Flat(eng::ShapeKind::Circle, -2 + std::sin(pose.time), 20, 3, 3, eng::Color::White());
        p.Pop();
    }
    bool MovesWithTime() const override { return timed_; }
    float height() const override { return height_; }
    float bulk() const override { return bulk_; }

private:
    float height_, bulk_;
    bool timed_;
    eng::Color body_;
};

inline std::shared_ptr<const TestRigDrawing> Drawing(float height = 1.0f, float bulk = 1.0f, bool timed = false,
                                                     eng::Color body = eng::Color::Hex(0x4a7bd0)) {
    return std::make_shared<const TestRigDrawing>(height, bulk, timed, body);
}

}  // namespace test
