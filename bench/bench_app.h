#pragma once

// The program's application object for a benchmark that drives real windows:
// the offscreen platform unless QT_QPA_PLATFORM names another, an empty
// preferences folder of its own, and the services behind their test doubles
// (a benchmark may install others over them), with the game state's start
// values.
#include "app/app.h"
#include "core/game/module1.h"
#include "support/fake_hot_keys.h"
#include "support/recording_speech.h"
#include "support/scripted_message_boxes.h"

#include <QTemporaryDir>

class BenchApp
{
public:
    BenchApp(int &argc, char **argv)
        : m_ready(prepare(m_config))
        , m_app(argc, argv)
    {
        Speech::setInstance(&speech);
        MessageBoxes::setInstance(&boxes);
        HotKeys::setInstance(&keys);
        Module1::setStartValues();
    }

    ~BenchApp()
    {
        Speech::setInstance(nullptr);
        MessageBoxes::setInstance(nullptr);
        HotKeys::setInstance(nullptr);
    }

private:
    static bool prepare(const QTemporaryDir &config)
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        return config.isValid();
    }

    QTemporaryDir m_config;
    bool m_ready;
    App m_app;

public:
    RecordingSpeech speech;
    ScriptedMessageBoxes boxes;
    FakeHotKeys keys;
};
