// What a screen reader sees of the code listing: a list whose items are the lesson's steps, each named by
// its code lines, the current step selected.
#pragma once

#include <QAccessibleWidget>
#include <map>

class CTextListCtrl;

class CListAccessible : public QAccessibleWidget {
public:
    explicit CListAccessible(QWidget* widget);
    ~CListAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    CTextListCtrl* List() const;
    mutable std::map<int, QAccessible::Id> m_items;
};

// Makes the accessibility layer use CListAccessible for every code listing list; call it before the first
// list is made. Safe to call more than once.
void InstallListAccessibility();
// Tells screen readers that item index of the list widget is now the current (selected) one; -1: none.
void AnnounceCurrentItem(QWidget* list, int index);
