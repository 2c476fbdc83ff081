// Makes an object's renderers and its children's renderers sort together as one item.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class SortingGroup : public Component {
public:
    SortingGroup();
    ~SortingGroup() override;

    // Order of the whole group inside its layer.
    int sortingOrder = 0;
    int sortingLayerID = 0;

    const std::string& sortingLayerName() const;
    // Moves the group to a named sorting layer (unknown names fall back to "Default").
    void SetSortingLayerName(const std::string& name);
    // Creation order (ties in the sort).
    uint64_t renderSeq() const { return seq_; }

    void OnDestroy() override;

    // Every group that exists, in creation order (the render system looks groups up in it).
    static const std::vector<SortingGroup*>& all();
    // Changes whenever a group is added or destroyed (sort chains remembered by renderers are
    // checked against it).
    static uint64_t registryVersion();

private:
    uint64_t seq_;
};

}  // namespace eng
