// Must not build: the game reaches the engine only through platform/ headers.
#include "engine/math.h"
