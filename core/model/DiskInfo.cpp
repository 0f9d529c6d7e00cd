#include "core/model/DiskInfo.h"

#include "platform/Home.h"
#include "platform/Volume.h"

DiskInfo DiskInfo::current()
{
    const VolumeCapacity capacity = Volume::capacity(Home::path());
    return {capacity.total, capacity.available, capacity.availableImportant};
}
