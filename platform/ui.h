#pragma once
// The UI as the game sees it: canvases, images, texts, buttons, groups, outlines, scroll
// views with their masks and pointer events, with the event system's ray cast.
#include "../engine/ui/button.h"
#include "../engine/ui/canvas.h"
#include "../engine/ui/canvas_group.h"
#include "../engine/ui/dropdown.h"
#include "../engine/ui/event_system.h"
#include "../engine/ui/graphic.h"
#include "../engine/ui/image.h"
#include "../engine/ui/input_field.h"
#include "../engine/ui/outline.h"
#include "../engine/ui/pointer_events.h"
#include "../engine/ui/rect_mask_2d.h"
#include "../engine/ui/scroll_rect.h"
#include "../engine/ui/text.h"
#include "../engine/sprite_library.h"
#include "../engine/ui/toast.h"
