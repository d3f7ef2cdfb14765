#pragma once
// Pictures the game draws by code beyond its sprite set: icons and the promotion pictures.
#include "../engine/procedural_icons.h"
#include "../engine/promo_pictures.h"
#include "../engine/sprite.h"
