// SPDX-License-Identifier: GPL-3.0-or-later
// The eight dialogue-type portraits are compiled into the program and fit
// their pictures; a user's portrait is decoded only in a format whose header
// states the size of all it holds.
#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>

#include "gamedata/usergametexts_ui.h"
#include "uitestsupport.h"

namespace {

QImage filled(QSize size, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, format);
    if (format == QImage::Format_Mono)
        image.fill(0);
    else
        image.fill(QColor(0, 90, 200));
    return image;
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, format).write(image))
        qFatal("cannot write a %s image", format);
    return bytes;
}

void le16(QByteArray &to, int v)
{
    to += char(v & 0xff);
    to += char((v >> 8) & 0xff);
}

// An icon (type 1) or cursor (type 2) of one picture, `png`, whose
// directory entry states `listed` (at most 256 a side; 256 is written 0).
QByteArray iconWrapping(const QByteArray &png, QSize listed, int type = 1)
{
    QByteArray ico;
    le16(ico, 0);
    le16(ico, type);
    le16(ico, 1);
    ico += char(listed.width() & 0xff);
    ico += char(listed.height() & 0xff);
    ico += char(0); // colours
    ico += char(0);
    le16(ico, 1);  // planes, or the cursor's hot spot
    le16(ico, 32); // bits a pixel, or the hot spot
    le16(ico, int(png.size() & 0xffff));
    le16(ico, int(png.size() >> 16));
    le16(ico, 22); // where the picture starts
    le16(ico, 0);
    return ico + png;
}

// A GIF of one picture in colour 0 of two: each pixel a clear code and a
// literal, so that the codes stay three bits wide.
QByteArray gifOf(QSize size)
{
    QByteArray gif("GIF89a");
    le16(gif, size.width());
    le16(gif, size.height());
    gif += char(0x80); // a global colour table of two entries
    gif += char(0);
    gif += char(0);
    gif += QByteArray("\x00\x5a\xc8\xff\xff\xff", 6);
    gif += char(0x2c);
    le16(gif, 0);
    le16(gif, 0);
    le16(gif, size.width());
    le16(gif, size.height());
    gif += char(0);
    gif += char(2); // the smallest code size: clear is 4, end 5
    QByteArray codes;
    quint32 bits = 0;
    int held = 0;
    const auto put = [&](int code) {
        bits |= quint32(code) << held;
        held += 3;
        while (held >= 8) {
            codes += char(bits & 0xff);
            bits >>= 8;
            held -= 8;
        }
    };
    for (int i = 0; i < size.width() * size.height(); ++i) {
        put(4);
        put(0);
    }
    put(4);
    put(5);
    if (held > 0)
        codes += char(bits & 0xff);
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        gif += char(block.size());
        gif += block;
    }
    gif += char(0);
    gif += char(0x3b);
    return gif;
}

constexpr int kPortrait = 1;              // 22 x 30 pixels in the window
const QSize kShown(22, 30);
const QSize kBound(22 * 32, 30 * 32);     // the largest it may state

} // namespace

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

    // Each format Qt reads here, in img01.png. PNG, JPEG and BMP hold one
    // picture whose header states its size: decoded within the bound. Every
    // other is refused undecoded: an icon's directory states 256 pixels a
    // side at most while the PNG it wraps may be of any size, and a GIF's
    // frames need not be those its header states.
    void userPortraitFormats_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("fault"); // "large", "image", or empty: used
        const QString large = QStringLiteral("large"), image = QStringLiteral("image");
        QTest::newRow("png") << encoded(filled(kShown), "png") << QString();
        QTest::newRow("png, 16 bits a channel, at the bound")
            << encoded(filled(kBound, QImage::Format_RGBA64), "png") << QString();
        QTest::newRow("png one pixel too wide") << encoded(filled(kBound + QSize(1, 0)), "png") << large;
        // A build without Qt's JPEG plugin (the Windows one) reads no JPEG at all.
        if (QImageWriter::supportedImageFormats().contains("jpeg")) {
            QTest::newRow("jpeg") << encoded(filled(kShown), "jpeg") << QString();
            QTest::newRow("jpeg one pixel too tall")
                << encoded(filled(QSize(22, kBound.height() + 1)), "jpeg") << large;
        }
        QTest::newRow("bmp") << encoded(filled(kShown), "bmp") << QString();
        QTest::newRow("bmp one pixel too wide") << encoded(filled(QSize(kBound.width() + 1, 30)), "bmp") << large;
        const QByteArray hugePng = encoded(filled(QSize(5600, 5600), QImage::Format_Mono), "png");
        QTest::newRow("ico listing 22 x 30, wrapping a 5600 x 5600 png") << iconWrapping(hugePng, kShown) << image;
        if (QImageWriter::supportedImageFormats().contains("ico"))
            QTest::newRow("ico") << encoded(filled(kShown), "ico") << image;
        QTest::newRow("cur") << iconWrapping(encoded(filled(kShown), "png"), kShown, 2) << image;
        if (QImageReader::supportedImageFormats().contains("gif")) // a plugin that a build may lack
            QTest::newRow("gif") << gifOf(kShown) << image;
        for (const char *format : {"pbm", "pgm", "ppm", "xbm", "xpm"})
            if (QImageWriter::supportedImageFormats().contains(format))
                QTest::newRow(format) << encoded(filled(kShown), format) << image;
        // Whatever else the installed plugins read and write.
        const QList<QByteArray> covered = {"png", "jpeg", "jpg", "bmp", "ico", "cur", "gif",
                                           "pbm", "pgm", "ppm", "xbm", "xpm"};
        const QList<QByteArray> writable = QImageWriter::supportedImageFormats();
        for (const QByteArray &format : QImageReader::supportedImageFormats())
            if (!covered.contains(format) && writable.contains(format))
                QTest::newRow(format.constData()) << encoded(filled(kShown), format.constData()) << image;
    }
    void userPortraitFormats()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, fault);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        loadUserGameTexts(QString());
        const QImage builtIn = portraitPixmap(kPortrait, kShown).toImage();
        QVERIFY(file.size() < 1024 * 1024);
        writeFile(folder, QStringLiteral("img01.png"), file);
        // Qt decodes the file: what refuses it is the rule, not the bytes.
        {
            QBuffer buffer(&file);
            QVERIFY(!QImageReader(&buffer).read().isNull());
        }

        const int limit = QImageReader::allocationLimit();
        const QString faults = loadUserGameTexts(folder.path());
        QCOMPARE(QImageReader::allocationLimit(), limit); // the process's own again
        const QImage seen = portraitPixmap(kPortrait, kShown).toImage();
        const QString head = QStringLiteral("次のファイルは使用できません。内蔵のデータを使用します。\n（%1）\n")
                                 .arg(QDir::toNativeSeparators(folder.path()));
        if (fault.isEmpty()) {
            QCOMPARE(faults, QString());
            QCOMPARE(seen.size(), kShown);
            const QColor middle = seen.pixelColor(11, 15);
            QVERIFY2(qAbs(middle.red() - 0) < 8 && qAbs(middle.green() - 90) < 8 && qAbs(middle.blue() - 200) < 8,
                     qPrintable(middle.name()));
        } else {
            QCOMPARE(faults, head + (fault == "large" ? QStringLiteral("img01.png: 画像が大きすぎます（幅 704、高さ 960 "
                                                                       "ピクセルまでにしてください）。")
                                                      : QStringLiteral("img01.png: 画像として読み込めません。")));
            QCOMPARE(seen, builtIn);
        }
        loadUserGameTexts(QString());
    }
};

QTEST_MAIN(PortraitsTest)
#include "portraits_uitest.moc"
