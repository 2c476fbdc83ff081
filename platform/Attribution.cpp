/*
 * Keeps one object per SDK key and writes its connects and the revenue reports it hears to the
 * local events file. The store type has to be set before Connect to appear in that connect's
 * record. The revenue subscription works independently of Connect.
 */
#include "platform/Attribution.h"

#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/AdMediation.h"
#include "platform/EventsFile.h"
#include "platform/ServiceState.h"

namespace platform {
namespace {
struct State {
    std::map<std::string, std::unique_ptr<AttributionSdk>> instances;
};
State& S() { return ServiceState<State>(); }

const char* StoreName(AttributionStoreType s) {
    switch (s) {
        case AttributionStoreType::GooglePlay: return "google_play";
        case AttributionStoreType::AppStore: return "app_store";
        default: return "unset";
    }
}
}  // namespace

AttributionSdk& AttributionSdk::SharedInstance(const std::string& key) {
    // An empty slot is added for a new key and filled at once. The object itself does not move
    // when other keys are added, so returned references and the pointer captured by the revenue
    // subscription stay valid.
    auto& slot = S().instances[key];
    if (!slot) slot = std::make_unique<AttributionSdk>(key);
    return *slot;
}

void AttributionSdk::SetStoreType(AttributionStoreType store) { store_ = store; }

void AttributionSdk::Connect() {
    if (key_.empty()) {
        eng::LogWarning("Attribution SDK: no SDK key set; not connected");
        return;
    }
    // Counted after the key test, so refused connects leave no gap: the first one recorded has
    // connect_count 1.
    ++connects_;
    nlohmann::ordered_json p;
    p["store"] = StoreName(store_);
    p["connect_count"] = connects_;
    EventsFile::Append("attribution_connect", p);
}

void AttributionSdk::SubscribeForRevenueReports() {
    // Zero stands for not subscribed, which relies on Add returning non-zero ids.
    if (subscription_ != 0) return;
    // The instance lives until the world is cleared, which also clears the mediation notices.
    subscription_ = AdMediation::OnImpressionRevenue().Add([this](AdInfo info) {
        ++forwarded_;
        nlohmann::ordered_json p;
        p["source"] = AdMediation::kPlatformName;
        p["network"] = info.networkName;
        p["format"] = info.adFormat;
        p["revenue"] = info.revenue;
        p["currency"] = "USD";
        EventsFile::Append("attribution_ad_revenue", p);
    });
}

size_t AttributionSdk::instanceCount() { return S().instances.size(); }

}  // namespace platform
