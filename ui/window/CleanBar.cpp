#include "ui/window/CleanBar.h"

#include "app/AppModel.h"
#include "ui/logic/cleanbar/CleanBarStatus.h"
#include "ui/logic/cleanbar/CleanButtonState.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

CleanBar::CleanBar(AppModel &model, QWidget *parent)
    : QWidget(parent)
    , model_(model)
{
    setObjectName(QStringLiteral("cleanBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(20, 12, 20, 12);
    row->setSpacing(14);

    auto *busy = new QProgressBar(this);
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedSize(24, 8);
    spinner_ = busy;
    spinner_->setObjectName(QStringLiteral("cleanBar.spinner"));
    row->addWidget(spinner_);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("cleanBar.status"));
    after_ = new QLabel(this);
    after_->setObjectName(QStringLiteral("cleanBar.after"));
    texts->addWidget(status_);
    texts->addWidget(after_);
    row->addLayout(texts);
    row->addStretch(1);

    clean_ = new QPushButton(this);
    clean_->setObjectName(QStringLiteral("cleanBar.clean"));
    clean_->setFocusPolicy(Qt::NoFocus);
    opacity_ = new QGraphicsOpacityEffect(clean_);
    clean_->setGraphicsEffect(opacity_);
    row->addWidget(clean_);
    connect(clean_, &QPushButton::clicked, this, &CleanBar::cleanRequested);

    connect(&model_, &AppModel::isCleaningChanged, this, &CleanBar::refresh);
    connect(&model_, &AppModel::scanningChanged, this, &CleanBar::refresh);
    connect(&model_, &AppModel::selectionChanged, this, &CleanBar::refresh);
    connect(&model_, &AppModel::itemsChanged, this, &CleanBar::refresh);
    connect(&model_, &AppModel::diskChanged, this, &CleanBar::refresh);
    refresh();
}

double CleanBar::cleanButtonOpacity() const
{
    return opacity_->opacity();
}

void CleanBar::refresh()
{
    const CleanBarFacts facts = CleanBarFacts::of(model_);
    const CleanBarStatus status = cleanBarStatus(facts);
    spinner_->setVisible(status.kind != CleanBarStatus::Kind::summary);
    status_->setText(status.text);
    after_->setText(status.afterCleaning);
    after_->setVisible(status.kind == CleanBarStatus::Kind::summary);

    const CleanButtonState button = cleanButtonState(facts);
    clean_->setText(button.label);
    clean_->setEnabled(button.enabled);
    opacity_->setOpacity(button.opacity);
}

void CleanBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    QColor divider = palette().color(QPalette::WindowText);
    divider.setAlphaF(0.12);
    painter.fillRect(QRect(0, 0, width(), 1), divider);
}
