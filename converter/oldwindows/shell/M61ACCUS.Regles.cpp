/*
 * Carries access levels between the company's tables and a fixed array of user rows, keeping the
 * stored form of each level name and translating it only for display. Loading and listing walk the
 * users table in record order, because the first record decides who is the supervisor, and look up
 * the other users by code in the user-levels table. Saving goes through the array and writes to
 * that same table. A user with no record there has the default level, a convention that loading,
 * listing and saving share.
 */
#include "M61ACCUS.Regles.h"

#include "TM61ACCESF.Regles.h"

namespace {

const QString kCampCodiAccus = QStringLiteral("A_CODIGO");
const QString kCampGrupAccus = QStringLiteral("A_GRUPO");
const QString kTagAccus = QStringLiteral("TAG1");

bool BuscaUsuariAccus(TM61Taula& parNivellsUsuaris, const QString& parCodi)
{
    // A successful search leaves the table on the user's record, and the callers read or edit that
    // current record straight away.
    return BuscaRegistre(parNivellsUsuaris, kTagAccus, {kCampCodiAccus}, {parCodi});
}

// Walks the users table in record order (the first record is the supervisor), leaving its
// order as it was.
class TOrdreRegistresAccus {
public:
    // The index name is taken before the body clears it. First then puts the cursor on the
    // supervisor's record, so callers start their loop without positioning the table.
    explicit TOrdreRegistresAccus(TM61Taula& parTaula) : fTaula(parTaula), fIndex(parTaula.IndexName())
    {
        fTaula.SetIndexName(QString());
        fTaula.First();
    }
    ~TOrdreRegistresAccus()
    {
        // An exception leaving a destructor would end the program, so an EM72Error while restoring
        // the index is dropped.
        try {
            fTaula.SetIndexName(fIndex);
        } catch (const EM72Error&) {
        }
    }

private:
    // Held by reference: the table must outlive this object. Its index comes back at the end, its
    // cursor position does not.
    TM61Taula& fTaula;
    QString fIndex;
};

}  // namespace

QString DonaNomNivellIdioma(const QString& parNom, int parIdioma)
{
    return NomNivellMostrat(parNom, parIdioma);
}

QString DonaNomNivellIntern(const QString& parNom, int parIdioma)
{
    // The way back is found by translating each built-in level and comparing, so parIdioma must be
    // the language the name was shown in. A name that matches none is returned as it came.
    for (const QString& intern : kNivellsFixos)
        if (NomNivellMostrat(intern, parIdioma) == parNom)
            return intern;
    return parNom;
}

QStringList NivellsLlistaAccus(TM61Taula& parNomsNivells, int parIdioma)
{
    QStringList nivells;
    for (const QString& intern : kNivellsFixos)
        nivells << NomNivellMostrat(intern, parIdioma);
    for (parNomsNivells.First(); !parNomsNivells.Eof(); parNomsNivells.Next()) {
        const QString nom = parNomsNivells.FieldByName(QStringLiteral("A_NOMBRE")).AsString();
        const QString net = nom.trimmed();
        // Built-in names are already in the list and would appear twice. This comparison is
        // case-sensitive, and repeated names within the table itself are not filtered.
        if (kNivellsFixos.contains(net) || net.compare(QLatin1String("NARVEX7"), Qt::CaseInsensitive) == 0)
            continue;
        nivells << net;
    }
    return nivells;
}

int CarregaMatriuAccus(tMatriuDades& parMatriu, TM61Taula& parUsuaris, TM61Taula& parNivellsUsuaris,
                       const QStringList& parNivellsIntern)
{
    // Rows of an earlier load must go, since the first blank code is what ends the list when it is
    // saved.
    parMatriu.fill(TTipusDades());
    int supervisor = 0;
    int fila = 0;
    const TOrdreRegistresAccus ordre(parUsuaris);
    for (; !parUsuaris.Eof() && fila < kMaximUsuarisAccus; parUsuaris.Next()) {
        // The increment comes before the access, so the first user lands in row 1 and the 200th in
        // row 200, the last one the array has.
        TTipusDades& dades = parMatriu[size_t(++fila)];
        dades.Codi = parUsuaris.FieldByName(QStringLiteral("U_CODIGO")).AsString();
        dades.Nom = parUsuaris.FieldByName(QStringLiteral("U_NOMBRE")).AsString();
        if (supervisor == 0) {
            // The first user gets this level without a lookup, whatever the user-levels table
            // holds for that code.
            supervisor = fila;
            dades.Nivell = kNivellSupervisor;
            continue;
        }
        if (BuscaUsuariAccus(parNivellsUsuaris, dades.Codi)) {
            const QString nivell = parNivellsUsuaris.FieldByName(kCampGrupAccus).AsString();
            // A stored level outside the offered ones leaves Nivell blank, and the test below then
            // turns it into the default.
            if (parNivellsIntern.contains(nivell) || parNivellsIntern.contains(nivell.trimmed()))
                dades.Nivell = nivell.trimmed();
        }
        if (dades.Nivell.trimmed().isEmpty())
            dades.Nivell = kNivellPredeterminat;
    }
    return supervisor;
}

void GravaMatriuAccus(const tMatriuDades& parMatriu, TM61Taula& parNivellsUsuaris)
{
    // The row number is tested before the row is read: with 200 users the loop stops at 201
    // without touching the array.
    for (int fila = 1; fila <= kMaximUsuarisAccus && !parMatriu[size_t(fila)].Codi.trimmed().isEmpty(); ++fila) {
        const TTipusDades& dades = parMatriu[size_t(fila)];
        // An existing record is rewritten even with the default level, otherwise the user would
        // keep the former one. Without a record the default already holds, so nothing is added.
        if (BuscaUsuariAccus(parNivellsUsuaris, dades.Codi)) {
            parNivellsUsuaris.Edit();
            parNivellsUsuaris.FieldByName(kCampGrupAccus).SetAsString(dades.Nivell);
            parNivellsUsuaris.Post();
        } else if (dades.Nivell != kNivellPredeterminat) {
            parNivellsUsuaris.Append();
            parNivellsUsuaris.FieldByName(kCampCodiAccus).SetAsString(dades.Codi);
            parNivellsUsuaris.FieldByName(kCampGrupAccus).SetAsString(dades.Nivell);
            parNivellsUsuaris.Post();
        }
    }
}

// Unlike CarregaMatriuAccus, this has no limit of 200 users and does not compare the stored level
// with the offered ones: whatever is not blank is listed.
void CarregaLlistatNivellsUsuaris(TM61Taula& parLlistat, TM61Taula& parUsuaris, TM61Taula& parNivellsUsuaris)
{
    bool primer = true;
    const TOrdreRegistresAccus ordre(parUsuaris);
    for (; !parUsuaris.Eof(); parUsuaris.Next()) {
        const QString codi = parUsuaris.FieldByName(QStringLiteral("U_CODIGO")).AsString();
        QString nivell = kNivellPredeterminat;
        if (primer)
            nivell = kNivellSupervisor;
        else if (BuscaUsuariAccus(parNivellsUsuaris, codi)) {
            const QString guardat = parNivellsUsuaris.FieldByName(kCampGrupAccus).AsString();
            if (!guardat.trimmed().isEmpty())
                nivell = guardat.trimmed();
        }
        primer = false;
        parLlistat.Append();
        parLlistat.FieldByName(QStringLiteral("TERMINAL")).SetAsString(codi);
        parLlistat.FieldByName(QStringLiteral("USUARIO")).SetAsString(parUsuaris.FieldByName(QStringLiteral("U_NOMBRE")).AsString());
        parLlistat.FieldByName(QStringLiteral("NIVEL")).SetAsString(nivell);
        parLlistat.Post();
    }
}

QList<M61EstrucCamp> EstructuraLlistatAccus()
{
    // The names must match the ones CarregaLlistatNivellsUsuaris writes by.
    return {{QStringLiteral("TERMINAL"), 1, 1, 0}, {QStringLiteral("USUARIO"), 1, 25, 0}, {QStringLiteral("NIVEL"), 1, 30, 0}};
}
