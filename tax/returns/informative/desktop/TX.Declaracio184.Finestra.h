#pragma once

// TTXMantenimentDeclaracio184MF: the window of model 184, the return of an entity under income
// attribution. The entity page holds the entity's data and its member count; the rents and members
// pages list their rows with a detail below, whose editors apply and are labelled by the row's key
// (the tables of TX.Declaracio184.h).

#include "DeclarationGridWindow.h"
#include "QuestionKinds.h"

#include <QPointer>

#include <map>

class tM72CheckBox;
class tM72Descripcio;
class tM72Edit;
class tM72Label;
class tM72Marc;
class tM72Preg;

class TTXMantenimentDeclaracio184MF : public TTXMantenimentDeclaracioAbsReixa {
    Q_OBJECT
public:
    // Which field holds the cursor: decides the strict field checks and the search key.
    enum tPos184 {
        p184TipEntitat,
        p184ActivEntitat,
        p184TipEntitatEx,
        p184ObjEntitat,
        p184PaisEntitat,
        p184GridRendes,
        p184rCLVSCA,
        p184Ordre,
        p184Pais,
        p184RegRend,
        p184TipActRend,
        p184EpigrafIAE,
        p184Nif,
        p184RSitImmoble,
        p184RRefCadastral,
        p184GridMembres,
        p184NifMembre,
        p184NomMembre,
        p184mCLVSCA,
        p184mOrdre,
        p184NifRepMembre,
        p184ProvinMembre,
        p184PaisMembre,
        p184TipPartMembre,
        p184NaturalesaMembre,
        p184MSitImmoble,
        p184MRefCadastral,
        p184ClauDeclaratMembre,
        p184IdentMembre,
        p184Controls,
        p184Botons
    };

    TTXMantenimentDeclaracio184MF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TTXMantenimentDeclaracio184MF() override;

    // Entity page.
    tM72Edit* D_TIPO = nullptr;
    tM72Edit* D_ACTIV = nullptr;
    tM72Edit* D_TIPO_EX = nullptr;
    tM72Edit* D_OBJETO = nullptr;
    tM72Edit* D_PAIS = nullptr;
    tM72Edit* D_POR_REN = nullptr;
    tM72CheckBox* D_TRIIS = nullptr;
    tM72Edit* D_IMPONET = nullptr;
    tM72Descripcio* NomD_tipo = nullptr;
    tM72Descripcio* NomD_activ = nullptr;
    tM72Descripcio* TotalRegistrosMiembros = nullptr;
    // The rents and members details' editors by name (S_..., M_...), and the computed net income.
    // The rents and members keys, the situations and the member's kind are questions.
    std::map<QString, QWidget*> Editors;
    tM72Descripcio* PS_11 = nullptr;
    tM72Marc* MarcRendes = nullptr;
    tM72Marc* MarcIdentificacio = nullptr;
    tM72Marc* MarcRObtingudes = nullptr;
    tM72Marc* MarcMembres = nullptr;
    tM72Marc* MarcRendiments = nullptr;
    tM72Marc* MarcDadesAddicionals = nullptr;

    // The editor of that name (a question's own edit for a question); none.
    tM72Edit* Edit(const QString& parNom) const;
    tPos184 Posicio184() const { return fPosicio184; }

    // Model 184 has no computed boxes.
    bool Recalcula(tM72Taula& parTaulaDeclaracio) override
    {
        Q_UNUSED(parTaulaDeclaracio);
        return true;
    }
    void MostraResultat() override;
    void CarregaDetallRegistreReixa() override;
    bool ValidaRegistreReixa() override;
    int DonaTexteConfirmacioReixa(int parTipus) override;
    bool ValidaEditorDetall(QWidget* parControl) override;
    void PosaPosicio(tM72Posicio parPosicio) override;
    void CarregaIdioma() override;
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;

    // A new row; on the members page it starts with the previous member's personal data.
    void BotoINSClick184();
    // Recomputes S_11 of the rents detail (the text of parEditor taken as parValor).
    void RecalculaRendimentNet(const QString& parEditor, const QString& parValor);

protected:
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions) override;

private:
    // Where a detail editor goes: its label above it.
    struct tLloc {
        int X, Y, Amplada;
    };
    void EtiquetaDetall(QWidget* parPanell, QWidget* parEditor, int parTexte, const tLloc& parLloc);
    tM72Edit* EditDetall(QWidget* parPanell, const char* parNom, tM72TipusDada parTipus, int parLongitud, int parTexte,
                         const tLloc& parLloc);
    tM72Preg* PreguntaDetall(QWidget* parPanell, const char* parNom, tM72PregTipus parTipus, bool parDescripcio,
                             int parTexte, const tLloc& parLloc);
    void CreaPaginaEntitat();
    void CreaDetallRendes(QWidget* parDetall);
    void CreaDetallMembres(QWidget* parDetall);
    void PosaValidadors();
    tPos184 Posicio184De(QWidget* parFocus) const;
    bool Estricte(tPos184 parPosicio, bool parAmbDeclaracio) const;
    // The entity type or activity description of a value (texts parBase + value, from the third
    // character).
    void MostraDescripcio(tM72Descripcio* parDescripcio, int parBase, const QString& parValor);
    bool HabilitaControl(bool parRendes, QWidget* parControl);
    QVariantMap ValorsDetall(bool parRendes) const;
    QSet<QString> EditorsActius(bool parRendes) const;
    void MostraRendimentNet();

    tPos184 fPosicio184 = p184Controls;
    std::map<QString, tM72Label*> fEtiquetes;
};

extern QPointer<TTXMantenimentDeclaracio184MF> TXMantenimentDeclaracio184MF;
