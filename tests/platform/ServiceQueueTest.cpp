/*
 * Checks when delayed calls fire by stepping fixed 1/60 s frames and recording the frame counter,
 * a flag or a run count inside each callback. The engine reset in the fixture puts the counter at
 * zero, so the expected frame numbers are absolute.
 */
#include "platform/ServiceQueue.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

class ServiceQueueTest : public test::EngineFixture {};

TEST_F(ServiceQueueTest, DelaysLandOnExactFramesAndNeverInTheCallingFrame) {
    std::vector<uint64_t> ranAt;
    platform::ServiceQueue::After(0, [&] { ranAt.push_back(eng::Time::frameCount()); });
    platform::ServiceQueue::After(0.5, [&] { ranAt.push_back(eng::Time::frameCount()); });
    // Zero delay lands on frame 1 and 0.5 s on frame 0.5 * 60 = 30; the ten extra frames would
    // expose a repeated call.
    Frames(40);
    EXPECT_EQ(ranAt, (std::vector<uint64_t>{1, 30}));
}

TEST_F(ServiceQueueTest, RealTimeRunsOnWhilePlayIsPaused) {
    bool ran = false;
    eng::Time::SetTimeScale(0);
    platform::ServiceQueue::After(1.0, [&] { ran = true; });
    Frames(59);
    EXPECT_FALSE(ran);
    Frames(1);
    EXPECT_TRUE(ran);
}

TEST_F(ServiceQueueTest, CancelledAndClearedCallsNeverRun) {
    int runs = 0;
    uint64_t id = platform::ServiceQueue::After(0, [&] { ++runs; });
    platform::ServiceQueue::Cancel(id);
    platform::ServiceQueue::After(0.1, [&] { ++runs; });
    eng::Engine::ResetAll();
    EXPECT_EQ(platform::ServiceQueue::pending(), 0u);
    // The 0.1 s call would be due around frame 6, well within these 20.
    Frames(20);
    EXPECT_EQ(runs, 0);
}

TEST_F(ServiceQueueTest, CallsQueuedByACallWaitForALaterFrame) {
    std::vector<uint64_t> ranAt;
    platform::ServiceQueue::After(0, [&] {
        ranAt.push_back(eng::Time::frameCount());
        platform::ServiceQueue::After(0, [&] { ranAt.push_back(eng::Time::frameCount()); });
    });
    Frames(3);
    EXPECT_EQ(ranAt, (std::vector<uint64_t>{1, 2}));
}

}  // namespace
