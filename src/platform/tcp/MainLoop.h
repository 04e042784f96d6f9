// Drives a frame loop from Qt's event loop, in real time.
#pragma once

#include "platform/runtime/FrameLoop.h"

namespace vorlix {

/// Steps the loop at its target frame rate until the Qt application quits, which SIGTERM and SIGINT ask it to.
int RunMainLoop(FrameLoop& loop);

}  // namespace vorlix
