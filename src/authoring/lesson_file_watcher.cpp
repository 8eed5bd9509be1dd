// The lesson file watcher.
#include "authoring/lesson_file_watcher.h"

#include <QFileInfo>

namespace {
constexpr int kSettleMs = 250;  // a save is often several writes; reloading waits for the last
} // namespace

CLessonFileWatcher::CLessonFileWatcher(std::function<void()> changed) : m_changed(std::move(changed))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        // A file replaced by rename is no longer watched: watch the new one.
        if (!m_strPath.isEmpty() && !m_watcher.files().contains(m_strPath) && QFileInfo::exists(m_strPath))
            m_watcher.addPath(m_strPath);
        if (m_changed)
            m_changed();
    });
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] { OnChange(); });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { OnChange(); });
}

void CLessonFileWatcher::Watch(const QString& path)
{
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_strPath = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    if (m_strPath.isEmpty())
        return;
    m_watcher.addPath(m_strPath);
    // The folder too: an editor that saves by renaming replaces the file the watcher held.
    m_watcher.addPath(QFileInfo(m_strPath).absolutePath());
}

void CLessonFileWatcher::OnChange()
{
    if (!m_strPath.isEmpty())
        m_settle.start();
}
