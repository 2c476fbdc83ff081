#include "engine/render/SortingGroup.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"

namespace eng {
namespace {
struct Registry {
    std::vector<SortingGroup*> groups;
    uint64_t version = 1;
};
Registry& R() {
    static Registry& r = *new Registry();  // never destroyed: groups leave it in their destructors
    return r;
}
}  // namespace

SortingGroup::SortingGroup() : seq_(RenderSystem::NextSeq()) {
    R().groups.push_back(this);
    ++R().version;
}

SortingGroup::~SortingGroup() {
    // Creation order is kept: the first group on an object is the one that counts.
    auto& g = R().groups;
    if (auto it = std::find(g.begin(), g.end(), this); it != g.end()) g.erase(it);
    ++R().version;
}

// Destroying reaches renderers' remembered chains at once, not only when memory is freed.
void SortingGroup::OnDestroy() { ++R().version; }

const std::vector<SortingGroup*>& SortingGroup::all() { return R().groups; }
uint64_t SortingGroup::registryVersion() { return R().version; }

const std::string& SortingGroup::sortingLayerName() const { return SortingLayers::IDToName(sortingLayerID); }
void SortingGroup::SetSortingLayerName(const std::string& name) { sortingLayerID = SortingLayers::NameToID(name); }

}  // namespace eng
