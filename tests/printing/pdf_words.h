#pragma once

#include "support/event_wait.h"

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

// The words of a PDF file, page by page, with their boxes in points from the
// paper's top-left corner, as poppler's pdftotext reads them back. A word's
// xMin is the left end of its baseline.
struct PdfWord
{
    QString text;
    double xMin, yMin, xMax, yMax;
};

using PdfPages = QList<QList<PdfWord>>;

inline PdfPages readPdfWords(const QString &path)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!tool.waitForFinished(EventWaitLimitMs) || tool.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(tool.readAllStandardOutput());
    static const QRegularExpression item(QStringLiteral(
        R"re(<page\b|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    PdfPages pages;
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            pages.append(QList<PdfWord>());
            continue;
        }
        QString text = m.captured(5);
        text.replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        if (!pages.isEmpty())
            pages.last().append({text, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                                 m.captured(4).toDouble()});
    }
    return pages;
}

// The title a PDF file gives itself (its job's name), as poppler's pdfinfo
// reads it back.
inline QString readPdfTitle(const QString &path)
{
    QProcess tool;
    tool.start(QStringLiteral("pdfinfo"), {path});
    if (!tool.waitForFinished(EventWaitLimitMs) || tool.exitCode() != 0)
        return {};
    static const QRegularExpression title(QStringLiteral(R"(^Title:\s*(.*)$)"), QRegularExpression::MultilineOption);
    return title.match(QString::fromUtf8(tool.readAllStandardOutput())).captured(1).trimmed();
}

// The widths of the lines drawn on the first page of a PDF file, in points,
// as poppler's pdftocairo reads them back; a line the printer draws as thin
// as it can (a filled outline, no stroke) counts as 0.
inline QList<double> readPdfLineWidths(const QString &path)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftocairo"), {QStringLiteral("-svg"), QStringLiteral("-f"), QStringLiteral("1"),
                                              QStringLiteral("-l"), QStringLiteral("1"), path, QStringLiteral("-")});
    if (!tool.waitForFinished(EventWaitLimitMs) || tool.exitCode() != 0)
        return {};
    const QString svg = QString::fromUtf8(tool.readAllStandardOutput());
    // Glyphs are defined apart, as symbols; only what is drawn on the page counts.
    const QString page = svg.mid(svg.lastIndexOf(QLatin1String("</defs>")));
    static const QRegularExpression drawn(QStringLiteral("<path style=\"([^\"]*)\""));
    static const QRegularExpression width(QStringLiteral("stroke-width:([0-9.]+)"));
    QList<double> widths;
    for (auto it = drawn.globalMatch(page); it.hasNext();) {
        const QString style = it.next().captured(1);
        const QRegularExpressionMatch w = width.match(style);
        widths.append(w.hasMatch() ? w.captured(1).toDouble() : 0);
    }
    return widths;
}
