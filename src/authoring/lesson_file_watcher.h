// Watches an open lesson file and reports, once the writing has settled, that it changed on disk, also
// when an editor saves it by writing a new file over the old one.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <functional>

class CLessonFileWatcher : public QObject {
public:
    // changed runs a short moment after the last change the watcher saw.
    explicit CLessonFileWatcher(std::function<void()> changed);
    // Watches this file from now on (an empty path stops watching).
    void Watch(const QString& path);

private:
    void OnChange();

    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QString m_strPath;
    std::function<void()> m_changed;
};
