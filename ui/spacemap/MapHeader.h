#pragma once

#include "ui/logic/spacemap/HeaderText.h"

#include <QWidget>

class GradientIcon;
class MapStatusLine;
class TextLabel;

// The Space Map's first row: the drive or folder icon, which level is shown (title and
// subtitle), and on the right how much it holds with the measuring state under it.
class MapHeader : public QWidget {
    Q_OBJECT
public:
    explicit MapHeader(QWidget *parent = nullptr);
    void set(bool atTop, const QString &title, const QString &subtitle, std::int64_t total,
             const HeaderText::Status &status);

private:
    GradientIcon *icon_;
    TextLabel *title_;
    TextLabel *subtitle_;
    TextLabel *total_;
    MapStatusLine *status_;
};
