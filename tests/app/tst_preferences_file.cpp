/*
 * Tests how the preferences file is read into and written from the settings held in Module1, using
 * a temporary home folder as the configuration location. Each test starts from reset settings and
 * no file, then writes a file, calls prefModule::loadPrefs or savePrefs, and compares the settings
 * or the file bytes. Runs that need no root rights, a read-only folder or a file size limit go
 * through runInChild, so only the child is restricted and the parent can restore permissions and
 * check the result.
 */
#include "app/module1.h"
#include "app/preferences_file.h"
#include "support/child_process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The preferences file as the operator's settings live in it between runs.
class PreferencesFileTest : public QObject
{
    Q_OBJECT

private:
    // Created when the test object is constructed, so its path is already valid in initTestCase.
    QTemporaryDir m_home;
    // The folder and file the tests read and write, under the temporary home that initTestCase
    // sets as XDG_CONFIG_HOME.
    QString folder() const { return QDir(m_home.path()).filePath(QStringLiteral("tarvell")); }
    QString path() const { return QDir(folder()).filePath(QStringLiteral("tarvell4.txt")); }

    void writeFile(const QByteArray &bytes)
    {
        // init removes only the file, so the folder is created here in case this is the first
        // write.
        QDir(m_home.path()).mkpath(QStringLiteral("tarvell"));
        QFile f(path());
        // A failing QVERIFY here returns only from this helper after recording the failure.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QByteArray readFile()
    {
        QFile f(path());
        // A missing or unreadable file gives an empty array, which then fails any comparison with
        // expected contents.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The eleven settings as one line, in the writer's order.
    static QString settings()
    {
        // The order matches Defaults and the expected strings below; the two booleans are shown as
        // T or F.
        return QStringList{QString::number(Module1::NormalRate),    QString::number(Module1::CardNumber),
                           QString::number(Module1::BatchSize),     Module1::SetUpNumber,
                           QString::number(Module1::SpeedyRate),    QString::number(Module1::CalledRate),
                           Module1::BillboardSelected,              Module1::Mode,
                           Module1::SoundSelected ? "T" : "F",      Module1::ModeIsClick ? "T" : "F",
                           Module1::FontColor}
            .join(QLatin1Char('|'));
    }

    // What the settings read as after a reset when no line of the file changes them.
    static constexpr const char *Defaults = "50|1|1|40|75|10|False|Auto|T|F|Black";

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("tarvell"));
        // Set before any test body calls loadPrefs or savePrefs.
        qputenv("XDG_CONFIG_HOME", m_home.path().toLocal8Bit());
    }

    void init()
    {
        // init runs before every data row as well as every test, so each row starts from defaults
        // and no file.
        Module1::reset();
        QFile::remove(path());
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");

        // A null array means no file is written at all (see reading), while the next row's
        // non-null empty array writes an empty file.
        QTest::newRow("no file gives the defaults") << QByteArray() << Defaults;
        QTest::newRow("empty file gives the defaults") << QByteArray("") << Defaults;
        QTest::newRow("keys are matched without regard to case, values kept as written")
            << QByteArray("#MODE manual\n#fontcolor Blue\n#billboardselected true\n") << "50|1|1|40|75|10|true|manual|T|F|Blue";
        QTest::newRow("comments are skipped anywhere")
            << QByteArray("'settings\n#NormalRate 20\n' another\n#CardNumber 17\n") << "20|17|1|40|75|10|False|Auto|T|F|Black";
        QTest::newRow("a repeated key takes its last value")
            << QByteArray("#NormalRate 40\n#NormalRate 60\n") << "60|1|1|40|75|10|False|Auto|T|F|Black";
        // 12abc gives 12, abc gives 0, 205.7 gives 205.
        QTest::newRow("integers are the number at the start of the text")
            << QByteArray("#NormalRate 12abc\n#SpeedyRate abc\n#CardNumber 205.7\n") << "12|205|1|40|0|10|False|Auto|T|F|Black";
        QTest::newRow("True in any case is true, anything else false")
            << QByteArray("#SoundSelected false\n#ModeIsClick TRUE\n") << "50|1|1|40|75|10|False|Auto|F|T|Black";
        // A leading blank makes the value " True", which is not True, so SoundSelected becomes
        // false.
        QTest::newRow("yes, 1 and a blank before True are false")
            << QByteArray("#ModeIsClick yes\n#SoundSelected  True\n") << "50|1|1|40|75|10|False|Auto|F|F|Black";
        QTest::newRow("an empty line ends the reading")
            << QByteArray("#NormalRate 30\n\n#CardNumber 99\n") << "30|1|1|40|75|10|False|Auto|T|F|Black";
        QTest::newRow("a line of another kind ends the reading")
            << QByteArray("#NormalRate 30\nNormalRate 40\n#CardNumber 99\n") << "30|1|1|40|75|10|False|Auto|T|F|Black";
        QTest::newRow("a # line without a blank and unknown keys are skipped")
            << QByteArray("#NormalRate\n#Volume 11\n#CalledRate 4\n") << "50|1|1|40|75|4|False|Auto|T|F|Black";
        // The value of Mode is everything after the first blank; FontColor with only a blank gets
        // an empty value.
        QTest::newRow("only the first blank separates key and value")
            << QByteArray("#Mode Auto mode\n#FontColor \n") << "50|1|1|40|75|10|False|Auto mode|T|F|";
        QTest::newRow("CRLF line ends and a byte-order mark")
            << QByteArray("\xEF\xBB\xBF#NormalRate 33\r\n#BatchSize 20\r\n") << "33|1|20|40|75|10|False|Auto|T|F|Black";
        QTest::newRow("CR line ends") << QByteArray("#NormalRate 34\r#BatchSize 50\r") << "34|1|50|40|75|10|False|Auto|T|F|Black";
        // Values out of range would stop the game from working: they are held in range.
        QTest::newRow("rates are held in their ranges")
            << QByteArray("#NormalRate 250\n#SpeedyRate -3\n#CalledRate 1\n") << "100|1|1|40|0|2|False|Auto|T|F|Black";
        QTest::newRow("call-back rate above its range")
            << QByteArray("#CalledRate 99\n") << "50|1|1|40|75|15|False|Auto|T|F|Black";
        QTest::newRow("a batch size the menu does not offer becomes 1")
            << QByteArray("#BatchSize 0\n") << Defaults;
        // The value is "4 5" because only the first blank splits, so it is outside the range and
        // 40 is used.
        QTest::newRow("a set-up quantity outside 38 to 45 becomes 40")
            << QByteArray("#SetUpNumber 4 5\n") << Defaults;
        QTest::newRow("set-up quantity in range is kept")
            << QByteArray("#SetUpNumber 45\n") << "50|1|1|45|75|10|False|Auto|T|F|Black";
        QTest::newRow("card number is at least 1")
            << QByteArray("#CardNumber -7\n") << Defaults;
        // The number is held at the largest 32-bit signed value.
        QTest::newRow("numbers beyond 32 bits are held at the limit")
            << QByteArray("#CardNumber 99999999999999\n") << "50|2147483647|1|40|75|10|False|Auto|T|F|Black";
    }

    void reading()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        // Distinguishes the "no file" row from the "empty file" row.
        if (!file.isNull())
            writeFile(file);
        prefModule::loadPrefs();
        QCOMPARE(settings(), expected);
    }

    void writingTheDefaults()
    {
        prefModule::loadPrefs();
        prefModule::savePrefs(true);
        // The file spells booleans as True and False, unlike the T and F in settings().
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

        // Resetting before loading makes the compared settings come only from the file just
        // written.
        Module1::reset();
        prefModule::loadPrefs();
        QCOMPARE(settings(), QStringLiteral("0|4021|100|44|100|2|True|Manual|F|T|Green"));
        prefModule::savePrefs(false);
        // A second save must reproduce the first file byte for byte, so reading and writing agree.
        QCOMPARE(readFile(), written);
    }

    void aValueIsNeverWrittenWithALineBreak()
    {
        prefModule::loadPrefs();
        Module1::Mode = QStringLiteral("Auto\n#CardNumber 9");
        Module1::FontColor = QStringLiteral("Blue\r\nx");
        prefModule::savePrefs(true);
        const QList<QByteArray> lines = readFile().split('\n');
        // split on '\n' yields an empty last element after the final line break, so eleven lines
        // give 12 parts.
        QCOMPARE(lines.size(), 12); // eleven lines and the end of the last
        QCOMPARE(lines.at(1), QByteArray("#CardNumber 1"));
        // The embedded line break became a blank, so the value could not inject a second
        // CardNumber line.
        QCOMPARE(lines.at(7), QByteArray("#Mode Auto #CardNumber 9"));
    }

    // The child that reads and writes runs without root's rights, so the file
    // is unreadable to it whoever runs the test; its folder stays writable,
    // so only the rule keeps the file.
    void anUnreadableFileIsNeverOverwritten()
    {
        writeFile("#NormalRate 10\n");
        // The home folder gets ExeOther so the non-root child can pass through it.
        QFile::setPermissions(m_home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
        // 0x7777 sets every read, write and execute flag of Qt's permissions, so the folder is
        // writable to the child.
        QFile::setPermissions(folder(), QFileDevice::Permissions(0x7777));
        // The file keeps only write for its owner, so it can be opened for writing but not read.
        QFile::setPermissions(path(), QFileDevice::WriteOwner);
        const int result = runInChild(
            [] {
                prefModule::loadPrefs();
                const bool defaults = settings() == QLatin1String(Defaults);
                const bool saved = prefModule::savePrefs(true);
                // Exit code 0 only if the settings stayed at their defaults and the save was
                // refused.
                return defaults && !saved ? 0 : 1;
            },
            {.withoutRoot = true});
        // Restores read permission so the parent's readFile can check the contents.
        QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(result, 0);
        QCOMPARE(readFile(), QByteArray("#NormalRate 10\n"));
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
        // A successful save would change the file, so an unchanged file shows the write did not
        // take effect.
        Module1::CardNumber = 4025;
        ChildConditions conditions;
        if (fullDisk) {
            // Only the child has the size limit, so the parent's later reads and permission
            // changes are unaffected.
            conditions.fileSizeLimit = 16;
        } else {
            QFile::setPermissions(m_home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
            // Without write permission on the folder, a non-root child cannot create any file in
            // it.
            QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
            conditions.withoutRoot = true;
        }
        const int saved = runInChild([] { return prefModule::savePrefs(true) ? 1 : 0; }, conditions);
        // Gives the folder back its write permission so later tests and the temporary folder's
        // removal can work.
        QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(saved, 0);
        QCOMPARE(readFile(), old);
        // Including hidden files also catches a leftover temporary file from the failed write.
        QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("tarvell4.txt")});
    }

    // Each reading gives the file's directives in its order after the unused
    // entry 0; reading again does not add them a second time.
    void directivesAreKeptInFileOrder()
    {
        writeFile("#NormalRate 1\n#Other x y\n");
        QVERIFY(prefModule::extractDirectives(path()));
        QVERIFY(prefModule::extractDirectives(path()));
        // Entry 0 plus the two directives; the second reading replaced the list instead of adding
        // to it.
        QCOMPARE(prefModule::gDirectives.size(), 3);
        // Names are stored in lower case; the text is everything after the first blank.
        QCOMPARE(prefModule::gDirectives.at(2).name, QStringLiteral("other"));
        QCOMPARE(prefModule::gDirectives.at(2).text, QStringLiteral("x y"));
        QVERIFY(!prefModule::extractDirectives(path() + QStringLiteral(".missing")));
        // A missing file returns false and leaves only entry 0.
        QCOMPARE(prefModule::gDirectives.size(), 1);
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(PreferencesFileTest)
#include "tst_preferences_file.moc"
