/*
 * Loads the return models' options from TXFOR into two grids, writes the marks back, and stops a
 * mark from being removed while a company uses it. Moving to the first record fills the grids,
 * ComprovaDesmarcatgeFormulari checks the current cell, and Grava stores the cells. Rows are
 * matched to records by position, so loading and saving must both read TXFOR in F_CODIGO order.
 * The window owns the grids and has to set both pointers; with either one null, loading and saving
 * do nothing to them.
 */
#include "TX.Finestres.Formularis_B.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "PosicionsiNomsTaulesTX.h"

TTXFORMF_B::TTXFORMF_B(QObject* parOwner, tM72DadesDeThread* parContext) : TM72MANTRF_B(parOwner, parContext) {}

void TTXFORMF_B::ObraTaules()
{
    Taula.TableName = NomTaulaTXFOR;
    TM72MANTRF_B::ObraTaules();
}

bool TTXFORMF_B::Moure(tM72MantenimentMoviment parMoviment, const tM72LlistaObj& parLlistaObj)
{
    const bool resultat = TM72MANTRF_B::Moure(parMoviment, parLlistaObj);
    // Other moves leave the grids alone, so marks not yet saved stay as they are.
    if (parMoviment == t40MRM_Primer && Formularis && FormularisSII) {
        auto txfor = Context()->GetConnexioEmpresa().Open(QStringLiteral("SELECT * FROM TXFOR ORDER BY F_CODIGO"));
        tTXReixaFormularis::CarregaDades(Formularis, FormularisSII, *txfor, tmFOR, nullptr);
    }
    return resultat;
}

bool TTXFORMF_B::Grava(const tM72LlistaObj&, tM72BDError&, QString&)
{
    // Without grids there is nothing to write, and that counts as a successful save.
    if (!Formularis || !FormularisSII)
        return true;
    DbConnection& connexio = Context()->GetConnexioEmpresa();
    QStringList codis;
    {
        // All codes are collected first, so this query is finished before the updates start on the
        // same connection.
        auto txfor = connexio.Open(QStringLiteral("SELECT F_CODIGO FROM TXFOR ORDER BY F_CODIGO"));
        while (txfor->Next())
            codis << txfor->Value(0).toString();
    }
    // Each enabled mark cell goes to the field its properties name.
    auto grava = [&connexio](const tM72StringGridModel& parReixa, int parFila, int parDes, int parFins,
                             const QString& parCodi) {
        for (int col = parDes; col <= parFins; ++col) {
            const tM72GridPropietatsCelda p = parReixa.ObtePropietatsCelda(col, parFila);
            if (!p.Enabled || p.CampTaula.isEmpty())
                continue;
            // A column name cannot be a bound parameter, so it is put into the text from the
            // cell's own properties; the value and the code are bound.
            connexio.ExecSQLPositional(QStringLiteral("UPDATE TXFOR SET %1 = ? WHERE F_CODIGO = ?").arg(p.CampTaula),
                                       {parReixa.Cells(col, parFila), parCodi});
        }
    };
    int linia = 0;
    for (const QString& codi : codis) {
        if (codi.trimmed() == QLatin1String("SII")) {
            grava(*FormularisSII, 0, cColPrimeraPeriodicitat, cColPrimeraPeriodicitat, codi);
        } else {
            grava(*Formularis, linia, cColPrimeraPeriodicitat, cColPrimerPagament + 2, codi);
            ++linia;
        }
    }
    return true;
}

QString ConsultaDesmarcatgeFormulari(const tM72StringGridModel& parReixa, bool parEsSII)
{
    if (parEsSII)
        return QStringLiteral("SELECT COUNT(*) FROM TXEMP WHERE (E_SII = 'S' OR E_SII = 'D')");
    const QString codi = parReixa.Cells(cColCodiFormulari, parReixa.Row()).trimmed();
    const QString camp = parReixa.ObtePropietatsCelda(parReixa.Col(), parReixa.Row()).CampTaula;
    // The second and third parts of the field name are the group and the option. For model 303, a
    // field F_PER_M asks for E_303 = 'S' with E_303_PER = 'M'.
    const QStringList parts = camp.split(u'_');
    // The schema's own fields only: a code or part from elsewhere never reaches the query.
    if (parts.size() < 3 || !EmpresaTeCampsModel(codi))
        return {};
    const QString grup = parts.at(1);
    const QString opcio = parts.at(2);
    if (grup != QLatin1String("PER") && grup != QLatin1String("PRE") && grup != QLatin1String("PAG"))
        return {};
    if (opcio.size() != 1 || !opcio.at(0).isLetter())
        return {};
    // Companies with 'D' count whatever option the cell stands for, so a single one blocks the
    // removal of every option of that model.
    return QStringLiteral("SELECT COUNT(*) FROM TXEMP WHERE ((E_%1 = 'S' AND E_%1_%2 = '%3') OR (E_%1 = 'D'))")
        .arg(codi, grup, opcio);
}

bool ComprovaDesmarcatgeFormulari(DbConnection& parConnexio, tM72StringGridModel& parReixa, bool parEsSII,
                                  const std::function<void()>& parAvisa)
{
    const QString consulta = ConsultaDesmarcatgeFormulari(parReixa, parEsSII);
    // No query means that no company can hold the option, so the mark may go.
    if (consulta.isEmpty())
        return true;
    qint64 empreses = 0;
    {
        auto q = parConnexio.Open(consulta);
        if (q->Next())
            empreses = q->Value(0).toLongLong();
    }
    if (empreses < 1)
        return true;
    const tM72GridPropietatsCelda p = parReixa.ObtePropietatsCelda(parReixa.Col(), parReixa.Row());
    // The second entry of the semicolon-separated list is the marked value: "N;S" would put back
    // S. The grid's current cell must still be the one that was unmarked.
    parReixa.PosaCells(parReixa.Col(), parReixa.Row(), p.ValorsColumnaMarca.section(u';', 1, 1));
    if (parAvisa)
        parAvisa();
    return false;
}

bool PotModificarFormularis(bool parEsSupervisor, tM72Acces parAcces, tEstat parEstat)
{
    // Add-only access counts just while the state is etAlta; on an existing record it gives false.
    return parEsSupervisor || parAcces == AcTotal || (parAcces == AcNomesAlta && parEstat == etAlta);
}
