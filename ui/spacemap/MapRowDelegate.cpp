/*
 * Draws the list's rows directly with a painter and works out, from the same geometry, where each
 * part of a row lies. Sizing, painting and tooltips first ask the list model what kind of row they
 * have; an entry row then finds its node by position in the level held by the shared context.
 * Painting and tooltips place the name line through the same code, so help appears exactly where a
 * tag or symbol was laid out. Measures, shaped texts and icons are kept in mutable members,
 * because the const paint calls need them again at each repaint.
 */
#include "ui/spacemap/MapRowDelegate.h"

#include "app/MapNode.h"
#include "platform/ByteFormat.h"
#include "ui/components/GradientIcon.h"
#include "ui/components/SizeBar.h"
#include "ui/components/Tag.h"
#include "ui/logic/spacemap/LevelSnapshot.h"
#include "ui/logic/spacemap/RowFigures.h"
#include "ui/logic/spacemap/RowPresentation.h"
#include "ui/logic/spacemap/SmallEntries.h"
#include "ui/services/DesktopServices.h"
#include "ui/spacemap/MapListModel.h"
#include "ui/spacemap/MapRowContext.h"
#include "ui/spacemap/Shimmer.h"
#include "ui/spacemap/SmallButton.h"
#include "ui/style/Palette.h"
#include "ui/style/RoundedFill.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cctype>

// The size of a button with this text goes into the layout of every entry row, whether or not the
// row shows the button.
const QString MapRowDelegate::allowText = QStringLiteral("Allow…");

namespace {
// Besides drawing names, this font is the key that tells measures() whether its stored values
// still hold.
QFont nameFont()
{
    return Type::font(TextStyle::body, Weight::semibold);
}

// The note's symbol is a square that grows with the body text it stands beside.
int noteSide()
{
    return Symbols::sizeForFont(Type::pixelSize(TextStyle::body));
}

// The smaller items toggle's padding, and the empty-folder text's on every side.
constexpr qreal toggleInsetH = 14;
// Used both for the toggle's cell height and for the area it is painted in; the two must agree or
// the text would sit off centre.
constexpr qreal toggleInsetV = 10;
constexpr qreal emptyInset = 30;

int chevronSide()
{
    return Symbols::sizeForFont(Type::pixelSize(TextStyle::callout));
}

// Turns a tag's tone into a colour. Only the safety tone looks further, at the safety value the
// tag carries.
QColor tagColor(const RowPresentation::Tag &tag, const QPalette &palette)
{
    switch (tag.tone) {
    case RowPresentation::Tone::secondary:
        return Palette::secondary(palette);
    case RowPresentation::Tone::orange:
        return Palette::systemOrange(palette);
    case RowPresentation::Tone::safety:
        // A safety tag without a value takes the colour of safe.
        switch (tag.safety.value_or(Safety::safe)) {
        case Safety::safe:
            return Tokens::safe;
        case Safety::caution:
            return Tokens::caution;
        case Safety::review:
            return Tokens::review;
        }
    }
    // Reached only by a tone or safety value outside those listed above.
    return Palette::secondary(palette);
}
} // namespace

// The context is kept by reference and must outlive the delegate. Changes made to it are seen at
// the next paint without any call here, but they do not cause that paint themselves.
MapRowDelegate::MapRowDelegate(const MapRowContext &context, QObject *parent)
    : QStyledItemDelegate(parent)
    , context_(context)
{
}

const MapRowDelegate::Measures &MapRowDelegate::measures() const
{
    // Every row's layout starts from these; measuring them takes text shaping, so they are
    // measured again only when the fonts have changed (they all follow the name's).
    const QFont font = nameFont();
    // The first call finds measures_ empty and fills it; later calls compare one font and return.
    if (!measures_ || measures_->nameFont != font) {
        // Tags share the line with the name, so the line is as high as the taller of the two. A
        // tag with a symbol is measured: if the font is 17 high and the tag 19, the line is 19.
        const qreal tag = Tag::sizeFor(QStringLiteral("Cleanable"), true).height();
        measures_ = Measures{
            font,
            {std::max(QFontMetricsF(font).height(), tag), QFontMetricsF(Type::font(TextStyle::caption)).height()},
            SmallButton::sizeFor(allowText, false)};
    }
    // The reference points into measures_, so a call after a font change overwrites what an
    // earlier caller still holds.
    return *measures_;
}

RowLayout::Lines MapRowDelegate::lines() const
{
    return measures().lines;
}

qreal MapRowDelegate::cellHeight() const
{
    return RowLayout::cellHeight(lines());
}

// Splits a cell into the places of an entry's parts. It depends on the cell and the fonts alone,
// never on the node, so the room for the button and the chevron is the same in each row.
RowLayout::Row MapRowDelegate::geometry(const QRectF &cell) const
{
    const Measures &m = measures();
    return RowLayout::layout(cell, m.lines, chevronSide(), m.allow.width(), m.allow.height());
}

// Collects the two facts about a node that come from the context, then leaves the choice of tags
// to RowPresentation. A node without a url can be neither looked up nor compared with the blocked
// folders, so it passes on no safety and no partial mark.
std::vector<RowPresentation::Tag> MapRowDelegate::tagsOf(const MapNode &node) const
{
    std::optional<Safety> cleanable;
    bool partial = false;
    if (node.url) {
        // The lookup is by the exact native path string; a path written differently would not be
        // found.
        if (const auto found = context_.cleanable.find(node.url->native()); found != context_.cleanable.end())
            cleanable = found->second;
        partial = RowPresentation::isPartlyMeasured(node, context_.blockedFolders);
    }
    return RowPresentation::tags(node, partial, cleanable);
}

// Lays out the name line for callers that know only a cell and a position. A level must be set and
// hold that position, as neither is checked here.
RowLayout::NameLine MapRowDelegate::nameLine(const QRectF &cell, std::size_t position, QString *shownName) const
{
    const MapNode &node = context_.level->entry(position);
    return nameLine(node, geometry(cell).nameLine, tagsOf(node), shownName);
}

// Works in two steps: the sizes of the tags and the note decide how much room the name gets, then
// the width of the name as shortened decides where the tags and the note go. The tag places come
// back in the order of the tags passed in, which painting and helpAt rely on when they use one
// index for both.
RowLayout::NameLine MapRowDelegate::nameLine(const MapNode &node, const QRectF &line,
                                             const std::vector<RowPresentation::Tag> &tags, QString *shownName) const
{
    std::vector<QSizeF> tagSizes;
    for (const RowPresentation::Tag &tag : tags)
        tagSizes.emplace_back(Tag::sizeFor(tag.text, !tag.symbol.isEmpty()));
    // A side of 0 tells the layout that there is no note.
    const qreal side = node.note ? noteSide() : 0;
    const QFont font = nameFont();
    const QString &shown = texts_.elided(QString::fromStdString(node.name), font,
                                         RowLayout::nameRoom(line, tagSizes, side), Qt::ElideMiddle);
    if (shownName)
        *shownName = shown;
    // The width is that of the shortened text, so the tags follow what is really drawn and not the
    // full name.
    return RowLayout::nameLine(line, texts_.shaped(shown, font).width(), tagSizes, side);
}

// Repeats the layout used for painting and tests the point against its parts. The spot is written
// only when a text is found; otherwise the caller's value stays as it was.
QString MapRowDelegate::helpAt(const QRectF &cell, std::size_t position, const QPointF &point, QRectF *spot) const
{
    if (!context_.level || position >= context_.level->count())
        return {};
    const MapNode &node = context_.level->entry(position);
    const std::vector<RowPresentation::Tag> tags = tagsOf(node);
    const RowLayout::NameLine parts = nameLine(node, geometry(cell).nameLine, tags);
    // The note is tested first, before the tags.
    if (node.note && parts.note.contains(point)) {
        if (spot)
            *spot = parts.note;
        return QString::fromStdString(*node.note);
    }
    for (std::size_t i = 0; i < tags.size(); ++i) {
        // A tag without help is passed over. One that got no room has an empty rectangle, which
        // contains no point, so it cannot answer either.
        if (!tags[i].help.isEmpty() && parts.tags[i].contains(point)) {
            if (spot)
                *spot = parts.tags[i];
            return tags[i].help;
        }
    }
    return {};
}

bool MapRowDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                               const QModelIndex &index)
{
    // Other kinds of help, such as What's This, go to the base class.
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const auto *model = qobject_cast<const MapListModel *>(index.model());
    QString text;
    QRectF spot;
    // The option's rectangle and the event's position are both in the viewport's coordinates, so
    // they can be compared directly. The toggle and the empty-folder text leave the text empty.
    if (model && index.isValid() && model->row(index.row()).kind == MapListModel::Kind::entry)
        text = helpAt(QRectF(option.rect), model->row(index.row()).position, event->pos(), &spot);
    // Returning true marks the event as handled, so the default tooltip does not appear. A tip
    // still open from another spot is closed.
    if (text.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    // The tip goes when the pointer leaves the tag or the symbol it belongs to.
    QToolTip::showText(event->globalPos(), text, view->viewport(), spot.toAlignedRect());
    return true;
}

int MapRowDelegate::toggleCellHeight() const
{
    const qreal line = std::max<qreal>(QFontMetricsF(Type::font(TextStyle::callout)).height(), chevronSide());
    return int(std::ceil(line + 2 * toggleInsetV + RowLayout::rowGap));
}

// The gap between rows is part of the cell, so it is taken off the bottom only. Measuring and
// painting both use this rectangle, which makes the text wrap at the same width in both.
QRectF MapRowDelegate::emptyTextRoom(const QRectF &cell)
{
    return cell.adjusted(RowLayout::pageInset + emptyInset, emptyInset, -RowLayout::pageInset - emptyInset,
                         -emptyInset - RowLayout::rowGap);
}

int MapRowDelegate::emptyCellHeight(int width) const
{
    // The height of 1000 is only a tall sheet to measure on; the width alone decides how the text
    // wraps.
    const QRectF room = emptyTextRoom(QRectF(0, 0, width, 1000));
    // The insets can be wider than the list: at a width of 40, emptyInset alone takes 60 and
    // leaves less than nothing. The width is then raised to 1 so that the measuring rectangle
    // stays valid.
    const qreal text = QFontMetricsF(Type::font(TextStyle::body))
                           .boundingRect(QRectF(0, 0, std::max<qreal>(1, room.width()), 1000),
                                         Qt::AlignCenter | Qt::TextWordWrap, RowPresentation::emptyFolderText)
                           .height();
    return int(std::ceil(text + 2 * emptyInset + RowLayout::rowGap));
}

// Only the height tells rows apart; the width is 1 for each kind. Fractional heights are rounded
// up so that nothing is cut at the bottom.
QSize MapRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const MapListModel *>(index.model());
    if (model && index.isValid()) {
        switch (model->row(index.row()).kind) {
        case MapListModel::Kind::toggle:
            return {1, toggleCellHeight()};
        case MapListModel::Kind::empty:
            return {1, emptyCellHeight(option.rect.width())};
        case MapListModel::Kind::entry:
            break;
        }
    }
    // Entry rows end here, and so does an index from a model of another class.
    return {1, int(std::ceil(cellHeight()))};
}

void MapRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const MapListModel *>(index.model());
    // Without a level there is nothing to look entries up in, and the toggle's counts come from it
    // too. The paint functions below therefore use the level without asking again.
    if (!model || !context_.level)
        return;
    const MapListModel::Row row = model->row(index.row());
    // The view goes on with the same painter for the next row, so fonts, pens and hints set here
    // must not leak out.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    switch (row.kind) {
    case MapListModel::Kind::entry:
        // paintEntry reads the level at this position without a check of its own, so the range is
        // tested here.
        if (row.position < context_.level->count())
            paintEntry(*painter, option, row.position);
        break;
    case MapListModel::Kind::toggle:
        paintToggle(*painter, option);
        break;
    case MapListModel::Kind::empty:
        paintEmpty(*painter, option);
        break;
    }
    painter->restore();
}

// The node must have a url. The first entry of a kind provides the icon for all later ones with
// the same key.
QIcon MapRowDelegate::iconFor(const MapNode &node) const
{
    // File icons go by kind (the theme's icon for a MIME type), so one lookup serves every
    // entry of that kind and scrolling asks the desktop nothing.
    std::string key;
    const std::filesystem::path &location = *node.url;
    if (node.isDirectory) {
        key = location.extension() == ".app" ? "bundle" : "folder";
    } else {
        // The extension keeps its dot and is lowercased below, so "Photo.JPG" and "photo.jpg"
        // share the key "file:.jpg". Files without an extension share "file:".
        key = "file:" + location.extension().native();
        // tolower is undefined for negative values, which a plain char can hold for bytes outside
        // ASCII; hence the unsigned parameter.
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    }
    auto found = icons_.find(key);
    if (found == icons_.end())
        found = icons_.emplace(key, DesktopServices::current().fileIcon(location)).first;
    return found->second;
}

// Paints from the card upwards, as later parts lie on top of it. The level and the position must
// already have been checked.
void MapRowDelegate::paintEntry(QPainter &painter, const QStyleOptionViewItem &option, std::size_t position) const
{
    const LevelSnapshot &level = *context_.level;
    const MapNode &node = level.entry(position);
    const QPalette &palette = option.palette;
    // The remainder wraps colour numbers past the end of the palette round to its start. The same
    // gradient serves the swatch, the hover tint and the size bar.
    const Tokens::Gradient &colors =
        Tokens::spaceMapPalette[static_cast<std::size_t>(level.colorIndex(position)) % Tokens::spaceMapPalette.size()];
    const RowLayout::Row row = geometry(QRectF(option.rect));
    const bool hovering = option.state & QStyle::State_MouseOver;

    // Card: its corners copied and its straight parts filled, as stroking and filling the
    // rounded shape of every row is most of what a screenful of rows costs.
    RoundedFill::paintCard(painter, row.card, int(RowLayout::radius),
                           hovering ? Palette::withOpacity(colors.first, 0.12) : Palette::controlBackground(palette),
                           Palette::withOpacity(Palette::primary(palette), 0.07));

    // Swatch and icon.
    QLinearGradient swatch(row.swatch.topLeft(), row.swatch.bottomLeft());
    swatch.setColorAt(0, colors.first);
    swatch.setColorAt(1, colors.second);
    // Without this, the pen left from before would draw an outline round the swatch.
    painter.setPen(Qt::NoPen);
    painter.setBrush(swatch);
    painter.drawRoundedRect(row.swatch, 3, 3);
    // iconFor reads the url unchecked, so entries that have none get a fixed symbol instead.
    if (node.url) {
        const QIcon icon = iconFor(node);
        icon.paint(&painter, row.icon.toAlignedRect());
    } else {
        GradientIcon::paint(painter, row.icon, "apple.logo", Tokens::grey);
    }

    // Name line: the name, its tags, the note's symbol.
    const std::vector<RowPresentation::Tag> tags = tagsOf(node);
    QString shown;
    const RowLayout::NameLine parts = nameLine(node, row.nameLine, tags, &shown);
    painter.setFont(nameFont());
    painter.setPen(Palette::primary(palette));
    // The name is already shortened to its room, so it is drawn before the clip is set.
    drawLine(painter, row.nameLine, shown, false);
    // The clip is for the tags and the note only; it is undone before the second line, which lies
    // outside it.
    painter.save();
    painter.setClipRect(row.nameLine);
    for (std::size_t i = 0; i < tags.size(); ++i) {
        // An empty rectangle means the layout found no room for this tag.
        if (parts.tags[i].isEmpty())
            continue;
        const RowPresentation::Tag &tag = tags[i];
        // A cut-off tag keeps its full size: the clip cuts it, not a squeeze.
        const QSize size = Tag::sizeFor(tag.text, !tag.symbol.isEmpty());
        Tag::paint(painter, QPointF(parts.tags[i].left(), row.nameLine.center().y() - size.height() / 2.0), tag.text,
                   tagColor(tag, palette), tag.symbol.toStdString());
    }
    if (!parts.note.isEmpty()) {
        // As with the tags, the symbol is drawn at its full side from the left edge of its place,
        // and the clip cuts what sticks out.
        const qreal side = noteSide();
        Symbols::paint(painter, QRectF(parts.note.left(), row.nameLine.center().y() - side / 2.0, side, side),
                       "info.circle", Palette::secondary(palette));
    }
    painter.restore();

    // Second line.
    const RowPresentation::SecondLine second = RowPresentation::secondLine(node);
    // The second line is one of three things: a text, a moving band or a bar. The text has a place
    // of its own, while the band and the bar share row.bar.
    switch (second.kind) {
    case RowPresentation::SecondLine::Kind::text: {
        painter.setFont(Type::font(TextStyle::caption));
        painter.setPen(Palette::secondary(palette));
        drawLine(painter, row.secondLine,
                 texts_.elided(second.text, painter.font(), row.secondLine.width(), Qt::ElideRight), false);
        break;
    }
    case RowPresentation::SecondLine::Kind::shimmer: {
        QPainterPath capsule;
        // Half the height as radius makes the ends full half circles.
        capsule.addRoundedRect(row.bar, row.bar.height() / 2, row.bar.height() / 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Palette::withOpacity(Palette::primary(palette), 0.07));
        painter.drawPath(capsule);
        painter.save();
        // The band is a plain sweep over the bar's rectangle, and this clip gives it the rounded
        // ends. Its position comes from the shared phase, so all rows shimmer in step.
        painter.setClipPath(capsule);
        Shimmer::paint(painter, row.bar, context_.shimmerPhase);
        painter.restore();
        break;
    }
    case RowPresentation::SecondLine::Kind::bar:
        // The size is read without a check, so this kind must come only with a known size. The bar
        // is scaled to the level's largest size, while the percentage below is taken of the
        // level's denominator, so the two need not match.
        SizeBar::paint(painter, row.bar, RowFigures::barFraction(*node.size, level.maxSize()), colors, palette);
        break;
    }

    // Share, size, chevron.
    painter.setFont(Type::font(TextStyle::callout));
    painter.setPen(Palette::secondary(palette));
    drawLine(painter, row.percent, RowFigures::percentText(node.size, level.denominator()), true);
    const RowPresentation::SizeColumn size = RowPresentation::sizeColumn(node);
    // The button is only painted here, in the place geometry() gives it, with no symbol.
    if (size.kind == RowPresentation::SizeColumn::Kind::allow) {
        SmallButton::paint(painter, row.allowButton, size.text, {}, palette, false);
    } else {
        // The column is callout bold whatever it says; "—" and "measuring…" only take the
        // secondary colour.
        const bool bytes = size.kind == RowPresentation::SizeColumn::Kind::bytes;
        painter.setFont(Type::font(TextStyle::callout, Weight::bold));
        painter.setPen(bytes ? Palette::primary(palette) : Palette::secondary(palette));
        drawLine(painter, row.size, size.text, true);
    }
    // The chevron's place is kept in each row, so the columns stay aligned where it is not drawn.
    if (node.canOpen())
        Symbols::paint(painter, row.chevron, "chevron.right", Palette::secondary(palette));
}

void MapRowDelegate::drawLine(QPainter &painter, const QRectF &rect, const QString &text, bool right) const
{
    const ShapedText &line = texts_.shaped(text, painter.font());
    line.draw(painter, QPointF(right ? rect.right() - line.width() : rect.left(),
                               rect.top() + (rect.height() - line.height()) / 2));
}

// Takes off the same insets and gap that toggleCellHeight added, which leaves the line's own
// height for the chevron and the text.
void MapRowDelegate::paintToggle(QPainter &painter, const QStyleOptionViewItem &option) const
{
    const QRectF area = QRectF(option.rect)
                            .adjusted(RowLayout::pageInset + toggleInsetH, toggleInsetV,
                                      -RowLayout::pageInset - toggleInsetH, -toggleInsetV - RowLayout::rowGap);
    const QColor color = Palette::secondary(option.palette);
    const int side = chevronSide();
    Symbols::paint(painter, QRectF(area.left(), area.center().y() - side / 2.0, side, side),
                   context_.showSmall ? "chevron.down" : "chevron.right", color);
    painter.setFont(Type::font(TextStyle::callout));
    painter.setPen(color);
    // The text begins one spacing after the chevron, whichever way the chevron points.
    painter.drawText(area.adjusted(side + Tokens::defaultSpacing, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     SmallEntries::toggleText(context_.level->smallCount(), context_.level->smallBytes()));
}

// The font, the flags and the room must stay those of emptyCellHeight, or the text could wrap into
// more lines than the cell has height for.
void MapRowDelegate::paintEmpty(QPainter &painter, const QStyleOptionViewItem &option) const
{
    painter.setFont(Type::font(TextStyle::body));
    painter.setPen(Palette::secondary(option.palette));
    painter.drawText(emptyTextRoom(QRectF(option.rect)), Qt::AlignCenter | Qt::TextWordWrap,
                     RowPresentation::emptyFolderText);
}
