#include "ui/spacemap/SystemDataStrip.h"

#include "ui/logic/spacemap/SystemFacts.h"
#include "ui/spacemap/FactTile.h"

#include <QHBoxLayout>

SystemDataStrip::SystemDataStrip(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("spaceMap.systemData"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    // No stretch factors: the layout then shares the row among the (expanding) tiles while
    // giving each at least the width it asks for, where stretch factors would share it alone.
    for (FactTile *&tile : tiles_) {
        tile = new FactTile(this);
        layout->addWidget(tile);
    }
}

void SystemDataStrip::setInfo(const MacInfo &info)
{
    const std::vector<SystemFacts::Fact> facts = SystemFacts::facts(info);
    for (std::size_t i = 0; i < tiles_.size() && i < facts.size(); ++i)
        tiles_[i]->setFact(facts[i]);
}
