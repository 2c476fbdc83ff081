// The header-bidding SDK, as a local stand-in: initialise with an app id, name the mediation
// network that receives the bids, and banner or video bid requests of a size for a slot id whose
// success or failure result arrives on the main thread after the settings' delay ("bidding").
#pragma once

#include <memory>
#include <string>

#include "engine/core/Action.h"

namespace platform {

// The winning bid handed to the mediation SDK.
struct BidResponse {
    std::string slotId;
    int width = 0, height = 0;
    double price = 0;
    std::string bidId;
};

// Why a bid request failed.
struct BidError {
    std::string slotId;
    int code = 0;
    std::string message;
};

// The networks a bid can go to.
enum class BidMediationNetwork { None, LocalMediation };

// One bid request; its result notices fire once, on the main thread.
class BidRequest : public std::enable_shared_from_this<BidRequest> {
public:
    enum class Kind { Banner, Video };
    BidRequest(Kind kind, int width, int height, std::string slotId);

    eng::Action<BidResponse> onSuccess;
    eng::Action<BidError> onFailure;

    // Sends the request; the result follows after the settings' delay.
    void LoadAd();
    Kind kind() const { return kind_; }
    const std::string& slotId() const { return slotId_; }

private:
    Kind kind_;
    int width_, height_;
    std::string slotId_;
};

class HeaderBidding {
public:
    static void Initialize(const std::string& appId);
    static bool IsInitialized();
    static void SetMediationNetwork(BidMediationNetwork network);
    // A banner bid request of this size for `slotId`.
    static std::shared_ptr<BidRequest> BannerAdRequest(int width, int height, const std::string& slotId);
    // A video (interstitial or rewarded) bid request of this size for `slotId`.
    static std::shared_ptr<BidRequest> VideoAdRequest(int width, int height, const std::string& slotId);
    // Requests sent since the world was last cleared (tests).
    static int requestCount();
};

}  // namespace platform
