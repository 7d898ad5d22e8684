#pragma once

#include <memory>

#include "app/GameOptions.h"
#include "engine/Engine.h"
#include "engine/LogFile.h"
#include "engine/scene/Stage.h"
#include "platform/Settings.h"

namespace lumarix {

struct Adapters;
struct Services;
class ViewsManager;

/// The one owner, which builds and destroys everything else. A process can run many, one after another.
class Game {
public:
    /// Throws one line for the player when the settings or the data folder are unusable. No frame runs yet.
    explicit Game(GameOptions options);
    /// Quits: what is pending is saved.
    ~Game();

    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused; }
    void OpenLink(const std::string& url) const;

    const GameOptions options;
    const Settings settings;
    Engine engine;
    LogFile log;
    Stage stage;
    const std::unique_ptr<Adapters> adapters;

private:
    std::unique_ptr<Services> services;
    std::unique_ptr<ViewsManager> views;
    bool isPaused = false;
};

}  // namespace lumarix
