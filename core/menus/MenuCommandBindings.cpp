/*
 * Keeps a table from item names to calls on the application object. registerMenuCommands() fills
 * it from the fixed list and runMenuCommand() reads it, so a name run before that finds nothing.
 */
#include "MenuCommandBindings.h"

#include "App.h"

#include <QHash>

#include <functional>

namespace {

using Handler = bool (App::*)();

struct Binding
{
    const char *itemName; // UTF-8
    Handler handler;
};

// Registered in this order.
const Binding bindings[] = {
    {"AideAfficherlaide", &App::_AideAfficherlaide_Action},
    {"FichierSignalerunbogueàlauteur", &App::_FichierSignalerunbogueàlauteur_Action},
    {"FichierPreferences", &App::_FichierPreferences_Action},
    {"FileAbout", &App::_FileAbout_Action},
    {"FileFermer", &App::_FileFermer_Action},
    {"FichierCheckForUpdates", &App::_FichierCheckForUpdates_Action},
    {"FichierShowlog", &App::_FichierShowlog_Action},
};

// Made on first use, so it does not depend on the order in which static objects are set up.
QHash<QString, std::function<bool()>> &commands()
{
    static QHash<QString, std::function<bool()>> bound;
    return bound;
}

} // namespace

void registerMenuCommands(App &app)
{
    for (const Binding &binding : bindings) {
        const Handler handler = binding.handler;
        commands().insert(QString::fromUtf8(binding.itemName), [&app, handler] { return (app.*handler)(); });
    }
}

bool runMenuCommand(const QString &name)
{
    const auto command = commands().constFind(name);
    // The bound commands answer false even after they have run, so false does not tell that the
    // name was unbound.
    return command != commands().constEnd() && (*command)();
}
