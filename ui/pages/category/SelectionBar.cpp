#include "ui/pages/category/SelectionBar.h"

#include "ui/components/MarkupLabel.h"
#include "ui/pages/category/QuickPickButton.h"
#include "ui/pages/category/SelectAllButton.h"
#include "ui/sheet/Sheet.h"
#include "ui/style/Palette.h"
#include "ui/style/Shadow.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QShortcut>

namespace {
constexpr int band = 6;      // above and below the bar
constexpr int sideBand = 20; // the page's side padding, covered too
constexpr int paddingH = 14;
constexpr int paddingV = 10;
constexpr int spacing = 10;
constexpr int dividerHeight = 18;
constexpr int minimumSpace = 8;
constexpr qreal radius = 12;

class Divider : public QWidget {
public:
    explicit Divider(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(1, dividerHeight);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Palette::separator(palette()));
    }
};
} // namespace

SelectionBar::SelectionBar(Category category, QWidget *parent)
    : QWidget(parent)
    , category_(category)
    , selectAll_(new SelectAllButton(Tokens::gradient(category).first, this))
    , safeOnly_(new QuickPickButton(QStringLiteral("Safe only"), "checkmark.shield", Tokens::safe, this))
    , stale_(new QuickPickButton(QString(), "clock", Tokens::stale, this))
    , clear_(new QuickPickButton(QStringLiteral("Clear"), "xmark", std::nullopt, this))
    , summary_(new MarkupLabel(QString(), Type::font(TextStyle::callout), Tones::secondary(), this))
{
    setObjectName(QStringLiteral("selectionBar"));
    selectAll_->setObjectName(QStringLiteral("selectionBar.selectAll"));
    safeOnly_->setObjectName(QStringLiteral("selectionBar.safeOnly"));
    stale_->setObjectName(QStringLiteral("selectionBar.notUsedRecently"));
    clear_->setObjectName(QStringLiteral("selectionBar.clear"));
    summary_->setObjectName(QStringLiteral("selectionBar.summary"));
    summary_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(sideBand + paddingH, band + paddingV, sideBand + paddingH, band + paddingV);
    row->setSpacing(spacing);
    row->addWidget(selectAll_);
    row->addWidget(new Divider(this));
    row->addWidget(safeOnly_);
    row->addWidget(stale_);
    row->addWidget(clear_);
    row->addSpacing(minimumSpace);
    row->addStretch(1);
    row->addWidget(summary_);

    connect(selectAll_, &QAbstractButton::clicked, this, &SelectionBar::selectAllPressed);
    connect(safeOnly_, &QAbstractButton::clicked, this, [this] { emit quickPicked(QuickPickKind::safeOnly); });
    connect(stale_, &QAbstractButton::clicked, this, [this] { emit quickPicked(QuickPickKind::notUsedRecently); });
    connect(clear_, &QAbstractButton::clicked, this, [this] { emit quickPicked(QuickPickKind::clear); });

    // Ctrl+A anywhere in the window while this bar is shown, except while a sheet over the window
    // holds the keyboard: the key is not meant for the page under it then.
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_A), this);
    connect(shortcut, &QShortcut::activated, this, [this] {
        for (QWidget *focus = QApplication::focusWidget(); focus; focus = focus->parentWidget()) {
            if (qobject_cast<Sheet *>(focus))
                return;
        }
        emit selectAllPressed();
    });

    setFigures({});
}

void SelectionBar::setFigures(const SelectionFigures &figures)
{
    const CheckState state = ::checkState(figures.selectedCount, figures.itemCount);
    selectAll_->setState(state);
    bool staleShown = false;
    bool clearShown = false;
    for (const QuickPick &pick : visibleQuickPicks(state, figures.staleCount)) {
        if (pick.kind == QuickPickKind::notUsedRecently) {
            staleShown = true;
            stale_->setTitle(pick.title);
        }
        clearShown = clearShown || pick.kind == QuickPickKind::clear;
    }
    stale_->setVisible(staleShown);
    clear_->setVisible(clearShown);
    const QString summary = selectionSummary(figures);
    if (summary != summaryMarkup_) {
        summaryMarkup_ = summary;
        summary_->setMarkup(summary);
    }
}

CheckState SelectionBar::checkState() const
{
    return selectAll_->state();
}

QString SelectionBar::summary() const
{
    return summaryMarkup_;
}

int SelectionBar::bandHeight() const
{
    return sizeHint().height();
}

void SelectionBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The bar is painted over the list on every frame of a scroll: its card is kept as a picture.
    background_.draw(painter, size(), palette().cacheKey(), [this](QPainter &into) {
        into.fillRect(rect(), Palette::windowBackground(palette()));
        into.setRenderHint(QPainter::Antialiasing);
        const QRectF bar = QRectF(rect()).adjusted(sideBand, band, -sideBand, -band);
        Shadow::paintRoundedRect(into, bar, radius, Palette::withOpacity(Qt::black, Tokens::selectionBarShadowOpacity),
                                 Tokens::selectionBarShadowBlur, QPointF(0, Tokens::selectionBarShadowOffset));
        into.setBrush(Palette::controlBackground(palette()));
        into.setPen(QPen(Palette::withOpacity(Palette::primary(palette()), Tokens::selectionBarBorderOpacity), 1));
        into.drawRoundedRect(bar.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
    });
}
