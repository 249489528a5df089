// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamedata/usergametexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QStandardPaths>
#include <QStringList>
#include <array>

#include "gamedata/gametexts.h"

namespace {

constexpr int kPortraitCount = 8;
// The tables hold a few kilobytes; a file far above that is not one of them,
// and is not read.
constexpr qint64 kMaxTableFileSize = 64 * 1024;
constexpr qint64 kMaxPortraitFileSize = 1024 * 1024;

std::array<QImage, kPortraitCount> userPortraits;

QString portraitFileName(int k) { return QStringLiteral("img%1.png").arg(k, 2, 10, QChar(u'0')); }

QString reasonText(const quorvane::GameTextCheck &check, const quorvane::GameTextRules &rules)
{
    using F = quorvane::GameTextFault;
    const QString expected = QString::fromUtf8(check.expected.data(), static_cast<qsizetype>(check.expected.size()));
    switch (check.fault) {
    case F::none: break;
    case F::notUtf8: return QStringLiteral("UTF-8 の文字ではありません。UTF-8 で保存してください。");
    case F::crLineEnds: return QStringLiteral("改行が CR のみです。改行は LF または CR+LF にしてください。");
    case F::controlCharacter: return QStringLiteral("タブなどの制御文字があります。");
    case F::emptyRow: return QStringLiteral("空の行です。");
    case F::noShiftJis: return QStringLiteral("Shift-JIS にない文字があります。");
    case F::overByteLimit: return QStringLiteral("Shift-JIS で %1 バイトを超えています。").arg(rules.byteLimit);
    case F::fixedRowChanged: return QStringLiteral("この行は「%1」のままにしてください。").arg(expected);
    case F::markWritten: return QStringLiteral("「！」は自動で付くので書かないでください。");
    case F::suffixMissing: return QStringLiteral("名前の後に「%1」を付けてください。").arg(expected);
    case F::tooFewRows: return QStringLiteral("行が足りません（%1 行にしてください）。").arg(rules.rowCount);
    case F::tooManyRows: return QStringLiteral("行が多すぎます（%1 行にしてください）。").arg(rules.rowCount);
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
        const QFileInfo info(dir.filePath(name));
        if (!info.exists())
            continue;
        QFile file(info.filePath());
        if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
            faults << QStringLiteral("%1: 読み込めません。").arg(name);
            continue;
        }
        if (file.size() > kMaxTableFileSize) {
            faults << QStringLiteral("%1: ファイルが大きすぎます。").arg(name);
            continue;
        }
        const QByteArray bytes = file.readAll();
        const quorvane::GameTextCheck check = quorvane::replaceGameTexts(
            rules.table, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        if (!check.ok())
            faults << QStringLiteral("%1 %2 行目: %3").arg(name).arg(check.line).arg(reasonText(check, rules));
    }
    for (int k = 0; k < kPortraitCount; ++k) {
        const QString name = portraitFileName(k);
        const QFileInfo info(dir.filePath(name));
        if (!info.exists())
            continue;
        QImage image;
        if (info.isFile() && info.size() <= kMaxPortraitFileSize)
            image = QImageReader(info.filePath()).read();
        if (image.isNull()) {
            faults << QStringLiteral("%1: 画像として読み込めません。").arg(name);
            continue;
        }
        userPortraits[static_cast<std::size_t>(k)] = image;
    }

    if (faults.isEmpty())
        return QString();
    return QStringLiteral("次のファイルは使用できません。内蔵のデータを使用します。\n")
           + QStringLiteral("（%1）\n").arg(QDir::toNativeSeparators(folder)) + faults.join(u'\n');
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
