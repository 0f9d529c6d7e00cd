#include "platform/RunningApplications.h"

std::vector<RunningApplication> RunningApplications::list()
{
    return {};
}
