// The floor for the start-up benchmark: a minimal Qt Widgets window of the
// main window's size with one label, reporting its first frame the same way.
#include "platform/startup_probe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    StartupProbe::installIfAsked();
    QMainWindow window;
    auto *label = new QLabel(QStringLiteral("Bingo"), &window);
    window.setCentralWidget(label);
    window.resize(760, 540);
    window.show();
    return app.exec();
}
