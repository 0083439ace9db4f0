/*
 * Builds a second menu bar once, lazily, with File, which has no batch printing, and a full Edit
 * menu; release() deletes it so the next instance() builds a fresh one.
 */
#include "menus/menubar2.h"

#include "menus/menu_builder.h"

namespace {
MenuBar2 *single = nullptr;
} // namespace

MenuBar2 *MenuBar2::instance()
{
    // Built on first use; later calls return the same bar.
    if (!single)
        single = new MenuBar2();
    return single;
}

void MenuBar2::release()
{
    delete single;
    // Cleared so that instance() will not return the deleted bar.
    single = nullptr;
}

MenuBar2::MenuBar2()
{
    Untitled0();
    Untitled1();
}

void MenuBar2::Untitled0()
{
    MenuBuilder::addMenu(this, {{"FileMenu", "&File", ""},
                                {"FilePrintHelp", "Print Help", "Cmd+P"},
                                {MenuBuilder::QuitItemName, "Quit", "Cmd+Q"}});
}

void MenuBar2::Untitled1()
{
    // The two rows captioned with a dash have their own names, UntitledMenu1 and UntitledMenu0,
    // and are added like any other item.
    MenuBuilder::addMenu(this, {{"EditMenu", "&Edit", ""},
                                {"EditUndo", "&Undo", "Cmd+Z"},
                                {"UntitledMenu1", "-", ""},
                                {"EditCut", "Cu&t", "Cmd+X"},
                                {"EditCopy", "&Copy", "Cmd+C"},
                                {"EditPaste", "&Paste", "Cmd+V"},
                                {"EditClear", "Clear", ""},
                                {"UntitledMenu0", "-", ""},
                                {"EditSelectAll", "Select &All", "Cmd+A"}});
}
