/*
 * Tests the pattern and game-pay file readers and writers, their default lists, PatternGrid's
 * mapping between pixels, rows and codes, and CountText grouping. Each file row writes raw bytes
 * into a file in m_dir, reads them, compares the entries, then writes them back and compares the
 * bytes. Pattern files are then read a second time to show that the written form gives the same
 * entries. pattern() and pay() build expected entries from UTF-8 literals, and bytesOf() and
 * writeBytes() move raw bytes in and out of a file. All tests share the one temporary folder, and
 * rows reuse one file name.
 */
#include "core/files/game_pays_file.h"
#include "core/files/pattern_file.h"
#include "core/game/count_text.h"
#include "core/game/pattern_grid.h"
#include "support/child_process.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using Patterns = QList<PatternEntry>;
using Pays = QList<GamePayEntry>;

namespace {
// Each of the five rows is one dash and five 0/1 digits; the single mark moves from the last
// column of row 0 to the first column of row 4, so the squares are 4, 8, 12, 16 and 20.
const QString Diagonal = QStringLiteral("-00001-00010-00100-01000-10000");

PatternEntry pattern(const char *flag, const char *name, const char *code)
{
    // fromUtf8 lets the rows give non-ASCII names and amounts as UTF-8 byte escapes.
    return {QString::fromUtf8(flag), QString::fromUtf8(name), QString::fromUtf8(code)};
}

GamePayEntry pay(const char *flag, const char *amount)
{
    return {QString::fromUtf8(flag), QString::fromUtf8(amount)};
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty array, so the comparison fails and the test does
    // not stop.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A failed QVERIFY returns from this helper only; the test is already marked failed by then.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

// The two data files (their readers, writers and default contents), the
// pattern code as the editor grid reads and writes it, and the counts' text.
class MaintenanceFilesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private slots:
    void patternLines_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Patterns>("entries");
        QTest::addColumn<QByteArray>("writtenBack");

        // An empty file still reads as Ok with no entries, and it writes back as an empty file.
        QTest::newRow("empty file") << QByteArray() << Patterns{} << QByteArray();
        // Entries after the empty line are dropped for good: the written-back file holds only the
        // first two.
        QTest::newRow("an empty line ends the list")
            << QByteArray("1\tA\t-1\n0\tB\t-2\n\n1\tC\t-3\n")
            << Patterns{pattern("1", "A", "-1"), pattern("0", "B", "-2")} << QByteArray("1\tA\t-1\n0\tB\t-2\n");
        // A pattern line is always written with three tab-separated fields, so missing fields come
        // back as empty fields after tabs.
        QTest::newRow("no code") << QByteArray("1\tName\n") << Patterns{pattern("1", "Name", "")}
                                 << QByteArray("1\tName\t\n");
        QTest::newRow("no tab at all") << QByteArray("what\n") << Patterns{pattern("what", "", "")}
                                       << QByteArray("what\t\t\n");
        QTest::newRow("further fields dropped") << QByteArray("1\tA\t-1\textra\tmore\n")
                                                << Patterns{pattern("1", "A", "-1")} << QByteArray("1\tA\t-1\n");
        QTest::newRow("odd flag kept") << QByteArray("2\tA\t-1\n") << Patterns{pattern("2", "A", "-1")}
                                       << QByteArray("2\tA\t-1\n");
        QTest::newRow("blanks around a name") << QByteArray("1\t  Two  Blanks \t-00000\n")
                                              << Patterns{pattern("1", "  Two  Blanks ", "-00000")}
                                              << QByteArray("1\t  Two  Blanks \t-00000\n");
        // Reading drops the byte-order mark and the carriage returns; the writer uses bare line
        // feeds and no mark.
        QTest::newRow("byte-order mark and CRLF")
            << QByteArray("\xEF\xBB\xBF" "1\tA\t-1\r\n0\tB\t-2\r\n")
            << Patterns{pattern("1", "A", "-1"), pattern("0", "B", "-2")} << QByteArray("1\tA\t-1\n0\tB\t-2\n");
        // The file's own mark goes; a second one is part of the first flag,
        // which is then not "1", and stays so through every save.
        QTest::newRow("two byte-order marks")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "1\tA\t-1\n")
            << Patterns{{QStringLiteral("\uFEFF" "1"), QStringLiteral("A"), QStringLiteral("-1")}}
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "1\tA\t-1\n");
        QTest::newRow("UTF-8 name") << QByteArray("1\tCaf\xC3\xA9 \xE2\x82\xAC\t-1\n")
                                    << Patterns{pattern("1", "Caf\xC3\xA9 \xE2\x82\xAC", "-1")}
                                    << QByteArray("1\tCaf\xC3\xA9 \xE2\x82\xAC\t-1\n");
        // A name typed in another encoding: read as Latin-1, written as UTF-8.
        QTest::newRow("Latin-1 name") << QByteArray("1\tCaf\xE9 Special\t-1\n")
                                      << Patterns{pattern("1", "Caf\xC3\xA9 Special", "-1")}
                                      << QByteArray("1\tCaf\xC3\xA9 Special\t-1\n");
        // Codes are neither checked nor changed on reading or writing, so short, overlong and
        // dash-only codes survive the round trip.
        QTest::newRow("odd codes as they stand")
            << QByteArray("1\tShort\t-101\n1\tLong\t-11111-11111-11111-11111-111110\n1\tDashes\t-----\n")
            << Patterns{pattern("1", "Short", "-101"), pattern("1", "Long", "-11111-11111-11111-11111-111110"),
                        pattern("1", "Dashes", "-----")}
            << QByteArray("1\tShort\t-101\n1\tLong\t-11111-11111-11111-11111-111110\n1\tDashes\t-----\n");
        // clang-format on
    }

    void patternLines()
    {
        QFETCH(QByteArray, file);
        QFETCH(Patterns, entries);
        QFETCH(QByteArray, writtenBack);
        const QString p = path("patterns.txt");
        writeBytes(p, file);
        Patterns read;
        QCOMPARE(PatternFile::read(p, read), TextFile::ReadResult::Ok);
        QCOMPARE(read, entries);
        // The second read shows that the written bytes parse back into the same entries.
        QVERIFY(PatternFile::write(p, read));
        QCOMPARE(bytesOf(p), writtenBack);
        QCOMPARE(PatternFile::read(p, read), TextFile::ReadResult::Ok);
        QCOMPARE(read, entries);
    }

    // Reading stops at the empty line that ends the list, and nothing after
    // it is read: a file whose list is followed by gigabytes (here a sparse
    // tail of zero bytes) costs the child no more memory than its list.
    void readingStopsWhereTheListEnds()
    {
        const QString p = path("long tail.txt");
        writeBytes(p, "1\tA\t-1\n0\tB\t-2\n\n");
        // 2LL << 30 makes the file 2 GiB, while the child may use only 1 GiB of address space (1LL
        // << 30), so a reader that held the whole file could not pass.
        QVERIFY(QFile::resize(p, 2LL << 30));
        const int result = runInChild(
            [&p] {
                Patterns read;
                return PatternFile::read(p, read) == TextFile::ReadResult::Ok
                               && read == Patterns{pattern("1", "A", "-1"), pattern("0", "B", "-2")}
                           ? 0
                           : 1;
            },
            {.addressSpaceLimit = 1LL << 30, .timeLimit = 30});
        // The file is removed before the check, so a failure does not leave the 2 GiB file behind.
        QFile::remove(p);
        QCOMPARE(result, 0);
    }

    void missingAndUnreadableFiles()
    {
        Patterns patterns{pattern("1", "x", "y")};
        // The passed list is emptied even when the file is missing, so its old entry is gone.
        QCOMPARE(PatternFile::read(path("none.txt"), patterns), TextFile::ReadResult::Missing);
        QVERIFY(patterns.isEmpty());
        Pays pays{pay("1", "x")};
        // A folder path reads as Unreadable, not Missing, and again the list ends up empty.
        QCOMPARE(GamePaysFile::read(m_dir.path(), pays), TextFile::ReadResult::Unreadable);
        QVERIFY(pays.isEmpty());
    }

    void defaultPatterns()
    {
        const Patterns &d = PatternFile::defaults();
        QCOMPARE(d.size(), 109);
        const QStringList lines = PatternFile::lines(d);
        QCOMPARE(lines.first(), QStringLiteral("1\t2-6 Pk (Any-No Over)\t-11000-11000-11000-00111-00111"));
        QCOMPARE(lines.last(), QStringLiteral("1\tWine Glass (Only)\t-10001-01010-00100-00100-11111"));
        // Entry 106 is the one name the loop below allows past 20 characters.
        QCOMPARE(d.at(106).name, QStringLiteral("Two NMBR Rows-No Free")); // 21 characters, stored whole

        // Every default code must be exactly five groups of a dash and five 0/1 digits, which is
        // 30 characters.
        const QRegularExpression form(QStringLiteral("^(-[01]{5}){5}$"));
        // No default may reuse any of these three names or these three codes: the empty, the full
        // and the diagonal code.
        const QStringList builtIn{QStringLiteral("(None)"),
                                  QStringLiteral("Full Card"),
                                  QStringLiteral("Regular Bingo"),
                                  QStringLiteral("-00000-00000-00000-00000-00000"),
                                  QStringLiteral("-11111-11111-11111-11111-11111"),
                                  Diagonal};
        QSet<QString> names, codes;
        for (const PatternEntry &e : d) {
            QCOMPARE(e.flag, QStringLiteral("1"));
            QVERIFY2(form.match(e.code).hasMatch(), qPrintable(e.code));
            QVERIFY(e.name.size() <= 20 || e.name == d.at(106).name);
            QVERIFY(!builtIn.contains(e.name) && !builtIn.contains(e.code));
            names.insert(e.name);
            codes.insert(e.code);
        }
        // Both sets hold 109 members, so no two defaults share a name or a code.
        QCOMPARE(names.size(), 109);
        QCOMPARE(codes.size(), 109);

        // The centre square is a square like any other.
        const auto byName = [&d](const char *name) {
            for (const PatternEntry &e : d)
                if (e.name == QLatin1String(name))
                    return e.code;
            // An unknown name gives an empty code; its rows are all empty and mark no square.
            return QString();
        };
        // Row 2, column 2 is the centre square: Four Corners leaves it unmarked and Letter X marks
        // it.
        QVERIFY(!PatternGrid::marks(PatternGrid::rowTexts(byName("Four Corners")).at(2), 2));
        QVERIFY(PatternGrid::marks(PatternGrid::rowTexts(byName("Letter X")).at(2), 2));
    }

    void gamePayLines_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Pays>("entries");
        QTest::addColumn<QByteArray>("writtenBack");

        QTest::newRow("empty file") << QByteArray() << Pays{} << QByteArray();
        // As with patterns, an empty line ends the list, so the third line is lost when the file
        // is written back.
        QTest::newRow("an empty second line") << QByteArray("1\t$5\n\n1\t$10\n") << Pays{pay("1", "$5")}
                                              << QByteArray("1\t$5\n");
        // A pay line is always written with two fields, so a missing amount comes back after a
        // tab.
        QTest::newRow("no tab") << QByteArray("1\n") << Pays{pay("1", "")} << QByteArray("1\t\n");
        QTest::newRow("a third field dropped") << QByteArray("1\t$5\tmore\n") << Pays{pay("1", "$5")}
                                               << QByteArray("1\t$5\n");
        QTest::newRow("odd flag as read") << QByteArray("7\t$5\n") << Pays{pay("7", "$5")} << QByteArray("7\t$5\n");
        // Blanks inside the amount field are kept as read, and so are repeated entries.
        QTest::newRow("leading blanks and duplicates")
            << QByteArray("1\t  $5\n1\t  $5\n") << Pays{pay("1", "  $5"), pay("1", "  $5")}
            << QByteArray("1\t  $5\n1\t  $5\n");
        // CRLF becomes LF, while the multi-byte amount passes through unchanged.
        QTest::newRow("CRLF and cent sign") << QByteArray("1\t10\xEF\xBF\xA0\r\n0\t$1\r\n")
                                            << Pays{pay("1", "10\xEF\xBF\xA0"), pay("0", "$1")}
                                            << QByteArray("1\t10\xEF\xBF\xA0\n0\t$1\n");
        QTest::newRow("Latin-1 amount") << QByteArray("1\t5\xA3\n") << Pays{pay("1", "5\xC2\xA3")}
                                        << QByteArray("1\t5\xC2\xA3\n");
        // Each line is read in its own encoding: the UTF-8 ones are not taken
        // for Latin-1 because of another line.
        QTest::newRow("one Latin-1 line among UTF-8 lines")
            << QByteArray("1\t10\xEF\xBF\xA0\n1\t5\xA3\n0\t\xE2\x82\xAC" "1\n")
            << Pays{pay("1", "10\xEF\xBF\xA0"), pay("1", "5\xC2\xA3"), pay("0", "\xE2\x82\xAC" "1")}
            << QByteArray("1\t10\xEF\xBF\xA0\n1\t5\xC2\xA3\n0\t\xE2\x82\xAC" "1\n");
        // clang-format on
    }

    void gamePayLines()
    {
        QFETCH(QByteArray, file);
        QFETCH(Pays, entries);
        QFETCH(QByteArray, writtenBack);
        const QString p = path("pays.txt");
        writeBytes(p, file);
        Pays read;
        QCOMPARE(GamePaysFile::read(p, read), TextFile::ReadResult::Ok);
        QCOMPARE(read, entries);
        // Pays are written back and compared by bytes only; they are not read a second time.
        QVERIFY(GamePaysFile::write(p, read));
        QCOMPARE(bytesOf(p), writtenBack);
    }

    void defaultAmounts()
    {
        const Pays &d = GamePaysFile::defaults();
        // The defaults are 38 entries, all with flag 1; the first four amounts end in U+FFE0 and
        // the last is $250.
        QCOMPARE(d.size(), 38);
        QStringList amounts;
        for (const GamePayEntry &e : d) {
            QCOMPARE(e.flag, QStringLiteral("1"));
            amounts << e.amount;
        }
        QCOMPARE(amounts.mid(0, 5), (QStringList{"10\uFFE0", "25\uFFE0", "50\uFFE0", "75\uFFE0", "$1"}));
        // size() counts UTF-16 units: two digits and the single unit of U+FFE0 make 3.
        QCOMPARE(amounts.at(0).size(), 3);
        QCOMPARE(amounts.mid(13, 3), (QStringList{"$10", "$15", "$20"}));
        QCOMPARE(amounts.mid(31, 3), (QStringList{"$100", "$125", "$150"}));
        QCOMPARE(amounts.last(), QStringLiteral("$250"));
        const QString p = path("defaults.txt");
        QVERIFY(GamePaysFile::write(p, d));
        // Written as UTF-8, U+FFE0 becomes the three bytes shown.
        QVERIFY(bytesOf(p).startsWith("1\t10\xEF\xBF\xA0\n1\t25\xEF\xBF\xA0\n"));
    }

    void clickOnTheGrid_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("square");
        // The rows fit a pitch of 41 pixels per square. A coordinate that is a multiple of 41, a
        // negative coordinate, or a quotient of 5 or more hits no square; any other point is in
        // square (y / 41) * 5 + x / 41. For (124, 83): 124 / 41 = 3 and 83 / 41 = 2, so the square
        // is 13. For x = 206: 206 / 41 = 5, which is beyond the grid.
        QTest::newRow("first pixel of square 0") << 0 << 20 << -1;
        QTest::newRow("second pixel of square 0") << 1 << 1 << 0;
        QTest::newRow("gap right of column B") << 40 << 50 << 5;
        QTest::newRow("first pixel column of column I") << 41 << 50 << -1;
        QTest::newRow("y on a row boundary") << 50 << 82 << -1;
        QTest::newRow("square 13 low corner") << 124 << 83 << 13;
        QTest::newRow("square 13 high corner") << 163 << 122 << 13;
        QTest::newRow("last pixel of the grid") << 203 << 203 << 24;
        QTest::newRow("beyond the grid") << 206 << 20 << -1;
        QTest::newRow("above the grid") << 20 << -3 << -1;
    }

    void clickOnTheGrid()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, square);
        QCOMPARE(PatternGrid::squareAt(x, y), square);
    }

    void codeToRows_data()
    {
        // clang-format off
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<int>>("squares");
        // Row r is read from the five characters after position 6r of the code, whatever they are.
        // In "-1x1?1-0", row 0 is "1x1?1" and row 1 is the lone "0". "-----" gives row 0 its last
        // four dashes, and a 31st character falls outside every row.
        QTest::newRow("diagonal") << Diagonal << QStringList{"00001", "00010", "00100", "01000", "10000"}
                                  << QList<int>{4, 8, 12, 16, 20};
        QTest::newRow("first row only") << QStringLiteral("-10101") << QStringList{"10101", "", "", "", ""}
                                        << QList<int>{0, 2, 4};
        QTest::newRow("a 31st character") << QStringLiteral("-00000-00000-00000-00000-000011")
                                          << QStringList{"00000", "00000", "00000", "00000", "00001"}
                                          << QList<int>{24};
        QTest::newRow("five dashes") << QStringLiteral("-----") << QStringList{"----", "", "", "", ""} << QList<int>{};
        // The '1's mark squares and the 'x' and '?' do not, so columns 0, 2 and 4 are on.
        QTest::newRow("other characters") << QStringLiteral("-1x1?1-0") << QStringList{"1x1?1", "0", "", "", ""}
                                          << QList<int>{0, 2, 4};
        QTest::newRow("empty") << QString() << QStringList{"", "", "", "", ""} << QList<int>{};
        // clang-format on
    }

    void codeToRows()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, rows);
        QFETCH(QList<int>, squares);
        QCOMPARE(PatternGrid::rowTexts(code), rows);
        QList<int> on;
        // Squares are numbered row by row: square i lies in row i / 5, column i % 5.
        for (int i = 0; i < PatternGrid::Squares; ++i)
            if (PatternGrid::marks(rows.at(i / 5), i % 5))
                on << i;
        QCOMPARE(on, squares);
    }

    void rowsToCode()
    {
        QCOMPARE(PatternGrid::code({"00001", "00010", "00100", "01000", "10000"}), Diagonal);
        // Each row adds a dash and its own text, so five empty rows give five dashes.
        QCOMPARE(PatternGrid::code({"", "", "", "", ""}), QStringLiteral("-----"));
    }

    void groupedCounts_data()
    {
        QTest::addColumn<qsizetype>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qsizetype(0) << QStringLiteral("0");
        QTest::newRow("109") << qsizetype(109) << QStringLiteral("109");
        QTest::newRow("999") << qsizetype(999) << QStringLiteral("999");
        QTest::newRow("1000") << qsizetype(1000) << QStringLiteral("1,000");
        QTest::newRow("1234") << qsizetype(1234) << QStringLiteral("1,234");
        QTest::newRow("123456789") << qsizetype(123456789) << QStringLiteral("123,456,789");
        QTest::newRow("1234567890") << qsizetype(1234567890) << QStringLiteral("1,234,567,890");
    }

    void groupedCounts()
    {
        QFETCH(qsizetype, count);
        QFETCH(QString, text);
        // The German locale groups with a dot, so the expected commas show that grouping does not
        // follow the default locale; the default is set back to C afterwards.
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(CountText::grouped(count), text);
        QLocale::setDefault(QLocale::c());
    }
};

QTEST_GUILESS_MAIN(MaintenanceFilesTest)
#include "tst_maintenance_files.moc"
