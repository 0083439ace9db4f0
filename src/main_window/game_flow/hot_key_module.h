#pragma once

#include <Qt>

// The two keys that stop an activity of the main window while another window
// is in front: Ctrl+S a call back, Ctrl+Z a Zippy run. The program holds each
// key only while its activity runs (Window1 takes it and gives it back), so
// that the other programs keep their Save and Undo the rest of the time.
namespace HotKeyModule {

struct Key
{
    int id;
    Qt::Key key;
    Qt::KeyboardModifier modifier;
};

inline constexpr Key StopCallBack{20, Qt::Key_S, Qt::ControlModifier};
inline constexpr Key StopZippy{21, Qt::Key_Z, Qt::ControlModifier};

// At start-up: takes both keys and gives them back at once; when the system
// refuses either, the operator is told once that the keys could not be had.
void SetUp();

// Takes the key from the system (false when it cannot be had), or gives it back.
bool hold(const Key &key);
void release(const Key &key);

} // namespace HotKeyModule
