/*
 * Records every address, whether it comes through the program's link opener or the desktop's
 * handlers for these schemes; the destructor removes both.
 */
#include "support/link_recorder.h"

#include <QDesktopServices>

namespace {
const char *const Schemes[] = {"https", "http", "mailto", "file"};
}

// The desktop's own route is caught as well, should anything take it.
LinkRecorder::LinkRecorder()
{
    Links::setOpener(this);
    for (const char *scheme : Schemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "record");
}

LinkRecorder::~LinkRecorder()
{
    Links::setOpener(nullptr);
    for (const char *scheme : Schemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void LinkRecorder::open(const QUrl &address, std::function<void()> couldNotOpen)
{
    record(address);
    // The address is recorded even when failing, before the failure callback runs.
    if (failing)
        couldNotOpen();
}
