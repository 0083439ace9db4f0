#include "support/link_recorder.h"

#include <QDesktopServices>

namespace {
const char *const Schemes[] = {"https", "http", "mailto", "file"};
}

LinkRecorder::LinkRecorder()
{
    for (const char *scheme : Schemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "record");
}

LinkRecorder::~LinkRecorder()
{
    for (const char *scheme : Schemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}
