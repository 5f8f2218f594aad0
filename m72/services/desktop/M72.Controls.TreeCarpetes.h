#pragma once

// tM72TreeCarpetes, the folder chooser of the framework's dialogs: desktop, computer, the drives
// of the installation and their folders, read when a node opens; an initial folder is reached
// by reading only the folders on its path. It rebuilds itself when a removable volume comes or
// goes and keeps its selection.

#include "FolderTreeLogic.h"

#include <QColor>
#include <QTreeWidget>

class QAction;
class QMenu;
class tM72fComponentUSB;

class tM72TreeCarpetes : public QTreeWidget {
    Q_OBJECT
public:
    explicit tM72TreeCarpetes(QWidget* AOwner = nullptr);

    tM72ArbreCarpetesB B;
    tM72fComponentUSB* USBNotify;
    QColor ColorMarc = QColor(128, 64, 0);

    void FixaSubdirInicial(const QString& parWinPath);
    QString SelectedSubdir() const { return B.SelectedSubdir(); }
    bool SelectedSubdirEsEscritorioOEquipo() const { return B.SelectedSubdirEsEscritorioOEquipo(); }
    // Rebuilds the widget's items from the logic half's nodes.
    void Refresca();
    // The folder-creation menu (supervisors only, set at creation).
    bool MostrarPopUpMenuCarpeta() const { return FMostrarPopUpMenuCarpeta; }
    void PosaMostrarPopUpMenuCarpeta(bool parMostrar) { FMostrarPopUpMenuCarpeta = parMostrar; }
    QMenu* PopUpMenuCarpeta() const { return FPopUpMenuCarpeta; }
    QAction* MenuItemNuevaCarpeta() const { return FMenuItemNuevaCarpeta; }

signals:
    void OnCanviSeleccio();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QTreeWidgetItem* AfegeixItems(tM72NodeCarpeta* parNode, QTreeWidgetItem* parPare);
    tM72NodeCarpeta* Node(QTreeWidgetItem* parItem) const;
    // A new node under the selected one, its label in edit mode.
    void NuevaCarpeta();
    void FiEdicioCarpeta(QTreeWidgetItem* parItem, bool parCancelat);

    bool fRefrescant = false;
    bool FMostrarPopUpMenuCarpeta = false;
    QMenu* FPopUpMenuCarpeta;
    QAction* FMenuItemNuevaCarpeta;
    QTreeWidgetItem* fItemNou = nullptr;
};
