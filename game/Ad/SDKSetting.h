// The advertising and attribution ids and keys of a build, read from assets/settings/SDKSetting.json.
//
// A shared read-only record: the system manager holds it and the advertising and analytics
// managers read it through SystemManager::sdkSetting(). Empty values are accepted. The attribution
// key is secret: nothing prints it; a broken value is reported by file, field and type only, and
// a file that is not JSON by its line and column.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

class SDKSetting {
public:
    // One field of the asset: its file key (the property name), its SDK group and editor label.
    struct Field {
        const char* key;
        const char* group;
        const char* label;
        std::string SDKSetting::*member;
    };
    // The eight fields, in their order.
    static const Field kFields[8];

    // The ad mediation SDK's ad unit ids.
    const std::string& adUnitIdBanner() const { return m_adUnitIdBanner; }
    const std::string& adUnitIdInterstitial() const { return m_adUnitIdInterstitial; }
    const std::string& adUnitIdReward() const { return m_adUnitIdReward; }
    // The attribution SDK's key.
    const std::string& attributionSdkKey() const { return m_attributionSdkKey; }
    // The header-bidding SDK's app id and slot ids.
    const std::string& biddingAppId() const { return m_biddingAppId; }
    const std::string& biddingAdUnitIdBanner() const { return m_biddingAdUnitIdBanner; }
    const std::string& biddingAdUnitIdInterstitial() const { return m_biddingAdUnitIdInterstitial; }
    const std::string& biddingAdUnitIdReward() const { return m_biddingAdUnitIdReward; }

    // The asset from its JSON form; a missing or non-text field stays empty and is reported with
    // `fileName` and the field's name; the other fields are read as usual.
    static SDKSetting FromJson(const nlohmann::json& j, const std::string& fileName);
    // Reads a settings file (missing or broken: logged, every value empty).
    static SDKSetting Load(const std::filesystem::path& path);
    // The build's asset, assets/settings/SDKSetting.json.
    static SDKSetting LoadDefault();

private:
    std::string m_adUnitIdBanner;
    std::string m_adUnitIdInterstitial;
    std::string m_adUnitIdReward;
    std::string m_attributionSdkKey;
    std::string m_biddingAppId;
    std::string m_biddingAdUnitIdBanner;
    std::string m_biddingAdUnitIdInterstitial;
    std::string m_biddingAdUnitIdReward;
};

}  // namespace game
