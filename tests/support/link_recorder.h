#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Catches every web and mail address the program asks the desktop to open,
// so tests see them and no browser starts.
class LinkRecorder : public QObject
{
    Q_OBJECT
public:
    LinkRecorder();
    ~LinkRecorder() override;

    QList<QUrl> opened;

public slots:
    void record(const QUrl &url) { opened.append(url); }
};
