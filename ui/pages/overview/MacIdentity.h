#pragma once

#include "core/model/MacInfo.h"

#include <QWidget>
#include <optional>

class QLayout;
class TextLabel;

// The computer's picture, name, a one-line description and chips of its facts.
// Until the probe has answered it shows the host's name and "Reading Mac
// details…".
class MacIdentity : public QWidget {
    Q_OBJECT
public:
    explicit MacIdentity(QWidget *parent = nullptr);

    void setInfo(const std::optional<MacInfo> &info);

private:
    void rebuildChips(const MacInfo &info);

    std::optional<MacInfo> info_;
    TextLabel *name_;
    TextLabel *placeholder_;
    TextLabel *subtitle_;
    QWidget *chips_;
};
