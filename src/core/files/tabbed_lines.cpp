#include "core/files/tabbed_lines.h"

QList<QStringList> TabbedLines::records(const QStringList &lines, int fields)
{
    QList<QStringList> out;
    out.reserve(lines.size());
    for (const QString &line : lines) {
        if (line.isEmpty())
            break;
        QStringList parts = line.split(QLatin1Char('\t'));
        if (parts.size() > fields)
            parts.resize(fields);
        while (parts.size() < fields)
            parts.append(QString());
        out.append(parts);
    }
    return out;
}
