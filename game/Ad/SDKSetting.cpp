#include "Ad/SDKSetting.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace game {

namespace {
constexpr const char* kMediation = "Ad mediation SDK";
constexpr const char* kAttribution = "Attribution SDK";
constexpr const char* kBidding = "Header bidding SDK";
}  // namespace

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
    if (!j.is_object()) {
        eng::LogError("SDK settings {} must hold an object; every id and key is left empty", fileName);
        return s;
    }
    for (const Field& f : kFields) {
        if (!j.contains(f.key)) {
            eng::LogWarning("SDK settings {}: \"{}\" is missing; left empty", fileName, f.key);
        } else if (!j[f.key].is_string()) {
            // Only the field's name: the value may be a secret key.
            eng::LogWarning("SDK settings {}: \"{}\" must be a text; left empty", fileName, f.key);
        } else {
            s.*(f.member) = j[f.key].get<std::string>();
        }
    }
    return s;
}

SDKSetting SDKSetting::Load(const std::filesystem::path& path) {
    std::optional<std::string> text = eng::Resources::ReadFile(path);
    if (!text) {
        eng::LogError("SDK settings {} not found; every id and key is left empty", path.string());
        return {};
    }
    nlohmann::json j = nlohmann::json::parse(eng::Resources::StripBom(*text), nullptr, false);
    if (j.is_discarded()) {
        eng::LogError("SDK settings {} are not valid JSON; every id and key is left empty", path.string());
        return {};
    }
    return FromJson(j, path.filename().string());
}

SDKSetting SDKSetting::LoadDefault() { return Load(eng::Resources::Root() / "settings" / "SDKSetting.json"); }

}  // namespace game
