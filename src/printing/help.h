#pragma once

#include "platform/window.h"

class MenuItem;
class PushButton;
class TextArea;

// The Help window: the manual in a styled, scrolling text area, title and
// headings bold blue, three warnings bold red. The operator may select, copy
// and edit the text, but nothing typed is kept: the next window shows the
// manual afresh. One at a time, reached through Help::instance().
class Help : public Window
{
    Q_OBJECT
public:
    Help();
    ~Help() override;

    // The open Help window, or a new one, built, styled and shown.
    static Help *instance();
    // The open Help window, else nullptr; never builds one.
    static Help *existing();

    // The manual as stored with the program.
    static QString manualText();

    TextArea *TextArea1() const { return m_TextArea1; }
    PushButton *PushButton1() const { return m_PushButton1; }

    void TextArea1_Open(TextArea *area);
    void PushButton1_Action(PushButton *button);

    // The items of the window's menu bar, by name.
    MenuItem *EditMenu() const;
    MenuItem *EditSelectAll() const;
    MenuItem *UntitledMenu0() const;
    MenuItem *EditClear() const;
    MenuItem *EditPaste() const;
    MenuItem *EditCopy() const;
    MenuItem *EditCut() const;
    MenuItem *UntitledMenu1() const;
    MenuItem *EditUndo() const;
    MenuItem *FileMenu() const;
    MenuItem *FilePrintHelp() const;

    // Binds the window's own menu commands.
    void AddMenuHandlers();
    bool _FilePrintHelp_Action();

protected:
    void Event_Open() override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    MenuItem *menuItem(const char *name) const;

    TextArea *m_TextArea1 = nullptr;
    PushButton *m_PushButton1 = nullptr;
};
