// Must not build: framework/ sits below core/, so it cannot see core's headers.
#include "core/shape_data.h"
