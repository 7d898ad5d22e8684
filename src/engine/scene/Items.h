#pragma once

// Every kind of scene item that a layout can hold.
#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Label.h"
#include "engine/scene/Plate.h"
#include "engine/scene/PointerArea.h"
#include "engine/scene/Rig.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Shade.h"
#include "engine/scene/Stack.h"
#include "engine/scene/TextField.h"
