// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-shot: waits until a window shows on the (virtual) X display, then
// saves a PNG of it, cropped to what differs from the empty background.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <cstdio>

namespace {

QRect contentBox(const QImage &image)
{
    const QRgb background = image.pixel(0, 0);
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] != background) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: quorvane-shot OUTPUT.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    QRect last;
    for (int attempt = 0; attempt < 60; ++attempt) {
        QThread::msleep(250);
        const QImage image = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        const QRect box = contentBox(image);
        // The window counts as shown once its box is the same in two grabs.
        if (box.isValid() && box == last && attempt >= 4) {
            if (!image.copy(box).save(QString::fromLocal8Bit(argv[1])))
                return 1;
            return 0;
        }
        last = box;
    }
    std::fprintf(stderr, "quorvane-shot: no window appeared\n");
    return 1;
}
