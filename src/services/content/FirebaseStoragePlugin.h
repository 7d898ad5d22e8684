#pragma once

#include "engine/Singleton.h"
#include "services/content/LevelDownloader.h"
#include "services/saves/CloudSaves.h"

namespace lumarix {

/// Everything the game keeps in cloud storage: the levels, and the player's save.
class FirebaseStoragePlugin : public Singleton<FirebaseStoragePlugin>, public LevelDownloader, public CloudSaves {};

}  // namespace lumarix
