// Loading, reloading and saving the lessons of a document.
#include "authoring/lesson_document.h"

#include <QFile>
#include <QFileInfo>

#include "authoring/lesson_course.h"
#include "authoring/lesson_parser.h"
#include "authoring/lesson_player.h"
#include "course/use_case.h"
#include "platform/safe_files.h"

bool CLessonDocument::Load(const QString& path, std::string* errors)
{
    // Looked at before it is read, as every document is: a path that became a FIFO never blocks.
    QByteArray text;
    QString error;
    // The read is capped at kMaxLessonFileBytes, and a failed read leaves the document as it was.
    if (!ReadDocumentBytes(QFile::encodeName(path), &text, &error, kMaxLessonFileBytes)) {
        *errors = error.toStdString();
        return false;
    }
    return LoadText(path, text, errors);
}

bool CLessonDocument::Reload(std::string* errors)
{
    QByteArray text;
    QString error;
    if (!ReadDocumentBytes(QFile::encodeName(m_strPath), &text, &error, kMaxLessonFileBytes)) {
        *errors = error.toStdString();
        return false;
    }
    // Only a document that holds lessons refuses an empty file; a document with none accepts it
    // and stays empty.
    if (m_script && text.trimmed().isEmpty()) {
        *errors = m_strPath.toStdString() + ": the file is empty; the last good version stays";
        return false;
    }
    return LoadText(m_strPath, text, errors);
}

bool CLessonDocument::LoadText(const QString& path, const QByteArray& text, std::string* errors)
{
    // A blank text is a valid document with no lessons: the path and bytes are kept and the script
    // is dropped.
    if (text.trimmed().isEmpty()) {
        m_strPath = path;
        m_text = text;
        m_script.reset();
        return true;
    }
    auto script = std::make_shared<CLessonScript>(
        ParseLessonText(text.toStdString(), path, QFileInfo(path).absolutePath()));
    // On errors nothing is stored, so the previous path, text and script stay.
    if (script->HasErrors()) {
        errors->clear();
        int shown = 0;
        for (const CDiagnostic& d : script->m_diagnostics) {
            // Warnings are skipped and not counted, because the short-circuit increments shown
            // only for errors; at most kShownLessonErrors errors are listed.
            if (!d.m_bWarning && shown++ < kShownLessonErrors)
                *errors += FormatDiagnostic(*script, d) + "\n";
        }
        return false;
    }
    m_strPath = path;
    m_text = text;
    m_script = script;
    return true;
}

bool CLessonDocument::IsUnchangedOnDisk() const
{
    QByteArray text;
    // A file that cannot be read counts as changed.
    return ReadDocumentBytes(QFile::encodeName(m_strPath), &text, nullptr, kMaxLessonFileBytes) && text == m_text;
}

void CLessonDocument::Clear()
{
    m_strPath.clear();
    m_text.clear();
    m_script.reset();
}

std::vector<CCourseEntry> CLessonDocument::Entries() const
{
    if (!m_script)
        return {};
    // The document's lessons are numbered from 0.
    return LessonFileEntries({m_script}, 0);
}

std::vector<std::unique_ptr<CUseCase>> CLessonDocument::MakeCases() const
{
    if (!m_script)
        return {};
    return MakeLessonCases(m_script);
}
