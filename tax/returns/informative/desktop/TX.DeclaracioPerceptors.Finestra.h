#pragma once

// TTXMantenimentDeclaracioPerceptorsMF: an annual informative return with payees, on the grid
// return window base. The summary page shows the three totals; the payees page lists table A's
// rows in a grid declared by its shown columns, with the payee's detail beside the row's amounts.
// F2 opens the payee's perceptions, INS starts a row for the payee shown, a deletion is guarded by
// the perceptions ledger. A model declares its grid and adds its detail, amounts, checks and rules.

#include "DeclarationGridWindow.h"
#include "M72.Defs.Tipus.h"

#include <QList>
#include <QVariant>

#include <array>
#include <span>
#include <utility>

class tM72Descripcio;
class tM72Edit;
class tM72Marc;

class TTXMantenimentDeclaracioPerceptorsMF : public TTXMantenimentDeclaracioAbsReixa {
    Q_OBJECT
public:
    // A shown column of the payees grid.
    struct tColumna {
        int Amplada;  // forced width in pixels
        tM72TipusDada Tipus;
        int Longitud = 0;   // 0: the type's own
        int Decimals = -1;  // -1: the type's own
        bool PintarZero = true;
    };
    // What a model declares of its window.
    struct tDeclaracio {
        const char* Model;
        // Table A's fields bound to the grid, the shown columns first.
        const QStringList& (*Camps)();
        std::span<const tColumna> Columnes;
        int ColumnaAutomatica;  // the one that takes the width left
        int TitolPrimeraColumna;  // the titles' texts follow on
        int AlcadaDetall;
        // The payees page's B, C and D buttons of the second line and the delete button.
        std::array<int, 4> TagsBotons;
        int TagLlistats;
        int TagLlistaFitxa;
        const char* CampsObligatoris;
        // Whether the summary page's B button checks the totals (else it is off there).
        bool ComprovaAlResum;
    };
    // The payee's editors a new row for the same payee starts from, and the one the cursor goes to.
    struct tEditorsPerceptor {
        tM72Edit* Nif;
        tM72Edit* Nom;
        QWidget* Seguent;
    };

    TTXMantenimentDeclaracioPerceptorsMF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions,
                                         const tDeclaracio& parDeclaracio, tTXMantenimentDeclaracioAbsMF_B* parLogica);
    ~TTXMantenimentDeclaracioPerceptorsMF() override;

    std::array<tM72Descripcio*, 3> Resum{};
    tM72Marc* MarcPercepcions = nullptr;

    void MostraResultat() override;
    bool PotEsborrarRegistreReixa(int parTipus) override;
    // A new row for the landlord or payee shown in the detail.
    void BotoINSClickPerceptor();
    void BotoF2Click();
    // The conditions that find the shown row's payee in the perceptions ledger.
    virtual QList<std::pair<QString, QVariant>> CondicionsPerceptor() const = 0;

protected:
    // The detail panel of the payees page, the model's detail and amounts laid on it.
    QWidget* PanellPerceptors() const { return fPanellPerceptors; }
    // The frame of the row's amounts, parAmplada by parAlcada, its titled border parAlcadaMarc high.
    QWidget* CreaPercepcions(int parAmplada, int parAlcada, int parAlcadaMarc);
    // The detail and the amounts side by side from the left.
    void DisposaDetall(QWidget* parDetall, QWidget* parPercepcions, Qt::Alignment parAlineacio,
                       const tEditorsPerceptor& parEditors);
    // Enter in parEditor ends the editing on the accept button.
    void AcabaEdicioA(QWidget* parEditor);
    // The cursor enters that editor.
    virtual void EntraEditorFinal();
    // The search code F3 offers for the detail's focused control (0: none).
    virtual int CodiCercaDetall() const = 0;

    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    const tDeclaracio& fDeclaracio;
    QWidget* fPanellPerceptors = nullptr;
    tEditorsPerceptor fEditors{};
    QWidget* fEditorFinal = nullptr;
    TTXEstatModifGrup fModifGrupAnterior = mDesactivat;
};
