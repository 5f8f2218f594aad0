/*
 * Describes four upgrade steps as lists of column changes, with data statements for two of them.
 * Columns are added as chains, in which one new column names the one before it as its predecessor,
 * so the order of the entries matters. A table's list usually closes by renaming a D_VER marker
 * column, and the later stages of the chain query some of those markers to decide whether a step
 * still has to run. One step reads the database first, because its inserts depend on the companies
 * found.
 */
#include "TX.Tractaments.TransformacioVer17.h"

#include "DbConnection.h"
#include "UpgradeNames.h"

namespace {

// Amounts added one after the other, the first after parDespres.
void afegeixImports(tTXCanvisTaula& parTaula, const QStringList& parColumnes, const QString& parDespres)
{
    // After D_081, the list D_093, D_094 becomes D_093 after D_081 and D_094 after D_093, so the
    // columns end up in list order.
    QString despres = parDespres;
    for (const QString& columna : parColumnes) {
        parTaula.Canvis << Afegeix(columna, Import142(), despres);
        despres = columna;
    }
}

// Both ends are included and numbers are padded to three digits: 500 to 504 gives D_500 up to
// D_504.
QStringList caselles(int parDes, int parFins)
{
    QStringList noms;
    for (int n = parDes; n <= parFins; ++n)
        noms << QStringLiteral("D_%1").arg(n, 3, 10, QLatin1Char('0'));
    return noms;
}

}  // namespace

QList<tTXCanvisTaula> tTXTransforma17A::CanvisColumnes() const
{
    tTXCanvisTaula tx202{Q("TX202"), {}};
    for (const char* columna : {"D_VOP_6MI", "D_REDD", "D_036", "D_009", "D_043"})
        tx202.Canvis << Esborra(Q(columna));
    tx202.Canvis << Afegeix(Q("D_ENT_L101"), Text(1), Q("D_ENT_L09"))
                 << Reanomena(Q("D_VER2016A"), Q("D_VER2017A"), Q("D_034"));
    return {tx202};
}

QList<tTXCanvisTaula> tTXTransforma17B005::CanvisColumnes() const
{
    tTXCanvisTaula tx190a{Q("TX190A"),
                          {Afegeix(Q("R_PESP_IL"), Import142(), Q("R_RPICE_IL")),
                           Afegeix(Q("R_I_CTE_IL"), Import142(), Q("R_PESP_IL"))}};
    tTXCanvisTaula tx190{Q("TX190"), {Reanomena(Q("D_VER2016A"), Q("D_VER2017A"), Q("D_003"))}};
    tTXCanvisTaula tx303{Q("TX303"), {Afegeix(Q("D_EXO_390"), Text(1), Q("D_CACR_AU")), Esborra(Q("D_082"))}};
    afegeixImports(tx303, {Q("D_093"), Q("D_094")}, Q("D_081"));
    tx303.Canvis << Esborra(Q("D_087"));
    afegeixImports(tx303, {Q("D_095"), Q("D_096"), Q("D_097"), Q("D_098"), Q("D_079"), Q("D_099")}, Q("D_086"));
    // Five groups: type code, base, quota, flag and rate.
    QString despres = Q("D_073");
    // g=0 covers D_500 to D_504 and g=4 covers D_520 to D_524. The predecessor carries over from
    // group to group, so D_524 ends the run and the next block can follow it.
    for (int g = 0; g <= 4; ++g) {
        const QStringList grup = caselles(500 + 5 * g, 504 + 5 * g);
        const tTXColumna tipus[] = {Text(3), Import142(), Import142(), Text(1), Import62()};
        for (int i = 0; i < 5; ++i) {
            tx303.Canvis << Afegeix(grup.at(i), tipus[i], despres);
            despres = grup.at(i);
        }
    }
    afegeixImports(tx303, caselles(700, 735), Q("D_524"));
    tx303.Canvis << Reanomena(Q("D_VER2015B"), Q("D_VER2017A"), Q("D_735"));
    return {tx190a, tx190, tx303};
}

QStringList tTXTransforma17B005::SentenciesDades() const
{
    // Model 347's operation flags go from S/N to X/blank.
    QStringList sql;
    for (const char* columna : {"R_OPE_SEG", "R_ARR_LOC", "R_IVA_CAJ", "R_OPE_ISP", "R_REG_ADU"}) {
        const QString c = Q(columna);
        // Values other than S and N stay as they are, and a second run finds nothing left to
        // change.
        sql << QStringLiteral("UPDATE TX347A SET %1='X' WHERE (%1='S')").arg(c)
            << QStringLiteral("UPDATE TX347A SET %1=' ' WHERE (%1='N')").arg(c);
    }
    return sql;
}

QList<tTXCanvisTaula> tTXTransforma17B177::CanvisColumnes() const
{
    tTXCanvisTaula tx200{Q("TX200"), {Esborra(Q("D_1035")), Esborra(Q("D_595")), Esborra(Q("D_596"))}};
    QStringList noves;
    for (int n = 1785; n <= 1796; ++n)
        noves << QStringLiteral("D_%1").arg(n);
    afegeixImports(tx200, noves, Q("D_592"));
    afegeixImports(tx200, {Q("D_1797"), Q("D_1798"), Q("D_1799")}, Q("D_597"));
    tx200.Canvis << Reanomena(Q("D_VER2016A"), Q("D_VER2017A"), Q("D_1044"));
    return {tx200};
}

// Overrides the fixed statement list because the inserts depend on which companies have no TX200
// row at all. A company with any row is left out, so a repeated run adds nothing; with no company
// found, the empty list counts as success.
bool tTXTransforma17B177::Dades(DbConnection& parConnexio)
{
    QList<qint64> empreses;
    {
        auto query = parConnexio.Open(QStringLiteral(
            "SELECT E_NUMERO FROM TXEMP LEFT JOIN TX200 ON (TX200.D_EMPRESA=TXEMP.E_NUMERO) "
            "WHERE (E_200='S') AND (D_EMPRESA IS NULL)"));
        while (query->Next())
            empreses << query->Value(0).toLongLong();
    }
    QStringList sql;
    for (qint64 empresa : empreses)
        sql << QStringLiteral("INSERT INTO TX200 (D_EMPRESA, D_PERIODO, D_NUM_DEC, D_USUARIO) VALUES (%1,'AN',0,'X')")
                   .arg(empresa);
    return ExecutaEnTransaccio(parConnexio, sql);
}

// D_SII_VOL goes directly after D_CACR_AU, ahead of the D_EXO_390 that step 17B005 put there. The
// marker D_VER2017B is what stage 18 looks for before running this step.
QList<tTXCanvisTaula> tTXTransforma17B006::CanvisColumnes() const
{
    return {{Q("TX303"),
             {Afegeix(Q("D_SII_VOL"), Text(1), Q("D_CACR_AU")), Reanomena(Q("D_VER2017A"), Q("D_VER2017B"), Q("D_735"))}}};
}
