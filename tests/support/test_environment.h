#pragma once

#include "support/fake_hot_keys.h"
#include "support/fake_keyboard.h"
#include "support/fixed_seed_generator.h"
#include "support/link_recorder.h"
#include "support/manual_timers.h"
#include "support/pdf_print_target.h"
#include "support/recording_speech.h"
#include "support/scripted_message_boxes.h"

#include <QTemporaryDir>

// Puts the program's services behind their test doubles for one test: an
// empty preferences folder in a temporary XDG_CONFIG_HOME, scripted message
// boxes, recorded speech, fake hot keys, a fake keyboard, recorded links, a
// print dialog that writes a PDF file, a fixed shuffle seed, and timers that
// run only when a test fires them. Restores the system services when it goes.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();

    QString configHome() const { return m_dir.path(); }
    // The path of a file in the program's preferences folder.
    QString preferencesPath(const QString &name) const;

    ScriptedMessageBoxes messages;
    RecordingSpeech speech;
    FakeHotKeys hotKeys;
    FakeKeyboard keyboard;
    FixedSeedGenerator random{20261212};
    ManualTimers timers;
    PdfPrintTarget printer;
    LinkRecorder links;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldConfigHome;
};
