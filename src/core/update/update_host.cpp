/*
 * Gives the update host fixed at build time by TARVELL_UPDATE_HOST, unless a test has installed
 * another host through the shared seam.
 */
#include "core/update/update_host.h"

#include "build_settings.h"
#include "core/system/seam.h"

namespace {
class BuildUpdateHost : public UpdateHost
{
public:
    QString host() const override { return QStringLiteral(TARVELL_UPDATE_HOST); }
};
} // namespace

UpdateHost &UpdateHost::instance()
{
    static BuildUpdateHost build;
    return Seam<UpdateHost>::get(build);
}

void UpdateHost::setInstance(UpdateHost *host)
{
    Seam<UpdateHost>::install(host);
}
