#pragma once

// TM72DretsAccesMFf: the supervisor's access levels editor. The levels on the left (the four
// built-in ones first), the program's operations as a tree on the right, each with the picture
// of its access in the level shown (0 none, 1 read, 2 add only, 3 full, 4 not to be changed) and
// the predefined child of its group in bold. Nothing is stored until the accept button, or Yes
// when closing with changes.

#include "M72.DretsAccesMFf_B.h"
#include "ToolDialog.h"
#include "TreeView2Fonts.h"

#include <QTreeWidget>

#include <memory>
#include <vector>

class QKeyEvent;
class QListWidget;
class QWheelEvent;

// The new level's name question (caption 1205, question 1204, 30 characters).
class tM72DialegDretsAccesNou : public QDialog {
    Q_OBJECT
public:
    explicit tM72DialegDretsAccesNou(const QString& parValor, QWidget* parent = nullptr);
    QLineEdit* NombreNivel;
};

class TM72DretsAccesMFf : public TM72TRAREspecialF {
    Q_OBJECT
public:
    TM72DretsAccesMFf(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TM72DretsAccesMFf() override;

    // Asks the new level's name: none on cancel (tests replace it).
    static std::function<std::optional<QString>(const QString& parUltim)>& PreguntaNomNivell();

    QListWidget* Nivells;
    tM72TreeView2Fonts* Operacions;
    QPushButton* BotoNouNivell;
    QPushButton* BotoTipusAcces;
    QPushButton* BotoOperacioPredefinida;
    std::unique_ptr<tM72DretsAcces> DretsAcces;
    std::vector<std::unique_ptr<tM72DretsAcces>> LlistaDretsAccesModificats;
    bool NivellModificat = false;

    QTreeWidgetItem* NodeDeTag(int parTag) const;
    void SeleccionaNivell(int parFila);
    void CarregaOperacions();
    void CanviaAccesATreeNode();
    void FesNodePredefinit();
    void NouNivell();
    void EsborraNivell();
    // Stores every changed level; the logged-in user's level is applied at once.
    void GravaCanvis();
    // Closing without the accept button: the changed levels are saved, dropped or the window
    // kept, as the question's answer says.
    bool PotTancar();
    void done(int parResultat) override;

protected:
    void FormCreate() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    bool RodaSobreArbre(QWheelEvent* parRoda);
    bool TeclaArbre(QKeyEvent* parTecla);
    void ConstrueixArbre();
    void GuardaNivellActual();
    void MarcaPredefinits();
    void RefrescaNode(QTreeWidgetItem* parNode);
    QString NomGuardatActual() const;
    tM72DretsAcces* CopiaModificada(const QString& parNom) const;
    std::unique_ptr<tM72dretsaccesmff_b> fLogica;
    QStringList fLlista;
    int fFilaActual = -1;
    QString fUltimNom;
    bool fAcceptat = false;
};
