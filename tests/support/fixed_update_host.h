#pragma once

#include "core/update/update_host.h"

#include <QUrl>

// The update check pointed at a host of the test (a server on loopback) while
// this lives.
class FixedUpdateHost : public UpdateHost
{
public:
    explicit FixedUpdateHost(const QUrl &host)
        : m_host(host.toString())
    {
        UpdateHost::setInstance(this);
    }
    ~FixedUpdateHost() override { UpdateHost::setInstance(nullptr); }
    FixedUpdateHost(const FixedUpdateHost &) = delete;
    FixedUpdateHost &operator=(const FixedUpdateHost &) = delete;

    QString host() const override { return m_host; }

private:
    QString m_host;
};
