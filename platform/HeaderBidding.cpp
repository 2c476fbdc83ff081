/*
 * Answers bid requests from the service settings. Initialize and SetMediationNetwork write one
 * shared state, which LoadAd reads with the settings to decide the outcome at once, so both have
 * to be called before LoadAd to count for that request. The decided result waits in ServiceQueue
 * and then reaches the request's own onSuccess or onFailure.
 */
#include "platform/HeaderBidding.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/ServiceQueue.h"
#include "platform/ServiceState.h"
#include "platform/ServiceSettings.h"

namespace platform {
namespace {
struct State {
    bool initialized = false;
    BidMediationNetwork network = BidMediationNetwork::None;
    int requests = 0;
};
State& S() { return ServiceState<State>(); }
}  // namespace

BidRequest::BidRequest(Kind kind, int width, int height, std::string slotId)
    : kind_(kind), width_(width), height_(height), slotId_(std::move(slotId)) {}

void BidRequest::LoadAd() {
    ++S().requests;
    const ServiceSettings::Bidding& b = ServiceSettings::Get().bidding;
    BidError error{slotId_, 0, ""};
    bool ok = b.fill;
    // The first check that fails names the error: an uninitialised service with no fill reports
    // code 1, not 204.
    if (!S().initialized) error = {slotId_, 1, "Header bidding is not initialised"};
    else if (S().network == BidMediationNetwork::None) error = {slotId_, 2, "No mediation network receives the bids"};
    else if (!b.fill) error = {slotId_, 204, "No bid"};
    ok = ok && S().initialized && S().network != BidMediationNetwork::None;
    // The count was raised on entry and includes failed requests, so after two failures the third
    // request carries "bid-3".
    BidResponse response{slotId_, width_, height_, b.price, "bid-" + std::to_string(S().requests)};
    // The request keeps itself alive until its result is out.
    auto self = shared_from_this();
    // The result is captured by value, so settings or a network changed during the wait do not
    // alter it.
    ServiceQueue::After(b.seconds, [self, ok, response, error] {
        if (ok) self->onSuccess(response);
        else self->onFailure(error);
    });
}

void HeaderBidding::Initialize(const std::string& appId) {
    if (appId.empty()) eng::LogWarning("Header bidding started without an app id");
    S().initialized = true;
}
bool HeaderBidding::IsInitialized() { return S().initialized; }
void HeaderBidding::SetMediationNetwork(BidMediationNetwork network) { S().network = network; }

std::shared_ptr<BidRequest> HeaderBidding::BannerAdRequest(int width, int height, const std::string& slotId) {
    // LoadAd needs a request owned by a shared_ptr; shared_from_this throws std::bad_weak_ptr on
    // any other.
    return std::make_shared<BidRequest>(BidRequest::Kind::Banner, width, height, slotId);
}
std::shared_ptr<BidRequest> HeaderBidding::VideoAdRequest(int width, int height, const std::string& slotId) {
    return std::make_shared<BidRequest>(BidRequest::Kind::Video, width, height, slotId);
}
int HeaderBidding::requestCount() { return S().requests; }

}  // namespace platform
