#include "build_settings.h"
#include "core/system/shuffle.h"
#include "core/system/text_file.h"
#include "platform/first_frame.h"
#include "platform/links.h"
#include "platform/message_boxes.h"
#include "platform/single_instance.h"
#include "platform/speech.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "support/child_process.h"
#include "support/event_wait.h"
#include "support/fixed_seed_generator.h"
#include "support/recording_speech.h"
#include "support/scripted_message_boxes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

namespace {
int opened = 0;

class SomeWindow : public Window
{
protected:
    void Event_Open() override { ++opened; }
};

QStringList logged;
void captureSpeechLog(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (QByteArray(context.category) == "tarvell.speech")
        logged << message;
}

// Every line of a text file.
TextFile::ReadResult readAllLines(const QString &path, QStringList &lines)
{
    lines.clear();
    return TextFile::readLines(path, [&lines](const QString &line) {
        lines.append(line);
        return true;
    });
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}
} // namespace

Q_DECLARE_METATYPE(TextFile::ReadResult)

// The services behind the program's seams.
class ServicesTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Shuffle::setSource(nullptr); }

    void shuffleKeepsEveryValueOnce()
    {
        QList<int> deck;
        for (int i = 0; i < 75; ++i)
            deck << i;
        QList<int> shuffled = deck;
        Shuffle::shuffle(shuffled);
        QVERIFY(shuffled != deck);
        std::sort(shuffled.begin(), shuffled.end());
        QCOMPARE(shuffled, deck);
        QList<int> empty, one{7};
        Shuffle::shuffle(empty);
        Shuffle::shuffle(one);
        QCOMPARE(one, QList<int>{7});
    }

    // Every order of three cards comes up about equally often; a shuffle that
    // favours some orders (swapping with any position, say) fails this.
    void shuffleGivesEveryOrderEquallyOften()
    {
        FixedSeedGenerator seeded(1);
        Shuffle::setSource(&seeded);
        QHash<QList<int>, int> seen;
        const int runs = 60000;
        for (int i = 0; i < runs; ++i) {
            QList<int> cards{0, 1, 2};
            Shuffle::shuffle(cards);
            ++seen[cards];
        }
        QCOMPARE(seen.size(), 6);
        double chi2 = 0;
        const double expected = runs / 6.0;
        for (int count : seen)
            chi2 += (count - expected) * (count - expected) / expected;
        QVERIFY2(chi2 < 20.5, qPrintable(QString::number(chi2))); // p < 0.001 for 5 degrees of freedom
    }

    void aFixedSeedRepeatsAndTheSystemGeneratorDoesNot()
    {
        QList<int> a, b, c;
        for (int i = 0; i < 75; ++i)
            a << i;
        b = c = a;
        FixedSeedGenerator seeded(42);
        Shuffle::setSource(&seeded);
        Shuffle::shuffle(a);
        seeded.reseed(42);
        Shuffle::shuffle(b);
        QCOMPARE(a, b);
        Shuffle::setSource(nullptr);
        Shuffle::shuffle(c);
        QVERIFY(c != a);
    }

    void singleInstanceWindows()
    {
        opened = 0;
        SomeWindow *first = SingleInstance<SomeWindow>::get();
        QCOMPARE(SingleInstance<SomeWindow>::get(), first);
        QCOMPARE(opened, 1);
        first->close();
        QVERIFY(!SingleInstance<SomeWindow>::existing());
        SomeWindow *second = SingleInstance<SomeWindow>::get();
        QVERIFY(second != first);
        QCOMPARE(opened, 2);
        second->close();
    }

    void everySpokenTextIsLogged()
    {
        RecordingSpeech speech;
        Speech::setInstance(&speech);
        QtMessageHandler previous = qInstallMessageHandler(captureSpeechLog);
        Speech::instance().speak(QStringLiteral("B-1. B1"), true);
        Speech::instance().speak(QStringLiteral("Game cleared."), false);
        qInstallMessageHandler(previous);
        Speech::setInstance(nullptr);
        QCOMPARE(speech.texts(), (QStringList{"B-1. B1", "Game cleared."}));
        QCOMPARE(logged.size(), 2);
        QVERIFY(logged.at(0).contains(QLatin1String("B-1. B1")));
    }

    // Work held for the first frame runs once a window on the screen has
    // painted (not one kept off the screen), or after its longest wait when
    // no frame comes, once, and not when its context is gone.
    void workWaitsForTheFirstFrame()
    {
        FirstFrame::watch();
        QStringList ran;
        QObject context;
        // The work whose context is gone is due first: by the time the work
        // held after it has run, it would have run too.
        {
            QObject gone;
            FirstFrame::whenShown(&gone, 20, [&] { ran << QStringLiteral("gone"); });
        }
        FirstFrame::whenShown(&context, 60000, [&] { ran << QStringLiteral("frame"); });
        FirstFrame::whenShown(&context, 20, [&] { ran << QStringLiteral("no frame in time"); });
        QWidget offScreen;
        offScreen.setAttribute(Qt::WA_DontShowOnScreen);
        offScreen.show();
        offScreen.grab(); // painted now, before the wait, rather than whenever the machine gets to it
        QTRY_VERIFY_WITH_TIMEOUT(ran.contains(QStringLiteral("no frame in time")), EventWaitLimitMs);
        QCOMPARE(ran, QStringList{QStringLiteral("no frame in time")});

        QWidget window;
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, EventWaitLimitMs));
        QTRY_COMPARE_WITH_TIMEOUT(ran, (QStringList{QStringLiteral("no frame in time"), QStringLiteral("frame")}),
                                  EventWaitLimitMs);
        FirstFrame::whenShown(&context, 60000, [&] { ran << QStringLiteral("at once"); });
        QCOMPARE(ran.last(), QStringLiteral("at once"));
        // Nothing runs again, neither on a later frame nor from anything the
        // first one left queued.
        window.repaint();
        QTest::qWait(100);
        QCOMPARE(ran.size(), 3);
    }

    // The system's notice that does not wait: it is on the screen, not
    // modal, and the program goes on at once.
    void informDoesNotWait()
    {
        MessageBoxes::instance().inform(QStringLiteral("The voice is off: <b>no</b> sound"));
        QMessageBox *box = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *b = qobject_cast<QMessageBox *>(w); b && b->isVisible())
                box = b;
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("The voice is off: <b>no</b> sound"));
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QVERIFY(!box->isModal() && box->windowModality() == Qt::NonModal);
        QPointer<QMessageBox> closing(box);
        box->button(QMessageBox::Ok)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closing.isNull());
    }

    // A notice that does not wait is taken away by its text, over a window or
    // on its own; another text's notice stays.
    void withdrawTakesAwayTheNoticesOfItsText()
    {
        const QString off = QStringLiteral("The voice is off until the next game or Sound is switched on again.");
        const QString other = QStringLiteral("Another notice");
        const auto shownTexts = [] {
            QStringList texts;
            for (QWidget *top : QApplication::topLevelWidgets())
                for (QLabel *label : top->findChildren<QLabel *>())
                    if (label->isVisible())
                        texts << label->text();
            return texts;
        };
        for (const bool overAWindow : {false, true}) {
            QWidget window;
            if (overAWindow) {
                window.resize(760, 540);
                window.show();
            }
            MessageBoxes::instance().inform(off);
            MessageBoxes::instance().inform(other);
            QCOMPARE(shownTexts().count(off), 1);
            MessageBoxes::instance().withdraw(off);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(shownTexts().count(off), 0);
            QCOMPARE(shownTexts().count(other), 1);
            MessageBoxes::instance().withdraw(other);
            MessageBoxes::instance().withdraw(other); // nothing left to take away
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(shownTexts().isEmpty());
        }
    }

    // What the reader makes of a file's bytes, what the writer stores of that,
    // and that reading it again gives the same lines.
    void textFileBytes_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("written");
        const QByteArray mark("\xEF\xBB\xBF");
        QTest::newRow("empty") << QByteArray() << QStringList{} << QByteArray();
        QTest::newRow("every line end") << QByteArray("a\r\nb\rc\nd") << QStringList{"a", "b", "c", "d"}
                                        << QByteArray("a\nb\nc\nd\n");
        QTest::newRow("empty lines, a final line end adds none")
            << QByteArray("a\n\n\r\nb\n") << QStringList{"a", "", "", "b"} << QByteArray("a\n\n\nb\n");
        QTest::newRow("UTF-8") << QByteArray("\xC3\xA9\xC3\xA9n\n\xF0\x9F\x98\x80\n")
                               << QStringList{"\u00E9\u00E9n", "\U0001F600"}
                               << QByteArray("\xC3\xA9\xC3\xA9n\n\xF0\x9F\x98\x80\n");
        QTest::newRow("one byte-order mark") << mark + "a\r\n" << QStringList{"a"} << QByteArray("a\n");
        // Only one mark is the file's; the next ones belong to the first line,
        // and the writer keeps them so.
        QTest::newRow("two byte-order marks") << mark + mark + "1\tA\n" << QStringList{QStringLiteral("\uFEFF" "1\tA")}
                                              << mark + mark + "1\tA\n";
        QTest::newRow("three byte-order marks") << mark + mark + mark + "1\n" << QStringList{QStringLiteral("\uFEFF\uFEFF" "1")}
                                                << mark + mark + mark + "1\n";
        QTest::newRow("a mark further on is text") << "a\n" + mark + "b\n" << QStringList{"a", QStringLiteral("\uFEFF" "b")}
                                                   << "a\n" + mark + "b\n";
        // A line in another encoding is read as Latin-1; the lines around it
        // stay UTF-8.
        QTest::newRow("one Latin-1 line among UTF-8 lines")
            << QByteArray("1\t10\xEF\xBF\xA0\n1\t5\xA3\n1\t\xE2\x82\xAC" "1\n")
            << QStringList{"1\t10\uFFE0", "1\t5\u00A3", "1\t\u20AC" "1"}
            << QByteArray("1\t10\xEF\xBF\xA0\n1\t5\xC2\xA3\n1\t\xE2\x82\xAC" "1\n");
        QTest::newRow("a cut UTF-8 sequence") << QByteArray("a\xC3\nb") << QStringList{"a\u00C3", "b"}
                                              << QByteArray("a\xC3\x83\nb\n");
        QTest::newRow("only a byte-order mark") << mark << QStringList{} << QByteArray();
        // The reader takes the file in pieces of 64 KiB: a CR at the end of
        // one and its LF at the start of the next are one line end, and a
        // line may run over several pieces.
        QTest::newRow("lines across the reader's pieces")
            << QByteArray(65535, 'a') + "\r\n" + QByteArray(140000, 'b') + "\r" + mark
            << QStringList{QString(65535, u'a'), QString(140000, u'b'), QStringLiteral("\uFEFF")}
            << QByteArray(65535, 'a') + "\n" + QByteArray(140000, 'b') + "\n" + mark + "\n";
        QTest::newRow("a mark before a Latin-1 line")
            << mark + "Caf\xE9\n" << QStringList{"Caf\u00E9"} << QByteArray("Caf\xC3\xA9\n");
        // The file's one mark goes the same way whether or not a line end
        // follows: a last line without one is read like any other.
        QTest::newRow("no mark, no line end") << QByteArray("1\tX") << QStringList{"1\tX"} << QByteArray("1\tX\n");
        QTest::newRow("one byte-order mark, no line end") << mark + "1\tX" << QStringList{"1\tX"} << QByteArray("1\tX\n");
        QTest::newRow("two byte-order marks, no line end") << mark + mark + "1\tX\tY"
                                                           << QStringList{QStringLiteral("\uFEFF" "1\tX\tY")}
                                                           << mark + mark + "1\tX\tY\n";
        QTest::newRow("an invalid byte after two marks")
            << mark + mark + "\xFF" "1\n" << QStringList{"\u00EF\u00BB\u00BF\u00FF" "1"}
            << QByteArray("\xC3\xAF\xC2\xBB\xC2\xBF\xC3\xBF" "1\n");
        QTest::newRow("an invalid byte after two marks, no line end")
            << mark + mark + "\xFF" "1" << QStringList{"\u00EF\u00BB\u00BF\u00FF" "1"}
            << QByteArray("\xC3\xAF\xC2\xBB\xC2\xBF\xC3\xBF" "1\n");
        QTest::newRow("a mark before a Latin-1 line, no line end")
            << mark + "Caf\xE9" << QStringList{"Caf\u00E9"} << QByteArray("Caf\xC3\xA9\n");
        // clang-format on
    }

    void textFileBytes()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, written);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.txt"));
        QVERIFY(writeBytes(path, file));
        QStringList read;
        QCOMPARE(readAllLines(path, read), TextFile::ReadResult::Ok);
        QCOMPARE(read, lines);
        QVERIFY(TextFile::writeLines(path, read));
        QFile out(path);
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(out.readAll(), written);
        QCOMPARE(readAllLines(path, read), TextFile::ReadResult::Ok);
        QCOMPARE(read, lines);
    }

    // A line longer than the bound makes the whole file unreadable, as a
    // file without the right to read it: however long the line, or the
    // file without a line end, the reader holds no more than about the
    // bound. The child may map far less than the files hold.
    void aLineOverTheBoundMakesTheFileUnreadable_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint64>("size"); // made this long by a sparse tail of zero bytes, when larger
        QTest::addColumn<TextFile::ReadResult>("result");
        QTest::addColumn<QStringList>("lines"); // when read
        const qsizetype bound = TextFile::MaxLineBytes;
        const QByteArray mark("\xEF\xBB\xBF");
        const QString longest(bound, u'a');
        QTest::newRow("a line at the bound, no line end")
            << QByteArray(bound, 'a') << qint64(0) << TextFile::ReadResult::Ok << QStringList{longest};
        QTest::newRow("a line at the bound after the mark") << mark + QByteArray(bound, 'a') + "\r\nb" << qint64(0)
                                                            << TextFile::ReadResult::Ok << QStringList{longest, "b"};
        QTest::newRow("a line over the bound, no line end")
            << QByteArray(bound + 1, 'a') << qint64(0) << TextFile::ReadResult::Unreadable << QStringList{};
        QTest::newRow("a line over the bound between others")
            << "1\tX\n" + QByteArray(bound + 1, 'a') + "\n1\tY\n"
            << qint64(0) << TextFile::ReadResult::Unreadable << QStringList{};
        QTest::newRow("gigabytes without a line end")
            << QByteArray("#NormalRate 30") << (qint64(4) << 30) << TextFile::ReadResult::Unreadable << QStringList{};
    }

    void aLineOverTheBoundMakesTheFileUnreadable()
    {
        QFETCH(QByteArray, file);
        QFETCH(qint64, size);
        QFETCH(TextFile::ReadResult, result);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.txt"));
        QVERIFY(writeBytes(path, file));
        if (size > file.size())
            QVERIFY(QFile::resize(path, size));
        const int outcome = runInChild(
            [&] {
                QStringList read;
                const TextFile::ReadResult got = readAllLines(path, read);
                return int(got) * 2 + int(got == TextFile::ReadResult::Ok && read != lines);
            },
            {.addressSpaceLimit = 1LL << 30, .timeLimit = 60});
        QFile::remove(path);
        QCOMPARE(outcome, int(result) * 2);
    }

    void aTypedValueIsStoredOnOneLine()
    {
        QCOMPARE(TextFile::oneLine(QStringLiteral("a\tb\r\nc")), QStringLiteral("a b  c"));
    }

    // Whatever stands where a file should be: only a regular file (or a link
    // to one) is read and written; anything else is unreadable, left as it is,
    // and nothing waits on it. Each run is in a child with a time limit, so
    // that a reader that blocks fails the test instead of hanging it.
    void whatStandsWhereAFileShouldBe_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<TextFile::ReadResult>("read");
        QTest::addColumn<bool>("written");
        QTest::newRow("nothing") << "nothing" << TextFile::ReadResult::Missing << true;
        QTest::newRow("a regular file") << "file" << TextFile::ReadResult::Ok << true;
        QTest::newRow("a link to a regular file") << "link to file" << TextFile::ReadResult::Ok << true;
        QTest::newRow("a link to nothing") << "link to nothing" << TextFile::ReadResult::Missing << true;
        QTest::newRow("a folder") << "folder" << TextFile::ReadResult::Unreadable << false;
        QTest::newRow("a FIFO") << "fifo" << TextFile::ReadResult::Unreadable << false;
        QTest::newRow("a link to a FIFO") << "link to fifo" << TextFile::ReadResult::Unreadable << false;
        QTest::newRow("a socket") << "socket" << TextFile::ReadResult::Unreadable << false;
        QTest::newRow("a link to a device") << "link to device" << TextFile::ReadResult::Unreadable << false;
        QTest::newRow("a loop of links") << "loop" << TextFile::ReadResult::Unreadable << false;
    }

    void whatStandsWhereAFileShouldBe()
    {
        QFETCH(QString, kind);
        QFETCH(TextFile::ReadResult, read);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.txt"));
        const QString target = dir.filePath(QStringLiteral("target"));
        const QByteArray targetPath = QFile::encodeName(target);
        int socketHandle = -1;
        if (kind == QLatin1String("file") || kind == QLatin1String("link to file")) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("old\n") == 4);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(target));
        } else if (kind.endsWith(QLatin1String("fifo"))) {
            QCOMPARE(mkfifo(targetPath.constData(), 0600), 0);
        } else if (kind == QLatin1String("socket")) {
            socketHandle = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            QVERIFY(size_t(targetPath.size()) < sizeof(address.sun_path));
            std::copy(targetPath.begin(), targetPath.end(), address.sun_path);
            QCOMPARE(bind(socketHandle, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
        }
        if (kind == QLatin1String("loop"))
            QVERIFY(QFile::link(path, path));
        else if (kind.startsWith(QLatin1String("link")))
            QVERIFY(QFile::link(kind.endsWith(QLatin1String("device")) ? QStringLiteral("/dev/null") : target, path));
        else if (kind != QLatin1String("nothing"))
            QVERIFY(QFile::rename(target, path));
        const QFileInfo before(path);

        // The device is only read: the program never tries to write one.
        const bool tryWrite = !kind.endsWith(QLatin1String("device"));
        const int outcome = runInChild(
            [&] {
                QStringList lines;
                const TextFile::ReadResult result = readAllLines(path, lines);
                const bool wrote = tryWrite && TextFile::writeLines(path, {QStringLiteral("new")});
                return int(result) * 2 + int(wrote);
            },
            {.timeLimit = 60});
        if (socketHandle >= 0)
            ::close(socketHandle);
        QCOMPARE(outcome, int(read) * 2 + int(written && tryWrite));

        const QFileInfo after(path);
        QCOMPARE(after.isSymLink(), before.isSymLink());
        if (!written) {
            QCOMPARE(after.exists(), before.exists());
            QCOMPARE(after.isFile(), before.isFile());
            return;
        }
        // A link stays a link: what it leads to gets the new text.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("new\n"));
    }

    // The system's three-button question shows every text exactly as written
    // (markup and links from outside the program stay inert text) and tells
    // which button was pressed.
    void questionShowsPlainTextAndTellsTheButton_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("answer");
        QTest::newRow("action") << QStringLiteral("OK") << int(MessageBoxes::Answer::Action);
        QTest::newRow("cancel") << QStringLiteral("Cancel") << int(MessageBoxes::Answer::Cancel);
        QTest::newRow("alternate") << QStringLiteral("Go to Website") << int(MessageBoxes::Answer::Alternate);
    }

    void questionShowsPlainTextAndTellsTheButton()
    {
        QFETCH(QString, press);
        QFETCH(int, answer);
        MessageBoxes::Question question;
        question.title = QStringLiteral("Update");
        question.message = QStringLiteral("<b>Version 5</b> is out");
        question.explanation = QStringLiteral("<a href=\"https://evil.example\">click</a> & see\nnext line");
        question.icon = MessageBoxes::Icon::Question;
        question.cancelVisible = true;
        question.alternateCaption = QStringLiteral("Go to Website");

        QStringList seen;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (QLabel *label : box->findChildren<QLabel *>()) {
                if (label->text().isEmpty())
                    continue;
                QTextDocument shown;
                if (label->textFormat() == Qt::PlainText)
                    shown.setPlainText(label->text());
                else
                    shown.setHtml(label->text());
                seen << shown.toPlainText();
                if (label->text().contains(QLatin1String("<a ")))
                    seen << QStringLiteral("live link");
            }
            QStringList buttons;
            for (QAbstractButton *b : box->buttons())
                buttons << b->text().remove(QLatin1Char('&'));
            buttons.sort();
            seen << QStringLiteral("buttons ") + buttons.join(QLatin1Char('|'));
            seen << QStringLiteral("default ") + box->defaultButton()->text().remove(QLatin1Char('&'));
            for (QAbstractButton *b : box->buttons())
                if (b->text().remove(QLatin1Char('&')) == press)
                    b->click();
        });
        QCOMPARE(int(MessageBoxes::instance().askQuestion(question)), answer);
        QVERIFY(seen.contains(question.message));
        QVERIFY(seen.contains(question.explanation));
        QVERIFY(!seen.contains(QStringLiteral("live link")));
        QVERIFY(seen.contains(QStringLiteral("buttons Cancel|Go to Website|OK")));
        QVERIFY(seen.contains(QStringLiteral("default OK")));
    }

    // A name from a file can be megabytes long: each kind of box shows its
    // text cut at 1,000 characters, never splitting a character, so that
    // laying it out cannot stall the program.
    void aLongTextIsShownCut_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("Yes/No question") << "yes/no";
        QTest::newRow("notice") << "notice";
        QTest::newRow("question") << "question";
    }

    void aLongTextIsShownCut()
    {
        QFETCH(QString, kind);
        const QString text =
            QString(999, QLatin1Char('a')) + QStringLiteral("\U0001F600") + QString(20000, QLatin1Char('b'));
        QString shown;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (QLabel *label : box->findChildren<QLabel *>())
                if (label->text().startsWith(QLatin1Char('a')))
                    shown = label->text();
            box->buttons().first()->click();
        });
        if (kind == QLatin1String("yes/no")) {
            MessageBoxes::instance().askYesNo(text, false);
        } else if (kind == QLatin1String("notice")) {
            MessageBoxes::instance().notice(text);
        } else {
            MessageBoxes::Question question;
            question.message = text;
            MessageBoxes::instance().askQuestion(question);
        }
        QCOMPARE(shown, text.left(1001));
    }

    // The desktop's opener hands the address to xdg-open without waiting for
    // it; xdg-open missing or ending with an error means no program took
    // the address, and the operator gets one notice naming it.
    void linksReportAnAddressNoProgramTook_data()
    {
        QTest::addColumn<QString>("xdgOpen"); // the script's body; empty: no xdg-open at all
        QTest::addColumn<int>("notices");
        QTest::newRow("a program took it") << QStringLiteral("exit 0") << 0;
        QTest::newRow("no program for it") << QStringLiteral("exit 3") << 1;
        QTest::newRow("xdg-open failed") << QStringLiteral("exit 4") << 1;
        QTest::newRow("xdg-open killed") << QStringLiteral("kill -9 $$") << 1;
        QTest::newRow("no xdg-open, no browser") << QString() << 1;
    }

    void linksReportAnAddressNoProgramTook()
    {
        QFETCH(QString, xdgOpen);
        QFETCH(int, notices);
        QTemporaryDir bin;
        const QString taken = bin.filePath(QStringLiteral("taken"));
        if (!xdgOpen.isEmpty()) {
            QFile script(bin.filePath(QStringLiteral("xdg-open")));
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n%2\n").arg(taken, xdgOpen).toUtf8());
            script.close();
            script.setPermissions(script.permissions() | QFile::ExeOwner);
        }
        const QByteArray path = qgetenv("PATH");
        const QByteArray browser = qgetenv("BROWSER");
        // Only the test's own folder: whatever opener or browser the machine
        // has is never found (the script names its shell by its full path and
        // uses the shell's own commands only).
        qputenv("PATH", QFile::encodeName(bin.path()));
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
        ScriptedMessageBoxes boxes;
        MessageBoxes::setInstance(&boxes);

        Links::open(Links::Address::WebSite);
        const QString notice = Links::couldNotOpenText(QUrl(QStringLiteral(TARVELL_WEB_SITE)));
        // xdg-open's end has been handled once the opener has let its
        // process go: no notice can follow then.
        QTRY_VERIFY_WITH_TIMEOUT(QCoreApplication::instance()->findChildren<QProcess *>().isEmpty(), EventWaitLimitMs);
        QCOMPARE(boxes.shown, notices > 0 ? QStringList{notice} : QStringList{});
        if (!xdgOpen.isEmpty()) {
            QFile argument(taken);
            QVERIFY(argument.open(QIODevice::ReadOnly));
            QCOMPARE(argument.readAll(), QByteArray(TARVELL_WEB_SITE));
        }

        MessageBoxes::setInstance(nullptr);
        qputenv("PATH", path);
        if (!browser.isEmpty())
            qputenv("BROWSER", browser);
    }
};

QTEST_MAIN(ServicesTest)
#include "tst_services.moc"
