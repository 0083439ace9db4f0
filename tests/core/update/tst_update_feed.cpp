/*
 * Checks two things the update code does with its feed: UpdateFeed::read pulls the current
 * version, the description and the free flag out of a fetched page, and
 * UpdateFeed::isRunningVersion compares a version text with the running major, minor and patch
 * numbers. Two data-driven slots run tables of pages and version texts through these functions. A
 * last slot checks where the feed is fetched from, with FixedUpdateHost replacing the host only
 * while it is in scope.
 */
#include "core/update/update_feed.h"
#include "support/fixed_update_host.h"

#include <QTest>

// Reading the update feed and comparing its version with the running one.
class UpdateFeedTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a raw page with the three values read must return; together the rows fix the
    // matching rules: tag names in any case, the first occurrence wins, a start tag must be bare,
    // and the text between the tags comes back untouched.
    void readsTheThreeValues_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("free");

        QTest::newRow("plain") << QByteArray("<CurrentVersion>4.1.0</CurrentVersion><Description>New!</Description>"
                                             "<Free>Yes</Free>")
                               << "4.1.0" << "New!" << true;
        QTest::newRow("any order, inside other elements and text")
            << QByteArray("<?xml version=\"1.0\"?>\n<feed><item><Free>No</Free></item> some text "
                          "<Description>Fixes.</Description>\n<x><CurrentVersion>5.0</CurrentVersion></x></feed>")
            << "5.0" << "Fixes." << false;
        QTest::newRow("tag names in any case") << QByteArray("<currentversion>4.2</CURRENTVERSION><FREE>yes</free>")
                                               << "4.2" << "" << true;
        // Only the first CurrentVersion element counts, so 4.1 wins over 9.9; with no Free element
        // the flag reads false.
        QTest::newRow("the first of two counts")
            << QByteArray("<CurrentVersion>4.1</CurrentVersion><CurrentVersion>9.9</CurrentVersion>") << "4.1" << ""
            << false;
        // Nothing is trimmed or entity-decoded, and Free is true only for the bare word: " Yes "
        // with blanks reads false, while "yes" two rows up reads true.
        QTest::newRow("values as written: blanks, entities, markup")
            << QByteArray("<CurrentVersion> 4.1 </CurrentVersion><Description>a &amp; <b>b</b> "
                          "<a href=\"https://x.example\">c</a>\n</Description><Free> Yes </Free>")
            << " 4.1 " << "a &amp; <b>b</b> <a href=\"https://x.example\">c</a>\n" << false;
        // An attribute, or a blank before the closing angle bracket, leaves the tag unmatched, so
        // neither value is read.
        QTest::newRow("a start tag with attributes is not one")
            << QByteArray("<CurrentVersion v=\"1\">4.1</CurrentVersion><Free >Yes</Free>") << "" << "" << false;
        QTest::newRow("missing and unclosed tags give the empty text")
            << QByteArray("<CurrentVersion>4.1<Description>text") << "" << "" << false;
        QTest::newRow("an empty element") << QByteArray("<CurrentVersion></CurrentVersion>") << "" << "" << false;
        // An end tag seen before any start tag is passed over, because the search for the end tag
        // begins after the start tag.
        QTest::newRow("end tag only before the start")
            << QByteArray("</Description><Description>late</Description>") << "" << "late" << false;
        // The page bytes are UTF-8, and the description must come back decoded as a QString.
        QTest::newRow("UTF-8") << QByteArray("<Description>Gr\xc3\xbc\xc3\x9f""e</Description>") << ""
                               << QString::fromUtf8("Grüße") << false;
        QTest::newRow("empty page") << QByteArray() << "" << "" << false;
        // clang-format on
    }

    void readsTheThreeValues()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, version);
        QFETCH(QString, description);
        QFETCH(bool, free);
        const UpdateFeed::Values values = UpdateFeed::read(page);
        QCOMPARE(values.version, version);
        QCOMPARE(values.description, description);
        QCOMPARE(values.free, free);
    }

    // Every feed text is compared with the running version 4.3.0: missing fields read as 0, only
    // the first three fields count, and each field is the number at its start after any white
    // space.
    void comparesFieldByField_data()
    {
        QTest::addColumn<QString>("feed");
        QTest::addColumn<bool>("same"); // as the running 4.3.0

        QTest::newRow("equal") << "4.3.0" << true;
        QTest::newRow("two fields: patch level 0") << "4.3" << true;
        QTest::newRow("a fourth field is not looked at") << "4.3.0.12" << true;
        QTest::newRow("leading zeros") << "04.003.00" << true;
        QTest::newRow("blanks, tabs and line breaks before a number") << " 4.\t3.\r\n0" << true;
        QTest::newRow("the leading number of a field") << "4.3-beta.0rc" << true;
        QTest::newRow("newer patch level") << "4.3.1" << false;
        QTest::newRow("older") << "4.2.9" << false;
        QTest::newRow("newer major") << "5.0.0" << false;
        // "x" has no leading number, so the minor field reads 0, and 4.0.0 differs from 4.3.0.
        QTest::newRow("no number reads 0") << "4.x.0" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("negative") << "-4.3.0" << false;
        // 18446744073709551619 is 2^64 + 3, so a field kept in 64 unsigned bits and left to wrap
        // would read 3 and wrongly match.
        QTest::newRow("a huge field does not wrap round") << "4.18446744073709551619.0" << false;
        QTest::newRow("a field of 2^32 + 3 is not 3") << "4.4294967299.0" << false;
    }

    void comparesFieldByField()
    {
        QFETCH(QString, feed);
        QFETCH(bool, same);
        QCOMPARE(UpdateFeed::isRunningVersion(feed, 4, 3, 0), same);
    }

    // With no digits anywhere every field reads 0, so both a word and the empty text equal version
    // 0.0.0.
    void noNumberAnywhereIsVersionZero()
    {
        QVERIFY(UpdateFeed::isRunningVersion(QStringLiteral("beta"), 0, 0, 0));
        QVERIFY(UpdateFeed::isRunningVersion(QString(), 0, 0, 0));
    }

    // The feed path is fixed; the scheme must be https unless the host is a loopback address.
    void theFeedLivesUnderItsPathOnTheHost()
    {
        QCOMPARE(UpdateFeed::address().path(), QStringLiteral("/Updates/tarvell.xml"));
        QVERIFY(UpdateFeed::address().scheme() == QLatin1String("https")
                || UpdateFeed::address().host() == QLatin1String("127.0.0.1")
                || UpdateFeed::address().host() == QLatin1String("::1")
                || UpdateFeed::address().host() == QLatin1String("localhost"));
        {
            // FixedUpdateHost swaps the host only for its own lifetime; the port check after the
            // block shows the swap is undone when it goes out of scope.
            FixedUpdateHost host(QUrl(QStringLiteral("http://127.0.0.1:4711/")));
            QCOMPARE(UpdateFeed::address(), QUrl(QStringLiteral("http://127.0.0.1:4711/Updates/tarvell.xml")));
        }
        QVERIFY(UpdateFeed::address().port() != 4711);
    }
};

QTEST_GUILESS_MAIN(UpdateFeedTest)
#include "tst_update_feed.moc"
