#pragma once

// tM72FinestraAnnexes: the modal attachments window of one record (operation: the calling
// record window's, so its rights are that window's), with its properties dialog
// (TM72FinestraAnnexesPropietats: name, location, date) and its fixed-colour dialog
// (TM72FinestraAnnexesColorFixe). A thin layer over tM72FinestraAnnexes_B; every change that
// can alter the record's picture or colours posts message 1774 to the active MDI child.
// A stored file is written without the execute bit and opened only through the desktop's file
// opener, never run.

#include "M72.Finestres.Annexes_B.h"
#include "StringGrid.h"
#include "ToolDialog.h"

#include <memory>

class QLabel;
class QMenu;
class tM72Edit;
class tM72RadioGroup;
class tM72FitxerTemporal;

class tM72FinestraAnnexes : public TM72TRAREspecialF {
    Q_OBJECT
public:
    // Options: NomTaula, Codi, AdmetImatges.
    tM72FinestraAnnexes(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~tM72FinestraAnnexes() override;

    tM72StringGrid* Reixa;
    QMenu* MenuReixa;
    QAction* AccioNou;
    QAction* AccioPropietats;
    QAction* AccioSuprimir;

    tM72FinestraAnnexes_B& Logica() { return *fLogica; }
    // The owning table has no definition: the window closes at once.
    bool TaulaNoDefinida() const { return fTaulaNoDefinida; }

    // ---- Class operations
    // Opens the window modally for a record, with the rights of operation parTagDretAccesFinestra.
    static void MostraAnnexes(const QString& parNomTaula, const QString& parCodi, int parTagDretAccesFinestra,
                              bool parAdmetImatges);
    static bool EsborraAnnexes(const QString& parNomTaula, const QString& parCodi, const QString& parNom,
                               bool parEsCompartidaEmpreses, bool parEsColorFixe);
    static bool fEsImatge(const QString& parExtensio) { return ::fEsImatge(parExtensio); }
    static void EsborraCACHES() { ::EsborraCACHES(); }

    // ---- The buttons' and items' actions
    void Insereix();
    void Propietats();
    void CanviaImatgeFitxa();
    void ColorFixe();
    void DesaCopia();
    void ObreAnnex();
    void Esborra();

protected:
    void FormCreate() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int parResultat) override;

private:
    QString Text(int parNumero) const;
    void Informa(const QString& parText);
    // The engine's refusal of a change, as the user reads it.
    void InformaError(const QString& parMissatgeMotor);
    // Message 1774 to the main window's active MDI child.
    void AvisaCanviImatge();
    void PreparaMenu();
    // Writes the line's content into an open file; on a damaged content the user is told and
    // the file removed. False then.
    bool EscriuFitxer(int parRow, class QFile& parFitxer);

    std::unique_ptr<tM72FinestraAnnexes_B> fLogica;
    QString fNomTaula;
    QString fCodi;
    bool fAdmetImatges = false;
    bool fTaulaNoDefinida = false;
    bool fBotoColorVisible = false;
    // Last choice of location for a new attachment.
    bool fUltimaCompartida = true;
};

// Name, location and date of one attachment. Options: NomTaula, Codi, Nom, Data,
// CompartidaEmpreses ("S" shared), ActivarLocalitzacio, ImatgeFitxa; OK gives Nom, Data and
// CompartidaEmpreses back.
class TM72FinestraAnnexesPropietats : public TM72TRAREspecialF {
    Q_OBJECT
public:
    TM72FinestraAnnexesPropietats(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);

    tM72Label* LNom;
    tM72Label* LLocalitzacio;
    tM72Label* LData;
    tM72Edit* Nom;
    tM72Edit* Data;
    tM72RadioGroup* Localitzacio;

    void Accepta();

protected:
    void FormCreate() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    bool fTaulaNoDefinida = false;
    bool fImatgeFitxa = false;
};

// The record's fixed background and text colours, with their preview. Options: NomTaula, Codi,
// ColorFons, ColorTexte (colour values), CompartidaEmpreses, ActivarLocalitzacio; OK gives the
// colours and CompartidaEmpreses back.
class TM72FinestraAnnexesColorFixe : public TM72TRAREspecialF {
    Q_OBJECT
public:
    TM72FinestraAnnexesColorFixe(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);

    tM72Label* LLocalitzacio;
    tM72RadioGroup* Localitzacio;
    QLabel* Preview;
    qint64 fColorFons = 0xFFFFFF;
    qint64 fColorTexte = 0;

    // The colour chooser for the background (true) or the text.
    void TriaColor(bool parFons);
    void Accepta();
    // The 100 x 81 preview: the background framed in black, the record code in the text colour.
    void DibuixaPreview();

protected:
    void FormCreate() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void showEvent(QShowEvent* event) override;

private:
    QString fCodi;
    bool fTaulaNoDefinida = false;
};

// The record windows' and reports' hooks: the attachments window and the deletion of a deleted
// record's attachments, the record's picture for record and search windows, and the picture of
// report image items bound to a table. Called once by the program's start-up.
void InstallaAnnexos();
