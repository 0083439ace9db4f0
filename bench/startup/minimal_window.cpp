// The floor for the start-up benchmark: a minimal Qt Widgets window of the
// main window's first size, with a label and a push button, which grows one
// second after it is shown to the screen's available area, as the main
// window does. The benchmark watches it from outside as it watches the
// caller.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Bingo"), &window));
    layout->addWidget(new QPushButton(QStringLiteral("Start Game"), &window));
    window.resize(760, 540);
    window.show();
    QTimer::singleShot(1000, &window, [&window] {
        const QScreen *screen = window.screen();
        if (!screen)
            return;
        // The available area less the window's frame, as the main window grows.
        const QRect frame = window.frameGeometry(), content = window.geometry();
        window.setGeometry(
            screen->availableGeometry().adjusted(content.left() - frame.left(), content.top() - frame.top(),
                                                 content.right() - frame.right(), content.bottom() - frame.bottom()));
    });
    return app.exec();
}
