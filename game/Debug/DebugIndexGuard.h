// Keeps the debug tools' list look-ups inside their lists: an index outside reads as off and is
// not written, with one warning per list so a panel that re-reads its values does not flood the
// log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

namespace game {

class DebugIndexGuard {
public:
    // Whether `index` lies within a list of `size` entries; warns the first time a list is missed.
    bool InRange(const std::string& listName, size_t size, int32_t index);

private:
    std::set<std::string> warned;
};

}  // namespace game
