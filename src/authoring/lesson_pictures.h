// Pictures named by lesson files: the built-in numbered pictures, and PNG files that must lie inside the
// lesson file's own folder (no absolute paths, no "..", no symbolic links that lead out of it).
#pragma once

#include <QString>
#include <string>

#include "platform/types.h"

// The largest picture a lesson file may bring, in pixels each way.
constexpr int kMaxLessonPictureSide = 4000;

bool IsBuiltInPicture(UINT id);

// Checks that relativePath names a readable picture inside folder, decodes it and makes it drawable
// under a new picture number, which it returns. Returns 0 with a message when the picture is refused
// or cannot be read.
UINT LoadLessonPicture(const QString& folder, const QString& relativePath, std::string* error);
