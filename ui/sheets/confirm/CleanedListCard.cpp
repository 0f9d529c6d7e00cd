/*
 * Turns a CleanResult into a static list: DoneTexts picks the rows and counts the rest, and the
 * constructor builds one line per row with a divider under it, then the remainder line if there is
 * one. The card takes no later updates.
 */
#include "ui/sheets/confirm/CleanedListCard.h"

#include "platform/ByteFormat.h"
#include "ui/components/SymbolView.h"
#include "ui/components/TextLabel.h"
#include "ui/logic/confirm/DoneTexts.h"
#include "ui/style/Symbols.h"
#include "ui/style/Tokens.h"
#include "ui/style/TypeScale.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// A hairline in the separator colour of the palette in effect.
class Divider : public QWidget {
public:
    // Fixed at one unit high and free to grow sideways, so the line spans the card.
    Divider()
    {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Palette::separator(palette()));
    }
};

} // namespace

CleanedListCard::CleanedListCard(const CleanResult &result, QWidget *parent)
    : Card(std::nullopt, parent)
{
    setObjectName("done.cleanedList");
    // No spacing from the card's layout: each row brings its own margins of 6 above and below, and
    // the dividers sit directly against the rows.
    contentLayout()->setSpacing(0);
    const DoneTexts::CleanedList list = DoneTexts::cleanedList(result);
    const QFont callout = Type::font(TextStyle::callout);
    int index = 0;
    for (const CleanResult::Item &item : list.rows) {
        auto *row = new QWidget;
        // Rows are numbered from 0 in list order, so the third is "done.cleaned.2". The title
        // labels inside all share one name and are told apart by their row.
        row->setObjectName(QStringLiteral("done.cleaned.%1").arg(index++));
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 6, 0, 6);
        layout->setSpacing(Tokens::defaultSpacing);
        layout->addWidget(new SymbolView("checkmark", Symbols::sizeForFont(Type::pixelSize(TextStyle::caption)),
                                         Tones::fixed(Tokens::success)),
                          0, Qt::AlignVCenter);
        auto *title = new TextLabel(QString::fromStdString(item.title), callout);
        title->setElideMode(Qt::ElideMiddle);
        title->setObjectName("done.cleaned.title");
        // The title has the row's only stretch: it takes the width that the check mark and the
        // size leave, and a longer text loses its middle rather than pushing the size out.
        layout->addWidget(title, 1, Qt::AlignVCenter);
        auto *size = new TextLabel(QString::fromStdString(formatBytes(item.size)), callout, Tones::secondary());
        layout->addWidget(size, 0, Qt::AlignVCenter);
        contentLayout()->addWidget(row);
        // The last row gets a divider as well, which separates it from the remainder line when
        // there is one.
        contentLayout()->addWidget(new Divider);
    }
    // With a rest of 0 both the line and the gap above it are left out.
    if (list.rest > 0) {
        contentLayout()->addSpacing(6);
        auto *rest =
            new TextLabel(DoneTexts::remainderLine(list.rest), Type::font(TextStyle::caption), Tones::secondary());
        rest->setObjectName("done.cleaned.rest");
        contentLayout()->addWidget(rest);
    }
}
