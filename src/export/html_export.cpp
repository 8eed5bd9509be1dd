// Web page export: each step's frames stacked in one palette PNG, the lesson pages and the index.
#include "export/html_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cstring>

#include "canvas/lesson_playback.h"
#include "canvas/picture_size.h"
#include "course/course_list.h"
#include "course/use_case.h"
#include "export/html_page.h"
#include "export/png_writer.h"

namespace {

const QString kCourseTitle = QStringLiteral("Intro to C++ Programming");

// QSaveFile replaces the target only when commit succeeds. A short write or a failed commit leaves
// any earlier file in place and puts the path and the file's error text in *error, which must not
// be null.
bool SaveBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    *error = QCoreApplication::translate("Export", "cannot write %1: %2").arg(path, file.errorString());
    return false;
}

// Collects one step's frames into a sheet: the changed rectangles stacked top to bottom at the left.
struct CSheet {
    std::vector<QImage> parts;
    CHtmlStep step;
    int height = 0;
    // Starts at 1 so that a step whose every rectangle is empty still yields a valid
    // one-pixel-wide sheet.
    int width = 1;

    // Records a frame whose sheetY is the sheet height so far, then appends the rectangle's
    // pixels. An empty rectangle still gets a frame, keeping one frame per tick, but adds no rows.
    // Example: a full 800×600 picture and then a 40×20 change give sheetY 0 and 600, height 620
    // and width 800.
    void Add(const QImage& picture, const QRect& changed)
    {
        CHtmlFrame f{changed.x(), changed.y(), changed.width(), changed.height(), height};
        if (!changed.isEmpty()) {
            parts.push_back(picture.copy(changed));
            height += changed.height();
            width = std::max(width, changed.width());
        }
        step.frames.push_back(f);
    }
    QImage Join() const
    {
        // Parts narrower than the widest fill the left columns and the rest stays white. Rows are
        // copied as raw bytes, four per pixel, so the parts are expected in a 32-bit format like
        // the sheet's.
        QImage sheet(width, std::max(height, 1), QImage::Format_RGB32);
        sheet.fill(Qt::white);
        int y = 0;
        for (const QImage& part : parts) {
            for (int row = 0; row < part.height(); ++row)
                std::memcpy(sheet.scanLine(y + row), part.constScanLine(row), size_t(part.width()) * 4);
            y += part.height();
        }
        return sheet;
    }
};

} // namespace

bool CHtmlExporter::Write(const CExportRequest& request, const QString& folder, CExportProgress& progress,
                          QString* error)
{
    std::vector<CIndexChapter> chapters;
    const std::vector<CCourseEntry> course = ReadCourse();
    // The index lists the lessons written now and those an earlier export left in the folder.
    auto exported = [&](const CUseCase* c) {
        return std::any_of(request.lessons.begin(), request.lessons.end(),
                           [&](const CUseCase* l) { return l->m_nLesson == c->m_nLesson; });
    };
    // Without a course list, only the lessons written now are listed, in request order. With one,
    // the course order is kept, and a lesson stays only if it is written now or its page already
    // exists in request.dir.
    std::vector<const CUseCase*> listed(request.lessons.begin(), request.lessons.end());
    if (!request.course.empty()) {
        listed.clear();
        for (const CUseCase* c : request.course) {
            if (exported(c) || QFileInfo::exists(QDir(request.dir).filePath(LessonStem(*c) + QStringLiteral(".html"))))
                listed.push_back(c);
        }
    }
    // Each lesson page links to the lessons listed before and after it.
    auto lesson = [](const CUseCase* l) {
        return CIndexChapter::Lesson{l->m_strName.ToQString(), l->m_strTitle.ToQString().simplified(),
                                     LessonStem(*l) + QStringLiteral(".html")};
    };
    // A lesson missing from the listed ones gets no links; the first listed lesson has no previous
    // one and the last has no next one.
    auto links = [&](const CUseCase* c) {
        CLessonLinks around;
        const auto at = std::find_if(listed.begin(), listed.end(),
                                     [&](const CUseCase* l) { return l->m_nLesson == c->m_nLesson; });
        if (at != listed.end() && at != listed.begin())
            around.previous = lesson(*(at - 1));
        if (at != listed.end() && at + 1 != listed.end())
            around.next = lesson(*(at + 1));
        return around;
    };
    for (CUseCase* c : request.lessons) {
        const QString stem = LessonStem(*c);
        const QDir pictures(QDir(folder).filePath(stem));
        // A folder named after the stem holds the lesson's pictures. Failure ends the whole
        // export, and lessons already written stay on disk.
        if (!QDir().mkpath(pictures.path())) {
            *error = QCoreApplication::translate("Export", "cannot create the folder %1").arg(pictures.path());
            return false;
        }
        std::vector<CHtmlStep> steps;
        CSheet sheet;
        bool saved = true;
        const bool played = PlayLesson(*c, request.canvasSize, [&](const CPlayedPicture& f) {
            // The title frame is written as title.png. Tick 0 starts a new sheet from the whole
            // picture, later ticks add their changed rectangle, and a Picture frame closes the
            // step.
            if (f.kind == CPlayedPicture::Title)
                return saved = WritePng(*f.image, pictures.filePath(QStringLiteral("title.png")), error, PngPacking::Small);
            if (f.kind == CPlayedPicture::Tick && f.tick == 0) {
                sheet = CSheet();
                sheet.Add(*f.image, f.image->rect());  // a step can be shown straight from any other
                return true;
            }
            sheet.Add(*f.image, f.changed);
            if (f.kind != CPlayedPicture::Picture)
                return true;
            // The step number is padded to two digits: step 7 gives step07-frames.png, and step
            // 123 gives step123-frames.png.
            const QString name = QStringLiteral("step%1-frames.png").arg(f.step, 2, 10, QLatin1Char('0'));
            sheet.step.sheet = stem + QLatin1Char('/') + name;
            steps.push_back(sheet.step);
            saved = WritePng(sheet.Join(), pictures.filePath(name), error, PngPacking::Small);
            // The progress result is passed back, so a cancel shows up as the callback returning
            // false.
            return saved && progress.Advance();
        }, error);
        if (!played)
            return false;
        const QString page = stem + QStringLiteral(".html");
        if (!SaveBytes(QDir(folder).filePath(page),
                       LessonPage(*c, stem, ExportPictureSize(*c, request.canvasSize), stem + QStringLiteral("/title.png"), steps,
                                  links(c)),
                       error))
            return false;

    }
    // Chapters are grouped by runs: a new chapter starts whenever a lesson's chapter differs from
    // the previous lesson's, so a chapter interrupted by another appears twice. A lesson absent
    // from the course file gets an empty chapter name, and with duplicate entries the last match
    // wins.
    for (const CUseCase* c : listed) {
        QString chapter;
        for (const CCourseEntry& e : course) {
            if (e.m_nLesson == c->m_nLesson)
                chapter = e.m_strChapter.ToQString();
        }
        if (chapters.empty() || chapters.back().name != chapter)
            chapters.push_back({chapter, {}});
        chapters.back().lessons.push_back(lesson(c));
    }
    // The index is written last, so an export that fails earlier leaves any previous index
    // untouched.
    return SaveBytes(QDir(folder).filePath(QStringLiteral("index.html")), IndexPage(kCourseTitle, chapters), error);
}
