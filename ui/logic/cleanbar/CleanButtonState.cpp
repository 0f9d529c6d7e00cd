#include "ui/logic/cleanbar/CleanButtonState.h"

#include "platform/ByteFormat.h"

CleanButtonState cleanButtonState(const CleanBarFacts &facts)
{
    const bool selected = facts.selectedCount > 0;
    const bool scanning = facts.scanningCount > 0;
    CleanButtonState state;
    state.label = QStringLiteral("Clean ") + QString::fromStdString(formatBytes(facts.selectedSize));
    state.enabled = selected && !facts.isCleaning && !scanning;
    state.opacity = selected && !scanning ? 1.0 : 0.5;
    return state;
}
