/*
 * Checks the simulated in-app update from the availability request to the full-screen page shown
 * while an update runs. The settings in use decide the answer and how long each step takes, so
 * each test applies them before asking the manager. Operations finish as frames advance, and the
 * tests look just before and just after the expected moment.
 */
#include "platform/InAppUpdate.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/InAppUpdateView.h"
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
        // The manager is a temporary, while the returned operation is kept and polled over the
        // following frames.
        auto op = platform::AppUpdateManager().GetAppUpdateInfo();
        // 0.1 seconds is 6 frames at 60 a second, so the operation is still open after 5 and done
        // after one more.
        Frames(5);
        EXPECT_FALSE(op->IsDone());
        Frames(1);
        ASSERT_TRUE(op->IsDone());
        EXPECT_EQ(op->IsSuccessful(), c.ok);
        // A failed request has no result to compare, so GetResult is called for successful ones
        // alone.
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
    // Stops one frame short of the end: 119 of 120 frames.
    Seconds(2.0 - 1.0 / 60);
    EXPECT_FALSE(flow->IsDone());
    Frames(1);
    EXPECT_TRUE(flow->IsSuccessful());
    // A flow for information that offers no update fails.
    auto bad = platform::AppUpdateManager().StartUpdate({}, platform::AppUpdateOptions::ImmediateAppUpdateOptions());
    Seconds(2.0);
    // Being done and being successful are separate: a refused flow still finishes, so waiting code
    // does not hang.
    EXPECT_TRUE(bad->IsDone());
    EXPECT_FALSE(bad->IsSuccessful());
}

// The immediate flow covers the whole screen, taps included, for its length, then goes.
TEST_F(InAppUpdateTest, TheUpdateScreenCoversTheGameForTheFlowsLength) {
    // Fixes the screen size first, because the page's rectangle is compared with it below.
    eng::Input::SetScreenSize(1080, 1920);
    platform::ServiceSettings s;
    s.update.result = "available";
    s.update.flowSeconds = 2.0;
    platform::ServiceSettings::Use(s);
    EXPECT_EQ(platform::InAppUpdateView::Existing(), nullptr);
    platform::AppUpdateInfo info{platform::UpdateAvailability::UpdateAvailable, 2};
    auto flow = platform::AppUpdateManager().StartUpdate(info, platform::AppUpdateOptions::ImmediateAppUpdateOptions());
    Frames(1);
    platform::InAppUpdateView* view = platform::InAppUpdateView::Existing();
    ASSERT_NE(view, nullptr);
    eng::GameObject* page = eng::World::Get().Find("Page");
    ASSERT_NE(page, nullptr);
    const eng::Rect r = eng::RectTransform::Of(page)->ScreenRect();
    EXPECT_FLOAT_EQ(r.width, 1080.0f);
    EXPECT_FLOAT_EQ(r.height, 1920.0f);
    // As a raycast target the page image catches taps that would otherwise reach what lies
    // beneath.
    EXPECT_TRUE(page->GetComponent<eng::Image>()->raycastTarget);
    // 118 frames on top of the one already run make 119, so the view must still be there. The next
    // two pass the 120-frame mark, after which it must be gone.
    Seconds(2.0 - 2.0 / 60);
    EXPECT_NE(platform::InAppUpdateView::Existing(), nullptr);
    Frames(2);
    EXPECT_TRUE(flow->IsDone());
    EXPECT_EQ(platform::InAppUpdateView::Existing(), nullptr);
}

}  // namespace
