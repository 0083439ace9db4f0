#include "core/files/preferences_file.h"
#include "core/game/module1.h"
#include "core/system/text_file.h"
#include "support/child_process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The preferences file as the operator's settings live in it between runs.
class PreferencesFileTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QString folder() const { return QDir(m_home.path()).filePath(QStringLiteral("tarvell")); }
    QString path() const { return QDir(folder()).filePath(QStringLiteral("tarvell4.txt")); }

    void writeFile(const QByteArray &bytes)
    {
        QDir(m_home.path()).mkpath(QStringLiteral("tarvell"));
        QFile f(path());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QByteArray readFile()
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The eleven settings as one line, in the writer's order.
    static QString settings()
    {
        return QStringList{QString::number(Module1::NormalRate),
                           QString::number(Module1::CardNumber),
                           QString::number(Module1::BatchSize),
                           Module1::SetUpNumber,
                           QString::number(Module1::SpeedyRate),
                           QString::number(Module1::CalledRate),
                           Module1::BillboardSelected,
                           Module1::Mode,
                           Module1::SoundSelected ? "T" : "F",
                           Module1::ModeIsClick ? "T" : "F",
                           Module1::FontColor}
            .join(QLatin1Char('|'));
    }

    static constexpr const char *Defaults = "50|1|1|40|75|10|False|Auto|T|F|Black";
    // What a readable file sets where it gives no key: nothing, so the zero
    // values of the start stand.
    static constexpr const char *Zero = "0|0|0||0|0|||F|F|";

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("tarvell"));
        qputenv("XDG_CONFIG_HOME", m_home.path().toLocal8Bit());
    }

    void init()
    {
        Module1::reset();
        QFile::remove(path());
    }

    void reading_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");

        QTest::newRow("no file gives the defaults") << QByteArray() << Defaults;
        QTest::newRow("an empty file sets nothing") << QByteArray("") << Zero;
        QTest::newRow("a first line that is empty sets nothing") << QByteArray("\n#NormalRate 30\n") << Zero;
        QTest::newRow("keys are matched without regard to case, values kept as written")
            << QByteArray("#MODE manual\n#fontcolor Blue\n#billboardselected true\n") << "0|0|0||0|0|true|manual|F|F|Blue";
        QTest::newRow("comments are skipped anywhere")
            << QByteArray("'settings\n#NormalRate 20\n' another\n#CardNumber 17\n") << "20|17|0||0|0|||F|F|";
        QTest::newRow("a repeated key takes its last value")
            << QByteArray("#NormalRate 40\n#NormalRate 60\n") << "60|0|0||0|0|||F|F|";
        QTest::newRow("integers are the number at the start of the text")
            << QByteArray("#NormalRate 12abc\n#SpeedyRate abc\n#CardNumber 205.7\n") << "12|205|0||0|0|||F|F|";
        QTest::newRow("True in any case is true, anything else false")
            << QByteArray("#SoundSelected false\n#ModeIsClick TRUE\n") << "0|0|0||0|0|||F|T|";
        QTest::newRow("yes, 1 and a blank before True are false")
            << QByteArray("#ModeIsClick yes\n#SoundSelected  True\n#ModeIsClick 1\n") << Zero;
        QTest::newRow("an empty line ends the reading")
            << QByteArray("#NormalRate 30\n\n#CardNumber 99\n") << "30|0|0||0|0|||F|F|";
        QTest::newRow("a line of another kind ends the reading")
            << QByteArray("#NormalRate 30\nNormalRate 40\n#CardNumber 99\n") << "30|0|0||0|0|||F|F|";
        QTest::newRow("a # line without a blank and unknown keys are skipped")
            << QByteArray("#NormalRate\n#Volume 11\n#CalledRate 4\n") << "0|0|0||0|4|||F|F|";
        QTest::newRow("only the first blank separates key and value")
            << QByteArray("#Mode Auto mode\n#FontColor \n#SetUpNumber 4 5\n") << "0|0|0|4 5|0|0||Auto mode|F|F|";
        QTest::newRow("CRLF line ends and a byte-order mark")
            << QByteArray("\xEF\xBB\xBF#NormalRate 33\r\n#BatchSize 20\r\n") << "33|0|20||0|0|||F|F|";
        QTest::newRow("CR line ends") << QByteArray("#NormalRate 34\r#BatchSize 50\r") << "34|0|50||0|0|||F|F|";
        // No value is held to a range here: the main window's controls do
        // that as they take the values.
        QTest::newRow("rates are read whatever their range")
            << QByteArray("#NormalRate 250\n#SpeedyRate -3\n#CalledRate 1\n") << "250|0|0||-3|1|||F|F|";
        QTest::newRow("call-back rate above its range") << QByteArray("#CalledRate 99\n") << "0|0|0||0|99|||F|F|";
        QTest::newRow("a batch size the menu does not offer is kept")
            << QByteArray("#BatchSize 7\n") << "0|0|7||0|0|||F|F|";
        QTest::newRow("a set-up quantity the box does not offer is kept")
            << QByteArray("#SetUpNumber 99\n") << "0|0|0|99|0|0|||F|F|";
        QTest::newRow("set-up quantity in range is kept")
            << QByteArray("#SetUpNumber 45\n") << "0|0|0|45|0|0|||F|F|";
        QTest::newRow("a card number below 1 is kept") << QByteArray("#CardNumber -7\n") << "0|-7|0||0|0|||F|F|";
        QTest::newRow("numbers beyond 32 bits are held at the limit")
            << QByteArray("#CardNumber 99999999999999\n#NormalRate -99999999999999\n")
            << "-2147483648|2147483647|0||0|0|||F|F|";
        // clang-format on
    }

    void reading()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        if (!file.isNull())
            writeFile(file);
        prefModule::loadPrefs();
        QCOMPARE(settings(), expected);
    }

    void writingTheDefaults()
    {
        prefModule::loadPrefs();
        prefModule::savePrefs(true);
        QCOMPARE(readFile(), QByteArray("#NormalRate 50\n#CardNumber 1\n#BatchSize 1\n#SetUpNumber 40\n"
                                        "#SpeedyRate 75\n#CalledRate 10\n#BillboardSelected False\n#Mode Auto\n"
                                        "#SoundSelected True\n#ModeIsClick False\n#FontColor Black\n"));
    }

    void whatTheWriterWritesReadsBackUnchanged()
    {
        prefModule::loadPrefs();
        Module1::NormalRate = 0;
        Module1::CardNumber = 4021;
        Module1::BatchSize = 100;
        Module1::SetUpNumber = QStringLiteral("44");
        Module1::SpeedyRate = 100;
        Module1::CalledRate = 2;
        Module1::BillboardSelected = QStringLiteral("True");
        Module1::Mode = QStringLiteral("Manual");
        Module1::ModeIsClick = true;
        Module1::FontColor = QStringLiteral("Green");
        prefModule::savePrefs(false);
        const QByteArray written = readFile();

        Module1::reset();
        prefModule::loadPrefs();
        QCOMPARE(settings(), QStringLiteral("0|4021|100|44|100|2|True|Manual|F|T|Green"));
        prefModule::savePrefs(false);
        QCOMPARE(readFile(), written);
    }

    void aValueIsNeverWrittenWithALineBreak()
    {
        prefModule::loadPrefs();
        Module1::Mode = QStringLiteral("Auto\n#CardNumber 9");
        Module1::FontColor = QStringLiteral("Blue\r\nx");
        prefModule::savePrefs(true);
        const QList<QByteArray> lines = readFile().split('\n');
        QCOMPARE(lines.size(), 12); // eleven lines and the end of the last
        QCOMPARE(lines.at(1), QByteArray("#CardNumber 1"));
        QCOMPARE(lines.at(7), QByteArray("#Mode Auto #CardNumber 9"));
    }

    // A file the child has no right to read, or one with a line longer than
    // any reader takes. The child that reads and writes runs without root's
    // rights, so the file is unreadable to it whoever runs the test; the
    // file and its folder stay writable to it, so only the rule keeps the
    // file.
    void anUnreadableFileIsNeverOverwritten_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("mayRead");
        QTest::newRow("no right to read") << QByteArray("#NormalRate 10\n") << false;
        QTest::newRow("a line over the bound")
            << "#NormalRate 10\n#CardNumber " + QByteArray(TextFile::MaxLineBytes, '7') + "\n"
            << true;
    }

    void anUnreadableFileIsNeverOverwritten()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, mayRead);
        writeFile(file);
        QFile::setPermissions(m_home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
        QFile::setPermissions(folder(), QFileDevice::Permissions(0x7777));
        QFileDevice::Permissions rights =
            QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;
        if (mayRead)
            rights |= QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        QFile::setPermissions(path(), rights);
        const int result = runInChild(
            [] {
                prefModule::loadPrefs();
                const bool defaults = settings() == QLatin1String(Defaults);
                const bool saved = prefModule::savePrefs(true);
                return defaults && !saved ? 0 : 1;
            },
            {.withoutRoot = true});
        QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(result, 0);
        QCOMPARE(readFile(), file);
    }

    // A loop of symbolic links where the file should be is no file to read:
    // the defaults stand, and the loop is neither written through nor
    // replaced.
    void aLoopOfLinksIsLeftAlone()
    {
        QDir(m_home.path()).mkpath(QStringLiteral("tarvell"));
        QVERIFY(QFile::link(path(), path()));
        prefModule::loadPrefs();
        QCOMPARE(settings(), QLatin1String(Defaults));
        const bool saved = prefModule::savePrefs(true);
        const QFileInfo after(path());
        QVERIFY(!saved);
        QVERIFY(after.isSymLink());
        QCOMPARE(after.symLinkTarget(), path());
    }

    // Saving what the file already holds writes nothing: the file stays the
    // same file, and a folder that cannot be written is no failure then.
    void aFileThatWouldNotChangeIsNotWrittenAgain()
    {
        prefModule::loadPrefs();
        QVERIFY(prefModule::savePrefs(true));
        struct stat before = {};
        QCOMPARE(::stat(QFile::encodeName(path()).constData(), &before), 0);
        QVERIFY(prefModule::savePrefs(true));
        struct stat after = {};
        QCOMPARE(::stat(QFile::encodeName(path()).constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);

        QFile::setPermissions(m_home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
        QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
        const int unchanged = runInChild([] { return prefModule::savePrefs(true) ? 0 : 1; }, {.withoutRoot = true});
        const int changed = runInChild([] { return prefModule::savePrefs(false) ? 0 : 1; }, {.withoutRoot = true});
        QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(unchanged, 0);
        QCOMPARE(changed, 1);
    }

    // Reading stops where the settings end, and nothing after that point is
    // read: a file whose settings are followed by gigabytes (here a sparse
    // tail of zero bytes) costs the child no more memory than its settings.
    void readingStopsWhereTheSettingsEnd()
    {
        writeFile("#NormalRate 30\n#CardNumber 7\n\n");
        QVERIFY(QFile::resize(path(), 2LL << 30));
        const int result = runInChild(
            [] {
                prefModule::loadPrefs();
                return settings() == QLatin1String("30|7|0||0|0|||F|F|") ? 0 : 1;
            },
            {.addressSpaceLimit = 1LL << 30, .timeLimit = 30});
        QFile::remove(path());
        QCOMPARE(result, 0);
    }

    // A write that fails part way (a full disk) or cannot begin (a folder
    // that is read-only) leaves the old file byte for byte and no stray file.
    void aFailedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("full disk") << true;
        QTest::newRow("read-only folder") << false;
    }

    void aFailedWriteKeepsTheOldFile()
    {
        QFETCH(bool, fullDisk);
        const QByteArray old("#NormalRate 10\n#CardNumber 4021\n");
        writeFile(old);
        prefModule::loadPrefs();
        Module1::CardNumber = 4025;
        ChildConditions conditions;
        if (fullDisk) {
            conditions.fileSizeLimit = 16;
        } else {
            QFile::setPermissions(m_home.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
            QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
            conditions.withoutRoot = true;
        }
        const int saved = runInChild([] { return prefModule::savePrefs(true) ? 1 : 0; }, conditions);
        QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(saved, 0);
        QCOMPARE(readFile(), old);
        QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("tarvell4.txt")});
    }

    // A file where the preferences folder should be: reading gives the
    // defaults, and the save writes nothing and says why in the log.
    void withoutAFolderNothingIsWrittenAndTheLogSaysWhy()
    {
        QDir(folder()).removeRecursively();
        QFile blocker(folder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        prefModule::loadPrefs();
        QCOMPARE(settings(), QLatin1String(Defaults));
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Cannot save tarvell4.txt. The folder %1 cannot be "
                                                       "created (Not a directory).")
                                            .arg(folder())));
        const bool saved = prefModule::savePrefs(true);
        QFile::remove(folder());
        QVERIFY(!saved);
    }

    // Each reading gives the file's directives in its order after the unused
    // entry 0; reading again does not add them a second time.
    void directivesAreKeptInFileOrder()
    {
        writeFile("#NormalRate 1\n#Other x y\n");
        QVERIFY(prefModule::extractDirectives(path()));
        QVERIFY(prefModule::extractDirectives(path()));
        QCOMPARE(prefModule::gDirectives.size(), 3);
        QCOMPARE(prefModule::gDirectives.at(2).name, QStringLiteral("other"));
        QCOMPARE(prefModule::gDirectives.at(2).text, QStringLiteral("x y"));
        QVERIFY(!prefModule::extractDirectives(path() + QStringLiteral(".missing")));
        QCOMPARE(prefModule::gDirectives.size(), 1);
    }
};

QTEST_GUILESS_MAIN(PreferencesFileTest)
#include "tst_preferences_file.moc"
