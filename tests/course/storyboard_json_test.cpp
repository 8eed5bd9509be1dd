// The storyboard description: valid JSON with the documented fields for every kind of object.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

#include "course/storyboard_json.h"
#include "course/use_case.h"
#include "storyboard/build_state.h"
#include "storyboard/scene_builder.h"

namespace {
// The quoted name checks JSON escaping. The tab stays inside step 0's line, "\\c" adds "c" to step
// 0, and "d" opens step 1.
const char* const kScript[] = {"BEGIN_CASE", "NAME = j \"quoted\"", "TITLE = T", "CODE_TEXT =", "a\tb", "\\c",
                               "d", "END_CASE", nullptr};

// Fails the test with the parse error and the JSON text, yet still returns the (possibly empty)
// object, so later checks can run.
QJsonObject Parse(const std::string& json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << json;
    return doc.object();
}
} // namespace

TEST(StoryboardJson, DescribesTheCaseItsStepsAndEveryKindOfObject)
{
    // The case takes lesson 3 from this counter.
    g_nLessonCounter = 3;
    auto useCase = std::make_unique<CUseCase>(kScript, 0);
    // The Add, Move and Hide calls below build into this case's current step, step 0.
    g_pBuildCase = useCase.get();
    useCase->m_nCurrentStep = 0;
    CPlacement text("b2");
    text.m_strText = "line 1\nline 2";
    text.m_crText = RGB(0, 0, 255);
    text.m_crFill = RGB(255, 255, 255);
    AddText(text, 1, 1, 10);
    AddLine(CPlacement("a1"), CPlacement("c1"), "", RGB(0, 0, 0));
    const int b = AddBitmap(CPlacement("d4"), 177, SRCAND);
    MoveObjectTo(b, CPlacement(CPoint(96, 96)), 0);
    // Hiding object 0, the text box, makes its "visible" read 0 and appends the hide frame checked
    // at the end.
    HideObject(0);

    // The background kind 5 and its green colour are expected as the case's defaults, since the
    // test never sets them.
    const QJsonObject o = Parse(UseCaseToJson(*useCase));
    EXPECT_EQ(o["name"].toString(), "j \"quoted\"");
    EXPECT_EQ(o["title"].toString(), "T");
    EXPECT_EQ(o["lesson"].toInt(), 3);
    EXPECT_EQ(o["background"].toObject()["kind"].toInt(), 5);
    EXPECT_EQ(o["background"].toObject()["color"].toString(), "#00ff00");

    const QJsonArray steps = o["steps"].toArray();
    ASSERT_EQ(steps.size(), 2);
    EXPECT_EQ(steps[0].toObject()["lines"].toArray(), (QJsonArray{"a\tb", "c"}));
    EXPECT_TRUE(steps[1].toObject()["frames"].toArray().isEmpty());

    const QJsonArray frames = steps[0].toObject()["frames"].toArray();
    ASSERT_EQ(frames.size(), 4);  // picture, text, line, hide
    const QJsonArray picture = frames[0].toArray();
    ASSERT_EQ(picture.size(), 3);
    const QJsonObject box = picture[0].toObject();
    EXPECT_EQ(box["kind"].toInt(), 4);
    EXPECT_EQ(box["rect"].toArray(), (QJsonArray{24, 48, 72, 168}));
    EXPECT_EQ(box["text"].toString(), "line 1\nline 2");
    EXPECT_EQ(box["color"].toString(), "#0000ff");
    EXPECT_EQ(box["fill"].toString(), "#ffffff");
    EXPECT_EQ(box["visible"].toInt(), 0);
    EXPECT_EQ(box["framed"].toInt(), 1);
    EXPECT_EQ(box["dcfont"].toInt(), 1);
    EXPECT_EQ(box["margin"].toInt(), 10);
    const QJsonObject line = picture[1].toObject();
    EXPECT_EQ(line["from"].toArray(), (QJsonArray{0, 24}));
    EXPECT_EQ(line["to"].toArray(), (QJsonArray{48, 24}));
    const QJsonObject bitmap = picture[2].toObject();
    EXPECT_EQ(bitmap["bitmap"].toInt(), 177);
    EXPECT_EQ(bitmap["rop"].toInt(), int(SRCAND));
    // The bitmap's rectangle stays empty at its start point; its path holds the start and the
    // point it was moved to.
    EXPECT_EQ(bitmap["rect"].toArray(), (QJsonArray{72, 96, 72, 96}));  // as built, before any paint
    EXPECT_EQ(bitmap["path"].toArray(), (QJsonArray{QJsonArray{72, 96}, QJsonArray{96, 96}}));
    const QJsonArray hide = frames[3].toArray();
    EXPECT_EQ(hide.last().toObject()["erase"].toInt(), 1);
    // The case is destroyed before the test ends.
    useCase.reset();
}
