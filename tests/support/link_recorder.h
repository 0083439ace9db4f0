#pragma once

#include "platform/links.h"

#include <QList>
#include <QObject>
#include <QUrl>

// Catches every web and mail address the program asks the desktop to open,
// so tests see them and no browser starts. With `failing` set, no program
// takes an address, as on a desktop without a browser.
class LinkRecorder : public QObject, public Links::Opener
{
    Q_OBJECT
public:
    LinkRecorder();
    ~LinkRecorder() override;

    void open(const QUrl &address, std::function<void()> couldNotOpen) override;

    QList<QUrl> opened;
    bool failing = false;

public slots:
    void record(const QUrl &url) { opened.append(url); }
};
