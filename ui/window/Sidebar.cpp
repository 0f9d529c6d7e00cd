#include "ui/window/Sidebar.h"

#include "app/AppModel.h"
#include "ui/components/TextLabel.h"
#include "ui/logic/components/KeyboardFocus.h"
#include "ui/logic/sidebar/SidebarKeys.h"
#include "ui/logic/sidebar/SidebarSections.h"
#include "ui/logic/sidebar/SidebarTrailing.h"
#include "ui/logic/window/Route.h"
#include "ui/style/FocusOrigin.h"
#include "ui/style/Palette.h"
#include "ui/style/TypeScale.h"
#include "ui/window/BrandHeader.h"
#include "ui/window/DiskStripView.h"
#include "ui/window/SettingsRow.h"
#include "ui/window/SidebarRow.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <optional>

namespace {
// Room kept between a revealed row and the list's edge.
constexpr int revealMargin = 8;
} // namespace

Sidebar::Sidebar(AppModel &model, UpdateManager &updates, QWidget *parent)
    : QWidget(parent)
    , model_(model)
{
    setObjectName(QStringLiteral("sidebar"));
    setFocusPolicy(Qt::StrongFocus);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(new BrandHeader(updates, this));

    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(10, 0, 10, 8);
    rows->setSpacing(0);
    for (const SidebarSection &section : sidebarSections()) {
        auto *header =
            new TextLabel(section.header, Type::font(TextStyle::caption, Weight::semibold), Tones::tertiary(), list);
        header->setContentsMargins(8, 12, 8, 4);
        rows->addWidget(header);
        for (Category category : section.categories) {
            auto *row = new SidebarRow(category, list);
            connect(row, &SidebarRow::clicked, this, [this, category] { choose(category); });
            rows_[category] = row;
            sectionHeaders_[category] = header;
            rows->addWidget(row);
        }
    }
    rows->addStretch(1);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("sidebar.list"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidget(list);
    // The list and its viewport let the sidebar's own background show through.
    scroll_->viewport()->setAutoFillBackground(false);
    list->setAutoFillBackground(false);
    outer->addWidget(scroll_, 1);

    auto *foot = new QWidget(this);
    auto *footLayout = new QVBoxLayout(foot);
    footLayout->setContentsMargins(14, 14, 14, 14);
    footLayout->setSpacing(8);
    disk_ = new DiskStripView(model, foot);
    footLayout->addWidget(disk_);
    settingsRow_ = new SettingsRow(foot);
    connect(settingsRow_, &SettingsRow::clicked, this, [this] { choose(Category::settings); });
    footLayout->addWidget(settingsRow_);
    outer->addWidget(foot);

    connect(&model_, &AppModel::itemsChanged, this, &Sidebar::refreshTrailing);
    connect(&model_, &AppModel::scanningChanged, this, &Sidebar::refreshTrailing);
    connect(&model_, &AppModel::routeChanged, this, &Sidebar::refreshHighlight);
    refreshTrailing();
    refreshHighlight();
}

void Sidebar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Palette::sidebarBackground(palette()));
    // The hairline between the sidebar and the page.
    painter.fillRect(QRect(width() - 1, 0, 1, height()), Palette::separator(palette()));
}

SidebarRow *Sidebar::row(Category category) const
{
    const auto found = rows_.find(category);
    return found == rows_.end() ? nullptr : found->second;
}

void Sidebar::choose(Category category)
{
    fromKeyboard_ = false;
    setFocus(Qt::MouseFocusReason);
    model_.setRoute(category);
    refreshFocusShown();
}

void Sidebar::refreshTrailing()
{
    const auto &scanning = model_.scanning();
    for (auto &[category, row] : rows_)
        row->setTrailing(sidebarTrailing(category, scanning.contains(category), model_.total(category)));
}

void Sidebar::refreshHighlight()
{
    const auto highlighted = Route::highlightedRow(model_.route());
    for (auto &[category, row] : rows_)
        row->setHighlighted(highlighted == category);
    settingsRow_->setSelected(Route::settingsRowSelected(model_.route()));
    refreshFocusShown();
    revealHighlighted();
}

void Sidebar::refreshFocusShown()
{
    const bool shown = hasFocus() && fromKeyboard_;
    for (auto &[category, row] : rows_)
        row->setFocusShown(shown && row->isHighlighted());
    settingsRow_->setFocusShown(shown && settingsRow_->isSelected());
}

void Sidebar::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // By Tab, or handed back (a sheet closing) in a window that has seen Tab.
    fromKeyboard_ = KeyboardFocus::afterFocusIn(fromKeyboard_, event->reason(),
                                                window()->testAttribute(Qt::WA_KeyboardFocusChange));
    refreshFocusShown();
}

bool Sidebar::event(QEvent *event)
{
    // A click anywhere, on a row or on a control that takes no focus, takes the ring away.
    if (FocusOrigin::changed(event) && fromKeyboard_ && !FocusOrigin::fromKeyboard(this)) {
        fromKeyboard_ = false;
        refreshFocusShown();
    }
    const bool handled = QWidget::event(event);
    // Tab that finds no other stop (a page with nothing to focus) leaves the focus here, with no
    // focus event to tell: it is the keyboard's all the same.
    if (event->type() == QEvent::KeyPress && hasFocus() && !fromKeyboard_) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            fromKeyboard_ = true;
            refreshFocusShown();
        }
    }
    return handled;
}

void Sidebar::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    refreshFocusShown();
}

void Sidebar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A shorter list may hide the highlighted row; the rows have their new places only once the
    // layouts below have run, so it is revealed after them.
    QMetaObject::invokeMethod(this, &Sidebar::revealHighlighted, Qt::QueuedConnection);
}

void Sidebar::revealHighlighted()
{
    const auto highlighted = Route::highlightedRow(model_.route());
    SidebarRow *shown = highlighted ? row(*highlighted) : nullptr;
    if (!shown)
        return;
    // Its section's header too where there is room, the row itself in any case.
    scroll_->ensureWidgetVisible(sectionHeaders_.at(*highlighted), 0, 0);
    scroll_->ensureWidgetVisible(shown, 0, revealMargin);
}

void Sidebar::keyPressEvent(QKeyEvent *event)
{
    const std::optional<Category> row = sidebarRowForKey(model_.route(), event->key());
    if (!row) {
        QWidget::keyPressEvent(event);
        return;
    }
    fromKeyboard_ = true;
    model_.setRoute(*row);
    refreshFocusShown();
    event->accept();
}
