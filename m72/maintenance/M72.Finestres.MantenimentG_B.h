#pragma once

// TM72MantGridF_B: the logic half of the lines-grid window. One key (the header's key fields)
// owns many rows of the table, edited as the rows of a string grid. It moves from key to key
// with queries on the distinct key values, shows every line of a key, and saves the grid by
// deleting the key's rows and inserting the grid's rows again in one transaction.
//
// The key and order list is ";"-separated: the key fields, then from the
// first entry marked "*" or "+" on the further fields the lines are ordered by.

#include "MaintenanceLogic.h"

class tM72StringGridModel;

// Environment setting: how long, in milliseconds, the statement save keeps retrying a line
// locked by another user before it gives up with the engine's message.
inline constexpr const char* cM72SettingEsperaBloqueigLinies = "TAXORA_ESPERA_BLOQUEO_LINEAS_MS";

class TM72MantGridF_B : public tM72MantMDI_B {
    Q_OBJECT
public:
    explicit TM72MantGridF_B(QObject* parOwner = nullptr, tM72DadesDeThread* parContext = nullptr);

    // First and last stay within the key values typed in the header.
    bool PrimerUltimTenirEnComptaCodi = true;
    // The field that numbers the lines of a key (1, 2, 3... in grid order); empty: none.
    QString CampLINEA;
    // The first error kind met while the lines were written.
    tM72BDError ReconcileError = bdErr_No;
    // The engine's words for the last failed save; empty after a good one.
    QString MissatgeError;
    // The bounded wait on a locked line (cM72SettingEsperaBloqueigLinies; 10 s by default).
    int EsperaMaximaBloqueigMs = 10000;

    void ObraTaules() override;

    // Splits such a list: the key fields, and every field in order (the lines' order).
    // An empty list is parPrimerCamp alone.
    static void PreparaCampsClau(const QString& parCampsClauiOrdre, const QString& parPrimerCamp,
                                 QStringList& parCampsClau, QStringList& parCampsOrdre);

    // Hooks after a line's fields (or statement parameters at row parNumParam) were written.
    virtual void DespresEscriureCampsFila(tM72StringGridModel& parGrid, int parFila);
    virtual void DespresEscriureParametresFila(tM72StringGridModel& parGrid, int parFila,
                                               QList<tM72ParametreFiles>& parParametres, int parNumParam);

    // One parenthesised equality per non-empty bound header edit, joined by " AND "; the
    // values go into parParams (never into the text). Empty for an empty header.
    virtual QString PreparaFiltrePrimerUltim(const tM72LlistaObj& parLlistaObjCap, tM72Opcions& parParams);
    // The header's value of every key field, typed as its edit; empty for a field without one.
    virtual tM72ArrayOfVariant CalculaClauDocumentAPantalla(const tM72LlistaObj& parLlistaObjCap,
                                                             const QString& parCampsClauiOrdre);
    // The query on the distinct key values that finds the key to move to; values in parParams.
    virtual QString ConstrueixConsulta(tM72MantenimentMoviment parMoviment, const tM72LlistaObj& parLlistaObjCap,
                                       const QString& parCampsClauiOrdre, tM72Opcions& parParams);

    // One cell between the grid and the current row's field (LlegeixCelda, EscriuCelda), a
    // dataset's field (EscriuCelda2) or the same-named parameter's row (EscriuCelda3). False
    // when the column is bound to no field.
    virtual bool LlegeixCelda(tM72StringGridModel& parGrid, int vCol, int vRow);
    virtual bool EscriuCelda(tM72StringGridModel& parGrid, int vCol, int vRow);
    virtual bool EscriuCelda2(tM72StringGridModel& parGrid, int vCol, int vRow, tM72Taula& parTaula);
    virtual bool EscriuCelda3(tM72StringGridModel& parGrid, int vCol, int vRow,
                              QList<tM72ParametreFiles>& parParametres, int parNumParam);

    // Long descriptions kept as a line followed by a continuation row ("~" in the user
    // field). The base has none.
    virtual bool fHiHaDescripcioLlarga(QString& parCampDescripcio, QString& parCampUsuari);
    virtual bool fCalDesdoblarPossibleDescripcioLlarga(tM72StringGridModel& parGrid, int parFila,
                                                       QString& parCampDescripcio, QString& parDescripcio2Linea,
                                                       QString& parCampUsuari);

    using tM72MantMDI_B::Moure;
    // True when a key was found and, with parCarregaCamps, its header and lines shown.
    virtual bool Moure(tM72MantenimentMoviment parMoviment, const tM72LlistaObj& parLlistaObjCap,
                       tM72StringGridModel& parGrid, const QString& parCampsClauiOrdre, bool parCarregaCamps);

    // Save the grid as the key's lines: row by row through the table (GravaReixa) or by one
    // statement run for every row (GravaReixa3). On failure everything is rolled back, the
    // old lines' deletion included, and the kind, field and MissatgeError say why.
    virtual bool GravaReixa(const tM72LlistaObj& parLlistaObj, tM72StringGridModel& parGrid,
                            const QString& parCampsClauiOrdre, bool parEsborrarOriginals, tM72BDError& parTipusError,
                            QString& parCampError);
    virtual bool GravaReixa3(const tM72LlistaObj& parLlistaObj, tM72StringGridModel& parGrid,
                             const QString& parCampsClauiOrdre, bool parEsborrarOriginals, tM72BDError& parTipusError,
                             QString& parCampError);
    // Deletes every row of the header's key; parRenombrar changes nothing. True.
    virtual bool EsborraoRenombra(const tM72LlistaObj& vLlistaObj, const QString& parCampsClauiOrdre,
                                  bool parRenombrar);
    // Inserts one row from the header (a plain insert with the new record's defaults).
    virtual bool Alta(const tM72LlistaObj& parLlistaObj, tM72BDError& parTipusError, QString& parCampError);

private:
    // Steps shared by both saves: error reset, transaction, deletion, header as read.
    // False (rolled back, kind and message set) when the deletion failed.
    bool IniciaGravacio(const tM72LlistaObj& parLlistaObj, const QString& parCampsClauiOrdre,
                        bool parEsborrarOriginals, bool parNoWait, tM72BDError& parTipusError);
    // The table back to the key's lines, after the save ended either way.
    void ReobreTaula();
    // Rolls back the save's transaction and keeps the engine's message.
    void DesfaGravacio(const QString& parMissatge);
    const tM72DefinicioCamp* DefCamp(const QString& parNomCamp) const;
    bool fTransaccioPropia = false;
};
