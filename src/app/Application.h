#pragma once

#include <QGuiApplication>

namespace lumarix {

/// Qt's application object, set up the way every program that runs the game needs it.
class Application : public QGuiApplication {
public:
    enum class Display { Window, None };

    Application(int& argc, char** argv, Display display);
};

}  // namespace lumarix
