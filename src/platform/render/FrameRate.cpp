/*
 * Holds one process-wide flag for the low frame rate; it starts off.
 */
#include "platform/render/FrameRate.h"

namespace Orvane::Platform {

namespace {
bool lowRateRequested = false;
}  // namespace

void FrameRate::SetLowRate(bool low) { lowRateRequested = low; }
bool FrameRate::lowRate() { return lowRateRequested; }

}  // namespace Orvane::Platform
