/*
 * Builds the row of controls above the map and rebuilds its breadcrumb trail each time the shown
 * path changes. Clicks and toggles leave as signals, and the answer comes back from outside
 * through setPath and setShowHidden. The trail lies in a scroll area without scroll bars, so a
 * long path scrolls inside the row instead of widening it.
 */
#include "ui/spacemap/MapNavigation.h"

#include "ui/components/FocusInView.h"
#include "ui/components/SymbolView.h"
#include "ui/logic/spacemap/Crumbs.h"
#include "ui/spacemap/BackButton.h"
#include "ui/spacemap/CrumbButton.h"
#include "ui/spacemap/LabeledSwitch.h"
#include "ui/spacemap/SmallButton.h"
#include "ui/style/Symbols.h"
#include "ui/style/TypeScale.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

// Members are initialised in the order the class declares them, so crumbs_ exists before the
// layout that is installed on it.
MapNavigation::MapNavigation(QWidget *parent)
    : QWidget(parent)
    , back_(new BackButton(this))
    , crumbArea_(new QScrollArea(this))
    , crumbs_(new QWidget)
    , crumbLayout_(new QHBoxLayout(crumbs_))
    , hidden_(new LabeledSwitch(QStringLiteral("Hidden folders"), this))
    , showInFileManager_(new SmallButton(QStringLiteral("Show in File Manager"), "folder", this))
{
    back_->setObjectName(QStringLiteral("spaceMap.back"));
    back_->setToolTip(
        QStringLiteral("Back (%1)").arg(QKeySequence(QKeySequence::Back).toString(QKeySequence::NativeText)));
    hidden_->setObjectName(QStringLiteral("spaceMap.hidden"));
    showInFileManager_->setObjectName(QStringLiteral("spaceMap.showInFileManager"));

    crumbLayout_->setContentsMargins(0, 0, 0, 0);
    crumbLayout_->setSpacing(6);
    crumbArea_->setObjectName(QStringLiteral("spaceMap.crumbs"));
    // The scroll area takes ownership of crumbs_, which was created without a parent. Its layout
    // has to be installed before this call, as it is here, or the content would not show.
    crumbArea_->setWidget(crumbs_);
    crumbArea_->setWidgetResizable(true);
    crumbArea_->setFrameShape(QFrame::NoFrame);
    // A scroll bar would take its room from a row that is only as high as its buttons. Scrolling
    // from code still works.
    crumbArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    crumbArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    crumbArea_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    crumbArea_->viewport()->setAutoFillBackground(false);
    // No stop of its own: Tab goes from crumb to crumb and brings each into view.
    crumbArea_->setFocusPolicy(Qt::NoFocus);
    FocusInView::keep(crumbArea_);
    // This has to come after setWidget, which turns the content's background filling on.
    crumbs_->setAutoFillBackground(false);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(back_);
    layout->addWidget(crumbArea_, 1);
    layout->addWidget(hidden_);
    layout->addWidget(showInFileManager_);

    connect(back_, &QAbstractButton::clicked, this, &MapNavigation::backRequested);
    connect(hidden_, &QAbstractButton::toggled, this, &MapNavigation::showHiddenToggled);
    connect(showInFileManager_, &QAbstractButton::clicked, this, &MapNavigation::showInFileManagerRequested);
    // Puts the row into its state for an empty path, so it is complete before the first real path
    // arrives.
    setPath({});
}

void MapNavigation::setPath(const std::vector<std::filesystem::path> &path)
{
    // An empty path is the top of the trail: there is nothing to go back to and no folder to show.
    back_->setEnabled(!path.empty());
    showInFileManager_->setVisible(!path.empty());

    // takeAt hands over the item, so both it and its widget are deleted here. The trailing stretch
    // has no widget, and deleting null does nothing. The old buttons must be gone before
    // findChildren runs below, or they would be put into the Tab order again.
    while (QLayoutItem *item = crumbLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const std::vector<Crumbs::Crumb> crumbs = Crumbs::crumbs(path);
    int height = 0;
    CrumbButton *last = nullptr;
    for (std::size_t i = 0; i < crumbs.size(); ++i) {
        const Crumbs::Crumb &crumb = crumbs[i];
        if (i > 0) {
            auto *chevron = new SymbolView("chevron.right", Symbols::sizeForFont(Type::pixelSize(TextStyle::caption2)),
                                           Tones::tertiary(), crumbs_);
            crumbLayout_->addWidget(chevron, 0, Qt::AlignVCenter);
        }
        auto *button = new CrumbButton(crumb.title, crumb.symbol.toStdString(), crumb.active, crumbs_);
        button->setObjectName(QStringLiteral("spaceMap.crumb.%1").arg(i));
        // keep is copied into the lambda because the crumbs vector ends with this call, while the
        // button lives on.
        connect(button, &QAbstractButton::clicked, this, [this, keep = crumb.keep] { emit crumbRequested(keep); });
        crumbLayout_->addWidget(button, 0, Qt::AlignVCenter);
        height = std::max(height, button->sizeHint().height());
        // The timer below has this button as its context, so if another setPath deletes the button
        // first, the pending scroll is dropped with it.
        last = button;
    }
    crumbLayout_->addStretch(1);
    // New buttons join the end of the window's Tab order: the crumbs go right after Back,
    // where they are seen.
    QWidget *before = back_;
    // Children come in the order they were created, which is the order of the trail. Each call
    // links one pair: with two crumbs, Back leads to the first and the first to the second.
    for (CrumbButton *crumb : crumbs_->findChildren<CrumbButton *>(Qt::FindDirectChildrenOnly)) {
        QWidget::setTabOrder(before, crumb);
        before = crumb;
    }
    crumbArea_->setFixedHeight(height);
    // The shown folder's crumb stays in view when the trail is longer than the row.
    QTimer::singleShot(0, last, [area = crumbArea_, last] { area->ensureWidgetVisible(last, 0, 0); });
}

// The button is returned even while an empty path hides it. Tab passes over hidden widgets, so an
// order built on it still holds.
QWidget *MapNavigation::lastStop() const
{
    return showInFileManager_;
}

void MapNavigation::setShowHidden(bool on)
{
    hidden_->setCheckedSilently(on);
}
