#include "platform/shuffle.h"
#include "platform/single_instance.h"
#include "platform/speech.h"
#include "platform/text_file.h"
#include "platform/window.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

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
} // namespace

// The services behind the program's seams.
class ServicesTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Shuffle::useSystemGenerator(); }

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
        Shuffle::setSeedForTesting(1);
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
        Shuffle::setSeedForTesting(42);
        Shuffle::shuffle(a);
        Shuffle::setSeedForTesting(42);
        Shuffle::shuffle(b);
        QCOMPARE(a, b);
        Shuffle::useSystemGenerator();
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

    void textFilesAreReadWithAnyLineEnd()
    {
        QCOMPARE(TextFile::splitLines(QStringLiteral("\uFEFFa\r\nb\rc\nd")), (QStringList{"a", "b", "c", "d"}));
        QCOMPARE(TextFile::splitLines(QStringLiteral("a\n\nb\n")), (QStringList{"a", "", "b"}));
        QCOMPARE(TextFile::oneLine(QStringLiteral("a\tb\r\nc")), QStringLiteral("a b  c"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.txt"));
        QStringList lines;
        QCOMPARE(TextFile::readLines(path, lines), TextFile::ReadResult::Missing);
        QVERIFY(TextFile::writeLines(path, {QStringLiteral("één"), QStringLiteral("two")}));
        QCOMPARE(TextFile::readLines(path, lines), TextFile::ReadResult::Ok);
        QCOMPARE(lines, (QStringList{"één", "two"}));
        QVERIFY(!TextFile::writeLines(dir.filePath(QStringLiteral("no/such/folder/f.txt")), lines));
        QCOMPARE(TextFile::readLines(dir.path(), lines), TextFile::ReadResult::Unreadable);
    }
};

QTEST_MAIN(ServicesTest)
#include "tst_services.moc"
