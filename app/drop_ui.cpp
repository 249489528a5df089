// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmMain: opening a save file dropped on the window. One local .srm file
// (extension in any letter case) is accepted and loaded like a file chosen in
// the open dialog; several files, other files and plain text are refused
// without a message.
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "app/uniQuorvane_ui.h"

namespace {

// The path of the one save file that `data` carries, or an empty text.
QString droppedSaveFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return QString();
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return QString();
    const QFileInfo file(urls.front().toLocalFile());
    if (!file.isFile() || file.suffix().compare(QStringLiteral("srm"), Qt::CaseInsensitive) != 0)
        return QString();
    return file.absoluteFilePath();
}

} // namespace

void TFrmMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (droppedSaveFile(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void TFrmMain::dragMoveEvent(QDragMoveEvent *event)
{
    if (droppedSaveFile(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void TFrmMain::dropEvent(QDropEvent *event)
{
    const QString path = droppedSaveFile(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The load runs once the drop is over, so that a message box of the load
    // does not keep the dragging program waiting. Then the open command's
    // path: end any edit, then load without the command-line extension test
    // (the extension was checked above).
    QMetaObject::invokeMethod(
        this,
        [this, path] {
            focusPageControl();
            openPath(path);
        },
        Qt::QueuedConnection);
}
