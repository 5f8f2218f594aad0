#pragma once

// TM61ACCESF, the window in which a supervisor creates, edits and deletes the access levels:
// the grid of levels (the four fixed ones first), the tree of the operations of the main
// window's menu with the level of each in its picture, and TM61USCGF, the dialog that asks for
// a new level's name. Opened with MostraNivellsAcces.

#include "M61MantG.h"
#include "M61PagCt.h"
#include "M61TRAR.h"
#include "M61TAULA.h"

#include <QStringList>

#include <memory>

class QLabel;
class QTreeWidgetItem;
class TM61Bevel;
class TM61Boto2Lin;
class TM61BotoAceptar;
class TM61BotoF1;
class TM61BotoF3;
class TM61BotoFIN;
class TM61BotoINI;
class TM61BotoINS;
class TM61BotoDEL;
class TM61BotoSalir;
class TM61Edit;
class TM61SGrid;

class TM61USCGF : public TTM61TRAR {
    Q_OBJECT
public:
    explicit TM61USCGF(QWidget* parPare = nullptr);

    QLabel* LNom;
    TM61Edit* Nom;
    // The names the new level may not take.
    QStringList NomsNoPermesos;

    // A used name (folded, in either language) beeps and shows 11109; otherwise OK.
    void AceptarClick();
};

class TM61ACCESF : public TM61MantGF {
    Q_OBJECT
public:
    explicit TM61ACCESF(QWidget* parPare = nullptr);
    ~TM61ACCESF() override;

    TM61BotoF1* M61BotoF1;
    TM61BotoF3* M61BotoF3;
    TM61Bevel* Requadre;
    TM61Boto2Lin* BotoNOUNIVELL;
    TM61BotoINI* BotoINI;
    TM61BotoFIN* BotoFIN;
    TM61BotoDEL* BotoSUP;
    TM61BotoINS* BotoINS;
    QLabel* Titol;
    QLabel* LNivells;
    QLabel* LOperacions;
    TM61Bevel* MarcOperacions;
    TM61SGrid* Nivells;
    TM61TreeView2Font* Operacions;
    TM61BotoAceptar* Aceptar;
    TM61BotoSalir* Cancelar;
    TM61Taula M61ACC;

    bool Modificat = false;
    QString NivellActual;
    int ZonaActiva = 0;
    // The new-level dialog while it is open.
    TM61USCGF* DialegNouNivell = nullptr;

    void CarregaLlistaNivells();
    // The web-server level ("NARVEX7") shows the operations the product offers on its web
    // server: none while the module names no product.
    bool ModeServidorWeb = false;
    void ConstrueixArbreOperacions(bool parWeb = false);
    void MostraNivellArbre(const QString& parNivell);
    void GravaNivell(const QString& parNivell);
    void CanviaNivellOperacio();
    // An unchosen option with a level becomes the chosen one of its group.
    void TriaOpcio(QTreeWidgetItem* parNode);
    void ActualitzaBotons(int parZona);
    // The stored name of the current grid row.
    QString NivellFila() const;
    void NivellsSelectCell(int parFila);
    void BotoNOUNIVELLClick();
    void BotoSUPClick();
    void BotoINIClick();
    void AceptarClick();
    // The operation node of that number; none when the tree has none.
    QTreeWidgetItem* NodeOperacio(int parOperacio) const;
    static int ImatgeNode(const QTreeWidgetItem* parNode);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void done(int parResultat) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    void PosaImatge(QTreeWidgetItem* parNode, int parImatge);
    void AfegeixMembres(QTreeWidgetItem* parPare, int parOperacio, int parProfunditat);
};

// The window, modal, as the old main window's "&Niveles de Acceso" opens it.
int MostraNivellsAcces();
