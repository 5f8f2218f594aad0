#pragma once

// A tree whose nodes marked with data 1 are drawn in a second font (Font1); Alt with the up or
// down arrow is ignored. The access levels editors show the predefined operation of each group
// in it.

#include <QFont>
#include <QTreeWidget>

class QKeyEvent;

class tM72TreeView2Fonts : public QTreeWidget {
    Q_OBJECT
public:
    explicit tM72TreeView2Fonts(QWidget* parent = nullptr);
    static constexpr int RolData = Qt::UserRole + 1;
    static constexpr int RolTag = Qt::UserRole + 2;
    QFont Font1() const { return fFont1; }
    void PosaFont1(const QFont& parFont);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QFont fFont1;
};
