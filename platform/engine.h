#pragma once
// The engine as the game sees it: objects and components, scenes, the frame clock,
// timed routines, listener lists, audio sources, the key-value store, random numbers,
// the log and the device's services.
#include "../engine/audio_source.h"
#include "../engine/component.h"
#include "../engine/engine.h"
#include "../engine/game_object.h"
#include "../engine/key_value_store.h"
#include "../engine/listeners.h"
#include "../engine/log.h"
#include "../engine/math.h"
#include "../engine/object.h"
#include "../engine/random.h"
#include "../engine/routine.h"
#include "../engine/scene.h"
#include "../engine/single_instance.h"
#include "../engine/text_asset.h"
#include "../engine/time.h"
#include "../engine/local_date_time.h"
#include "../engine/transform.h"
#include "../engine/utf8.h"
