#include "app/app.h"
#include "menus/menubar2.h"
#include "platform/menu_item.h"
#include "platform/text_area.h"
#include "printing/help.h"
#include "printing/manual_print.h"
#include "support/test_environment.h"

#include "pdf_words.h"

#include <QDateTime>
#include <QFile>
#include <QTest>

// Printing the manual through the print seam to a PDF file, read back with
// poppler.
class ManualPrintingTest : public QObject
{
    Q_OBJECT

    TestEnvironment *m_env = nullptr;

    double marginLeft() const { return m_env->printer.margins.left(); }
    double marginTop() const { return m_env->printer.margins.top(); }

    // The words of a page's footer line (baseline 720), and the others.
    void splitPage(const QList<PdfWord> &words, QList<PdfWord> &footer, QList<PdfWord> &body) const
    {
        for (const PdfWord &w : words)
            (w.yMax - marginTop() > 712 ? footer : body).append(w);
    }

    static QString withoutBlanks(QString text)
    {
        text.remove(QRegularExpression(QStringLiteral("\\s")));
        return text;
    }

    static bool helpWindowWasBuilt()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<Help *>(w))
                return true;
        return false;
    }

    // Every page: its block of text inside (36, 36, 492, 672), and under it
    // "page N" at x 40 and the date text at x 100.
    void checkPages(const PdfPages &pages, const QString &dateText)
    {
        for (int i = 0; i < pages.size(); ++i) {
            QList<PdfWord> footer, body;
            splitPage(pages[i], footer, body);
            QVERIFY2(footer.size() >= 3, qPrintable(QStringLiteral("page %1").arg(i + 1)));
            QCOMPARE(footer[0].text, QStringLiteral("page"));
            QVERIFY(qAbs(footer[0].xMin - marginLeft() - 40) <= 1);
            QCOMPARE(footer[1].text, QString::number(i + 1));
            QVERIFY(qAbs(footer[2].xMin - marginLeft() - 100) <= 1);
            QString date;
            for (int k = 2; k < footer.size(); ++k)
                date += footer[k].text;
            QCOMPARE(date, withoutBlanks(dateText));
            for (const PdfWord &w : body) {
                QVERIFY2(w.xMin - marginLeft() >= 35 && w.xMax - marginLeft() <= 36 + 492 + 1, qPrintable(w.text));
                QVERIFY2(w.yMin - marginTop() >= 35 && w.yMax - marginTop() <= 36 + 672 + 1, qPrintable(w.text));
            }
        }
    }

private slots:
    void init() { m_env = new TestEnvironment; }

    void cleanup()
    {
        delete Help::existing();
        delete m_env;
    }

    // From the main window, with no Help window open: a window is built for
    // the printing and closed again; every page carries its footer.
    void printsEveryPageWithItsFooter()
    {
        const QString before = ManualPrint::dateText(QDateTime::currentDateTime());
        QVERIFY(App::instance()->_FilePrintHelp_Action());
        const QString after = ManualPrint::dateText(QDateTime::currentDateTime());
        QVERIFY(!Help::existing());
        QVERIFY(m_env->messages.shown.isEmpty());
        const PdfPages pages = readPdfWords(m_env->printer.outputPath);
        QVERIFY(pages.size() >= 2);
        QList<PdfWord> footer, body;
        splitPage(pages[0], footer, body);
        QString printedDate;
        for (int k = 2; k < footer.size(); ++k)
            printedDate += footer[k].text;
        QVERIFY(printedDate == withoutBlanks(before) || printedDate == withoutBlanks(after));
        checkPages(pages, printedDate == withoutBlanks(before) ? before : after);
        QCOMPARE(body.value(0).text, QStringLiteral("Tarvell"));
        QVERIFY(qAbs(body[0].xMin - marginLeft() - 36) <= 1);
        QVERIFY(qAbs(body[0].yMin - marginTop() - 36) <= 3);
        // The whole manual, down to its last sentence on the last page.
        splitPage(pages.last(), footer, body);
        QCOMPARE(body.last().text, QStringLiteral("software."));
        // The job is named as the program's manual.
        QCOMPARE(m_env->printer.documentNames, QStringList{"Tarvell Manual"});
        QCOMPARE(readPdfTitle(m_env->printer.outputPath), QStringLiteral("Tarvell Manual"));
    }

    // From the Help window's own menu, with the operator's edits; the window
    // closes at the end.
    void printsTheOperatorsEditsFromTheHelpWindow()
    {
        Help *help = Help::instance();
        help->TextArea1()->setSelStart(0);
        help->TextArea1()->insertPlainText(QStringLiteral("Zebra "));
        QApplication::setActiveWindow(help);
        help->FilePrintHelp()->trigger();
        QVERIFY(!Help::existing());
        const PdfPages pages = readPdfWords(m_env->printer.outputPath);
        QVERIFY(!pages.isEmpty());
        QCOMPARE(pages[0].value(0).text, QStringLiteral("Zebra"));
    }

    // A text that is all gone still prints one page, with its footer alone.
    void anEmptyTextPrintsOneFooterPage()
    {
        Help *help = Help::instance();
        help->TextArea1()->clear();
        ManualPrint::print(QStringLiteral("12:34, 1/2/27"));
        const PdfPages pages = readPdfWords(m_env->printer.outputPath);
        QCOMPARE(pages.size(), 1);
        checkPages(pages, QStringLiteral("12:34, 1/2/27"));
        QCOMPARE(pages[0].size(), 4);
    }

    void cancelledDialog_data()
    {
        QTest::addColumn<bool>("helpOpen");
        QTest::newRow("help window open") << true;
        QTest::newRow("no help window") << false;
    }

    // Nothing is printed or said; no Help window is left open, and none is
    // built only to be closed.
    void cancelledDialog()
    {
        QFETCH(bool, helpOpen);
        if (helpOpen)
            Help::instance();
        m_env->printer.cancel = true;
        QVERIFY(App::instance()->_FilePrintHelp_Action());
        QCOMPARE(m_env->printer.dialogs, 1);
        QVERIFY(!QFile::exists(m_env->printer.outputPath));
        QVERIFY(!Help::existing());
        QCOMPARE(helpWindowWasBuilt(), helpOpen);
        QVERIFY(m_env->messages.shown.isEmpty());
    }

    void aJobThatCannotStartIsReported()
    {
        Help::instance();
        m_env->printer.outputPath = QStringLiteral("/nonexistent-folder/manual.pdf");
        QVERIFY(App::instance()->_FilePrintHelp_Action());
        QCOMPARE(m_env->messages.shown, QStringList{"The manual could not be printed."});
        QVERIFY(!Help::existing());
    }
};

int main(int argc, char **argv)
{
    App app(argc, argv);
    ManualPrintingTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_manual_printing.moc"
