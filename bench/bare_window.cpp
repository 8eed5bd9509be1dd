// The start-up floor: a bare Qt Widgets main window of the program's size, with a menu bar, a status bar
// and a tree, and nothing else. bench/startup.py stops it at its first paint, as it stops the program.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTreeWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1280, 1000);
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    auto* tree = new QTreeWidget;
    tree->setHeaderHidden(true);
    new QTreeWidgetItem(tree, {QStringLiteral("Introduction")});
    window.setCentralWidget(tree);
    window.show();
    return app.exec();
}
