// Must build: core/ sees its own headers, framework/ below it, and the engine through
// platform/.
#include "core/draw_processor.h"
#include "framework/lerp_utils.h"
#include "platform/engine.h"
