// The attribution SDK, as a local stand-in: a shared instance for an SDK key, the store type,
// connect, and a subscription to the mediation SDK's impression-level revenue reports.
//
// It records its connects ("attribution_connect") and the revenue it forwards
// ("attribution_ad_revenue") in the local events file. The key is held in memory only: it never
// reaches the log, the console, the events file or the save folder.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

enum class AttributionStoreType { Unset, GooglePlay, AppStore };

class AttributionSdk {
public:
    // The one instance for `key` (created on first use).
    static AttributionSdk& SharedInstance(const std::string& key);

    void SetStoreType(AttributionStoreType store);
    // Connects (again); a connect without a key is refused (logged, nothing recorded).
    void Connect();
    // Forwards every impression's revenue from the mediation SDK; once per instance, later calls
    // change nothing, so revenue is never forwarded twice.
    void SubscribeForRevenueReports();

    int connectCount() const { return connects_; }
    bool subscribed() const { return subscription_ != 0; }
    int forwardedRevenueCount() const { return forwarded_; }
    // Instances alive since the world was last cleared (tests).
    static size_t instanceCount();

    explicit AttributionSdk(std::string key) : key_(std::move(key)) {}

private:
    std::string key_;
    AttributionStoreType store_ = AttributionStoreType::Unset;
    int connects_ = 0;
    int forwarded_ = 0;
    size_t subscription_ = 0;
};

}  // namespace platform
