#pragma once

#include <QMainWindow>
#include <functional>

class PushButton;

// A top-level window of the program. Its controls stand on the content area
// (below the menu bar), in pixels of the window's design; Left and Top are the
// content area's place on the screen. The window's own events are virtual
// methods: Event_Open runs once the form is built (after the Open events of
// its drop-downs and list boxes), Event_Close when it closes, Event_Resized after every
// change of size, Event_Restore when it comes back from being minimised.
//
// Keys: Return and Enter push the window's default button, from any of its
// controls but a multi-line text area (which takes them as line breaks);
// Escape pushes its cancel button. Either only while that button is visible
// and enabled.
//
// A control that lies wholly outside the content area is set aside (see
// OutsideControls), from the moment the window is first shown: again after
// every resize of the window and every move of the control. Closing the
// window first finishes a cell edit still open in a list, so its Close event
// sees the edited cell.
class Window : public QMainWindow
{
    Q_OBJECT
public:
    explicit Window(QWidget *parent = nullptr);
    ~Window() override;

    QWidget *content() const { return m_content; }

    // Runs the Open events; called once by the window's accessor.
    void openWindow();
    bool isOpened() const { return m_opened; }
    bool isClosed() const { return m_closed; }

    int left() const;
    int top() const;
    void setLeft(int x);
    void setTop(int y);
    int contentWidth() const;
    int contentHeight() const;
    void setContentSize(int width, int height);
    void setContentMinimumSize(int width, int height);
    void setContentMaximumSize(int width, int height);
    // A dialog-like window of one size: its content area fixed at width by
    // height, a title bar with a close button (and a minimise button when
    // asked), nothing to resize or zoom it.
    void setFixedContentSize(int width, int height, bool minimiseButton = false);

    PushButton *defaultButton() const;
    PushButton *cancelButton() const;

    // Shows the window application-modal and returns at once; whenClosed runs
    // once, after the window has closed (after its Event_Close).
    void showModal(std::function<void()> whenClosed = {});

    // Every window open at this moment, oldest first.
    static QList<Window *> openWindows();

protected:
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    virtual void Event_Resized() {}
    virtual void Event_Restore() {}

    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_content;
    bool m_opened = false;
    bool m_closed = false;
    bool m_closing = false;
    bool m_areaKnown = false;
    std::function<void()> m_whenClosed;
};
