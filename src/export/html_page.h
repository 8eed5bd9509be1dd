// The text of the exported web pages: the course index and the lesson player page (inline style and
// script only, so the pages work from disk with no network).
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

class CUseCase;

struct CIndexChapter {
    QString name;
    struct Lesson {
        QString name, title, page;
    };
    std::vector<Lesson> lessons;
};

// index.html: the course, its chapters and their lessons as the topic tree lists them.
QByteArray IndexPage(const QString& courseTitle, const std::vector<CIndexChapter>& chapters);

// One reveal frame: the rectangle x, y, w, h of the canvas, drawn from row sheetY of the step's sheet.
struct CHtmlFrame {
    int x = 0, y = 0, w = 0, h = 0, sheetY = 0;
};
struct CHtmlStep {
    QString sheet;                   // the picture holding the step's frames stacked
    std::vector<CHtmlFrame> frames;  // one per tick; the last is the finished picture
};

// The lessons before and after a lesson page in the course (empty page: none).
struct CLessonLinks {
    CIndexChapter::Lesson previous, next;
};

// The lesson page of the lesson written as stem.html: canvas and code listing (every step's code, or the
// whole program numbered when the lesson gives one), the player and its data, links to its neighbours.
QByteArray LessonPage(const CUseCase& useCase, const QString& stem, QSize canvasSize, const QString& titlePicture,
                      const std::vector<CHtmlStep>& steps, const CLessonLinks& links);
