// Part of the companies window's logic half: the forms tab (see TX.Finestres.Empreses_B.Formularis.h).

#include "TX.Finestres.Empreses_B.Formularis.h"

#include "CompaniesCommon.h"
#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace {

// Column of the SII grid that holds its mark, and the last one CellaEditable accepts there.
constexpr int cColSII = 2;

// Flags of 390 that new returns receive as 'N': data only when 'S'.
const QStringList& flags390()
{
    static const QStringList flags = {QStringLiteral("D_DA00"),    QStringLiteral("D_REG_DEV"), QStringLiteral("D_RG_GENT"),
                                      QStringLiteral("D_GR_DOMI"), QStringLiteral("D_GR_DEPE"), QStringLiteral("D_TRE_163"),
                                      QStringLiteral("D_AL_UPER")};
    return flags;
}

// Rates new 303 returns receive filled.
const QStringList& tipus303()
{
    static const QStringList camps = {QStringLiteral("D_002"), QStringLiteral("D_005"), QStringLiteral("D_008"),
                                      QStringLiteral("D_017"), QStringLiteral("D_020"), QStringLiteral("D_023")};
    return camps;
}

bool esTrimestre(tPeriode parPeriode)
{
    // Relies on the four quarters being consecutive in tPeriode, as esMes does on the twelve
    // months.
    return parPeriode >= peTrimestre1 && parPeriode <= peTrimestre4;
}

bool esMes(tPeriode parPeriode)
{
    return parPeriode >= peMes01 && parPeriode <= peMes12;
}

// Whether a period with data belongs to a periodicity: "A" takes the yearly period, "T" the
// quarters and "M" the months. A blank letter fits none.
bool encaixa(QChar parPeriodicitat, tPeriode parPeriode)
{
    return (parPeriodicitat == u'A' && parPeriode == peAnual) || (parPeriodicitat == u'T' && esTrimestre(parPeriode))
           || (parPeriodicitat == u'M' && esMes(parPeriode));
}

tPeriode trimestreDeMes(tPeriode parMes)
{
    // Valid for month periods alone. For peMes05 the distance from peMes01 is 4, and 4 / 3 = 1
    // gives the second quarter.
    return tPeriode(peTrimestre1 + (parMes - peMes01) / 3);
}

bool marcat(const tM72StringGridModel& parReixa, int parCol, int parRow)
{
    return parReixa.Cells(parCol, parRow).trimmed() == QLatin1String("S");
}

// Columns 2, 3 and 4 stand for yearly, quarterly and monthly. The first one marked wins, and a
// space means that the model is not filed.
QChar periodicitatFila(const tM72StringGridModel& parReixa, int parRow)
{
    if (marcat(parReixa, 2, parRow))
        return u'A';
    if (marcat(parReixa, 3, parRow))
        return u'T';
    if (marcat(parReixa, 4, parRow))
        return u'M';
    return u' ';
}

QChar lletra(const QString& parText, int parIndex)
{
    // An index out of range, such as the -1 of FilaDeCodi, reads as a space, the same as an
    // unmarked model.
    return parIndex >= 0 && parIndex < parText.size() ? parText.at(parIndex) : QChar(u' ');
}

QString text(QChar parLletra)
{
    // The space used in the lists becomes an empty text for the SQL helpers and the _PER columns.
    return parLletra == u' ' ? QString() : QString(parLletra);
}

}  // namespace

const QStringList& MesosDialeg349()
{
    // The months that do not end a quarter: 03, 06, 09 and 12 are left out.
    static const QStringList mesos = {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("04"), QStringLiteral("05"),
                                      QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("10"), QStringLiteral("11")};
    return mesos;
}

QStringList tTXFormularisEmpresa::MesosOferts349(tPeriode parDarrerTrimestreAmbDades)
{
    QStringList mesos;
    for (const QString& mes : MesosDialeg349()) {
        const tPeriode periode = PeriodeDeCodi(mes);
        // With data up to the second quarter, 07, 08, 10 and 11 are offered; with data in the
        // fourth, none. A value that is not a quarter, such as peAutomatic, means no limit and
        // offers all eight.
        if (!esTrimestre(parDarrerTrimestreAmbDades) || trimestreDeMes(periode) > parDarrerTrimestreAmbDades)
            mesos << mes;
    }
    return mesos;
}

tM72DadesDeThread* tTXFormularisEmpresa::ContextActiu() const
{
    // Falls back to the main thread's context. The result can be null, which
    // DonaSQLPeriodeAmbDades checks for.
    return Context ? Context : ThreadPrincipal();
}

DbConnection& tTXFormularisEmpresa::Connexio() const
{
    return ContextDeclaracions(Context).GetConnexioEmpresa();
}

// Reads the company's whole row with upper-case names, so that fields can be looked up as E_303
// whatever case the engine returns. The map is empty when the company does not exist.
QVariantMap tTXFormularisEmpresa::LlegeixEmpresa() const
{
    QVariantMap fila;
    tM72Opcions params;
    params.fPosaValorOpcio(QStringLiteral("EMPRESA"), Empresa);
    auto q = Connexio().Open(QStringLiteral("SELECT * FROM TXEMP WHERE E_NUMERO=:EMPRESA"), params);
    if (q->Next())
        for (int i = 0; i < q->FieldCount(); ++i)
            fila.insert(q->FieldName(i).toUpper(), q->Value(i));
    return fila;
}

int tTXFormularisEmpresa::FilaDeCodi(const QString& parCodi) const
{
    // Without a grid the loop does not run and the answer is -1, as for an unknown code.
    for (int r = 0; Formularis && r < Formularis->RowCount(); ++r)
        if (Formularis->Cells(cColCodiFormulari, r).trimmed() == parCodi)
            return r;
    return -1;
}

bool tTXFormularisEmpresa::CellaEditable(const tTXCellaFormularis& parCella) const
{
    const tM72StringGridModel* reixa = Reixa(parCella.SII);
    // A hidden SII grid counts as having no editable cells, and a row out of range is refused
    // before any cell is read.
    if (!reixa || (parCella.SII && !SIIMostrat()) || parCella.Row < 0 || parCella.Row >= reixa->RowCount())
        return false;
    const int darrera = parCella.SII ? cColSII : cColumnesReixaFormularis - 1;
    // A row without a model code is not editable, nor are the columns before the first periodicity
    // one.
    if (parCella.Col < cColPrimeraPeriodicitat || parCella.Col > darrera
        || reixa->Cells(cColCodiFormulari, parCella.Row).trimmed().isEmpty())
        return false;
    return tTXReixaFormularis::CeldaEditable(reixa->Cells(parCella.Col, parCella.Row), tmEMP);
}

// The order of this list matters: models grid first, then the SII, each by row and then by column.
// CellaDesti and UltimaCellaEditable depend on it.
QList<tTXCellaFormularis> tTXFormularisEmpresa::CellesEditables() const
{
    QList<tTXCellaFormularis> celles;
    for (const bool sii : {false, true}) {
        const tM72StringGridModel* reixa = Reixa(sii);
        if (!reixa || (sii && !SIIMostrat()))
            continue;
        // The loop covers the models grid's columns for both grids; CellaEditable drops those
        // beyond the SII's single one.
        for (int r = 0; r < reixa->RowCount(); ++r)
            for (int c = cColPrimeraPeriodicitat; c < cColumnesReixaFormularis; ++c)
                if (CellaEditable({sii, c, r}))
                    celles << tTXCellaFormularis{sii, c, r};
    }
    return celles;
}

std::optional<tTXCellaFormularis> tTXFormularisEmpresa::PrimeraCellaEditable(bool parSII, int parRow) const
{
    for (int c = cColPrimeraPeriodicitat; c < cColumnesReixaFormularis; ++c)
        if (CellaEditable({parSII, c, parRow}))
            return tTXCellaFormularis{parSII, c, parRow};
    return std::nullopt;
}

std::optional<tTXCellaFormularis> tTXFormularisEmpresa::UltimaCellaEditable() const
{
    // The last cell in tab order, hence one of the SII grid whenever that grid is shown and
    // editable.
    const QList<tTXCellaFormularis> celles = CellesEditables();
    if (celles.isEmpty())
        return std::nullopt;
    return celles.last();
}

// Next and previous go through the list of editable cells; up and down go row by row across both
// grids. An empty result means there is nowhere to go, as movement does not wrap round.
std::optional<tTXCellaFormularis> tTXFormularisEmpresa::CellaDesti(const tTXCellaFormularis& parDes,
                                                                   tTXMovimentFormularis parMoviment) const
{
    // Cells and rows in the order of the tab: the models grid, then the SII grid.
    const auto clau = [](const tTXCellaFormularis& c) { return std::tuple(c.SII, c.Row, c.Col); };
    // The keys are compared instead of looking the cell up, so the starting cell need not be
    // editable itself. Since false sorts before true, any cell of the models grid comes before
    // those of the SII.
    if (parMoviment == tTXMovimentFormularis::Seguent || parMoviment == tTXMovimentFormularis::Anterior) {
        const QList<tTXCellaFormularis> celles = CellesEditables();
        if (parMoviment == tTXMovimentFormularis::Seguent) {
            for (const tTXCellaFormularis& c : celles)
                if (clau(c) > clau(parDes))
                    return c;
        } else {
            for (auto c = celles.crbegin(); c != celles.crend(); ++c)
                if (clau(*c) < clau(parDes))
                    return *c;
        }
        return std::nullopt;
    }
    // Rows of both grids in one sequence: with 20 models, down from row 19 leads to row 0 of the
    // SII.
    QList<QPair<bool, int>> files;
    for (const bool sii : {false, true})
        if (const tM72StringGridModel* reixa = Reixa(sii); reixa && (!sii || SIIMostrat()))
            for (int r = 0; r < reixa->RowCount(); ++r)
                files << qMakePair(sii, r);
    const int pas = parMoviment == tTXMovimentFormularis::Avall ? 1 : -1;
    // A row not in the sequence has index -1, so going down starts at the first row and going up
    // finds nothing. Rows without an editable cell are passed over.
    for (int i = int(files.indexOf(qMakePair(parDes.SII, parDes.Row))) + pas; i >= 0 && i < files.size(); i += pas) {
        const auto [sii, r] = files.at(i);
        // The same column is tried first, then those to its left, then those to its right. Coming
        // from column 4 into the SII row, 4 and 3 are refused and 2 is taken.
        for (int c = parDes.Col; c >= cColPrimeraPeriodicitat; --c)
            if (CellaEditable({sii, c, r}))
                return tTXCellaFormularis{sii, c, r};
        for (int c = parDes.Col + 1; c < cColumnesReixaFormularis; ++c)
            if (CellaEditable({sii, c, r}))
                return tTXCellaFormularis{sii, c, r};
    }
    return std::nullopt;
}

void tTXFormularisEmpresa::Carrega(int parEmpresa)
{
    // Set before anything is read, because LlegeixEmpresa and the search for data take the company
    // from this field.
    Empresa = parEmpresa;
    tTXReixaFormularis::PosaTotEnBlanc(Formularis, FormularisSII);
    const QVariantMap fila = LlegeixEmpresa();
    auto txfor = Connexio().Open(QStringLiteral("SELECT * FROM TXFOR ORDER BY F_CODIGO"));
    // A company without a row is passed as null, which differs from a row with empty values.
    tTXReixaFormularis::CarregaDades(Formularis, FormularisSII, *txfor, tmEMP, fila.isEmpty() ? nullptr : &fila, Idioma);
    // The reader is released first, since CalculaLlistesFormularis may open more queries on the
    // same connection.
    txfor.reset();
    // Keeps the state as loaded; GravaFormularis compares the edited grids with it to find what
    // changed.
    Llistes = CalculaLlistesFormularis();
}

// Builds a query that returns the periods of the company's returns holding something beyond their
// initial values. It gives an empty text for a model without a table in the context or not defined
// there.
QString tTXFormularisEmpresa::DonaSQLPeriodeAmbDades(const QString& parCodi) const
{
    const QString codi = parCodi.trimmed();
    // For the SII any row counts as data, and the constant 'A' stands for its yearly period.
    if (codi == cSII)
        return QStringLiteral("SELECT 'A' AS D_PERIODO FROM TX") + cSII + QStringLiteral(" WHERE (D_EMPRESA=:EMPRESA)");
    tM72DadesDeThread* context = ContextActiu();
    const int index = context ? context->QuinaTaulaEs(QStringLiteral("TX") + codi) : -1;
    if (index < 0 || !FormulariDefinit(codi, context))
        return {};
    tM72BD_Driver& driver = context->DonaDriver();
    // The driver writes the constants, so the text suits the engine in use.
    const QString zero = driver.Driver_DonaValorConstantCamp(QVariant(0));
    const QString buit = driver.Driver_DonaValorConstantCamp(QVariant(QString(QLatin1String(""))));
    // Day zero of OLE dates, which counts as an empty date.
    const QString dataZero = driver.Driver_DonaValorConstantCamp(QVariant(QDate(1899, 12, 30)));
    QStringList condicions;
    const tM72DefinicioCamps& camps = *context->Taules.at(index).DefCamps;
    for (int i = 0; i < camps.Count(); ++i) {
        const tM72DefinicioCamp& camp = *camps[i];
        const QString nom = camp.NomCamp.toUpper();
        // These columns place the return or its user and are no declared data; comparing them
        // would make an empty return look filled.
        if (nom == QLatin1String("D_EMPRESA") || nom == QLatin1String("D_PERIODO") || nom == QLatin1String("D_NUM_DEC")
            || nom == QLatin1String("D_USUARIO"))
            continue;
        // New 303 returns come with these rates, so a value in them does not show that anyone
        // entered data.
        if (codi == QLatin1String("303") && tipus303().contains(nom))
            continue;
        // An 'N' is not empty and would pass the general text comparison, so these flags are
        // compared with 'S'. In the other comparisons a null column gives no match in SQL and
        // counts as empty.
        if (codi == QLatin1String("390") && flags390().contains(nom))
            condicions << nom + QStringLiteral("='S'");
        else if (EsTipusDadaNumeric(camp.Tipus))
            condicions << nom + QStringLiteral("<>") + zero;
        else if (camp.Tipus == tData || camp.Tipus == tDataHora)
            condicions << QStringLiteral("(") + nom + QStringLiteral(" IS NOT NULL AND ") + nom + QStringLiteral("<>") + dataZero
                              + QStringLiteral(")");
        else
            condicions << nom + QStringLiteral("<>") + buit;
    }
    QString sql = QStringLiteral("SELECT COALESCE(D_PERIODO, '') AS D_PERIODO FROM TX") + codi + QStringLiteral(" ")
                  + QStringLiteral("WHERE ") + QStringLiteral("(D_EMPRESA=:EMPRESA) ");
    // One filled column is enough. If no column was left to compare, each row of the company
    // counts.
    if (!condicions.isEmpty())
        sql += QStringLiteral("AND (") + condicions.join(QStringLiteral(" OR ")) + QStringLiteral(")");
    return sql;
}

QList<tPeriode> tTXFormularisEmpresa::PeriodesAmbDades(const QString& parCodi)
{
    const QString sql = DonaSQLPeriodeAmbDades(parCodi);
    if (sql.isEmpty())
        return {};
    tM72Opcions params;
    params.fPosaValorOpcio(QStringLiteral("EMPRESA"), Empresa);
    // The set removes repeated periods and sorts them in the order of tPeriode; GravaFormularis
    // needs that order to take the earliest and the last quarter.
    std::set<tPeriode> periodes;
    auto q = Connexio().Open(sql, params);
    while (q->Next()) {
        const QString codi = q->Value(0).toString().trimmed();
        // The SII answers "A": any row is data, as a yearly one.
        periodes.insert(codi == QLatin1String("A") ? peAnual : PeriodeDeCodi(codi));
    }
    return QList<tPeriode>(periodes.begin(), periodes.end());
}

// Sorts the models by whether they are marked and notes each one's letter. It reads the grids as
// they are now, so it serves both the loaded state and the edited one.
tTXLlistesFormularis tTXFormularisEmpresa::CalculaLlistesFormularis()
{
    tTXLlistesFormularis llistes;
    for (int r = 0; Formularis && r < Formularis->RowCount(); ++r) {
        const QString codi = Formularis->Cells(cColCodiFormulari, r).trimmed();
        const QChar per = codi.isEmpty() ? QChar(u' ') : periodicitatFila(*Formularis, r);
        // A letter is added even for a row without a code, so that position r in Periodes is
        // always grid row r.
        llistes.Periodes += per;
        if (codi.isEmpty())
            continue;
        if (per != u' ') {
            llistes.SiMarcats << codi;
        } else {
            // The database is asked about unmarked models alone, as the others need no check
            // before being deselected.
            llistes.NoMarcats << codi;
            if (!PeriodesAmbDades(codi).isEmpty())
                llistes.NoMarcatsAmbDades << codi;
        }
    }
    // The SII's letter goes after those of all the model rows, so its index is the row count of
    // the models grid.
    if (SIIVisible && FormularisSII && FormularisSII->RowCount() > 0
        && FormularisSII->Cells(cColCodiFormulari, 0).trimmed() == cSII) {
        if (marcat(*FormularisSII, cColSII, 0)) {
            llistes.SiMarcats << cSII;
            llistes.Periodes += u'A';
        } else {
            llistes.NoMarcats << cSII;
            llistes.Periodes += u' ';
        }
    }
    return llistes;
}

// Compares the grids with the loaded lists, asks what has to be asked, and only then builds and
// runs the statements. Returning before step 9 leaves the database untouched. A question without a
// callback takes a default answer, so the method can run without a window.
tTXResultatGravacio tTXFormularisEmpresa::GravaFormularis(const tTXPreguntesFormularis& parPreguntes)
{
    MissatgeError.clear();
    tM72DadesDeThread* context = ContextActiu();
    // The same test as in CalculaLlistesFormularis, so the SII is handled here exactly when its
    // letter is in the lists.
    const bool ambSII = SIIVisible && FormularisSII && FormularisSII->RowCount() > 0
                        && FormularisSII->Cells(cColCodiFormulari, 0).trimmed() == cSII;
    // 1. Both grids verify.
    for (tM72StringGridModel* reixa : {Formularis, ambSII ? FormularisSII : nullptr}) {
        if (!reixa)
            continue;
        int col = 0;
        int fila = 0;
        const auto avisa = [&parPreguntes](int parNumText) {
            if (parPreguntes.Verificacio)
                parPreguntes.Verificacio(parNumText);
        };
        // Stops at the first grid that fails and leaves the position in ColError, FilaError and
        // ErrorEnSII for the caller.
        if (!tTXReixaFormularis::VerificaReixa(*reixa, tmEMP, reixa == FormularisSII, col, fila, avisa)) {
            ColError = col;
            FilaError = fila;
            ErrorEnSII = reixa == FormularisSII;
            return tTXResultatGravacio::NoVerifica;
        }
    }

    try {
        DbConnection& connexio = Connexio();
        // 2, 3. Deselected models.
        const tTXLlistesFormularis nous = CalculaLlistesFormularis();
        const tTXLlistesFormularis& vells = Llistes;
        QStringList deseleccionats;
        QStringList deseleccionatsAmbDades;
        // Deselected means unmarked now and marked when loaded; a model that was already unmarked
        // is left out.
        for (const QString& codi : nous.NoMarcats)
            if (vells.SiMarcats.contains(codi)) {
                deseleccionats << codi;
                if (nous.NoMarcatsAmbDades.contains(codi))
                    deseleccionatsAmbDades << codi;
            }
        // The models whose deselection raises the question of keeping the activities in TXMOD.
        const auto deseleccionatModuls = [&deseleccionats] {
            return std::any_of(deseleccionats.begin(), deseleccionats.end(), [](const QString& c) {
                return c == QLatin1String("131") || c == QLatin1String("303") || c == QLatin1String("390");
            });
        };
        bool teModuls = false;
        {
            tM72Opcions params;
            params.fPosaValorOpcio(QStringLiteral("EMPRESA"), Empresa);
            auto q = connexio.Open(QStringLiteral("SELECT * FROM TXMOD WHERE (M_EMPRESA=:EMPRESA)"), params);
            teModuls = q->Next();
        }
        // Yes keeps the returns with data and flags their models 'D'; No deletes the returns of
        // all deselected models. With 303 holding data and 349 empty, Yes deletes 349's returns
        // and sets E_303='D', while No deletes both and writes 'N' for both.
        tTXRespostaDades resposta = tTXRespostaDades::Cap;
        if (!deseleccionatsAmbDades.isEmpty()) {
            resposta = parPreguntes.DeseleccionatsAmbDades ? parPreguntes.DeseleccionatsAmbDades(deseleccionatsAmbDades)
                                                           : tTXRespostaDades::Si;
            if (resposta == tTXRespostaDades::Cancela)
                return tTXResultatGravacio::Cancelat;
        } else if (!deseleccionats.isEmpty()) {
            // Nothing would be lost, so the answer is No without asking.
            resposta = tTXRespostaDades::No;
        }
        bool esborraModuls = false;
        // The activities are deleted only on an explicit refusal to keep them; without a callback
        // they stay.
        if (resposta == tTXRespostaDades::No && deseleccionatModuls() && teModuls)
            esborraModuls = parPreguntes.ConservaModuls ? !parPreguntes.ConservaModuls() : false;

        // 4. Changed periodicities.
        const QVariantMap guardada = LlegeixEmpresa();
        // Trimmed text of a stored field, empty for a null or a missing one. It shows the flags as
        // they are in the table, which the grid cannot tell apart: 'D' and 'N'.
        const auto guardat = [&guardada](const QString& parCamp) { return guardada.value(parCamp).toString().trimmed(); };
        QStringList compatibles;
        QStringList canviats;
        QStringList canviatsAmbDades;
        QMap<QString, tPeriode> trimestreDades;  // 349 back to quarterly: the last quarter that holds data
        int fila349Mensual = -1;
        tPeriode darrerTrimestre349 = peAutomatic;
        for (int r = 0; Formularis && r < Formularis->RowCount(); ++r) {
            const QString codi = Formularis->Cells(cColCodiFormulari, r).trimmed();
            const QChar nova = lletra(nous.Periodes, r);
            const QChar vella = lletra(vells.Periodes, r);
            // Deselected models were dealt with above; from here on come those marked with a
            // letter other than the loaded one.
            if (codi.isEmpty() || nova == vella || nova == u' ')
                continue;
            const QList<tPeriode> dades = PeriodesAmbDades(codi);
            // Without data the returns can be remade unasked. A newly marked model is not listed
            // here: step 8 creates its returns when its stored flag is neither 'S' nor 'D'.
            if (dades.isEmpty()) {
                if (vella != u' ')
                    canviats << codi;
                continue;
            }
            // The earliest period with data stands for the model's present periodicity in the
            // checks below.
            const tPeriode p = dades.first();
            tPeriode darrerTrimestre = peAutomatic;
            // The periods come in ascending order, so the last quarter met is the latest one.
            for (tPeriode d : dades)
                if (esTrimestre(d))
                    darrerTrimestre = d;
            if (codi == QLatin1String("349") && vella == u'M' && nova == u'T' && esTrimestre(p)) {
                // The quarters up to the last with data stay.
                trimestreDades.insert(codi, darrerTrimestre);
                canviatsAmbDades << codi;
            } else if (encaixa(nova, p)) {
                // The data already fits the new letter, so the returns are kept as they are: for
                // example, a model flagged 'D' with quarterly data that is marked quarterly again.
                compatibles << codi;
            } else if (codi == QLatin1String("349") && nova == u'M' && esTrimestre(p)) {
                // Set aside for step 6 and put in none of the lists, so the question of step 7
                // does not cover it.
                fila349Mensual = r;
                darrerTrimestre349 = darrerTrimestre;
            } else {
                // Here the data belongs to another periodicity and would be deleted, so step 7
                // asks first.
                canviatsAmbDades << codi;
            }
        }
        const int indexSII = Formularis ? Formularis->RowCount() : 0;
        if (ambSII) {
            const QChar nova = lletra(nous.Periodes, indexSII);
            const QChar vella = lletra(vells.Periodes, indexSII);
            if (nova != vella && nova != u' ') {
                const QList<tPeriode> dades = PeriodesAmbDades(cSII);
                // Data of the SII is reported as yearly, so marking it again finds its rows
                // compatible and keeps them.
                if (!dades.isEmpty() && nova == u'A' && dades.first() == peAnual)
                    compatibles << cSII;
                else if (!dades.isEmpty())
                    canviatsAmbDades << cSII;
                else if (vella != u' ')
                    canviats << cSII;
            }
        }

        // 5. Notices.
        if (!compatibles.isEmpty() && parPreguntes.Compatibles)
            parPreguntes.Compatibles(compatibles);
        if (teModuls && parPreguntes.AvisModuls) {
            bool abans = false;
            bool ara = false;
            for (const char* c : {"131", "303", "390"}) {
                const int r = FilaDeCodi(QLatin1String(c));
                abans = abans || (r >= 0 && lletra(vells.Periodes, r) != u' ');
                ara = ara || (r >= 0 && lletra(nous.Periodes, r) != u' ');
            }
            // Told when none of the three models was marked on loading and at least one is now.
            if (!abans && ara)
                parPreguntes.AvisModuls();
        }

        // 6. Model 349 to monthly: only months after the last quarter with data are offered,
        // so that no quarter holding data is deleted.
        QString mes349;
        if (fila349Mensual >= 0) {
            // The list is empty when the fourth quarter has data, and no change to monthly is then
            // possible.
            const QStringList mesos = MesosOferts349(darrerTrimestre349);
            std::optional<QString> mes;
            if (mesos.isEmpty()) {
                if (parPreguntes.Sense349Mensual)
                    parPreguntes.Sense349Mensual();
            } else {
                mes = parPreguntes.PrimerMes349 ? parPreguntes.PrimerMes349(mesos) : std::optional<QString>(mesos.first());
                // A month that was not offered is treated like no answer.
                if (mes && !mesos.contains(*mes))
                    mes.reset();
            }
            if (mes) {
                mes349 = *mes;
            } else {
                // Without a month the row goes back to quarterly in the grid itself, because step
                // 8 reads the periodicity to store from there.
                Formularis->PosaCells(4, fila349Mensual, QString());
                Formularis->PosaCells(3, fila349Mensual, QStringLiteral("S"));
            }
        }

        // 7. Changed models with data.
        bool acceptaCanvis = true;
        // Without a callback the changes count as accepted.
        if (!canviatsAmbDades.isEmpty())
            acceptaCanvis = parPreguntes.CanviatsAmbDades ? parPreguntes.CanviatsAmbDades(canviatsAmbDades) : true;
        if (!acceptaCanvis) {
            // A refusal also undoes the changes of models without data; the question covers the
            // whole set.
            for (const QString& codi : canviats + canviatsAmbDades) {
                const bool sii = codi == cSII;
                tM72StringGridModel* reixa = sii ? FormularisSII : Formularis;
                const int r = sii ? 0 : FilaDeCodi(codi);
                QChar vella = lletra(vells.Periodes, sii ? indexSII : r);
                // A model flagged 'D' was loaded unmarked and has no old letter, but its _PER
                // column still holds one, since step 8 leaves that column alone when it writes
                // 'D'.
                if (vella == u' ' && !sii && guardat(QStringLiteral("E_") + codi) == QLatin1String("D"))
                    vella = lletra(guardat(QStringLiteral("E_") + codi + QStringLiteral("_PER")), 0);
                // Clears the periodicity cells before the old one is marked; cells with "N" are
                // left as they are.
                for (int col = 2; col <= (sii ? 2 : 4); ++col)
                    if (reixa->Cells(col, r).trimmed() != QLatin1String("N"))
                        reixa->PosaCells(col, r, QString());
                // The reverse of periodicitatFila. With no old letter the result is -1 and the row
                // stays unmarked.
                const int colVella = vella == u'A' ? 2 : vella == u'T' ? 3 : vella == u'M' ? 4 : -1;
                if (colVella >= 0 && (!sii || colVella == 2))
                    reixa->PosaCells(colVella, r, QStringLiteral("S"));
            }
        }

        // 8. The statements.
        tTXArraySQL sql;
        for (const QString& codi : deseleccionats)
            if (resposta == tTXRespostaDades::No
                || (resposta == tTXRespostaDades::Si && !deseleccionatsAmbDades.contains(codi)))
                DonaSQLEsborraTotesDeclaracions(codi, sql, context);
        if (esborraModuls)
            sql << QStringLiteral("DELETE FROM TXMOD WHERE (M_EMPRESA=:EMPRESA)");
        // With month 05 the second to fourth quarters are deleted and months 05 to 12 created,
        // while the first quarter stays. Deleting first keeps quarterly and monthly returns from
        // overlapping.
        if (!mes349.isEmpty()) {
            const tPeriode mes = PeriodeDeCodi(mes349);
            DonaSQLEsborraDeclaracionsPeriode(QStringLiteral("349"), trimestreDeMes(mes), peTrimestre4, sql, context);
            DonaSQLCreaDeclaracionsPeriodes(QStringLiteral("349"), mes, peMes12, sql, context);
        }
        if (acceptaCanvis) {
            for (const QString& codi : canviats + canviatsAmbDades) {
                const bool sii = codi == cSII;
                const QString nova = text(lletra(nous.Periodes, sii ? indexSII : FilaDeCodi(codi)));
                if (trimestreDades.contains(codi)) {
                    // Model 349 back to quarterly. With data up to the second quarter, the yearly
                    // return, quarters 3 and 4 and the periods from peMes01 to peP3 are deleted,
                    // and quarters 3 and 4 are created empty. With data in the fourth quarter no
                    // quarter is touched.
                    const tPeriode d = trimestreDades.value(codi);
                    DonaSQLEsborraDeclaracionsPeriode(codi, peAnual, peAnual, sql, context);
                    if (d < peTrimestre4) {
                        DonaSQLEsborraDeclaracionsPeriode(codi, tPeriode(d + 1), peTrimestre4, sql, context);
                    }
                    DonaSQLEsborraDeclaracionsPeriode(codi, peMes01, peP3, sql, context);
                    if (d < peTrimestre4)
                        DonaSQLCreaDeclaracionsPeriodes(codi, tPeriode(d + 1), peTrimestre4, sql, context);
                    continue;
                }
                // All the returns are deleted before those of the new periodicity are created, so
                // no old period remains.
                DonaSQLEsborraTotesDeclaracions(codi, sql, context);
                DonaSQLCreaDeclaracionsPeriodicitat(codi, nova, sql, context);
            }
        }
        // The column values are gathered here and written in one UPDATE at the end. The
        // periodicity is read from the grid, not from nous, so the corrections of steps 6 and 7
        // count.
        QStringList assignacions;
        for (int r = 0; Formularis && r < Formularis->RowCount(); ++r) {
            const QString codi = Formularis->Cells(cColCodiFormulari, r).trimmed();
            if (codi.isEmpty() || !FormulariDefinit(codi, context))
                continue;
            const QString base = QStringLiteral("E_") + codi;
            const QChar per = periodicitatFila(*Formularis, r);
            const QString estat = guardat(base);
            // A model not filed until now may still have returns in its table. They are deleted
            // before new ones are created, except when step 4 found their data compatible.
            if (estat != QLatin1String("S") && estat != QLatin1String("D") && !compatibles.contains(codi)) {
                DonaSQLEsborraTotesDeclaracions(codi, sql, context);
                if (per != u' ')
                    DonaSQLCreaDeclaracionsPeriodicitat(codi, text(per), sql, context);
            }
            // Just the flag is written for 'D': the periodicity and the two columns after it keep
            // their stored values, which step 7 may need later to restore the row.
            if (per == u' '
                && ((resposta == tTXRespostaDades::Si && deseleccionatsAmbDades.contains(codi)) || estat == QLatin1String("D"))) {
                assignacions << base + QStringLiteral("='D'");
                continue;
            }
            assignacions << base + (per != u' ' ? QStringLiteral("='S'") : QStringLiteral("='N'"));
            const bool p = marcat(*Formularis, 5, r);
            const bool t = marcat(*Formularis, 6, r);
            // Columns 5 and 6 share one letter: both marked give X, the first alone P, the second
            // alone T.
            const QString pre = p && t ? QStringLiteral("X") : p ? QStringLiteral("P") : t ? QStringLiteral("T") : QString();
            // Columns 7, 8 and 9 give E, C and N; if more than one is marked, the leftmost wins.
            const QString pag = marcat(*Formularis, 7, r)   ? QStringLiteral("E")
                                : marcat(*Formularis, 8, r) ? QStringLiteral("C")
                                : marcat(*Formularis, 9, r) ? QStringLiteral("N")
                                                            : QString();
            assignacions << base + QStringLiteral("_PER='") + text(per) + u'\'';
            assignacions << base + QStringLiteral("_PRE='") + pre + u'\'';
            assignacions << base + QStringLiteral("_PAG='") + pag + u'\'';
        }
        if (ambSII && FormulariDefinit(cSII, context)) {
            const bool ara = marcat(*FormularisSII, cColSII, 0);
            const QString estat = guardat(QStringLiteral("E_SII"));
            if (estat != QLatin1String("S") && estat != QLatin1String("D") && !compatibles.contains(cSII)) {
                DonaSQLEsborraTotesDeclaracions(cSII, sql, context);
                if (ara)
                    DonaSQLCreaDeclaracionsPeriodicitat(cSII, QStringLiteral("A"), sql, context);
            }
            // An unmarked SII that was stored as 'D' stays 'D'. A mark in the grid comes first,
            // because the next line tests it before d.
            const bool d = (resposta == tTXRespostaDades::Si && deseleccionatsAmbDades.contains(cSII)) || estat == QLatin1String("D");
            assignacions << QStringLiteral("E_SII=") + (ara ? QStringLiteral("'S'") : d ? QStringLiteral("'D'") : QStringLiteral("'N'"));
        }
        // One statement for the whole row, such as E_303='S',E_303_PER='T' and so on. It uses the
        // same :EMPRESA parameter as the deletion from TXMOD.
        if (!assignacions.isEmpty())
            sql << QStringLiteral("UPDATE TXEMP SET ") + assignacions.join(u',') + QStringLiteral(" WHERE E_NUMERO=:EMPRESA");

        // 9. One transaction: a failure writes nothing and says why.
        tM72Opcions opcions;
        opcions.fPosaValorOpcio(QStringLiteral("EMPRESA"), Empresa);
        DbTransactionScope transaccio(connexio);
        // On a false result the method leaves without committing, with the connection's message
        // or, if that is empty, a general text.
        if (!ExecutaSQLAmbOpcionsTransaccio(true, sql, &connexio, opcions)) {
            MissatgeError = connexio.LastError().Message.isEmpty() ? QStringLiteral("No se han podido grabar los formularios")
                                                                   : connexio.LastError().Message;
            return tTXResultatGravacio::Error;
        }
        transaccio.Commit();
    } catch (const EM72Error& error) {
        // The try covers the reading and the preparation too, so an EM72Error from any step ends
        // as a result with a message and does not reach the window.
        MissatgeError = error.Missatge();
        return tTXResultatGravacio::Error;
    }
    return tTXResultatGravacio::Gravat;
}
