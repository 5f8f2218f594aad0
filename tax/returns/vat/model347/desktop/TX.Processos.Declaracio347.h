#pragma once

// TTXMantenimentDeclaracio347MF: the window of model 347, the annual return of operations with
// third parties. The first page shows the four boxes; tab A holds the declared parties and tab
// B the rented properties, each in a grid with a detail panel. The rules of the editors and the
// recount of the boxes live in the logic half (TX.Processos.Declaracio347_B).

#include "DeclarationGridWindow.h"
#include "QuestionKinds.h"

#include <QPointer>

#include <map>

class tM72CheckBox;
class tM72Descripcio;
class tM72Edit;
class tM72Preg;
class tM72DadesDeThread;

constexpr int cOperacioFinestra347 = 10129;

class TTXMantenimentDeclaracio347MF : public TTXMantenimentDeclaracioAbsReixa {
    Q_OBJECT
public:
    TTXMantenimentDeclaracio347MF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TTXMantenimentDeclaracio347MF() override;

    // The four box panels by field, and the detail editors by name.
    std::map<QString, tM72Descripcio*> Resum;
    std::map<QString, tM72Edit*> Editors;
    std::map<QString, tM72Preg*> Preguntes;
    std::map<QString, tM72CheckBox*> Marques;

    bool Recalcula(tM72Taula& parTaulaDeclaracio) override;
    void MostraResultat() override;
    bool ValidaRegistreReixa() override;
    int DonaTexteConfirmacioReixa(int parTipus) override;
    bool ValidaEditorDetall(QWidget* parControl) override;
    void BotoFINClick() override;

    // The texts of the active page's editors by name (check boxes "X" or one blank).
    QVariantMap ValorsPagina(int parPagina) const;

protected:
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;

private:
    tM72Edit* NouEdit(QWidget* parPare, const char* parNom, const char* parCamp, tM72TipusDada parTipus,
                      int parLongitud);
    tM72Preg* NovaPregunta(QWidget* parPare, const char* parNom, const char* parCamp, tM72PregTipus parTipus);
    tM72CheckBox* NovaMarca(QWidget* parPare, const char* parNom, const char* parCamp, int parTexte);
    void CreaResum();
    void CreaDeclarats(const QStringList& parCamps);
    void CreaImmobles(const QStringList& parCamps);
    void PosaValidadors();
    int ExerciciActual() const;
    void EnfocaEditor(const QString& parNom);
    // The party of the current row, kept while a new row is started.
    QVariantMap fRepetits;
};

// The fields of the declared parties' grid (columns 0 to 23) and of the properties' grid.
QStringList CampsReixa347A();
QStringList CampsReixa347B();

extern QPointer<TTXMantenimentDeclaracio347MF> TXMantenimentDeclaracio347MF;

// Registers the window, the importer and the draft of model 347; the program's start-up calls it.
void InstallaDeclaracio347();
