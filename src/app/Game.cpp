/*
 * Builds one run of the game and takes it down again. The constructor sets up engine, log, window
 * and adapters, then the services, then the views; the destructor announces the quit while all of
 * them exist, halts the engine, and only then frees views and services, in reverse order.
 */
#include "app/Game.h"

#include "app/Adapters.h"
#include "app/Services.h"
#include "core/model/SPlayerPrefs.h"
#include "core/model/SaveSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/RasterCache.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

GameOptions WithDataFolder(GameOptions options) {
    std::filesystem::create_directories(options.dataFolder);
    return options;
}

}  // namespace

Game::Game(GameOptions chosen)
    : options(WithDataFolder(std::move(chosen))),
      settings(options.settingsFile),
      engine(options.virtualStart, options.seed),
      log(options.dataFolder / "lumarix.log", options.IsAttended()),
      stage(options.windowSize, Sprite::Art("common/sky")),
      adapters(new Adapters{options}) {
    // Stored before the services exist, because the flow among them loads the player record.
    if (options.record) SPlayerPrefs::SetString(SaveSystem::savesKey, *options.record);
    RasterCache::KeepOnDiskIn(options.dataFolder / "Pictures");
    services = std::make_unique<Services>();
    adapters->uplink.identity = [] { return FirebasePlugin::Instance->CurrentAuth().TokenAsync(false); };
    views = std::make_unique<ViewsManager>();
}

Game::~Game() {
    // GameConfig answers this signal by saving through the services, so it has to come before they
    // are reset.
    InvokeSafely([this] { adapters->device.Quitting(); });
    engine.Halt();
    views.reset();
    services.reset();
    Component::Translator = nullptr;
    RasterCache::KeepOnDiskIn({});
}

void Game::SetPaused(bool paused) {
    // The frame loop calls this at every tick; only a real change goes further.
    if (std::exchange(isPaused, paused) == paused) return;
    adapters->audio.Suspend(paused);
    InvokeSafely([&] { adapters->device.PauseChanged(paused); });
}

void Game::OpenLink(const std::string& url) const {
    InvokeSafely([&] { adapters->device.LinkReceived(url); });
}

}  // namespace lumarix
