/*
 * Turns the update settings into operations that finish later through ServiceQueue. Callers keep
 * the returned operation and poll IsDone; the information from a finished GetAppUpdateInfo is what
 * StartUpdate takes. StartUpdate also shows InAppUpdateView for the length of the flow.
 */
#include "platform/InAppUpdate.h"

#include "engine/core/World.h"
#include "platform/InAppUpdateView.h"
#include "platform/ServiceQueue.h"
#include "platform/ServiceState.h"
#include "platform/ServiceSettings.h"

namespace platform {
namespace {
struct Counts {
    int requests = 0;
    int flows = 0;
};
Counts& C() { return ServiceState<Counts>(); }
}  // namespace

std::shared_ptr<AppUpdateOperation> AppUpdateManager::GetAppUpdateInfo() {
    ++C().requests;
    auto op = std::make_shared<AppUpdateOperation>();
    const ServiceSettings::Update& s = ServiceSettings::Get().update;
    bool ok = s.result != "failed";
    // A result that matches no name below, such as "none", succeeds as UpdateNotAvailable.
    UpdateAvailability a = UpdateAvailability::UpdateNotAvailable;
    if (s.result == "available") a = UpdateAvailability::UpdateAvailable;
    if (s.result == "unknown") a = UpdateAvailability::Unknown;
    if (s.result == "in_progress") a = UpdateAvailability::DeveloperTriggeredUpdateInProgress;
    ServiceQueue::After(s.checkSeconds, [op, ok, a] {
        op->done_ = true;
        op->ok_ = ok;
        // A failed request leaves info_ at its defaults, Unknown and version code 0.
        if (ok) op->info_ = AppUpdateInfo{a, a == UpdateAvailability::UpdateAvailable ? 2 : 1};
    });
    return op;
}

std::shared_ptr<AppUpdateOperation> AppUpdateManager::StartUpdate(const AppUpdateInfo& info, const AppUpdateOptions&) {
    ++C().flows;
    auto op = std::make_shared<AppUpdateOperation>();
    const ServiceSettings::Update& s = ServiceSettings::Get().update;
    // An update can only be installed when one was offered.
    bool ok = !s.flowFails && info.updateAvailability == UpdateAvailability::UpdateAvailable;
    // Set before completion and whatever the outcome, so GetResult hands back the caller's
    // information even for a failed flow.
    op->info_ = info;
    // The immediate flow covers the game with the store's update screen until it completes.
    InAppUpdateView::Open(s.flowSeconds);
    ServiceQueue::After(s.flowSeconds, [op, ok] {
        // A failed flow closes the page too, and Existing() is already null when the operation
        // reads as done.
        InAppUpdateView::Close();
        op->done_ = true;
        op->ok_ = ok;
    });
    return op;
}

int AppUpdateManager::requestCount() { return C().requests; }
int AppUpdateManager::flowCount() { return C().flows; }

}  // namespace platform
