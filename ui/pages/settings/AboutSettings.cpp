/*
 * Builds a centred column of application details once, in the constructor, and probes for updates
 * when the tab is shown. The tab does not carry out a requested update check itself: the status
 * panel's request is passed on as updateCheckRequested for the owner to handle.
 */
#include "ui/pages/settings/AboutSettings.h"

#include "app/update/UpdateManager.h"
#include "platform/BundleInfo.h"
#include "ui/components/BrandMark.h"
#include "ui/components/TextLabel.h"
#include "ui/logic/settings/VersionText.h"
#include "ui/pages/settings/UpdateStatusPanel.h"

#include <QShowEvent>
#include <QVBoxLayout>

namespace {
constexpr int iconSize = 96;
}

// The manager is held by reference and not owned, so it must outlive this widget.
AboutSettings::AboutSettings(UpdateManager &updates, QWidget *parent)
    : QWidget(parent)
    , updates_(updates)
{
    setObjectName(QStringLiteral("settings.about"));
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(24, 24, 24, 24);
    stack->setSpacing(14);
    // This stretch and the equal one at the end share the spare height, which centres the column
    // vertically.
    stack->addStretch(1);

    auto *icon = new BrandMark(iconSize, this);
    stack->addWidget(icon, 0, Qt::AlignHCenter);

    auto *name = new TextLabel(QStringLiteral("Sorvane"), Type::system(28, Weight::bold), Tones::primary(), this);
    stack->addWidget(name, 0, Qt::AlignHCenter);

    auto *version = new TextLabel(QStringLiteral("Version ") + shortVersionText(BundleInfo::version),
                                  Type::font(TextStyle::body), Tones::secondary(), this);
    version->setObjectName(QStringLiteral("settings.about.version"));
    stack->addWidget(version, 0, Qt::AlignHCenter);

    // Decided once, at construction; a later change in availability does not add or remove the
    // panel.
    if (updates_.isAvailable()) {
        auto *status = new UpdateStatusPanel(updates_, this);
        connect(status, &UpdateStatusPanel::updateNowRequested, this, &AboutSettings::updateCheckRequested);
        stack->addWidget(status, 0, Qt::AlignHCenter);
    }

    auto *description = new TextLabel(QStringLiteral("Storage cleaner for developers.\nKnows where Xcode, Android, "
                                                     "Node, Flutter and friends hide your gigabytes."),
                                      Type::font(TextStyle::body), Tones::secondary(), this);
    description->setAlignment(Qt::AlignHCenter);
    description->setWordWrap(true);
    // Added without a layout alignment, unlike the widgets above, so the label gets the full
    // column width to wrap in; its own alignment centres the lines.
    stack->addWidget(description);
    stack->addStretch(1);
}

void AboutSettings::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Skipping them limits probing to the times the application itself shows the tab.
    if (!event->spontaneous())
        updates_.probe();
}
