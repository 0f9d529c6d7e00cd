#include "ui/services/DesktopServices.h"

#include "ui/services/SystemDesktopServices.h"

namespace {
std::unique_ptr<DesktopServices> &installed()
{
    static std::unique_ptr<DesktopServices> services;
    return services;
}
} // namespace

DesktopServices &DesktopServices::current()
{
    if (!installed())
        installed() = std::make_unique<SystemDesktopServices>();
    return *installed();
}

void DesktopServices::install(std::unique_ptr<DesktopServices> services)
{
    installed() = std::move(services);
}
