// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamedata/usergametexts_ui.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <array>
#include <string>

#include "gamedata/gametexts.h"
#include "platform/files.h"

namespace {

constexpr int kPortraitCount = 8;
// The tables hold a few kilobytes; a file far above that is not one of them,
// and is not read.
constexpr std::size_t kMaxTableFileSize = 64 * 1024;
constexpr std::size_t kMaxPortraitFileSize = 1024 * 1024;
// A portrait is decoded only when it is at most this many times its
// picture's size in each direction: more than any screen scale needs, and
// room for a picture drawn larger. The file size bounds nothing here: one
// colour at 5600 x 5600 pixels compresses to 120 KB.
constexpr int kMaxPortraitScale = 32;

// The pictures' sizes in the window.
constexpr std::array<QSize, kPortraitCount> kPortraitSizes = {
    {{22, 29}, {22, 30}, {21, 29}, {19, 29}, {17, 27}, {21, 28}, {18, 30}, {22, 27}}};

// What a decoder may allocate for one image while the portraits are read:
// the largest portrait within its bound at 16 bits a channel (8 bytes a
// pixel), the widest pixels these decoders give, rounded up to a megabyte.
constexpr int kPortraitAllocationLimitMiB = [] {
    qsizetype largest = 0;
    for (const QSize &size : kPortraitSizes)
        largest = std::max(largest, qsizetype(size.width() * kMaxPortraitScale) * size.height() * kMaxPortraitScale * 8);
    return int((largest + (1 << 20) - 1) >> 20);
}();
static_assert(kPortraitAllocationLimitMiB == 6);

// The formats a portrait is read in, told by the file's first bytes whatever
// its name: each holds one picture whose header states its size, so that the
// size is checked before anything is decoded. Other formats, those that hold
// several pictures (ICO, CUR, GIF) among them, are not decoded at all: the
// size that their reader states is one picture's (ICO: its directory's, not
// that of the PNG it wraps), or none, while another is decoded.
const char *portraitFormat(const std::string &bytes)
{
    if (bytes.starts_with("\x89PNG\r\n\x1a\n"))
        return "png";
    if (bytes.starts_with("\xff\xd8\xff"))
        return "jpeg";
    if (bytes.starts_with("BM"))
        return "bmp";
    return nullptr;
}

// A second bound, should a decoder allocate more than the stated size needs.
// QImageReader's allocation limit holds for the whole process: it is lowered
// only while the portraits are decoded, and put back after, so that it bounds
// no other picture of the program. The program reads its pictures on the
// main thread alone, so none is read meanwhile.
class PortraitAllocationLimit {
public:
    PortraitAllocationLimit() : before_(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(kPortraitAllocationLimitMiB);
    }
    ~PortraitAllocationLimit() { QImageReader::setAllocationLimit(before_); }
    PortraitAllocationLimit(const PortraitAllocationLimit &) = delete;
    PortraitAllocationLimit &operator=(const PortraitAllocationLimit &) = delete;

private:
    int before_;
};

std::array<QImage, kPortraitCount> userPortraits;

QString portraitFileName(int k) { return QStringLiteral("img%1.png").arg(k, 2, 10, QChar(u'0')); }

QString reasonText(const quorvane::GameTextCheck &check, const quorvane::GameTextRules &rules)
{
    using F = quorvane::GameTextFault;
    const QString expected = QString::fromUtf8(check.expected.data(), static_cast<qsizetype>(check.expected.size()));
    switch (check.fault) {
    case F::none: break;
    case F::notUtf8: return QCoreApplication::translate("UserGameTexts", "UTF-8 の文字ではありません。UTF-8 で保存してください。");
    case F::crLineEnds: return QCoreApplication::translate("UserGameTexts", "改行が CR のみです。改行は LF または CR+LF にしてください。");
    case F::controlCharacter: return QCoreApplication::translate("UserGameTexts", "タブなどの制御文字があります。");
    case F::emptyRow: return QCoreApplication::translate("UserGameTexts", "空の行です。");
    case F::noShiftJis: return QCoreApplication::translate("UserGameTexts", "Shift-JIS にない文字があります。");
    case F::overByteLimit: return QCoreApplication::translate("UserGameTexts", "Shift-JIS で %1 バイトを超えています。").arg(rules.byteLimit);
    case F::fixedRowChanged: return QCoreApplication::translate("UserGameTexts", "この行は「%1」のままにしてください。").arg(expected);
    case F::markWritten: return QCoreApplication::translate("UserGameTexts", "「！」は自動で付くので書かないでください。");
    case F::suffixMissing: return QCoreApplication::translate("UserGameTexts", "名前の後に「%1」を付けてください。").arg(expected);
    case F::tooFewRows:
        return QCoreApplication::translate("UserGameTexts", "行が足りません（%1 行あります。%2 行にしてください）。").arg(check.rowsFound).arg(rules.rowCount);
    case F::tooManyRows:
        return QCoreApplication::translate("UserGameTexts", "行が多すぎます（%1 行あります。%2 行にしてください）。").arg(check.rowsFound).arg(rules.rowCount);
    }
    return QString();
}

} // namespace

QString userGameTextFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/quorvane/gametexts");
}

QString loadUserGameTexts(const QString &folder)
{
    quorvane::restoreBuiltInGameTexts();
    userPortraits = {};
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return QString();

    QStringList faults;
    for (const quorvane::GameTextRules &rules : quorvane::gameTextRules()) {
        const QString name = QString::fromUtf8(rules.fileName.data(), static_cast<qsizetype>(rules.fileName.size()));
        const platform::SmallFile file = platform::readSmallFile(dir.filePath(name).toStdString(), kMaxTableFileSize);
        if (file.outcome == platform::SmallFile::Outcome::Missing)
            continue;
        if (file.outcome == platform::SmallFile::Outcome::Unreadable) {
            faults << QCoreApplication::translate("UserGameTexts", "%1: 読み込めません。").arg(name);
            continue;
        }
        if (file.outcome == platform::SmallFile::Outcome::TooLarge) {
            faults << QCoreApplication::translate("UserGameTexts", "%1: ファイルが大きすぎます。").arg(name);
            continue;
        }
        const quorvane::GameTextCheck check = quorvane::replaceGameTexts(rules.table, file.bytes);
        using F = quorvane::GameTextFault;
        if (check.fault == F::tooFewRows || check.fault == F::tooManyRows) // the whole file's fault, not a line's
            faults << QStringLiteral("%1: %2").arg(name, reasonText(check, rules));
        else if (!check.ok())
            faults << QCoreApplication::translate("UserGameTexts", "%1 %2 行目: %3").arg(name).arg(check.line).arg(reasonText(check, rules));
    }
    const PortraitAllocationLimit allocationLimit;
    for (int k = 0; k < kPortraitCount; ++k) {
        const QString name = portraitFileName(k);
        const platform::SmallFile file = platform::readSmallFile(dir.filePath(name).toStdString(), kMaxPortraitFileSize);
        if (file.outcome == platform::SmallFile::Outcome::Missing)
            continue;
        const char *format = file.outcome == platform::SmallFile::Outcome::Read ? portraitFormat(file.bytes) : nullptr;
        QImage image;
        if (format) {
            QByteArray bytes = QByteArray::fromRawData(file.bytes.data(), static_cast<qsizetype>(file.bytes.size()));
            QBuffer buffer(&bytes);
            QImageReader reader(&buffer, format);
            reader.setAutoDetectImageFormat(false); // no other decoder takes the bytes
            const QSize shown = portraitSize(k);
            const QSize bound(shown.width() * kMaxPortraitScale, shown.height() * kMaxPortraitScale);
            const QSize stated = reader.size(); // from the header; nothing decoded yet
            if (stated.width() > bound.width() || stated.height() > bound.height()) {
                faults << QCoreApplication::translate("UserGameTexts", "%1: 画像が大きすぎます（幅 %2、高さ %3 ピクセルまでにしてください）。")
                              .arg(name)
                              .arg(bound.width())
                              .arg(bound.height());
                continue;
            }
            if (!stated.isEmpty()) {
                reader.setScaledSize(stated.scaled(shown, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
                image = reader.read();
            }
        }
        if (image.isNull()) {
            faults << QCoreApplication::translate("UserGameTexts", "%1: 画像として読み込めません。").arg(name);
            continue;
        }
        userPortraits[static_cast<std::size_t>(k)] = image;
    }

    if (faults.isEmpty())
        return QString();
    return QCoreApplication::translate("UserGameTexts", "次のファイルは使用できません。内蔵のデータを使用します。\n")
           + QCoreApplication::translate("UserGameTexts", "（%1）\n").arg(QDir::toNativeSeparators(folder)) + faults.join(u'\n');
}

static void initPortraitResource()
{
    // portraits.qrc is compiled into a static library.
    static const bool done = [] {
        Q_INIT_RESOURCE(portraits);
        return true;
    }();
    (void)done;
}

QSize portraitSize(int k)
{
    if (k < 0 || k >= kPortraitCount)
        return QSize();
    return kPortraitSizes[static_cast<std::size_t>(k)];
}

QPixmap portraitPixmap(int k, QSize size)
{
    if (k < 0 || k >= kPortraitCount)
        return QPixmap();
    initPortraitResource();
    const QImage &user = userPortraits[static_cast<std::size_t>(k)];
    if (user.isNull())
        return QPixmap(QStringLiteral(":/portraits/%1").arg(portraitFileName(k)));
    if (user.size() == size)
        return QPixmap::fromImage(user);
    return QPixmap::fromImage(user.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
