/*
 * Runs banner and video bid requests against simulated settings and checks which handler is
 * called, when, and with what. Handlers have to be attached before LoadAd, and the result arrives
 * as later frames run.
 */
#include "platform/HeaderBidding.h"

#include <gtest/gtest.h>

#include "platform/ServiceSettings.h"
#include "support/EngineFixture.h"

namespace {

class HeaderBiddingTest : public test::EngineFixture {};

TEST_F(HeaderBiddingTest, ResultsFollowTheSettingsAfterTheirDelay) {
    platform::HeaderBidding::Initialize("app");
    platform::HeaderBidding::SetMediationNetwork(platform::BidMediationNetwork::LocalMediation);
    for (bool fill : {true, false}) {
        platform::ServiceSettings s;
        s.bidding.fill = fill;
        s.bidding.seconds = 0.2;
        platform::ServiceSettings::Use(s);
        std::string got;
        auto req = platform::HeaderBidding::BannerAdRequest(320, 50, "slot-b");
        req->onSuccess += [&](platform::BidResponse r) { got = "ok " + r.slotId + " " + std::to_string(r.width) + "x" + std::to_string(r.height); };
        req->onFailure += [&](platform::BidError e) { got = "error " + std::to_string(e.code); };
        req->LoadAd();
        req.reset();  // the request keeps itself alive until its result is out
        // 0.2 seconds at 60 frames a second is 12 frames: nothing after 11, the result on the
        // twelfth.
        Frames(11);
        EXPECT_EQ(got, "");
        Frames(1);
        // A request without fill ends in onFailure with code 204.
        EXPECT_EQ(got, fill ? "ok slot-b 320x50" : "error 204");
    }
}

TEST_F(HeaderBiddingTest, RequestsBeforeSetUpFail) {
    std::string got;
    auto req = platform::HeaderBidding::VideoAdRequest(320, 480, "slot-v");
    // The missing Initialize is reported through onFailure, the same path as a bid that fails.
    req->onFailure += [&](platform::BidError e) { got = e.message; };
    req->LoadAd();
    Seconds(1);
    EXPECT_EQ(got, "Header bidding is not initialised");
}

}  // namespace
