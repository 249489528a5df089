// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's icon, compiled in as one PNG per size.
#include "app/appicon_ui.h"

#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <array>

namespace {

// The application icon: one PNG per size. A file is decoded the first time a
// title bar, task bar or icon file asks for a size it is the best match of;
// the answers are those of an icon with every file added (QIcon::addFile):
// the same sizes, the same file for a size, and the pixmaps of an icon of
// that one file (scaled, or drawn disabled or selected, by Qt as before).
class ApplicationIconEngine : public QIconEngine {
public:
    static constexpr std::array<int, 7> kSizes{16, 24, 32, 48, 64, 128, 256};

    QIconEngine *clone() const override { return new ApplicationIconEngine(*this); }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (const int size : kSizes)
                sizes << QSize(size, size);
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        QSize actual = QSize(kSizes[bestFile(size)], kSizes[bestFile(size)]);
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return file(bestFile(size)).pixmap(size, 1.0, mode, state);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        return pixmap(size, mode, state);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice *device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
    }

private:
    // The smallest file at least `size`, else the largest; by area, as Qt's
    // icons choose.
    static std::size_t bestFile(const QSize &size)
    {
        const auto area = [](const QSize &s) { return static_cast<qint64>(s.width()) * s.height(); };
        const qint64 wanted = area(size);
        std::size_t best = 0;
        for (std::size_t i = 1; i < kSizes.size(); ++i) {
            const qint64 a = area(QSize(kSizes[i], kSizes[i]));
            const qint64 b = area(QSize(kSizes[best], kSizes[best]));
            const qint64 chosen = std::min(a, b) >= wanted ? std::min(a, b) : std::max(a, b);
            if (chosen == a)
                best = i;
        }
        return best;
    }

    QIcon &file(std::size_t index)
    {
        QIcon &icon = m_files[index];
        if (icon.isNull()) {
            QImageReader reader(QStringLiteral(":/appicon/icon-%1.png").arg(kSizes[index]), "png");
            icon.addPixmap(QPixmap::fromImage(reader.read()));
        }
        return icon;
    }

    std::array<QIcon, kSizes.size()> m_files;
};

} // namespace

QIcon applicationIcon()
{
    // Its decoded files go with the application object.
    static QIcon *icon = nullptr;
    if (!icon) {
        Q_INIT_RESOURCE(appicon); // compiled into a static library: registered by hand
        icon = new QIcon(new ApplicationIconEngine);
        qAddPostRoutine([] {
            delete icon;
            icon = nullptr;
        });
    }
    return *icon;
}
