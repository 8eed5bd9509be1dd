// Pictures named by lesson files: the built-in numbered pictures, and PNG files that must lie inside the
// lesson file's own folder (no absolute paths, no "..", no symbolic links that lead out of it).
#pragma once

#include <QString>
#include <memory>
#include <string>

#include "platform/types.h"

// The largest picture a lesson file may bring, in pixels each way.
constexpr int kMaxLessonPictureSide = 4000;
// The most pixels all the pictures of one lesson file may hold together (each picture counted once).
constexpr qint64 kMaxLessonFilePixels = 40'000'000;
// The largest picture file read, in bytes.
constexpr qint64 kMaxLessonPictureBytes = 64 * 1024 * 1024;

bool IsBuiltInPicture(UINT id);

// A decoded picture of a lesson file, drawable under its number for as long as something holds it.
// The same file, unchanged, is decoded once however often it is named or its lesson file reloaded.
class CLessonPicture {
public:
    CLessonPicture(UINT id, qint64 pixels) : m_nId(id), m_nPixels(pixels) {}
    ~CLessonPicture();
    CLessonPicture(const CLessonPicture&) = delete;
    CLessonPicture& operator=(const CLessonPicture&) = delete;

    const UINT m_nId;
    const qint64 m_nPixels;
};

// Checks that relativePath names a readable picture inside folder and gives it decoded. Returns null with
// a message when the picture is refused or cannot be read.
std::shared_ptr<const CLessonPicture> LoadLessonPicture(const QString& folder, const QString& relativePath,
                                                        std::string* error);
// A name as a message shows it: control characters as \xNN, so that nothing cuts the message short.
std::string PrintableName(const std::string& name);
