// Reading and writing document files without blocking or losing data: paths are the file system's bytes,
// a path is looked at before anything reads it, and a save goes to a temporary file renamed over the target.
#pragma once

#include <QByteArray>
#include <QString>

class CString;

// The largest file read as a document.
constexpr qint64 kMaxDocumentBytes = 16 * 1024 * 1024;

// A path's bytes as the user reads them (bytes that are not text in the locale show as U+FFFD).
QString DisplayPath(const QByteArray& path);
QString DisplayPath(const CString& path);
// The file system's bytes of a path held as text (from a dialog, a dropped URL or the settings).
CString PathFromText(const QString& path);
// A path held as bytes, for the file functions below.
QByteArray PathBytes(const CString& path);

// Reads the whole regular file at path into contents. What is not a regular file of at most maxBytes
// (a FIFO, socket, device, folder, symbolic link loop, a file that is too large) is refused at once, never
// opened for a blocking read. On failure error holds one sentence naming the path and the reason.
bool ReadDocumentBytes(const QByteArray& path, QByteArray* contents, QString* error,
                       qint64 maxBytes = kMaxDocumentBytes);

// Writes contents to path through a temporary file in the same folder that is renamed over the target.
// On failure the file at path is exactly as it was, and error names the path and the system's reason.
bool WriteDocumentBytes(const QByteArray& path, const QByteArray& contents, QString* error);
