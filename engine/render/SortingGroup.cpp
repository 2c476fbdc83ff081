#include "engine/render/SortingGroup.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"

namespace eng {

SortingGroup::SortingGroup() : seq_(RenderSystem::NextSeq()) {}

const std::string& SortingGroup::sortingLayerName() const { return SortingLayers::IDToName(sortingLayerID); }
void SortingGroup::SetSortingLayerName(const std::string& name) { sortingLayerID = SortingLayers::NameToID(name); }

}  // namespace eng
