/*
 * Turns the settings JSON into an SDKSetting, answering bad data with empty values and a log line
 * rather than a stop. LoadDefault picks the path, Load reads and parses the file, and FromJson
 * walks the kFields table to fill the members.
 */
#include "Ad/SDKSetting.h"

#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace game {

namespace {
constexpr const char* kMediation = "Ad mediation SDK";
constexpr const char* kAttribution = "Attribution SDK";
constexpr const char* kBidding = "Header bidding SDK";
}  // namespace

// FromJson goes by this table alone, so each key must sit beside its own member: all are strings,
// and a swapped pair would compile and fill the wrong settings.
const SDKSetting::Field SDKSetting::kFields[8] = {
    {"adUnitIdBanner", kMediation, "バナー広告のユニットID", &SDKSetting::m_adUnitIdBanner},
    {"adUnitIdInterstitial", kMediation, "インタースティシャル広告のユニットID", &SDKSetting::m_adUnitIdInterstitial},
    {"adUnitIdReward", kMediation, "リワード広告のユニットID", &SDKSetting::m_adUnitIdReward},
    {"attributionSdkKey", kAttribution, "SDKキー", &SDKSetting::m_attributionSdkKey},
    {"biddingAppId", kBidding, "AppID", &SDKSetting::m_biddingAppId},
    {"biddingAdUnitIdBanner", kBidding, "バナー広告のユニットID", &SDKSetting::m_biddingAdUnitIdBanner},
    {"biddingAdUnitIdInterstitial", kBidding, "インタースティシャル広告のユニットID", &SDKSetting::m_biddingAdUnitIdInterstitial},
    {"biddingAdUnitIdReward", kBidding, "リワード広告のユニットID", &SDKSetting::m_biddingAdUnitIdReward},
};

SDKSetting SDKSetting::FromJson(const nlohmann::json& j, const std::string& fileName) {
    SDKSetting s;
    // Only the JSON type name goes into the message, as a bare string at the root could itself be
    // a key.
    if (!j.is_object()) {
        eng::LogError("SDK settings {}; every id and key is left empty",
                      eng::DataError(fileName, "(root)", "an object", std::string(j.type_name()) + " (not shown)").what());
        return s;
    }
    // Each broken field is named and left empty alone; no message shows a value, which may be a
    // secret key.
    eng::DataReader r(j, fileName, eng::ReadMode::Lenient);
    // Set before the first Field call, so that it covers the messages of the whole loop.
    r.HideValues();
    for (const Field& f : kFields) r.Field(f.key, s.*(f.member));
    return s;
}

SDKSetting SDKSetting::Load(const std::filesystem::path& path) {
    const std::string file = path.filename().string();
    nlohmann::json j;
    try {
        j = eng::DataAssets::LoadJson(path, file, eng::ReadMode::Lenient, false);
    } catch (const eng::DataError& e) {
        eng::LogError("SDK settings {}; every id and key is left empty", e.what());
        return {};
    }
    return FromJson(j, file);
}

SDKSetting SDKSetting::LoadDefault() { return Load(eng::Resources::Root() / "settings" / "SDKSetting.json"); }

}  // namespace game
