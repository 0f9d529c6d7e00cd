#include "ui/logic/category/SafetyHeaderText.h"
#include "platform/ByteFormat.h"
#include "ui/logic/SafetyPresentation.h"

namespace {
QString label(Safety safety)
{
    const std::string_view text = presentation(safety).label;
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
} // namespace

QString SafetyHeaderText::title(Safety safety)
{
    return label(safety).toUpper();
}

QString SafetyHeaderText::figures(std::size_t count, std::int64_t bytes)
{
    return QString::number(count) + QStringLiteral(" \u00B7 ") + QString::fromStdString(formatBytes(bytes));
}

QString SafetyHeaderText::button(Safety safety, bool allSelected)
{
    return (allSelected ? QStringLiteral("Deselect ") : QStringLiteral("Select all ")) + label(safety);
}
