/*
 * For its lifetime, puts the member doubles in place of the program's services and points
 * XDG_CONFIG_HOME at a temporary folder. The destructor clears each instance and puts the variable
 * back.
 */
#include "support/test_environment.h"

#include "core/system/shuffle.h"
#include "platform/timer.h"

#include <QDir>

TestEnvironment::TestEnvironment()
    : m_oldConfigHome(qgetenv("XDG_CONFIG_HOME"))
{
    qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
    MessageBoxes::setInstance(&messages);
    Speech::setInstance(&speech);
    HotKeys::setInstance(&hotKeys);
    Keyboard::setInstance(&keyboard);
    Shuffle::setSource(&random);
    Timer::setDriver(&timers);
}

TestEnvironment::~TestEnvironment()
{
    MessageBoxes::setInstance(nullptr);
    Speech::setInstance(nullptr);
    HotKeys::setInstance(nullptr);
    Keyboard::setInstance(nullptr);
    Shuffle::setSource(nullptr);
    Timer::setDriver(nullptr);
    // An empty saved value is treated as unset, so the variable is removed.
    if (m_oldConfigHome.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", m_oldConfigHome);
}

QString TestEnvironment::preferencesPath(const QString &name) const
{
    // For "settings.ini" this gives <temporary folder>/tarvell/settings.ini.
    return QDir(m_dir.path()).filePath(QStringLiteral("tarvell/") + name);
}
