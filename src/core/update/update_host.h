#pragma once

#include <QString>

// Where the update feed lives: scheme, host and optional port, no path. The
// program asks the host it was built with; tests install a server of their own.
class UpdateHost
{
public:
    virtual ~UpdateHost() = default;
    virtual QString host() const = 0;

    static UpdateHost &instance();
    // Installs a host (tests); nullptr goes back to the build's.
    static void setInstance(UpdateHost *host);
};
