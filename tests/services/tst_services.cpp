/*
 * Exercises the services under the program's seams: the shuffle, single-instance windows, logged
 * speech, text files, the message-box question and the opener of web links. Several tests swap a
 * process-wide service for a test double (speech, message boxes, a message handler, the shuffle's
 * generator) and put it back before returning, so later tests see the real one. cleanup runs after
 * each test function and row and returns the shuffle to the system generator.
 */
#include "build_settings.h"
#include "platform/links.h"
#include "platform/message_boxes.h"
#include "platform/shuffle.h"
#include "platform/single_instance.h"
#include "platform/speech.h"
#include "platform/text_file.h"
#include "platform/window.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Counts Event_Open calls over all SomeWindow instances; singleInstanceWindows zeroes it before
// counting.
int opened = 0;

class SomeWindow : public Window
{
protected:
    // Each call marks one opening, so the count tells whether SingleInstance created a window or
    // handed back the one it had.
    void Event_Open() override { ++opened; }
};

QStringList logged;
// Keeps only messages of the tarvell.speech category and forwards nothing, so other output is
// dropped while this handler is installed.
void captureSpeechLog(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (QByteArray(context.category) == "tarvell.speech")
        logged << message;
}
} // namespace

// The services behind the program's seams.
class ServicesTest : public QObject
{
    Q_OBJECT

private slots:
    // Without this, a seed fixed by one test would make the next test's shuffles repeat.
    void cleanup() { Shuffle::useSystemGenerator(); }

    void shuffleKeepsEveryValueOnce()
    {
        QList<int> deck;
        // A deck of 75 distinct values; a real shuffle leaving it in order has odds of 1 in 75!,
        // so the inequality below cannot fail by chance in practice.
        for (int i = 0; i < 75; ++i)
            deck << i;
        QList<int> shuffled = deck;
        Shuffle::shuffle(shuffled);
        QVERIFY(shuffled != deck);
        std::sort(shuffled.begin(), shuffled.end());
        QCOMPARE(shuffled, deck);
        // An empty list and a single card must pass through unchanged, with no out-of-range swap.
        QList<int> empty, one{7};
        Shuffle::shuffle(empty);
        Shuffle::shuffle(one);
        QCOMPARE(one, QList<int>{7});
    }

    // Every order of three cards comes up about equally often; a shuffle that
    // favours some orders (swapping with any position, say) fails this.
    void shuffleGivesEveryOrderEquallyOften()
    {
        // A fixed seed makes the statistic below the same on every run, so the bound cannot fail
        // by bad luck.
        Shuffle::setSeedForTesting(1);
        QHash<QList<int>, int> seen;
        const int runs = 60000;
        for (int i = 0; i < runs; ++i) {
            QList<int> cards{0, 1, 2};
            Shuffle::shuffle(cards);
            ++seen[cards];
        }
        // All 3! = 6 orders must turn up at least once.
        QCOMPARE(seen.size(), 6);
        double chi2 = 0;
        // Each order is expected 10000 times; a count of 10100 adds 100 * 100 / 10000 = 1 to chi2.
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
        // Reseeding with the same value before each shuffle must give the same order twice.
        Shuffle::setSeedForTesting(42);
        Shuffle::shuffle(a);
        Shuffle::setSeedForTesting(42);
        Shuffle::shuffle(b);
        QCOMPARE(a, b);
        // The system generator ignores the seed, so c, shuffled from the same start, differs from
        // a.
        Shuffle::useSystemGenerator();
        Shuffle::shuffle(c);
        QVERIFY(c != a);
    }

    void singleInstanceWindows()
    {
        opened = 0;
        // The first get creates the window and opens it; the second returns the same pointer
        // without opening again, so opened stays 1.
        SomeWindow *first = SingleInstance<SomeWindow>::get();
        QCOMPARE(SingleInstance<SomeWindow>::get(), first);
        QCOMPARE(opened, 1);
        // Closing ends the instance: existing() gives null and the next get builds and opens a new
        // window.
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
        // The handler is installed only around the two speak calls, so logged holds just their log
        // lines.
        QtMessageHandler previous = qInstallMessageHandler(captureSpeechLog);
        Speech::instance().speak(QStringLiteral("B-1. B1"), true);
        Speech::instance().speak(QStringLiteral("Game cleared."), false);
        qInstallMessageHandler(previous);
        Speech::setInstance(nullptr);
        // RecordingSpeech keeps each text in the order spoken, whatever the second argument of
        // speak.
        QCOMPARE(speech.texts(), (QStringList{"B-1. B1", "Game cleared."}));
        QCOMPARE(logged.size(), 2);
        QVERIFY(logged.at(0).contains(QLatin1String("B-1. B1")));
    }

    void textFilesAreReadWithAnyLineEnd()
    {
        // A leading byte-order mark is dropped and \r\n, \r and \n each end a line.
        QCOMPARE(TextFile::splitLines(QStringLiteral("\uFEFFa\r\nb\rc\nd")), (QStringList{"a", "b", "c", "d"}));
        // A blank line inside is kept, but the final line end adds no empty last line.
        QCOMPARE(TextFile::splitLines(QStringLiteral("a\n\nb\n")), (QStringList{"a", "", "b"}));
        // Each tab and each line-end character becomes a space: "a\tb\r\nc" gives "a b  c", two
        // spaces for \r\n.
        QCOMPARE(TextFile::oneLine(QStringLiteral("a\tb\r\nc")), QStringLiteral("a b  c"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.txt"));
        QStringList lines;
        // Before anything is written the file reads as Missing; a directory reads as Unreadable
        // below.
        QCOMPARE(TextFile::readLines(path, lines), TextFile::ReadResult::Missing);
        // The accented text checks that lines come back in the same encoding they were written in.
        QVERIFY(TextFile::writeLines(path, {QStringLiteral("één"), QStringLiteral("two")}));
        QCOMPARE(TextFile::readLines(path, lines), TextFile::ReadResult::Ok);
        QCOMPARE(lines, (QStringList{"één", "two"}));
        // writeLines does not create missing folders; it reports false.
        QVERIFY(!TextFile::writeLines(dir.filePath(QStringLiteral("no/such/folder/f.txt")), lines));
        QCOMPARE(TextFile::readLines(dir.path(), lines), TextFile::ReadResult::Unreadable);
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
        // Markup and a link in the texts: the test passes only if they are shown as written, not
        // rendered.
        question.message = QStringLiteral("<b>Version 5</b> is out");
        question.explanation = QStringLiteral("<a href=\"https://evil.example\">click</a> & see\nnext line");
        question.icon = MessageBoxes::Icon::Question;
        question.cancelVisible = true;
        question.alternateCaption = QStringLiteral("Go to Website");

        QStringList seen;
        // A zero timer fires once askQuestion's modal loop is running, so the active modal widget
        // is the question; it records what the box shows, then clicks the row's button.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (QLabel *label : box->findChildren<QLabel *>()) {
                if (label->text().isEmpty())
                    continue;
                // Rendering each label as it would display turns interpreted markup into bare
                // text, which no longer equals the message as written.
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
            // OK is expected as the default button in every row, whichever button is pressed.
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

    // The desktop's opener hands the address to xdg-open without waiting for
    // it; xdg-open missing or ending with an error means no program took
    // the address, and the operator gets one notice naming it.
    void linksReportAnAddressNoProgramTook_data()
    {
        // Each body runs after the script saves its argument; "kill -9 $$" kills the shell itself,
        // so xdg-open ends by a signal rather than an exit code.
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
            // The script writes its first argument, the address, to the file taken, then runs the
            // row's body.
            script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n%2\n").arg(taken, xdgOpen).toUtf8());
            script.close();
            script.setPermissions(script.permissions() | QFile::ExeOwner);
        }
        const QByteArray path = qgetenv("PATH");
        const QByteArray browser = qgetenv("BROWSER");
        // Only the scripted xdg-open, if written, can be found, and with BROWSER and
        // DEFAULT_BROWSER unset no other browser is tried.
        qputenv("PATH", QFile::encodeName(bin.path()) + ":/bin:/usr/bin");
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
        ScriptedMessageBoxes boxes;
        MessageBoxes::setInstance(&boxes);

        Links::open(Links::Address::WebSite);
        const QString notice = Links::couldNotOpenText(QUrl(QStringLiteral(TARVELL_WEB_SITE)));
        // The opener does not wait for xdg-open, so the notice comes later and is polled for.
        if (notices > 0)
            QTRY_COMPARE(boxes.shown, QStringList{notice});
        // A pause after the first notice, to catch a second one for the same failure.
        QTest::qWait(300); // and no second notice
        QCOMPARE(boxes.shown.size(), notices);
        if (!xdgOpen.isEmpty()) {
            QFile argument(taken);
            // The address xdg-open received must be exactly the web site's.
            QVERIFY(argument.open(QIODevice::ReadOnly));
            QCOMPARE(argument.readAll(), QByteArray(TARVELL_WEB_SITE));
        }

        MessageBoxes::setInstance(nullptr);
        qputenv("PATH", path);
        if (!browser.isEmpty())
            qputenv("BROWSER", browser);
    }
};

// Builds the application and runs each private slot in turn, with cleanup after each.
QTEST_MAIN(ServicesTest)
#include "tst_services.moc"
