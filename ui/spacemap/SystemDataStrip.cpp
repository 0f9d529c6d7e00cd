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
    for (FactTile *&tile : tiles_) {
        tile = new FactTile(this);
        layout->addWidget(tile, 1);
    }
}

void SystemDataStrip::setInfo(const MacInfo &info)
{
    const std::vector<SystemFacts::Fact> facts = SystemFacts::facts(info);
    for (std::size_t i = 0; i < tiles_.size() && i < facts.size(); ++i)
        tiles_[i]->setFact(facts[i]);
}
