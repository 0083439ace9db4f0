#include "maintenance_fixture.h"

#include "app/app.h"
#include "core/files/pattern_file.h"
#include "platform/push_button.h"
#include "support/child_process.h"

#include <QLineEdit>

#include <sys/stat.h>

namespace {
enum class Condition { Unreadable, ReadOnlyFolder, FullDisk, NoFolder, Fifo };

const QByteArray Patterns("1\tRegular\t-00001-00010-00100-01000-10000\n0\tCorners\t-10001-00000-00000-00000-10001\n");
const QByteArray Pays("1\t$5\n0\t$6\n");

QString notSaved(const char *file)
{
    return QStringLiteral("The file %1 could not be saved. The previous version is kept.").arg(QLatin1String(file));
}

// "{folder}" stands for the preferences folder, known only once the test runs.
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
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("entriesAtStart");
        QTest::addColumn<QString>("logged"); // a line the files log must hold, when given

        const QStringList patternsUnreadable{unreadable("TVLPatternsSpec1.txt"), unreadable("TVLPatternsSpec1.txt")};
        const QStringList patternsNotSaved{notSaved("TVLPatternsSpec1.txt"), notSaved("TVLPatternsSpec1.txt")};
        const QStringList paysUnreadable{unreadable("TVLGamePays.txt"), unreadable("TVLGamePays.txt")};
        const QStringList paysNotSaved{notSaved("TVLGamePays.txt"), notSaved("TVLGamePays.txt")};
        const QStringList patternsNoFolder{noFolder("TVLPatternsSpec1.txt"), noFolder("TVLPatternsSpec1.txt")};
        const QStringList paysNoFolder{noFolder("TVLGamePays.txt"), noFolder("TVLGamePays.txt")};
        const QString noLine;
        // Entries in the main window's box after start-up: the built-in ones
        // (3 patterns; "       0") and those in use.
        QTest::newRow("patterns: unreadable file") << true << Condition::Unreadable << true << patternsUnreadable << 3 << noLine;
        QTest::newRow("patterns: read-only folder, no file")
            << true << Condition::ReadOnlyFolder << false << patternsNotSaved << 112 << noLine;
        QTest::newRow("patterns: read-only folder") << true << Condition::ReadOnlyFolder << true << patternsNotSaved << 4 << noLine;
        QTest::newRow("patterns: full disk, no file") << true << Condition::FullDisk << false << patternsNotSaved << 112 << noLine;
        QTest::newRow("patterns: full disk") << true << Condition::FullDisk << true << patternsNotSaved << 4 << noLine;
        QTest::newRow("patterns: a FIFO") << true << Condition::Fifo << true << patternsUnreadable << 3 << noLine;
        QTest::newRow("game pays: unreadable file") << false << Condition::Unreadable << true << paysUnreadable << 1 << noLine;
        QTest::newRow("game pays: a FIFO") << false << Condition::Fifo << true << paysUnreadable << 1 << noLine;
        QTest::newRow("game pays: read-only folder, no file")
            << false << Condition::ReadOnlyFolder << false << paysNotSaved << 39 << noLine;
        QTest::newRow("game pays: full disk, no file") << false << Condition::FullDisk << false << paysNotSaved << 39 << noLine;
        QTest::newRow("game pays: full disk") << false << Condition::FullDisk << true << paysNotSaved << 2 << noLine;
        QTest::newRow("patterns: no folder")
            << true << Condition::NoFolder << false << patternsNoFolder << 112
            << "Cannot save TVLPatternsSpec1.txt. The folder {folder} cannot be created (Not a directory).";
        QTest::newRow("game pays: no folder")
            << false << Condition::NoFolder << false << paysNoFolder << 39
            << "Cannot save TVLGamePays.txt. The folder {folder} cannot be created (Not a directory).";
        // clang-format on
    }

    void filesThatFail()
    {
        QFETCH(bool, patterns);
        QFETCH(Condition, condition);
        QFETCH(bool, fileThere);
        QFETCH(QStringList, messages);
        QFETCH(int, entriesAtStart);
        QFETCH(QString, logged);
        for (QString &message : messages)
            message.replace(QStringLiteral("{folder}"), f->folder());
        logged.replace(QStringLiteral("{folder}"), f->folder());

        const QString file = patterns ? f->patternsPath() : f->paysPath();
        const QByteArray old = patterns ? Patterns : Pays;
        QDir().mkpath(f->folder());
        // Without root's rights the child must still reach the folder.
        QFile::setPermissions(f->env.configHome(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
        QFile::setPermissions(f->folder(), QFileDevice::Permissions(0x7777));
        if (condition == Condition::Fifo)
            QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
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
        case Condition::Fifo:
            break;
        }

        const int failed = runInChild(
            [&] {
                int bad = 0;
                qInstallMessageHandler(logFiles);
                App::instance()->Event_Open();
                Window1 *main = Window1::existing();
                const int atStart = patterns ? main->ComboBox1()->listCount() : main->GameValue()->listCount();
                if (atStart != entriesAtStart)
                    bad |= 1;
                // Each window's message comes once: at the opening or at the
                // close. (The other file may have its own.)
                const QString name = QFileInfo(file).fileName();
                if (f->env.messages.shown.filter(name) != messages.mid(0, 1))
                    bad |= 2;
                if (patterns) {
                    App::instance()->_MaintenanceShowPatternMaintenance_Action();
                    insertPattern();
                    Maintenance::instance()->close();
                    if (main->ComboBox1()->listCount() != atStart + 1)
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
        if (condition == Condition::Fifo) {
            // Still the FIFO: nothing was written into it or in its place.
            struct stat status = {};
            QCOMPARE(lstat(QFile::encodeName(file).constData(), &status), 0);
            QVERIFY(S_ISFIFO(status.st_mode));
            return;
        }
        QCOMPARE(MaintenanceFixture::read(file), fileThere ? old : QByteArray("(missing)"));
        // No half-written file is left behind.
        const QStringList left = QDir(f->folder()).entryList(QDir::Files | QDir::Hidden);
        QVERIFY2(left.size() <= 1 + int(fileThere), qPrintable(left.join(QLatin1Char(' '))));
    }

    // The operator's own Use Default Patterns replaces a file that could not
    // be read, or a FIFO in its place, and from then on the window saves again.
    void useDefaultPatternsReplacesAnUnreadableFile_data()
    {
        QTest::addColumn<Condition>("condition");
        QTest::newRow("unreadable file") << Condition::Unreadable;
        QTest::newRow("a FIFO") << Condition::Fifo;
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
