// Loading, reloading and saving the lessons of a document.
#include "authoring/lesson_document.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "authoring/lesson_course.h"
#include "authoring/lesson_parser.h"
#include "authoring/lesson_player.h"
#include "course/use_case.h"

bool CLessonDocument::Load(const QString& path, std::string* errors)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *errors = path.toStdString() + ": cannot read the file: " + file.errorString().toStdString();
        return false;
    }
    if (file.size() > kMaxLessonFileBytes) {
        *errors = path.toStdString() + ": the file is larger than 4 MB";
        return false;
    }
    return LoadText(path, file.readAll(), errors);
}

bool CLessonDocument::LoadText(const QString& path, const QByteArray& text, std::string* errors)
{
    if (text.trimmed().isEmpty()) {
        m_strPath = path;
        m_text = text;
        m_script.reset();
        return true;
    }
    auto script = std::make_shared<CLessonScript>(
        ParseLessonText(text.toStdString(), path, QFileInfo(path).absolutePath()));
    if (script->HasErrors()) {
        errors->clear();
        int shown = 0;
        for (const CDiagnostic& d : script->m_diagnostics) {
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

bool CLessonDocument::Save(const QString& path, QString* error) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(m_text) != m_text.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool CLessonDocument::IsUnchangedOnDisk() const
{
    QFile file(m_strPath);
    return file.open(QIODevice::ReadOnly) && file.size() == m_text.size() && file.readAll() == m_text;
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
    return LessonFileEntries({m_script}, 0);
}

std::vector<std::unique_ptr<CUseCase>> CLessonDocument::MakeCases() const
{
    if (!m_script)
        return {};
    return MakeLessonCases(m_script);
}
