// What the stand-in services answer: the values of assets/services/services.json.
//
// The advertising, bidding, update, analytics and configuration stand-ins take every outcome from
// here (fill or no fill, delays, display failures, revenue per impression, the update check's
// answer), so each path of the game's start-up and advertising code can be played in the window
// and driven in tests. Tests write a file of their own and load it, or set the values directly.
// A missing file keeps the defaults below; a wrong value is reported with file and field and
// keeps its default.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

struct ServiceSettings {
    // The in-app update service.
    struct Update {
        // "none" (no update), "available" (an update; the flow completes after flowSeconds),
        // "failed" (the request fails), "unknown" or "in_progress" (the other availability answers).
        std::string result = "none";
        double checkSeconds = 0.1;  // until the update-information request completes
        double flowSeconds = 2.0;   // until the immediate update flow completes
        bool flowFails = false;     // the flow completes with an error
    };
    // One advertising format of the mediation stand-in.
    struct Format {
        bool fill = true;          // loads succeed (false: "no fill" load failures)
        double loadSeconds = 0.5;  // from a load request to its notice
        bool displayFails = false; // a show reports a display failure instead of the advertisement
        double revenue = 0.001;    // revenue per impression, in USD
        double showSeconds = 3.0;  // a full-screen advertisement's length
        bool closeEarly = false;   // headless: a rewarded advertisement is closed before its end (no reward)
    };
    // The header-bidding stand-in.
    struct Bidding {
        bool fill = true;        // bid requests succeed (false: they fail with an error)
        double seconds = 0.2;    // from the request to its result
        double price = 0.5;      // the winning bid's price, carried in the response
    };

    Update update;
    double mediationInitSeconds = 0.2;  // from initialise to the initialised notice
    std::string networkName = "LocalTestNetwork";  // the network every impression reports
    Format banner{true, 0.5, false, 0.0005, 0.0, false};
    Format interstitial{true, 0.5, false, 0.01, 3.0, false};
    Format rewarded{true, 0.5, false, 0.02, 5.0, false};
    Bidding bidding;
    bool analyticsAvailable = true;  // the analytics SDK's dependency check passes
    std::string remoteConfigFile = "services/remote_config.json";  // under assets/

    // The values in use: those set last, else the assets file (read on first use).
    static const ServiceSettings& Get();
    // Reads a settings file; false when it is missing or not JSON (then the defaults are used).
    // A broken value is logged with the file and its field and keeps its default alone.
    static bool LoadFile(const std::filesystem::path& path);
    // Uses these values until the next load or reset.
    static void Use(const ServiceSettings& values);
    // Forgets the values, so the next Get reads the assets file again (the world's reset does this).
    static void Reset();
    // The default settings file.
    static std::filesystem::path DefaultFile();
};

}  // namespace platform
