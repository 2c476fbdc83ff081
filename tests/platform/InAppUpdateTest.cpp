#include "platform/InAppUpdate.h"

#include <gtest/gtest.h>

#include "platform/ServiceSettings.h"
#include "support/EngineFixture.h"

namespace {

class InAppUpdateTest : public test::EngineFixture {};

TEST_F(InAppUpdateTest, RequestAnswersFollowTheSettings) {
    struct Case {
        const char* result;
        bool ok;
        platform::UpdateAvailability availability;
    } cases[] = {
        {"none", true, platform::UpdateAvailability::UpdateNotAvailable},
        {"available", true, platform::UpdateAvailability::UpdateAvailable},
        {"unknown", true, platform::UpdateAvailability::Unknown},
        {"in_progress", true, platform::UpdateAvailability::DeveloperTriggeredUpdateInProgress},
        {"failed", false, platform::UpdateAvailability::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        platform::ServiceSettings s;
        s.update.result = c.result;
        s.update.checkSeconds = 0.1;
        platform::ServiceSettings::Use(s);
        auto op = platform::AppUpdateManager().GetAppUpdateInfo();
        Frames(5);
        EXPECT_FALSE(op->IsDone());
        Frames(1);
        ASSERT_TRUE(op->IsDone());
        EXPECT_EQ(op->IsSuccessful(), c.ok);
        if (c.ok) {
            EXPECT_EQ(op->GetResult().updateAvailability, c.availability);
        }
    }
}

TEST_F(InAppUpdateTest, UpdateFlowCompletesAfterItsLength) {
    platform::ServiceSettings s;
    s.update.result = "available";
    s.update.flowSeconds = 2.0;
    platform::ServiceSettings::Use(s);
    platform::AppUpdateInfo info{platform::UpdateAvailability::UpdateAvailable, 2};
    auto flow = platform::AppUpdateManager().StartUpdate(info, platform::AppUpdateOptions::ImmediateAppUpdateOptions());
    Seconds(2.0 - 1.0 / 60);
    EXPECT_FALSE(flow->IsDone());
    Frames(1);
    EXPECT_TRUE(flow->IsSuccessful());
    // A flow for information that offers no update fails.
    auto bad = platform::AppUpdateManager().StartUpdate({}, platform::AppUpdateOptions::ImmediateAppUpdateOptions());
    Seconds(2.0);
    EXPECT_TRUE(bad->IsDone());
    EXPECT_FALSE(bad->IsSuccessful());
}

}  // namespace
