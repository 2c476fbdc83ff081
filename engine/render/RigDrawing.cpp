/*
 * Gives each new drawing the next id from an atomic counter.
 */
#include "engine/render/RigDrawing.h"

#include <atomic>

namespace eng {

RigDrawing::RigDrawing() {
    static std::atomic<uint32_t> next{1};
    id_ = next++;
}

}  // namespace eng
