/*
 * Builds the CLI11 validators for numeric options and words their refusals. Each validator
 * captures what it needs by value, parses the typed text with ReadNumber or ReadWhole, and returns
 * an empty string to accept it or a "must be ..." text to refuse it. CLI11 raises that text as a
 * ValidationError, which FailureMessage turns into one sentence.
 */
#include "OptionChecks.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include <fmt/format.h>

namespace cli {
namespace {

std::optional<double> ReadNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so "12x" leaves end short and is refused.
    // "nan" and "inf" do parse, so the callers have to deal with them.
    if (end != text.c_str() + text.size()) return std::nullopt;
    return v;
}

template <class T>
std::optional<T> ReadWhole(const std::string& text) {
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Both tests are needed: ec reports missing digits or a value too large for T, while "3.5"
    // reads as 3 without an error and is caught only by end.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

std::string Refused(const std::string& rule, const std::string& text) {
    return fmt::format("must be {} (got {})", rule, text);
}

}  // namespace

CLI::Validator Above(double min) {
    const std::string rule = fmt::format("above {}", min);
    return CLI::Validator(
        [=](std::string& text) {
            std::optional<double> v = ReadNumber(text);
            // An overflowing "1e999" comes back from strtod as infinity, which would pass the
            // comparison with min, so it is refused here.
            if (v && std::isinf(*v) && *v > min) return Refused("a finite number", text);
            return v && *v > min ? std::string() : Refused(rule, text);  // NaN is never above
        },
        "NUMBER > " + fmt::format("{}", min));
}

CLI::Validator Within(double lo, double hi) {
    const std::string rule = fmt::format("a number from {} to {}", lo, hi);
    return CLI::Validator(
        [=](std::string& text) {
            std::optional<double> v = ReadNumber(text);
            return v && *v >= lo && *v <= hi ? std::string() : Refused(rule, text);  // NaN fails both
        },
        fmt::format("NUMBER in [{}, {}]", lo, hi));
}

CLI::Validator WholeWithin(int64_t lo, int64_t hi) {
    const std::string rule = fmt::format("a whole number from {} to {}", lo, hi);
    return CLI::Validator(
        [=](std::string& text) {
            std::optional<int64_t> v = ReadWhole<int64_t>(text);
            return v && *v >= lo && *v <= hi ? std::string() : Refused(rule, text);
        },
        fmt::format("INT in [{}, {}]", lo, hi));
}

CLI::Validator Count() {
    const std::string rule = fmt::format("a whole number from 0 to {}", std::numeric_limits<uint64_t>::max());
    return CLI::Validator(
        [=](std::string& text) {
            // from_chars takes no sign for an unsigned type, so "-1" is refused rather than wrapped.
            return ReadWhole<uint64_t>(text) ? std::string() : Refused(rule, text);
        },
        "COUNT");
}

// Only the first ": " is replaced, so "--bot-cpm: must be above 0 (got 0)" loses its colon and any
// later one in the text stays.
std::string FailureMessage(const CLI::App* app, const CLI::Error& e) {
    std::string message = e.what();
    // CLI11 words a refused value "--option: <check's text>"; the check's text continues the sentence.
    if (dynamic_cast<const CLI::ValidationError*>(&e))
        if (auto colon = message.find(": "); colon != std::string::npos) message.replace(colon, 2, " ");
    message += "\n";
    if (app && app->get_help_ptr()) message += "Run with " + app->get_help_ptr()->get_name() + " for more information.\n";
    return message;
}

}  // namespace cli
