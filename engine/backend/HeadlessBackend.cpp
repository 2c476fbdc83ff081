/*
 * Reads no events and never reports quit, so runs end by other means.
 */
#include "engine/backend/HeadlessBackend.h"

#include "engine/input/Input.h"

namespace eng {

bool HeadlessBackend::PumpEvents() { return true; }

}  // namespace eng
