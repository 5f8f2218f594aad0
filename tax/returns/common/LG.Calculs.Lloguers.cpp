/*
 * Adds up, from the accounting entries of a period, the rent of each landlord and the tax withheld
 * on it, and gives either the totals or one row per landlord. Both calculations first fix the
 * calendar year of the period, then open one query ordered by landlord and entry and walk it
 * forward once. The walk holds the query and its current row, so a landlord's own data must be
 * read before its entries are added up. Landlords whose rent or withholding comes to zero are left
 * out of both results. The rate is worked out from the amounts and then adjusted to a fixed rate
 * of the year.
 */
#include "LG.Calculs.Lloguers.h"

#include "DbConnection.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "FilingRecordHelpers.h"
#include "M72.Defs.Funcions.h"

#include <QSet>

namespace {

QDate PrimerDia(int parAny, int parMes)
{
    return QDate(parAny, parMes, 1);
}

// The year matters for February: month 2 ends on the 29th in 2016 and on the 28th in 2017.
QDate DarrerDia(int parAny, int parMes)
{
    return QDate(parAny, parMes, DiesDelMes(parMes, parAny));
}

Money Import(const QVariant& parValor)
{
    return parValor.isNull() ? Money() : Money::fromVariant(parValor);
}

QString Text(const DbQuery& parQuery, const char* parCamp)
{
    return WithoutTrailingBlanks(parQuery.Value(QLatin1String(parCamp)).toString());
}

// A line "KEY:value" of the memo, whatever the key's case.
QString ValorObservacio(const QString& parObservacio, const char* parClau)
{
    QString valor;
    if (BuscaValorLiniaClau(parObservacio, QLatin1String(parClau), valor))
        return valor.trimmed();
    return QString();
}

// The condition 1=0 returns no rows but still describes the columns. The result decides whether
// OBSERVACIO is selected and later read, since naming a column that does not exist would make the
// query fail.
bool TeObservacio(DbConnection& parConnexio)
{
    auto query = parConnexio.Open(QStringLiteral("SELECT * FROM LGSBC WHERE 1=0"));
    return query->FieldIndex(QStringLiteral("OBSERVACIO")) >= 0;
}

// The last day comes before the first in the parameters, and both days belong to the period.
std::unique_ptr<DbQuery> PreparaConsultaLloguers(DbConnection& parConnexio, const QDate& parDarrera,
                                                 const QDate& parPrimera)
{
    const QString observacio = TeObservacio(parConnexio) ? QStringLiteral("OBSERVACIO,") : QString();
    // LGASS1 finds the line posted to a landlord account, and LGASS brings every line of that same
    // entry, where the rent and withholding accounts are. The walk depends on this ORDER BY:
    // without it the rows of a landlord or an entry would not be contiguous and would be added up
    // in pieces.
    return parConnexio.Open(
        QStringLiteral("SELECT S_NUMERO,S_CONCEPTO,S_NIF,S_NOM_FIS,S_LOCALID,S_DOMICIL,S_COMENTAR,") + observacio
            + QStringLiteral("LGASS.* FROM LGASS "
                             "INNER JOIN LGASS LGASS1 ON (LGASS.A_CODIGOBD = LGASS1.A_CODIGOBD) "
                             "AND (LGASS.A_NUM_DOCE = LGASS1.A_NUM_DOCE) "
                             "AND (LGASS.A_NUM_DOCS = LGASS1.A_NUM_DOCS) "
                             "AND (LGASS.A_NUM_DOCN = LGASS1.A_NUM_DOCN) "
                             "AND (LGASS.A_FECHA = LGASS1.A_FECHA) "
                             "INNER JOIN LGSBC ON LGASS1.A_SUBCNTA = LGSBC.S_NUMERO "
                             "WHERE (S_NUMERO>=40000000) AND (S_NUMERO<=41099999) AND "
                             "(LGASS1.A_FECHA>=:FECHAI) AND (LGASS1.A_FECHA<=:FECHAF) "
                             "ORDER BY S_NUMERO,LGASS.A_CODIGOBD,LGASS.A_NUM_DOCE,LGASS.A_NUM_DOCS,LGASS.A_NUM_DOCN,"
                             "LGASS.A_FECHA,LGASS.A_LINEA"),
        DbParams({{"FECHAI", parPrimera}, {"FECHAF", parDarrera}}));
}

// Identifies an entry by the same five columns as the join. The separator keeps neighbouring
// values apart, so "1" and "23" do not give the same key as "12" and "3".
QString ClauAssentament(const DbQuery& parQuery)
{
    return Text(parQuery, "A_CODIGOBD") + u'|' + Text(parQuery, "A_NUM_DOCE") + u'|' + Text(parQuery, "A_NUM_DOCS")
           + u'|' + parQuery.Value(QStringLiteral("A_NUM_DOCN")).toString() + u'|'
           + parQuery.Value(QStringLiteral("A_FECHA")).toDate().toString(Qt::ISODate);
}

// A forward-only walk of the entries query, one landlord at a time.
class tRecorregutLloguers {
public:
    tRecorregutLloguers(std::unique_ptr<DbQuery> parQuery, const tLGProgresLloguers& parProgres)
        : fQuery(std::move(parQuery)), fProgres(parProgres)
    {
        // Moves to the first row at once, so HiHaFila answers correctly before anything has been
        // added up.
        Avanca();
    }
    bool HiHaFila() const { return fHiHaFila; }
    const DbQuery& Fila() const { return *fQuery; }

    // Adds up the current landlord's entries and leaves the walk on the next landlord's first
    // row. Every entry is walked from its first line, each line once (an entry with two lines on
    // the landlord comes twice from the join).
    void AcumulaSubcompte(int parAny, int parPrimerMes, Money& parPercentatge, Money& parRetencio, Money& parLloguer)
    {
        // Needs a current row, so callers check HiHaFila first. The amounts are added to what the
        // parameters already hold, so they have to arrive at zero.
        const qint64 subcompte = fQuery->Value(QStringLiteral("S_NUMERO")).toLongLong();
        while (fHiHaFila && fQuery->Value(QStringLiteral("S_NUMERO")).toLongLong() == subcompte) {
            const QString assentament = ClauAssentament(*fQuery);
            Money lloguer;
            Money retencio;
            // Line numbers are only compared within one entry, so the set starts empty for each.
            QSet<int> linies;
            // The end of the query is tested first because there is no row to read after it. The
            // landlord is tested too, as the same entry can come again under the next one.
            while (fHiHaFila && fQuery->Value(QStringLiteral("S_NUMERO")).toLongLong() == subcompte
                   && ClauAssentament(*fQuery) == assentament) {
                const int linia = fQuery->Value(QStringLiteral("A_LINEA")).toInt();
                if (!linies.contains(linia)) {
                    linies.insert(linia);
                    const QString compte = fQuery->Value(QStringLiteral("A_SUBCNTA")).toString().trimmed();
                    // Only accounts beginning with 6211 count as rent and with 4753 as
                    // withholding. Other lines, such as the landlord's own, add nothing.
                    if (compte.startsWith(QLatin1String("6211")))
                        lloguer += Import(fQuery->Value(QStringLiteral("A_IMPORTE")));
                    else if (compte.startsWith(QLatin1String("4753")))
                        retencio += Import(fQuery->Value(QStringLiteral("A_IMPORTE")));
                }
                Avanca();
            }
            // An entry with only one of the two amounts is skipped whole, which also keeps the
            // division below from having a zero divisor. The inner loop has already moved on, so
            // continue cannot repeat it.
            if (lloguer == Money() || retencio == Money())
                continue;
            parLloguer += lloguer;
            parRetencio += retencio;
            // Assigned and not added: with several entries the rate kept is that of the last one
            // counted. A rent of 1000 with 190 withheld gives 190 * 100 / 1000 = 19.
            parPercentatge = AjustaPercentatgeRetencioLloguer(ArrodoneixMoneda(4, retencio * Money(100) / lloguer),
                                                              parAny, parPrimerMes);
        }
    }

private:
    void Avanca()
    {
        fHiHaFila = fQuery->Next();
        // The callback is optional. When there is one it is called on every twentieth advance.
        if (fProgres && ++fFiles % 20 == 0)
            fProgres();
    }

    std::unique_ptr<DbQuery> fQuery;
    tLGProgresLloguers fProgres;
    bool fHiHaFila = false;
    int fFiles = 0;
};

// Both limits are excluded, so 18.5 is neither inside 17.5 to 18.5 nor inside 18.5 to 19.5.
bool Dins(const Money& parValor, const char* parBaix, const char* parAlt)
{
    return parValor > Money::fromString(QString::fromLatin1(parBaix)) && parValor < Money::fromString(QString::fromLatin1(parAlt));
}

void DadesSubcompte(const DbQuery& parFila, bool parAmbObservacio, tLGLloguerLlogater& parLlogater)
{
    parLlogater.Subcompte = parFila.Value(QStringLiteral("S_NUMERO")).toLongLong();
    parLlogater.NIF = Text(parFila, "S_NIF").remove(u'-');
    parLlogater.Nom = Text(parFila, "S_NOM_FIS").trimmed();
    if (parLlogater.Nom.isEmpty())
        parLlogater.Nom = Text(parFila, "S_CONCEPTO");
    parLlogater.Localitat = Text(parFila, "S_LOCALID");
    const QString observacio = parAmbObservacio ? parFila.Value(QStringLiteral("OBSERVACIO")).toString() : QString();
    parLlogater.RefCadastral = ValorObservacio(observacio, "REF_CAT");
    if (parLlogater.RefCadastral.isEmpty())
        parLlogater.RefCadastral = Text(parFila, "S_COMENTAR").trimmed();
    parLlogater.CodiMunicipi = ValorObservacio(observacio, "COD_MUN");
    QString municipi, cp, carrer, numero;
    SeparaCodiPostalPoblacio(parLlogater.Localitat, municipi, cp);
    parLlogater.Municipi = municipi.left(24);
    // As a number the postcode loses its leading zero: "08001" gives 8001 and province 8. A text
    // that is not a number gives 0.
    parLlogater.CodiPostal = cp.trimmed().toInt();
    parLlogater.Provincia = cp.left(2).trimmed().toInt();
    // Compared as text, before the conversion, so "01" keeps its zero. An empty postcode falls
    // into 1.
    parLlogater.Situacio = QStringList{"01", "20", "31", "48"}.contains(cp.left(2)) ? 2 : 1;
    SeparaCarrerNumero(Text(parFila, "S_DOMICIL"), carrer, numero);
    parLlogater.NomVia = carrer.trimmed().left(30);
    parLlogater.Numero = numero.left(5).toInt();
}

}  // namespace

tLGExerciciComptable DonaExerciciComptable(tM72DadesDeThread& parContext)
{
    return {parContext.ValorINI(QStringLiteral("I_INI_EJER")).toDate(),
            parContext.ValorINI(QStringLiteral("I_FIN_EJER")).toDate()};
}

// Starts from the year in which the exercise begins and moves to the next only if the whole period
// lies before that day. With an exercise from 1 July 2017, months 1 to 3 belong to 2018 and months
// 7 to 9 to 2017, while months 4 to 9 cross the start and stay in 2017.
int DonaAnyPeriode(const tLGExerciciComptable& parExercici, int parPrimerMes, int parDarrerMes)
{
    int any = parExercici.Inici.year();
    if (PrimerDia(any, parPrimerMes) < parExercici.Inici && DarrerDia(any, parDarrerMes) < parExercici.Inici)
        ++any;
    return any;
}

int DonaAnyPeriodeAmbGener(tM72DadesDeThread& parContext, int parPrimerMes, int parDarrerMes)
{
    const tLGExerciciComptable exercici = DonaExerciciComptable(parContext);
    // Only a period that starts in January can change year here. If there are entries after the
    // end of the exercise, its start is moved to the year of the user's date: with the exercise
    // 2016, an entry of January 2017 and a user date in 2017, months 1 to 3 are those of 2017.
    if (parPrimerMes == 1) {
        tM72ArrayOfVariant posterior;
        DonaValorsSQL(QStringLiteral("SELECT A_CODIGO FROM LGASS WHERE A_FECHA>:FECHA"), DbParams({{"FECHA", exercici.Fi}}),
                      &parContext.GetConnexioEmpresa(), posterior);
        if (!posterior.isEmpty()) {
            tLGExerciciComptable treball = exercici;
            treball.Inici = QDate(parContext.DataUsuari().date().year(), exercici.Inici.month(), exercici.Inici.day());
            return DonaAnyPeriode(treball, parPrimerMes, parDarrerMes);
        }
    }
    return DonaAnyPeriode(exercici, parPrimerMes, parDarrerMes);
}

// Absorbs the rounding of the cents: 63.33 withheld on 333.33 is about 18.999 per cent and becomes
// 19 in 2017. The first range that matches wins, and a rate outside all of them is returned
// unchanged.
Money AjustaPercentatgeRetencioLloguer(const Money& parPercentatge, int parAny, int parPrimerMes)
{
    const Money& r = parPercentatge;
    if (parAny <= 2006) {
        if (Dins(r, "14.5", "15.5"))
            return Money(15);
        if (Dins(r, "7", "8"))
            return Money::fromString(u"7.5");
        return r;
    }
    if (parAny <= 2009 && Dins(r, "17.5", "18.5"))
        return Money(18);
    if ((parAny <= 2011 || parAny >= 2016) && Dins(r, "18.5", "19.5"))
        return Money(19);
    if (Dins(r, "20.5", "21.5"))
        return Money(21);
    // In 2015 the month decides between two overlapping ranges: 19.7 becomes 20 in a period that
    // starts before July and 19.5 in one that starts later.
    if (parAny == 2015 && parPrimerMes < 7 && Dins(r, "19.5", "20.5"))
        return Money(20);
    if (parAny == 2015 && parPrimerMes >= 7 && Dins(r, "19", "20"))
        return Money::fromString(u"19.5");
    if (Dins(r, "8.5", "9.5"))
        return Money(9);
    return r;
}

tLGTotalsLloguers SumaLloguersRetencionsPeriode(tM72DadesDeThread& parContext, int parPrimerMes, int parDarrerMes,
                                                const tLGProgresLloguers& parProgres)
{
    const int any = DonaAnyPeriodeAmbGener(parContext, parPrimerMes, parDarrerMes);
    tLGTotalsLloguers totals;
    tRecorregutLloguers recorregut(PreparaConsultaLloguers(parContext.GetConnexioEmpresa(), DarrerDia(any, parDarrerMes),
                                                           PrimerDia(any, parPrimerMes)),
                                   parProgres);
    while (recorregut.HiHaFila()) {
        // Declared inside the loop so that each landlord starts from zero.
        Money percentatge, retencio, lloguer;
        recorregut.AcumulaSubcompte(any, parPrimerMes, percentatge, retencio, lloguer);
        // Also leaves out a landlord whose entries cancel out, such as 1000 and -1000.
        if (lloguer == Money() || retencio == Money())
            continue;
        ++totals.Llogaters;
        totals.Lloguer = ArrodoneixCentims(totals.Lloguer + lloguer);
        totals.Retencio = ArrodoneixCentims(totals.Retencio + retencio);
    }
    return totals;
}

QList<tLGLloguerLlogater> CalculaLloguersRetencions(tM72DadesDeThread& parContext, int parPrimerMes, int parDarrerMes,
                                                    const tLGProgresLloguers& parProgres)
{
    const int any = DonaAnyPeriode(DonaExerciciComptable(parContext), parPrimerMes, parDarrerMes);
    DbConnection& connexio = parContext.GetConnexioEmpresa();
    const bool ambObservacio = TeObservacio(connexio);
    tRecorregutLloguers recorregut(PreparaConsultaLloguers(connexio, DarrerDia(any, parDarrerMes), PrimerDia(any, parPrimerMes)),
                                   parProgres);
    QList<tLGLloguerLlogater> files;
    Money totalBase, totalRetencio;
    while (recorregut.HiHaFila()) {
        tLGLloguerLlogater llogater;
        // Has to come before AcumulaSubcompte, which leaves the walk on the next landlord's row or
        // past the end.
        DadesSubcompte(recorregut.Fila(), ambObservacio, llogater);
        recorregut.AcumulaSubcompte(any, parPrimerMes, llogater.Percentatge, llogater.Retencio, llogater.Base);
        if (llogater.Base == Money() || llogater.Retencio == Money())
            continue;
        totalBase = ArrodoneixCentims(totalBase + llogater.Base);
        totalRetencio = ArrodoneixCentims(totalRetencio + llogater.Retencio);
        // Each row carries the running totals up to itself: after 1000 and 500 of rent, the second
        // row holds 1500. The last row therefore holds the totals of the whole list.
        llogater.TotalBase = totalBase;
        llogater.TotalRetencio = totalRetencio;
        files << llogater;
    }
    return files;
}
