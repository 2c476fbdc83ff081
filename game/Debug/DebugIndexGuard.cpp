#include "Debug/DebugIndexGuard.h"

#include "engine/core/Log.h"

namespace game {

bool DebugIndexGuard::InRange(const std::string& listName, size_t size, int32_t index) {
    // A size of 7 accepts 0 to 6; an empty list accepts nothing.
    if (index >= 0 && static_cast<size_t>(index) < size) return true;
    // insert reports true only for a new name, so the warning depends on the list, not the index.
    if (warned.insert(listName).second)
        eng::LogWarning("{}: index {} is outside the list of {}; it and any other index outside read as off, writes are ignored", listName, index,
                        size);
    return false;
}

}  // namespace game
