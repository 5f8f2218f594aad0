#pragma once

// Logic half of the modules window: loads the company and the epigraph shown, loads an
// activity by company and epigraph or by a navigation movement (this year's or the previous
// year's database), saves one and deletes one keeping the company's orders dense from 1.
// Everything goes through SQL on the main context's connections; no state lives between calls.

#include "MdiChildLogic.h"
#include "TX.Processos.Moduls.EstructuraDades.h"

#include <QVariant>

class tM72DadesDeThread;

class TTXModulsF_B : public tM72FillaMDIF_B {
    Q_OBJECT
public:
    // Without a context the main thread's is used at each call.
    explicit TTXModulsF_B(QObject* aOwner = nullptr, tM72DadesDeThread* parContext = nullptr);
    void ObraTaules() override {}
    void TancaTaules() override {}

    // Only a company filing model 131, quarterly 303 or 390 qualifies.
    bool CarregaEmpresa(int parEmpresa, tTXEmpresaDades& parTXEmpresaDades);
    // From TXEPI.xls of the exercise, code compared exactly; false when the sheet cannot be read.
    bool CarregaEpigraf(const QString& parEpigraf, tTXEpigrafDades& parTXEpigrafDades);
    bool CarregaActivitat(int parEmpresa, const QString& parEpigraf, tTXActivitatDades& parTXActivitatDades,
                          bool parAnyActual, tTXModulsMoviments parMoviment, int parOrdre);
    // Key row (for a new activity) and update in one transaction; an update that finds no row
    // fails. False on failure, the engine's message kept in Missatge().
    bool GravaActivitat(bool parEsAlta, const tTXActivitatDades& parTXActivitatDades);
    // Deletes by company and order and renumbers the later ones, in one transaction; false when
    // no row was deleted or the engine refused.
    bool EsborraActivitat_i_Renumera(const tTXActivitatDades& parTXActivitatDades);

    // The last failure of a save or a delete, for the caller to show or list.
    QString Missatge() const { return fMissatge; }
    // The user's language number (U_IDIOMA; 1 when unknown).
    int IdiomaUsuari();
    // The context the logic half works on (the main thread's when none was given).
    tM72DadesDeThread& Context();

private:
    tM72DadesDeThread* fContext = nullptr;
    QString fMissatge;
};

// Texts of the activities the recalculation skips or cannot save.
constexpr int cTextEpigrafSenseModuls = 47701;
constexpr int cTextEmpresaSenseModuls = 47702;
constexpr int cTextEpigrafExclos2016 = 47703;
constexpr int cTextActivitatNoGravada = 47704;
// The language text with its "%1" replaced (appended when the text has none).
QString TextAmbArgument(int parText, const QString& parArgument);

// A query value as text; null as empty text.
void VariantATexte(const QVariant& parValor, QString& parTexte);
