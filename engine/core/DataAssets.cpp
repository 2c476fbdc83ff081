#include "engine/core/DataAssets.h"

#include "engine/core/Log.h"

namespace eng {

std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& DataAssets::Cache() {
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> c;
    return c;
}

std::map<std::pair<std::type_index, std::string>, bool>& DataAssets::Failed() {
    static std::map<std::pair<std::type_index, std::string>, bool> f;
    return f;
}

void DataAssets::Clear() {
    Cache().clear();
    Failed().clear();
}

void DataAssets::ReportError(const std::string& what) { LogError("Data asset error: {}", what); }

}  // namespace eng
