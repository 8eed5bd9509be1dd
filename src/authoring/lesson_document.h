// The lessons a document holds: the text of one lesson file (a .pxq document holding lessons is such a
// text; an empty one holds none), kept byte for byte so that saving writes it back unchanged.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "authoring/lesson_script.h"
#include "course/course_list.h"

class CUseCase;

class CLessonDocument {
public:
    // Reads the file. An empty (or blank) file holds no lessons. A file with errors changes nothing and
    // gives its first errors, one "file:line:column: message" a line.
    bool Load(const QString& path, std::string* errors);
    // The same with the file's bytes already read; path names the file in messages and later reloads.
    bool LoadText(const QString& path, const QByteArray& text, std::string* errors);
    // Reads the file loaded last again; with errors the lessons stay as they were. A file that holds
    // lessons and is found empty is taken as a save still under way: an error, the lessons stay too.
    bool Reload(std::string* errors);
    void Clear();

    // Whether the file still holds the text loaded last (other files of its folder may have changed).
    bool IsUnchangedOnDisk() const;
    bool HasLessons() const { return m_script != nullptr; }
    const QByteArray& Text() const { return m_text; }
    const QString& Path() const { return m_strPath; }
    // The lessons' course entries and their cases, ready to build.
    std::vector<CCourseEntry> Entries() const;
    std::vector<std::unique_ptr<CUseCase>> MakeCases() const;

private:
    QString m_strPath;
    QByteArray m_text;
    std::shared_ptr<const CLessonScript> m_script;
};

// How many errors a message box or the status bar shows.
constexpr int kShownLessonErrors = 5;
