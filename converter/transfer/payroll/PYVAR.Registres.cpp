/*
 * Finds the records and files that belong to one worker or one company file, working on tables
 * that the caller owns and passes in. For the previous year a path is built from the PYINI row,
 * split into folder and name and given to the table before it is opened; table-layer errors on
 * that way become a plain false. The agreement search and the contribution sum let such errors
 * through. The sum puts back the index and record it found, while the agreement search leaves its
 * table on the record sought.
 */
#include "PYVAR.Registres.h"

#include "CompanyOpening.h"
#include "DataServer.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"

namespace {

QString TextRegistre(TM61Taula& parTaula, const QString& parCamp)
{
    return parTaula.FieldByName(parCamp).AsString();
}

qint64 EnterRegistre(TM61Taula& parTaula, const QString& parCamp)
{
    return parTaula.FieldByName(parCamp).AsInteger();
}

QString FitxerAnyAnterior(TM61Taula& parTaulaIni, const QString& parPrefix)
{
    const QString carpeta = AbsolutitzaRuta(m61::TreuEspais(TextRegistre(parTaulaIni, QStringLiteral("I_RUTA_ANT"))));
    return carpeta + parPrefix + m61::NormalitzaCodiEmpresa(QString::number(EnterRegistre(parTaulaIni, QStringLiteral("I_NUM_ANT"))))
           + QStringLiteral(".DBF");
}

void AssignaFitxer(TM61Taula& parTaula, const QString& parFitxer)
{
    // The backslash stays with the folder. Without one, lastIndexOf gives -1, so the folder is
    // empty and the whole text becomes the table name.
    const int barra = int(parFitxer.lastIndexOf('\\'));
    parTaula.SetSubdir(parFitxer.left(barra + 1));
    parTaula.SetTableName(parFitxer.mid(barra + 1));
}

bool MateixaVersio(TM61Taula& parTaulaIni, TM61Taula& parAnterior)
{
    // The field is looked for first, so that an older file without I_VERDAT counts as another
    // version and is not read for it.
    return parAnterior.DonaCampMotor(QStringLiteral("I_VERDAT"))
           && VersionsIguals(TextRegistre(parTaulaIni, QStringLiteral("I_VERDAT")), TextRegistre(parAnterior, QStringLiteral("I_VERDAT")));
}

bool ObreAnyAnterior(TM61Taula& parTaulaIni, TM61Taula& parTaula, const QString& parPrefix)
{
    // A table that is already open is taken as it stands, without comparing its file with the one
    // the row names.
    if (parTaula.Active())
        return true;
    try {
        AssignaFitxer(parTaula, FitxerAnyAnterior(parTaulaIni, parPrefix));
        ObreTaula(parTaula, 1001);
        return true;
    } catch (const EM72Error&) {
        return false;
    }
}

}  // namespace

void BuscaConveniTreballador(TM61Taula& parConvenis, TM61Taula& parEmpresa, TM61Taula& parTreballador)
{
    const qint64 conveni = EnterRegistre(parTreballador, QStringLiteral("T_NUMCON"));
    // With T_NUMCON 12 and E_NUMCON 12 for company 3 the key is ("E", 3); with E_NUMCON 15 it is
    // ("C", 12).
    const bool propi = conveni == EnterRegistre(parEmpresa, QStringLiteral("E_NUMCON"));
    const QString clau = propi ? QStringLiteral("E") : QStringLiteral("C");
    const qint64 numero = propi ? EnterRegistre(parTreballador, QStringLiteral("T_NUMEMP")) : conveni;
    // Workers read one after another often share an agreement, so a table already on the right
    // record saves the seek. At the end of the table there is no record to compare, hence the Eof
    // test first.
    if (!parConvenis.Eof() && TextRegistre(parConvenis, QStringLiteral("C_CLAVE")) == clau
        && EnterRegistre(parConvenis, QStringLiteral("C_NUMERO")) == numero)
        return;
    BuscaRegistre(parConvenis, QStringLiteral("TAG1"), {QStringLiteral("C_CLAVE"), QStringLiteral("C_NUMERO")},
                  {clau, QString::number(numero)});
}

bool ComprovaDadesAnyAnterior(TM61Taula& parTaulaIni, TM61Taula& parAnterior)
{
    try {
        // -1 marks a company file without a previous year, so no path is built from it.
        if (EnterRegistre(parTaulaIni, QStringLiteral("I_NUM_ANT")) == -1)
            return false;
        const QString fitxer = FitxerAnyAnterior(parTaulaIni, QStringLiteral("PYINI"));
        if (!ExisteixFitxer(fitxer, true) || !ExisteixIndexOMemo(fitxer, true))
            return false;
        // A table the caller already has open is only compared and stays open; just the one opened
        // below is closed again.
        if (parAnterior.Active())
            return MateixaVersio(parTaulaIni, parAnterior);
        AssignaFitxer(parAnterior, fitxer);
        ObreTaula(parAnterior, 1001);
        const bool mateixa = MateixaVersio(parTaulaIni, parAnterior);
        parAnterior.Close();
        return mateixa;
    } catch (const EM72Error&) {
        // The error may come before or after the opening, so the state is tested; a table that was
        // open on entry is closed here too.
        if (parAnterior.Active())
            parAnterior.Close();
        return false;
    }
}

bool ObreTreballadorsAnyAnterior(TM61Taula& parTaulaIni, TM61Taula& parTaula)
{
    return ObreAnyAnterior(parTaulaIni, parTaula, QStringLiteral("PYTRA"));
}

bool ObreIncidenciesAnyAnterior(TM61Taula& parTaulaIni, TM61Taula& parTaula)
{
    return ObreAnyAnterior(parTaulaIni, parTaula, QStringLiteral("PYINT"));
}

Money SumaQuotesTreballador(TM61Taula& parTreballador, TM61Taula& parQuotes, QString parPeriode, quint8 parQuota,
                            QString parTipusLiquidacio, const QList<int>& parCodis)
{
    // A year's salaries ask this for each record: a company without settlement lines costs no seeks.
    if (parQuotes.Active() && parQuotes.RecordCount() == 0)
        return Money();
    // A period with an "A" (the yearly settlement) is stored right-justified and settled as L03.
    if (parPeriode.contains('A') && m61::TreuEspais(parTipusLiquidacio).isEmpty()) {
        parPeriode = m61::OmpleEsquerra(parPeriode, 2);
        parTipusLiquidacio = QStringLiteral("L03");
    }
    // A relative's own contribution is settled under concept 760 beside 998.
    const bool vinculacioFamiliar = parQuota == 0 && parCodis.size() == 1 && parCodis.first() == 998
                                    && EnterRegistre(parTreballador, QStringLiteral("T_VINC_FAM")) == 3;
    const qint64 treballador = EnterRegistre(parTreballador, QStringLiteral("T_NUMERO"));
    const qint64 variacio = EnterRegistre(parTreballador, QStringLiteral("T_NUMVAR"));
    // The stored period is padded in the same way before the comparison in the loop, so "3" and "
    // 3" count as the same month.
    const QString periodeClau = m61::OmpleEsquerra(parPeriode, 2);
    const bool periodeMensual = m61::TexteAEnter(parPeriode) > 0;
    const bool totsTipus = m61::TreuEspais(parTipusLiquidacio).isEmpty();

    // The seek below changes both index and record, so both are noted here and put back once the
    // sum is done.
    const long registre = DonaRecNo(parQuotes);
    const QString index = parQuotes.IndexName();
    const QStringList camps{QStringLiteral("L_ORIGEN"), QStringLiteral("L_TRAB"), QStringLiteral("L_NUMVAR"),
                            QStringLiteral("L_PER_LIQ")};
    // The lambda captures origen by reference: changing it to "C" and calling busca again repeats
    // the seek with the other origin, and the loop then compares with the origin used last.
    QString origen = QStringLiteral("I");
    auto busca = [&] {
        return BuscaRegistre(parQuotes, QStringLiteral("TAG2"), camps,
                             {origen, QString::number(treballador), QString::number(variacio), parPeriode});
    };
    if (!busca()) {
        origen = QStringLiteral("C");
        busca();
    }

    auto quota = [&] {
        const Money obrera = parQuotes.FieldByName(QStringLiteral("L_CUOTATRA")).AsMoney();
        const Money empresa = parQuotes.FieldByName(QStringLiteral("L_CUOTAEMP")).AsMoney();
        return parQuota == 0 ? obrera : parQuota == 1 ? empresa : obrera + empresa;
    };
    Money suma;
    // The lines of one key stand together in TAG2, so the first line with another origin, worker,
    // variation or period ends the sum. Lines that fail only on settlement kind are skipped
    // instead, since later ones may still count.
    for (; !parQuotes.Eof(); parQuotes.Next()) {
        if (TextRegistre(parQuotes, QStringLiteral("L_ORIGEN")) != origen || EnterRegistre(parQuotes, QStringLiteral("L_TRAB")) != treballador
            || EnterRegistre(parQuotes, QStringLiteral("L_NUMVAR")) != variacio
            || m61::OmpleEsquerra(TextRegistre(parQuotes, QStringLiteral("L_PER_LIQ")), 2) != periodeClau)
            break;
        const QString tipus = TextRegistre(parQuotes, QStringLiteral("L_TIP_LIQ"));
        // A month's lines count only from its ordinary (L00) and complementary (L13) settlements.
        if (periodeMensual && tipus != QLatin1String("L00") && tipus != QLatin1String("L13"))
            continue;
        if (!totsTipus && tipus != parTipusLiquidacio)
            continue;
        const qint64 codi = EnterRegistre(parQuotes, QStringLiteral("L_CODIGO"));
        for (int demanat : parCodis)
            if (demanat == codi)
                suma += quota();
        // With codes {998}, share 0 and T_VINC_FAM 3, a 998 line of 50 and a 760 line of 10 add up
        // to 60; for other workers the same call gives 50.
        if (vinculacioFamiliar && codi == 760)
            suma += quota();
    }

    parQuotes.SetIndexName(index);
    VesARegistre(parQuotes, registre);
    return suma;
}

QString DonaValorClauTreballador(TM61Taula& parTreballador, const QString& parTipus)
{
    // The lowest slot of the kind decides, even when its value is empty; later slots of the same
    // kind are not looked at.
    for (int n = 1; n <= 5; ++n)
        if (TextRegistre(parTreballador, QStringLiteral("T_CD_%1_T").arg(n)) == parTipus)
            return TextRegistre(parTreballador, QStringLiteral("T_CD_%1_V").arg(n));
    return QString();
}

bool TeValorClauO(TM61Taula& parTreballador)
{
    return !DonaValorClauTreballador(parTreballador, QStringLiteral("O")).isEmpty();
}
