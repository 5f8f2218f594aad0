#pragma once

// The company's agenda: one free text per company and tax year, kept in I_AGENDA of the
// program's initial-data table, read and edited in a modal window (operation 1020), printed as
// the list "M72AGE01" one line a row, and shown by the main window when a company opens.
// TM72Agenda_B is the logic half, tM72LlistaAgendaF the list, TM72AgendaF the window.

#include "M72.FinestresDef.Llista.h"
#include "ToolDialog.h"

#include <QObject>

#include <memory>

class tM72ConnexioTemporal;
class tM72Memo;
class tM72Taula;

class TM72Agenda_B : public QObject {
public:
    // Opens the initial-data table on the main thread's company connection.
    explicit TM72Agenda_B(QObject* AOwner = nullptr);
    ~TM72Agenda_B() override;

    // The text of I_AGENDA of the company's row.
    QString CarregaDades() const;
    // Stores parCadena into I_AGENDA and posts the row; raises the engine's error.
    void GravaDades(const QString& parCadena);

    std::unique_ptr<tM72Taula> Taula;
};

class tM72LlistaAgendaF : public tM72LISRDef {
public:
    using tM72LISRDef::tM72LISRDef;
    ~tM72LlistaAgendaF() override;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    QString NomClasse() const override { return QStringLiteral("tM72LlistaAgendaF"); }
    // A banded part reads TEMPORAL (LINEA, one row per "LINEA n" of the options) from a local
    // connection of its own.
    bool Previ(QObject* parDocumentoInformeoAltre) const override;
    void ImprimeixAgenda(tM72Opcions& parOpcions);
    // The connection the last banded part read; none before.
    tM72ConnexioTemporal* ConnexioTemporal() const { return fConnexio.get(); }

private:
    mutable std::unique_ptr<tM72ConnexioTemporal> fConnexio;
};

class TM72AgendaF : public TM72TRAREspecialF {
    Q_OBJECT
public:
    TM72AgendaF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TM72AgendaF() override;

    tM72Memo* MemoAgenda;
    TM72Agenda_B* BackEnd = nullptr;
    QString fValorMemoOriginal;
    bool fPolsatINT = false;
    bool AlPeu = false;

    // The options of the list: the document, and the memo's lines as it shows them.
    tM72Opcions OpcionsImpressio() const;
    void BotoINIClick();
    void BotoFINClick();
    void BotoINTClick();
    // Whether the window may close: asks for a changed text, saves it when asked to; a failed
    // save shows the engine's message and keeps the window open with the text.
    bool FormCloseQuery();
    void done(int parResultat) override;

protected:
    void FormCreate() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PosaBotonsSegonsFocus();
    bool fTancant = false;
};

// Command 1020: the agenda of the open company, modally.
void ObreAgenda();
