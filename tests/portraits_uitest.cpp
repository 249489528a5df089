// SPDX-License-Identifier: GPL-3.0-or-later
// The eight dialogue-type portraits are compiled into the program and fit
// their pictures.
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "uitestsupport.h"

class PortraitsTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureHasItsOwnTransparentPortrait()
    {
        WindowUnderTest t;
        QList<QImage> seen;
        for (int k = 0; k < 8; ++k) {
            QLabel *img = Img(*t.w, k);
            const QImage image = img->pixmap().toImage();
            QVERIFY2(!image.isNull(), qPrintable(img->objectName()));
            QCOMPARE(image.size(), img->size());
            QVERIFY(image.hasAlphaChannel());
            QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
            QVERIFY2(!seen.contains(image), qPrintable(img->objectName()));
            seen << image;
        }
    }
};

QTEST_MAIN(PortraitsTest)
#include "portraits_uitest.moc"
