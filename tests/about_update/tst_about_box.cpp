/*
 * Opens the About box through App's Help About action and checks what it shows: its fixed size,
 * its single title-bar button, and that a second action reuses the open box while a closed one is
 * deleted and built fresh. It also checks what its two buttons and the Return, Enter and Escape
 * keys do. TestEnvironment records the links opened and the notices shown. init and cleanup give
 * every test function a new environment and close every window, so no box carries over.
 */
#include "about_update/about_box.h"
#include "app/app.h"
#include "build_settings.h"
#include "platform/label.h"
#include "platform/push_button.h"
#include "support/event_wait.h"
#include "support/test_environment.h"

#include <QPointer>
#include <QTest>

// The About box: what it shows, one at a time, its two links and its keys.
class AboutBoxTest : public QObject
{
    Q_OBJECT

    TestEnvironment *env = nullptr;

    // Counts the open windows that are AboutBoxes, so a test can show that there is exactly one,
    // not just that existing() points at one.
    static int aboutBoxesOpen()
    {
        int open = 0;
        for (Window *window : Window::openWindows())
            open += qobject_cast<AboutBox *>(window) ? 1 : 0;
        return open;
    }

private slots:
    void init() { env = new TestEnvironment; }

    // Closing every window here is what lets later test functions call AboutBox::instance() and
    // get a box of their own.
    void cleanup()
    {
        for (Window *window : Window::openWindows())
            window->close();
        delete env;
    }

    // Only the shape of the credits is pinned: five lines, with the second and fifth non-empty and
    // an empty third line between the two groups.
    void showsTheProductTheVersionAndTheCredits()
    {
        App::instance()->_TarvellHelpAbout_Action();
        AboutBox *box = AboutBox::existing();
        QVERIFY(box && box->isVisible() && !box->isModal());
        QCOMPARE(box->windowTitle(), QStringLiteral("About..."));
        QCOMPARE(box->StaticText1()->text(), QStringLiteral("Tarvell"));
        QCOMPARE(box->StaticText3()->text(), QStringLiteral("Version:"));
        QCOMPARE(box->StaticText4()->text(), App::LongVersion());
        QCOMPARE(box->StaticText4()->geometry(), QRect(145, 60, 34, 20));
        const QStringList credits = box->StaticText2()->text().split(QLatin1Char('\n'));
        QCOMPARE(credits.size(), 5);
        QCOMPARE(credits[0], QStringLiteral("Developed by"));
        QVERIFY(!credits[1].isEmpty());
        QVERIFY(credits[2].isEmpty());
        QCOMPARE(credits[3], QStringLiteral("Sr. Beta Tester"));
        QVERIFY(!credits[4].isEmpty());
        QCOMPARE(box->PushButton1()->text(), QStringLiteral("Email Author"));
        QCOMPARE(box->PushButton2()->text(), QStringLiteral("Visit Web Site"));
    }

    void aFixedSizeAndOnlyACloseButton()
    {
        AboutBox *box = AboutBox::instance();
        box->show();
        QCOMPARE(box->contentWidth(), 276);
        QCOMPARE(box->contentHeight(), 261);
        // Equal minimum and maximum sizes mean a fixed size; the mask then keeps only the close
        // button of the three title-bar hints.
        QCOMPARE(box->minimumSize(), box->maximumSize());
        QCOMPARE(box->windowFlags()
                     & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint),
                 Qt::WindowCloseButtonHint);
    }

    // The stale text marks the first box. QTRY waits up to EventWaitLimitMs for the QPointer to
    // clear, which means deleted, not hidden, and the new box showing the true version shows that
    // it is not the old one reused.
    void oneWhileOpenAFreshOneAfterClose()
    {
        App::instance()->_TarvellHelpAbout_Action();
        QPointer<AboutBox> first = AboutBox::existing();
        App::instance()->_TarvellHelpAbout_Action();
        QCOMPARE(AboutBox::existing(), first.data());
        QCOMPARE(aboutBoxesOpen(), 1);

        first->StaticText4()->setText(QStringLiteral("stale"));
        first->close();
        QVERIFY(!AboutBox::existing());
        QTRY_VERIFY_WITH_TIMEOUT(!first, EventWaitLimitMs);
        App::instance()->_TarvellHelpAbout_Action();
        QVERIFY(AboutBox::existing());
        QCOMPARE(AboutBox::existing()->StaticText4()->text(), App::LongVersion());
        QCOMPARE(aboutBoxesOpen(), 1);
    }

    // Each press opens its link again; the box stays open.
    void theTwoLinks()
    {
        AboutBox *box = AboutBox::instance();
        box->show();
        box->PushButton1()->click();
        box->PushButton2()->click();
        box->PushButton1()->click();
        const QUrl mail(QStringLiteral("mailto:" TARVELL_AUTHOR_EMAIL));
        const QUrl site(QStringLiteral(TARVELL_WEB_SITE));
        // Each click opens one address, in the order of the clicks, and none closes the box.
        QCOMPARE(env->links.opened, (QList<QUrl>{mail, site, mail}));
        QCOMPARE(AboutBox::existing(), box);
        QVERIFY(box->isVisible());
    }

    // When no program on the desktop takes a link, one notice names the
    // address, so the operator can type it elsewhere.
    void aLinkNoProgramTakes_data()
    {
        QTest::addColumn<bool>("mail");
        QTest::addColumn<QString>("notice");
        QTest::newRow("Email Author") << true
                                      << QStringLiteral("No mail program could be opened for " TARVELL_AUTHOR_EMAIL
                                                        ". Please write to that address from your mail program.");
        QTest::newRow("Visit Web Site") << false
                                        << QStringLiteral("The web page " TARVELL_WEB_SITE " could not be opened. "
                                                          "Please type the address into your web browser.");
    }

    void aLinkNoProgramTakes()
    {
        QFETCH(bool, mail);
        QFETCH(QString, notice);
        AboutBox *box = AboutBox::instance();
        box->show();
        env->links.failing = true;
        (mail ? box->PushButton1() : box->PushButton2())->click();
        // Exactly one notice is shown, and opened still counts the one failed attempt, so the
        // environment records a link even when nothing takes it.
        QCOMPARE(env->messages.shown, QStringList{notice});
        QCOMPARE(env->links.opened.size(), 1);
        QCOMPARE(AboutBox::existing(), box);
    }

    // Neither button is the default or the cancel button.
    void returnAndEscapePressNeither_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }

    void returnAndEscapePressNeither()
    {
        QFETCH(int, key);
        AboutBox *box = AboutBox::instance();
        box->show();
        // The key goes to the box and to each button in turn; if either button were the default or
        // cancel button, a link would have opened or the box would have closed.
        QTest::keyClick(box, Qt::Key(key));
        QTest::keyClick(box->PushButton1(), Qt::Key(key));
        QTest::keyClick(box->PushButton2(), Qt::Key(key));
        QVERIFY(env->links.opened.isEmpty());
        QCOMPARE(AboutBox::existing(), box);
    }
};

int main(int argc, char **argv)
{
    // App is built first, so that App::instance() has a program behind it in every test.
    App app(argc, argv);
    AboutBoxTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_about_box.moc"
