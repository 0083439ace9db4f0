#include "maintenance_fixture.h"

#include "app/app.h"
#include "core/files/pattern_file.h"
#include "core/system/text_file.h"
#include "platform/push_button.h"
#include "support/child_process.h"

#include <QLineEdit>

#include <sys/stat.h>

namespace {
enum class Condition { Unreadable, LongLine, ReadOnlyFolder, FullDisk, NoFolder, Fifo, LinkLoop };

const QByteArray Patterns("1\tRegular\t-00001-00010-00100-01000-10000\n0\tCorners\t-10001-00000-00000-00000-10001\n");
const QByteArray Pays("1\t$5\n0\t$6\n");

QString notSaved(const char *file)
{
    return QStringLiteral("The file %1 could not be saved. The previous version is kept.").arg(QLatin1String(file));
}

// "{folder}" stands for the preferences folder, known only once the test runs.
QString notSavedNoPrevious(const char *file)
{
    return QStringLiteral("The file %1 could not be saved in the folder {folder}.").arg(QLatin1String(file));
}

QString noFolder(const char *file)
{
    return QStringLiteral("The file %1 could not be saved. The folder {folder} cannot be created (Not a directory).")
        .arg(QLatin1String(file));
}

// What the program logs under "tarvell.files" in the child.
QStringList filesLog;

void logFiles(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (qstrcmp(context.category, "tarvell.files") == 0)
        filesLog.append(message);
}

QString unreadable(const char *file)
{
    return QStringLiteral("The file %1 cannot be read. It is left as it is, and changes made in this window are not "
                          "saved.")
        .arg(QLatin1String(file));
}

// At start-up no window is open.
QString unreadableAtStart(const char *file)
{
    return QStringLiteral("The file %1 in the folder {folder} cannot be read. It is left as it is.")
        .arg(QLatin1String(file));
}

// An edit in the pattern window, which the close then tries to save.
void insertPattern()
{
    Maintenance *w = Maintenance::instance();
    w->PatternName()->setText(QStringLiteral("Session Only"));
    w->InsertPattern()->push();
}

void togglePay()
{
    ListBox *list = GamePaysMaintenance::instance()->Wordwell();
    if (list->listCount() > 0)
        MaintenanceFixture::toggle(list, 0);
}
} // namespace

Q_DECLARE_METATYPE(Condition)

// The data files when they cannot be read or written: the program starts
// (opening and closing both windows), the operator opens one window from the
// menu, edits and closes it. The old file is never lost, the operator hears
// of each failure once each time a window opens and closes, and the main
// window gets what the windows could show; a save that fails for want of a
// folder is logged. Each run happens in a child
// process under a small file-size limit (a full disk) or without root's
// rights (so that permissions hold whoever runs the tests), and within a time
// limit (a FIFO in the file's place must not hang it).
class MaintenanceFaultsTest : public QObject
{
    Q_OBJECT

    MaintenanceFixture *f = nullptr;

private slots:
    void init() { f = new MaintenanceFixture; }
    void cleanup()
    {
        QFile::setPermissions(f->folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const QString &p : {f->patternsPath(), f->paysPath()})
            if (QFile::exists(p))
                QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner);
        delete f;
        f = nullptr;
    }

    void filesThatFail_data()
    {
        // clang-format off
        QTest::addColumn<bool>("patterns");
        QTest::addColumn<Condition>("condition");
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<QStringList>("atStart");  // the notices on this file after start-up
        QTest::addColumn<QStringList>("messages"); // and after the window's opening and close too
        QTest::addColumn<int>("entriesAtStart");
        QTest::addColumn<QString>("logged"); // a line the files log must hold, when given

        const auto both = [](QString (*atStart)(const char *), QString (*inWindow)(const char *), const char *file) {
            return QStringList{atStart(file), inWindow(file)};
        };
        const char *patterns = "TVLPatternsSpec1.txt";
        const char *pays = "TVLGamePays.txt";
        const QStringList patternsUnreadable = both(unreadableAtStart, unreadable, patterns);
        const QStringList patternsNotSaved = both(notSavedNoPrevious, notSavedNoPrevious, patterns);
        const QStringList paysUnreadable = both(unreadableAtStart, unreadable, pays);
        const QStringList paysNotSaved = both(notSavedNoPrevious, notSavedNoPrevious, pays);
        const QStringList patternsNoFolder = both(noFolder, noFolder, patterns);
        const QStringList paysNoFolder = both(noFolder, noFolder, pays);
        const QStringList none;
        const QString noLine;
        // Entries in the main window's box after start-up: the built-in ones
        // (3 patterns; "       0") and those in use. Where the file exists,
        // start-up would write it as it stands, so it writes nothing and has
        // nothing to tell; the window's edit cannot be saved over it.
        QTest::newRow("patterns: unreadable file")
            << true << Condition::Unreadable << true << patternsUnreadable.mid(0, 1) << patternsUnreadable << 3 << noLine;
        QTest::newRow("patterns: a line over the bound")
            << true << Condition::LongLine << true << patternsUnreadable.mid(0, 1) << patternsUnreadable << 3 << noLine;
        QTest::newRow("patterns: read-only folder, no file")
            << true << Condition::ReadOnlyFolder << false << patternsNotSaved.mid(0, 1) << patternsNotSaved << 112 << noLine;
        QTest::newRow("patterns: read-only folder")
            << true << Condition::ReadOnlyFolder << true << none << QStringList{notSaved(patterns)} << 4 << noLine;
        QTest::newRow("patterns: full disk, no file")
            << true << Condition::FullDisk << false << patternsNotSaved.mid(0, 1) << patternsNotSaved << 112 << noLine;
        QTest::newRow("patterns: full disk")
            << true << Condition::FullDisk << true << none << QStringList{notSaved(patterns)} << 4 << noLine;
        QTest::newRow("patterns: a FIFO")
            << true << Condition::Fifo << true << patternsUnreadable.mid(0, 1) << patternsUnreadable << 3 << noLine;
        QTest::newRow("patterns: a loop of links")
            << true << Condition::LinkLoop << true << patternsUnreadable.mid(0, 1) << patternsUnreadable << 3 << noLine;
        QTest::newRow("game pays: unreadable file")
            << false << Condition::Unreadable << true << paysUnreadable.mid(0, 1) << paysUnreadable << 1 << noLine;
        QTest::newRow("game pays: a line over the bound")
            << false << Condition::LongLine << true << paysUnreadable.mid(0, 1) << paysUnreadable << 1 << noLine;
        QTest::newRow("game pays: a FIFO")
            << false << Condition::Fifo << true << paysUnreadable.mid(0, 1) << paysUnreadable << 1 << noLine;
        QTest::newRow("game pays: a loop of links")
            << false << Condition::LinkLoop << true << paysUnreadable.mid(0, 1) << paysUnreadable << 1 << noLine;
        QTest::newRow("game pays: read-only folder, no file")
            << false << Condition::ReadOnlyFolder << false << paysNotSaved.mid(0, 1) << paysNotSaved << 39 << noLine;
        QTest::newRow("game pays: read-only folder")
            << false << Condition::ReadOnlyFolder << true << none << QStringList{notSaved(pays)} << 2 << noLine;
        QTest::newRow("game pays: full disk, no file")
            << false << Condition::FullDisk << false << paysNotSaved.mid(0, 1) << paysNotSaved << 39 << noLine;
        QTest::newRow("game pays: full disk")
            << false << Condition::FullDisk << true << none << QStringList{notSaved(pays)} << 2 << noLine;
        QTest::newRow("patterns: no folder")
            << true << Condition::NoFolder << false << patternsNoFolder.mid(0, 1) << patternsNoFolder << 112
            << "Cannot save TVLPatternsSpec1.txt. The folder {folder} cannot be created (Not a directory).";
        QTest::newRow("game pays: no folder")
            << false << Condition::NoFolder << false << paysNoFolder.mid(0, 1) << paysNoFolder << 39
            << "Cannot save TVLGamePays.txt. The folder {folder} cannot be created (Not a directory).";
        // clang-format on
    }

    void filesThatFail()
    {
        QFETCH(bool, patterns);
        QFETCH(Condition, condition);
        QFETCH(bool, fileThere);
        QFETCH(QStringList, atStart);
        QFETCH(QStringList, messages);
        QFETCH(int, entriesAtStart);
        QFETCH(QString, logged);
        for (QStringList *list : {&atStart, &messages})
            for (QString &message : *list)
                message.replace(QStringLiteral("{folder}"), f->folder());
        logged.replace(QStringLiteral("{folder}"), f->folder());

        const QString file = patterns ? f->patternsPath() : f->paysPath();
        QByteArray old = patterns ? Patterns : Pays;
        // A record too long for any reader, among good ones.
        if (condition == Condition::LongLine)
            old += "1\t" + QByteArray(TextFile::MaxLineBytes, 'x') + "\n" + old;
        QDir().mkpath(f->folder());
        // Without root's rights the child must still reach the folder.
        QFile::setPermissions(f->env.configHome(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
        QFile::setPermissions(f->folder(), QFileDevice::Permissions(0x7777));
        if (condition == Condition::Fifo)
            QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        else if (condition == Condition::LinkLoop)
            QVERIFY(QFile::link(file, file));
        else if (fileThere)
            f->write(file, old);
        ChildConditions child{.timeLimit = 60};
        switch (condition) {
        case Condition::Unreadable:
            // Writable, so that only the rule keeps it.
            QFile::setPermissions(file, QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup
                                            | QFileDevice::WriteOther);
            child.withoutRoot = true;
            break;
        case Condition::ReadOnlyFolder:
            QFile::setPermissions(f->folder(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
            child.withoutRoot = true;
            break;
        case Condition::FullDisk:
            child.fileSizeLimit = 4;
            break;
        case Condition::NoFolder:
            // A file where the folder should be.
            QVERIFY(QDir().rmdir(f->folder()));
            QVERIFY(QFile(f->folder()).open(QIODevice::WriteOnly));
            break;
        case Condition::LongLine:
        case Condition::Fifo:
        case Condition::LinkLoop:
            break;
        }

        const int failed = runInChild(
            [&] {
                int bad = 0;
                qInstallMessageHandler(logFiles);
                App::instance()->Event_Open();
                Window1 *main = Window1::existing();
                const int entries = patterns ? main->ComboBox1()->listCount() : main->GameValue()->listCount();
                if (entries != entriesAtStart)
                    bad |= 1;
                // Each pass's message comes once: at the opening or at the
                // close. (The other file may have its own.)
                const QString name = QFileInfo(file).fileName();
                if (f->env.messages.shown.filter(name) != atStart)
                    bad |= 2;
                if (patterns) {
                    App::instance()->_MaintenanceShowPatternMaintenance_Action();
                    insertPattern();
                    Maintenance::instance()->close();
                    if (main->ComboBox1()->listCount() != entries + 1)
                        bad |= 4;
                } else {
                    App::instance()->_MaintenanceShowGamePaysMaintenance_Action();
                    togglePay();
                    GamePaysMaintenance::instance()->close();
                }
                if (f->env.messages.shown.filter(name) != messages)
                    bad |= 8;
                if (!logged.isEmpty() && !filesLog.contains(logged))
                    bad |= 16;
                return bad;
            },
            child);
        QFile::setPermissions(f->folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(failed, 0);
        if (condition == Condition::Fifo || condition == Condition::LinkLoop) {
            // Still the FIFO or the loop: nothing was written into it or in
            // its place.
            struct stat status = {};
            QCOMPARE(lstat(QFile::encodeName(file).constData(), &status), 0);
            QVERIFY(condition == Condition::Fifo ? S_ISFIFO(status.st_mode) : S_ISLNK(status.st_mode));
            return;
        }
        QCOMPARE(MaintenanceFixture::read(file), fileThere ? old : QByteArray("(missing)"));
        // No half-written file is left behind.
        const QStringList left = QDir(f->folder()).entryList(QDir::Files | QDir::Hidden);
        QVERIFY2(left.size() <= 1 + int(fileThere), qPrintable(left.join(QLatin1Char(' '))));
    }

    // The operator's own Use Default Patterns replaces a file that could not
    // be read, or a FIFO or a loop of links in its place, and from then on
    // the window saves again.
    void useDefaultPatternsReplacesAnUnreadableFile_data()
    {
        QTest::addColumn<Condition>("condition");
        QTest::newRow("unreadable file") << Condition::Unreadable;
        QTest::newRow("a FIFO") << Condition::Fifo;
        QTest::newRow("a loop of links") << Condition::LinkLoop;
    }

    void useDefaultPatternsReplacesAnUnreadableFile()
    {
        QFETCH(Condition, condition);
        QDir().mkpath(f->folder());
        QFile::setPermissions(f->env.configHome(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
        QFile::setPermissions(f->folder(), QFileDevice::Permissions(0x7777));
        if (condition == Condition::Fifo) {
            // One that anyone may read and write: only its kind counts.
            QCOMPARE(mkfifo(QFile::encodeName(f->patternsPath()).constData(), 0600), 0);
            QVERIFY(QFile::setPermissions(f->patternsPath(), QFileDevice::Permissions(0x6666)));
        } else if (condition == Condition::LinkLoop) {
            QVERIFY(QFile::link(f->patternsPath(), f->patternsPath()));
        } else {
            f->write(f->patternsPath(), Patterns);
            QFile::setPermissions(f->patternsPath(), QFileDevice::WriteOwner);
        }
        const int failed = runInChild(
            [this] {
                f->env.messages.queueAnswer(true);
                Maintenance *w = Maintenance::instance();
                w->UseDefaultPatterns()->push();
                insertPattern();
                w->close();
                return Window1::existing()->ComboBox1()->listCount() == 113 ? 0 : 1;
            },
            {.withoutRoot = true, .timeLimit = 60});
        QFile::setPermissions(f->patternsPath(), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(failed, 0);
        QVERIFY(QFileInfo(f->patternsPath()).isFile());
        const QByteArray file = MaintenanceFixture::read(f->patternsPath());
        QCOMPARE(file.count('\n'), 110);
        QVERIFY(file.startsWith("1\t2-6 Pk (Any-No Over)\t"));
        QVERIFY(file.endsWith("\n1\tSession Only\t-00000-00000-00000-00000-00000\n"));
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    MaintenanceFaultsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_maintenance_faults.moc"
