/*
 * Builds node trees from QML files by bare name. The first Instantiate makes one Library, a QML
 * engine that registers the item types and widgets and lists the layout files; later calls reuse
 * it and its compiled components. Each successful call creates a new tree, which the caller owns.
 */
#include "engine/scene/Layouts.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <map>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/scene/Items.h"

namespace lumarix::Layouts {
namespace {

namespace fs = std::filesystem;

constexpr const char* kModule = "Lumarix";
/// Layouts in a folder of this name are widgets: types of the module, for every other layout to use.
constexpr std::string_view kWidgetFolder = "widgets";

QUrl UrlOf(const fs::path& file) { return QUrl::fromLocalFile(QString::fromStdString(file.string())); }

template <class... Items>
void RegisterItems() {
    // Turns "lumarix::Stack" into "Stack". The class must be in a namespace, for without a colon
    // strrchr returns null.
    const auto bareName = [](const char* className) { return std::strrchr(className, ':') + 1; };
    (qmlRegisterType<Items>(kModule, 1, 0, bareName(Items::staticMetaObject.className())), ...);
}

void RegisterWidget(const fs::path& file) {
    const QByteArray name = file.stem().c_str();
    // Theme becomes one object that the engine's layouts share, while other widgets are made anew
    // at each use.
    if (name == "Theme")
        qmlRegisterSingletonType(UrlOf(file), kModule, 1, 0, name);
    else
        qmlRegisterType(UrlOf(file), kModule, 1, 0, name);
}

class Library : public QQmlEngine {
public:
    Library() : QQmlEngine(QCoreApplication::instance()) {
        RegisterItems<Node, CanvasGroup, Stack, Image, Plate, Shade, Label, Button, PointerArea, ScrollView, TextField,
                      Rig>();
        for (const fs::path& file : fs::recursive_directory_iterator(Resources::Folder() / "layouts")) {
            if (file.extension() != ".qml") continue;
            // Bare names share one map across all folders, so of two files with the same stem the
            // last one found is kept.
            files[file.stem()] = file;
            if (file.parent_path().filename() == kWidgetFolder) RegisterWidget(file);
        }
        setOutputWarningsToStandardError(false);
        connect(this, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings) Log::Error("{0}", warning.toString().toStdString());
        });
    }

    QQmlComponent& Compiled(const std::string& name) {
        if (!files.contains(name)) throw std::runtime_error("There is no layout named " + name);
        QQmlComponent*& component = compiled[name];
        // The engine is the component's parent and deletes it. One that failed to compile is kept
        // too, and its errors are reported at each request.
        if (!component) component = new QQmlComponent(this, UrlOf(files[name]), this);
        return *component;
    }

private:
    std::map<std::string, fs::path> files;
    std::map<std::string, QQmlComponent*> compiled;
};

}  // namespace

std::unique_ptr<Node> Instantiate(std::string_view name) {
    // The application object must exist by the first call, since it becomes the engine's parent.
    static auto* const library = new Library;  // the application object deletes it
    QQmlComponent& component = library->Compiled(std::string(name));
    // Null when creation fails. A root that is not a Node is deleted as the throw below unwinds.
    std::unique_ptr<QObject> root(component.create());
    if (!qobject_cast<Node*>(root.get()))
        throw std::runtime_error(
            fmt::format("The layout {0} cannot be built: {1}", name, component.errorString().toStdString()));
    return std::unique_ptr<Node>(static_cast<Node*>(root.release()));
}

}  // namespace lumarix::Layouts
