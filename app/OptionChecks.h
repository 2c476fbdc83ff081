// Checks for command-line values whose failures read as sentences naming the option:
// "--bot-cpm must be above 0 (got 0)". Each check reads the text as typed, before CLI11 converts
// it, so "-1" for a count is refused instead of wrapping to the largest count, and "nan" never
// passes a numeric range.
#pragma once

#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>

namespace cli {

// A finite number above `min` ("must be above 0").
CLI::Validator Above(double min);
// A finite number from `lo` to `hi`, both included.
CLI::Validator Within(double lo, double hi);
// A whole number from `lo` to `hi`, both included, written without a fraction or exponent.
CLI::Validator WholeWithin(int64_t lo, int64_t hi);
// A whole number from 0 to the largest 64-bit count.
CLI::Validator Count();

// The program's failure message: a refused value reads "--option must be ...", the rest as CLI11
// words them, followed by the pointer to --help.
std::string FailureMessage(const CLI::App* app, const CLI::Error& e);

}  // namespace cli
