#pragma once

#include "ui/style/Tokens.h"

#include <QWidget>
#include <string_view>

class TextLabel;

// The header of every section of the Settings tabs: a 36-point gradient tile beside the
// section's title (headline) and a one-line subtitle (caption, secondary).
class SettingsHeader : public QWidget {
    Q_OBJECT
public:
    SettingsHeader(const QString &title, const QString &subtitle, std::string_view symbol, Tokens::Gradient colors,
                   QWidget *parent = nullptr);

    void setSubtitle(const QString &subtitle);
    QString subtitle() const;

private:
    TextLabel *subtitle_;
};
