#include "ui/spacemap/SpaceMapView.h"

#include "app/AppModel.h"
#include "app/ObservedSettings.h"
#include "core/model/Preferences.h"
#include "platform/Home.h"
#include "ui/components/SizeBar.h"
#include "ui/logic/spacemap/ColorMap.h"
#include "ui/logic/spacemap/Crumbs.h"
#include "ui/logic/spacemap/HeaderText.h"
#include "ui/logic/spacemap/LevelEntries.h"
#include "ui/logic/spacemap/RowFigures.h"
#include "ui/logic/spacemap/RowPresentation.h"
#include "ui/logic/spacemap/ScanBannerText.h"
#include "ui/logic/spacemap/SystemParts.h"
#include "ui/services/DesktopServices.h"
#include "ui/spacemap/MapListModel.h"
#include "ui/spacemap/MapRowDelegate.h"
#include "ui/spacemap/TreemapView.h"
#include "ui/style/Palette.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Redraws wait for the next frame: the model announces every measured entry on its own.
constexpr int coalesceMilliseconds = 16;

QLabel *label(const QFont &font, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setFont(font);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

} // namespace

SpaceMapView::SpaceMapView(AppModel &model, QWidget *parent)
    : QWidget(parent)
    , model_(model)
    , showHidden_(Preferences::boolean(Preferences::Key::mapShowsHidden))
{
    setObjectName(QStringLiteral("page.spaceMap"));
    refreshTimer_ = new QTimer(this);
    refreshTimer_->setSingleShot(true);
    refreshTimer_->setInterval(coalesceMilliseconds);
    connect(refreshTimer_, &QTimer::timeout, this, &SpaceMapView::refresh);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(Tokens::pagePadding, Tokens::pagePadding, Tokens::pagePadding, 0);
    page->setSpacing(12);

    // Header: Back, the level's title and subtitle, its status, the hidden switch.
    auto *header = new QHBoxLayout;
    header->setSpacing(12);
    back_ = new QToolButton(this);
    back_->setObjectName(QStringLiteral("spaceMap.back"));
    back_->setAutoRaise(true);
    back_->setIconSize(QSize(18, 18));
    back_->setToolTip(
        QStringLiteral("Back (%1)").arg(QKeySequence(QKeySequence::Back).toString(QKeySequence::NativeText)));
    connect(back_, &QToolButton::clicked, this, &SpaceMapView::goBack);
    auto *backKey = new QShortcut(QKeySequence::Back, this);
    connect(backKey, &QShortcut::activated, this, &SpaceMapView::goBack);
    header->addWidget(back_, 0, Qt::AlignTop);

    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    title_ = label(Type::font(TextStyle::title2, Weight::bold), this);
    title_->setObjectName(QStringLiteral("spaceMap.title"));
    subtitle_ = label(Type::font(TextStyle::callout), this);
    titles->addWidget(title_);
    titles->addWidget(subtitle_);
    header->addLayout(titles, 1);

    auto *side = new QVBoxLayout;
    side->setSpacing(6);
    status_ = label(Type::font(TextStyle::callout, Weight::semibold), this);
    status_->setObjectName(QStringLiteral("spaceMap.status"));
    status_->setAlignment(Qt::AlignRight);
    hidden_ = new QCheckBox(QStringLiteral("Hidden folders"), this);
    hidden_->setObjectName(QStringLiteral("spaceMap.hidden"));
    hidden_->setChecked(showHidden_);
    connect(hidden_, &QCheckBox::toggled, this,
            [](bool on) { Preferences::set(Preferences::Key::mapShowsHidden, on); });
    connect(&ObservedSettings::instance(), &ObservedSettings::changed, this, [this](const QString &key) {
        if (key != QLatin1String(Preferences::Key::mapShowsHidden))
            return;
        showHidden_ = Preferences::boolean(Preferences::Key::mapShowsHidden);
        hidden_->setChecked(showHidden_);
        scheduleRefresh();
    });
    showInFileManager_ = new QPushButton(QStringLiteral("Show in File Manager"), this);
    showInFileManager_->setObjectName(QStringLiteral("spaceMap.showInFileManager"));
    connect(showInFileManager_, &QPushButton::clicked, this, [this] {
        if (const auto folder = current())
            DesktopServices::current().revealInFileManager(*folder);
    });
    side->addWidget(status_);
    auto *controls = new QHBoxLayout;
    controls->addStretch();
    controls->addWidget(showInFileManager_);
    controls->addWidget(hidden_);
    side->addLayout(controls);
    header->addLayout(side);
    page->addLayout(header);

    crumbs_ = new QHBoxLayout;
    crumbs_->setSpacing(2);
    page->addLayout(crumbs_);

    banner_ = label(Type::font(TextStyle::callout), this);
    banner_->setObjectName(QStringLiteral("spaceMap.banner"));
    page->addWidget(banner_);

    treemap_ = new TreemapView(model_, this);
    connect(treemap_, &TreemapView::openRequested, this, &SpaceMapView::open);
    page->addWidget(treemap_);

    listModel_ = new MapListModel(this);
    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("spaceMap.list"));
    list_->setModel(listModel_);
    list_->setItemDelegate(new MapRowDelegate(list_));
    list_->setUniformItemSizes(true);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setMouseTracking(true);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    list_->viewport()->setAutoFillBackground(false);
    connect(list_, &QListView::clicked, this,
            [this](const QModelIndex &index) { open(listModel_->row(index.row()).node); });
    connect(list_, &QListView::customContextMenuRequested, this, &SpaceMapView::showContextMenu);
    page->addWidget(list_, 1);

    for (auto signal : {&AppModel::mapChanged, &AppModel::mapProgressChanged, &AppModel::mapUpdatingChanged,
                        &AppModel::macInfoChanged, &AppModel::diskChanged})
        connect(&model_, signal, this, &SpaceMapView::scheduleRefresh);
    rebuildCrumbs();
    refresh();
}

std::optional<std::filesystem::path> SpaceMapView::current() const
{
    if (path_.empty())
        return std::nullopt;
    return path_.back();
}

void SpaceMapView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    model_.loadMap(current());
    refresh();
}

void SpaceMapView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The Back symbol and the subtitle are coloured from the palette when the page refreshes:
    // a switch between light and dark colours them again (once the page is built).
    if (event->type() == QEvent::PaletteChange && list_)
        refresh();
}

void SpaceMapView::open(const MapNode &node)
{
    if (!node.canOpen())
        return;
    std::vector<std::filesystem::path> deeper = path_;
    deeper.push_back(*node.url);
    setPath(std::move(deeper));
}

void SpaceMapView::goBack()
{
    if (path_.empty())
        return;
    std::vector<std::filesystem::path> shorter = path_;
    shorter.pop_back();
    setPath(std::move(shorter));
}

void SpaceMapView::setPath(std::vector<std::filesystem::path> path)
{
    path_ = std::move(path);
    model_.loadMap(current());
    rebuildCrumbs();
    list_->verticalScrollBar()->setValue(0);
    refresh();
}

void SpaceMapView::scheduleRefresh()
{
    if (!refreshTimer_->isActive())
        refreshTimer_->start();
}

void SpaceMapView::rebuildCrumbs()
{
    while (QLayoutItem *item = crumbs_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const std::vector<Crumbs::Crumb> trail = Crumbs::crumbs(path_);
    for (std::size_t i = 0; i < trail.size(); ++i) {
        if (i > 0) {
            auto *chevron = label(Type::font(TextStyle::caption), this);
            chevron->setText(QStringLiteral("\u203A"));
            crumbs_->addWidget(chevron);
        }
        auto *crumb = new QToolButton(this);
        crumb->setObjectName(QStringLiteral("spaceMap.crumb.%1").arg(i));
        crumb->setAutoRaise(true);
        crumb->setText(trail[i].title);
        crumb->setFont(Type::font(TextStyle::callout, trail[i].active ? Weight::semibold : Weight::regular));
        crumb->setEnabled(!trail[i].active);
        const std::size_t keep = trail[i].keep;
        connect(crumb, &QToolButton::clicked, this, [this, keep] { setPath(Crumbs::cut(path_, keep)); });
        crumbs_->addWidget(crumb);
    }
    crumbs_->addStretch();
}

void SpaceMapView::refresh()
{
    const bool atTop = path_.empty();
    const std::string key = LevelEntries::levelKey(current());
    const auto found = model_.map().find(key);
    level_.sync(found == model_.map().end() ? nullptr : &found->second, showHidden_, atTop, model_.disk());

    back_->setEnabled(!atTop);
    back_->setIcon(QIcon(Symbols::pixmap("chevron.left", 18, Palette::primary(palette()), devicePixelRatioF())));
    showInFileManager_->setVisible(!atTop);
    title_->setText(HeaderText::title(current(), model_.macInfo()));
    subtitle_->setText(HeaderText::subtitle(current(), model_.macInfo()));
    QPalette secondary = subtitle_->palette();
    secondary.setColor(QPalette::WindowText, Palette::secondary(palette()));
    subtitle_->setPalette(secondary);

    const bool updating = model_.mapUpdating().contains(key);
    const HeaderText::Status status = HeaderText::status(level_.pendingCount(), static_cast<int>(level_.count()),
                                                         updating, atTop, model_.disk().total);
    status_->setText(status.text);
    status_->setToolTip(status.help);

    const auto progress = model_.mapProgress().find(key);
    if (progress != model_.mapProgress().end() && progress->second.total > 0) {
        banner_->setText(QStringLiteral("<b>%1</b> \u00B7 %2 \u00B7 %3")
                             .arg(ScanBannerText::title(updating), ScanBannerText::subtitle(updating),
                                  ScanBannerText::counter(progress->second.done, progress->second.total)));
        banner_->show();
    } else {
        banner_->hide();
    }

    const std::vector<MapNode> visible = level_.visibleEntries();
    TreemapLevel picture;
    for (std::size_t i = 0; i < level_.count(); ++i) {
        const MapNode &node = level_.entry(i);
        picture.colors[node.id()] = level_.colorIndex(i);
        if (node.size && *node.size >= 1)
            picture.nodes.push_back(node);
    }
    picture.pending = level_.pendingCount();
    picture.systemParts = SystemParts::systemParts(atTop, model_.macInfo(), visible);
    treemap_->setLevel(std::move(picture));

    std::vector<MapListModel::Row> rows;
    rows.reserve(level_.count());
    for (std::size_t i = 0; i < level_.count(); ++i) {
        const MapNode &node = level_.entry(i);
        rows.push_back({node, level_.colorIndex(i), RowFigures::barFraction(node.size.value_or(0), level_.maxSize()),
                        RowFigures::percentText(node.size, level_.denominator())});
    }
    listModel_->setRows(std::move(rows));
}

void SpaceMapView::showContextMenu(const QPoint &at)
{
    const QModelIndex index = list_->indexAt(at);
    if (!index.isValid())
        return;
    const MapNode node = listModel_->row(index.row()).node;
    if (!node.url)
        return;
    QMenu menu(this);
    QAction *reveal = menu.addAction(RowPresentation::revealText);
    QAction *copy = menu.addAction(RowPresentation::copyPathText);
    QAction *chosen = menu.exec(list_->viewport()->mapToGlobal(at));
    if (chosen == reveal)
        DesktopServices::current().revealInFileManager(*node.url);
    else if (chosen == copy)
        DesktopServices::current().copyText(QString::fromStdString(node.url->native()));
}
