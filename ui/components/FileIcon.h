#pragma once

#include <QIcon>
#include <QWidget>
#include <filesystem>

// The desktop's icon of a file or folder (by MIME type from the icon theme, through
// DesktopServices::fileIcon; a built-in icon without a theme), stretched to size x size. The
// icon is asked for when the path is set; nothing is cached here. Delegates call paint().
class FileIcon : public QWidget {
    Q_OBJECT
public:
    FileIcon(const std::filesystem::path &path, qreal size, QWidget *parent = nullptr);

    void setPath(const std::filesystem::path &path);

    static void paint(QPainter &painter, const QRectF &rect, const QIcon &icon);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QIcon icon_;
    qreal size_;
};
