// The program started as a learner starts it, in a headless QApplication: the frame, its three panes and
// the document, with modal dialogs answered by the test.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>
#include <functional>

#include "app/kemo_app.h"
#include "app/main_frame.h"
#include "canvas/canvas_painter.h"
#include "course/use_case.h"
#include "test_support.h"
#include "views/code_view.h"
#include "views/data_view.h"
#include "views/kemo_doc.h"
#include "views/kemo_view.h"

inline COLORREF Pixel(const QImage& image, int x, int y) { return FromQRgb(image.pixel(x, y)); }

class KemoApp : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings("Local AppWizard-Generated Applications", "Pexa Intro to C++ Programming").clear();
        ASSERT_TRUE(m_app.InitInstance());
        m_pFrame = dynamic_cast<CMainFrame*>(m_app.m_pMainWnd);
        ASSERT_NE(m_pFrame, nullptr);
        const std::vector<CView*> panes = m_pFrame->GetPaneViews();
        ASSERT_EQ(panes.size(), 3u);
        m_pTree = dynamic_cast<CKemoView*>(panes[0]);
        m_pCanvas = dynamic_cast<CDataView*>(panes[1]);
        m_pCode = dynamic_cast<CCodeView*>(panes[2]);
        ASSERT_TRUE(m_pTree && m_pCanvas && m_pCode);
        m_pDoc = dynamic_cast<CKemoDoc*>(m_pTree->GetDocument());
        ASSERT_NE(m_pDoc, nullptr);
    }

    QTreeWidget* Tree() const { return m_pTree->GetTreeCtrl().GetTreeWidget(); }
    QTreeWidgetItem* Item(const QString& text) const
    {
        const QList<QTreeWidgetItem*> found = Tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    void SelectInTree(const QString& text)
    {
        QTreeWidgetItem* item = Item(text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        Tree()->setCurrentItem(item);
    }
    QWidget* CanvasWidget() const { return m_pCanvas->GetWidget(); }
    // The current step's picture at a scale, painted straight into an image as a zoomed canvas paints it.
    QImage RenderStep(double scale, QSize size) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        CCanvasPainter painter;
        CDC dc(&image);
        dc.SetScale(scale);
        painter.OnDraw(&dc, &m_pDoc->GetCurrentCase());
        return image;
    }
    // Waits until the canvas has finished revealing the current step.
    void WaitForReveal()
    {
        ASSERT_TRUE(WaitUntil([this] { return m_pCanvas->Painter().m_reveal.IsIdle(); }, 20000));
    }
    // Steps forward through the current lesson, each step revealed to its end.
    void PlaySteps(int count)
    {
        for (int i = 0; i < count; ++i) {
            ClickCanvas();
            WaitForReveal();
        }
    }
    // The canvas's picture after a repaint of the whole canvas.
    const QImage& RepaintedPicture()
    {
        m_pCanvas->Invalidate();
        m_pCanvas->UpdateWindow();
        return m_pCanvas->GetPicture();
    }
    void ClickCanvas(Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(CanvasWidget(), button, Qt::NoModifier, QPoint(400, 300));
    }

    CKemoApp m_app;
    CModalAnswerer m_modals{[this](QWidget* w) {
        m_modalTitles << w->windowTitle();
        if (m_answer && m_answer(w))
            return;
        if (auto* files = qobject_cast<QFileDialog*>(w)) {
            m_fileFilters << files->nameFilters();
            if (!m_strSaveAs.isEmpty()) {
                auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (name) {
                    name->setText(m_strSaveAs);
                    QTest::keyClick(name, Qt::Key_Return);
                }
                return;
            }
        }
        if (w->inherits("QPrintDialog") && !m_strPrintTo.isEmpty()) {
            // The last printer is printing to a PDF file, named in the dialog.
            auto* printers = w->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* file = w->findChild<QLineEdit*>(QStringLiteral("filename"));
            if (printers && file) {
                printers->setCurrentIndex(printers->count() - 1);
                file->setText(m_strPrintTo);
                QMetaObject::invokeMethod(w, "accept");
                return;
            }
        }
        if (auto* edit = w->findChild<QLineEdit*>())
            m_modalEditTexts << edit->text();
        for (const QLabel* label : w->findChildren<QLabel*>())
            m_modalLabels += label->text();
        RejectDialog(w);
    }};
    std::function<bool(QWidget*)> m_answer;  // answers a dialog itself when it returns true
    QStringList m_modalTitles;
    QStringList m_modalEditTexts;
    QString m_modalLabels;  // every label's text, run together
    QStringList m_fileFilters;
    QString m_strSaveAs;  // the file name a save dialog is answered with
    QString m_strPrintTo;  // the PDF file the print dialog is answered with
    CMainFrame* m_pFrame = nullptr;
    CKemoView* m_pTree = nullptr;
    CDataView* m_pCanvas = nullptr;
    CCodeView* m_pCode = nullptr;
    CKemoDoc* m_pDoc = nullptr;
};

