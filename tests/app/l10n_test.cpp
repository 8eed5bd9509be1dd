// The interface in German (the test runs under LANG=de_DE.UTF-8): the window's menus, the Export dialog and
// Qt's own print dialog speak German, and each menu's mnemonics stay unique.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <set>

#include "app/app_resources.h"
#include "app/export_dlg.h"
#include "app/translations.h"
#include "app_fixture.h"
#include "platform/ui/resource_tables.h"
#include "platform/ui/window_defs.h"

namespace {

// The letter after a single '&', lower-cased; empty when the text has none.
QString Mnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&'))
                return text[i + 1].toLower();
            ++i;
        }
    }
    return {};
}

// Every text in the list has a mnemonic, and no two share one.
void ExpectUniqueMnemonics(const QStringList& texts)
{
    std::set<QString> seen;
    for (const QString& text : texts) {
        const QString key = Mnemonic(text);
        EXPECT_FALSE(key.isEmpty()) << text.toStdString();
        EXPECT_TRUE(seen.insert(key).second) << "mnemonic taken twice: " << text.toStdString();
    }
}

} // namespace

TEST_F(KemoApp, MenusAreGermanWithUniqueMnemonics)
{
    auto* window = qobject_cast<QMainWindow*>(m_pFrame->GetWidget());
    ASSERT_NE(window, nullptr);
    const std::vector<MENUPOPUPDEF>* table = AfxFindMenuTable(IDR_MAINFRAME);
    ASSERT_NE(table, nullptr);
    const QList<QAction*> menus = window->menuBar()->actions();
    ASSERT_EQ(menus.size(), qsizetype(table->size()));
    QStringList titles;
    for (qsizetype m = 0; m < menus.size(); ++m) {
        const MENUPOPUPDEF& popup = (*table)[size_t(m)];
        titles << menus[m]->text();
        // Every text differs from the English it was made from: none is left untranslated.
        EXPECT_NE(menus[m]->text(), QString::fromUtf8(popup.pszText));
        const QList<QAction*> items = menus[m]->menu()->actions();
        ASSERT_EQ(items.size(), qsizetype(popup.items.size()));
        QStringList texts;
        for (qsizetype i = 0; i < items.size(); ++i) {
            EXPECT_NE(items[i]->text(), QString::fromUtf8(popup.items[size_t(i)].pszText));
            texts << items[i]->text().section(QLatin1Char('\t'), 0, 0);
        }
        ExpectUniqueMnemonics(texts);
    }
    ExpectUniqueMnemonics(titles);
    EXPECT_EQ(titles, (QStringList{"&Datei", "&Ansicht", "&Hilfe"}));
    // The status bar's idle text comes from the same tables.
    EXPECT_EQ(AfxLoadString(AFX_IDS_IDLEMESSAGE).ToQString(), QStringLiteral("Bereit"));
    // The application's name names its settings: it is never translated.
    EXPECT_EQ(m_app.GetAppName().ToQString(), QStringLiteral("Pexa Intro to C++ Programming"));
}

TEST(German, ExportDialogAndQtsPrintDialog)
{
    InstallTranslations();
    CExportDlg dialog(nullptr, QStringLiteral("Simple math"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Exportieren"));
    EXPECT_EQ(dialog.m_export->text(), QStringLiteral("&Exportieren"));
    EXPECT_EQ(dialog.m_lessons->itemText(0), QStringLiteral("Diese Lektion: Simple math"));
    // The dialog's Cancel is Qt's own button: Qt's translation is loaded too.
    EXPECT_EQ(dialog.m_close->text(), QStringLiteral("Abbrechen"));
    // The dialog's mnemonics are unique too.
    QStringList marked;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        marked << label->text();
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        marked << button->text();
    marked = marked.filter(QStringLiteral("&"));
    EXPECT_EQ(marked.size(), 6) << marked.join(QLatin1Char('|')).toStdString();
    ExpectUniqueMnemonics(marked);

    QPrinter printer;
    QPrintDialog print(&printer);
    QStringList buttons;
    for (const QPushButton* button : print.findChildren<QPushButton*>())
        buttons << button->text();
    EXPECT_TRUE(buttons.contains(QStringLiteral("&Drucken"))) << buttons.join(QLatin1Char('|')).toStdString();
}
