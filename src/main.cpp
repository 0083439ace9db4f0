/*
 * Starts the program. A request for help or the version is answered by a console-only Qt
 * application before any window exists. Otherwise the App object is built, the first-frame watch
 * begins, the menu handlers are added, and the open event is queued for when the event loop runs.
 */
#include "app/app.h"
#include "platform/first_frame.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
#include <cstring>

namespace {
// --help and --version answer on the terminal, without a display.
bool answeredOnTerminal(int argc, char **argv)
{
    bool asked = false;
    for (int i = 1; i < argc; ++i)
        for (const char *option : {"--help", "-h", "--version", "-v", "--help-all"})
            if (std::strcmp(argv[i], option) == 0)
                asked = true;
    // With none of the listed options present, no console application is built and main goes on to
    // the full App.
    if (!asked)
        return false;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarvell"));
    QCoreApplication::setApplicationVersion(App::ShortVersion());
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Tarvell, a bingo caller: draws the numbers 1 to 75, speaks each call and shows it on a flash board.\n"
        "Settings and data files are kept in $XDG_CONFIG_HOME/tarvell (usually ~/.config/tarvell)."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app); // prints and exits
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    if (answeredOnTerminal(argc, argv))
        return 0;
    App app(argc, argv);
    FirstFrame::watch();
    app._ApplicationAddMenuHandlers();
    // A zero-delay single shot runs Event_Open from inside exec, once the loop is running rather
    // than during start-up.
    QTimer::singleShot(0, &app, &App::Event_Open);
    return app.exec();
}
