#include "ui/logic/confirm/ActionGroup.h"

#include "ui/logic/confirm/ByteSum.h"

std::int64_t ActionGroup::size() const
{
    return ByteSum::of(items);
}
