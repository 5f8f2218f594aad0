#pragma once

// The contribution data lines' cases: the boxes' company 7 (see ConceptsFixture.h) with its
// base limits, worker 10 with the affiliation number 28123456789 (eleven digits: the stored
// lines carry it as "028123456789") contributing on the company's account "P", and the lines of the engine's PYLBC cache or of the
// table, each described in one text.

#include "ConceptsFixture.h"

#include "DbConnection.h"

#include <QStringList>

#include <functional>

// The engine's day ranges, training counters, substitution dates and multiple-employment
// bases, for the cases that set or read them.
class tPYCalculLiniesProva : public tPYCalculConceptesProva {
public:
    using tPYCalcul::fDataFinalMaternitat;
    using tPYCalcul::fDataFiSubstMaternitat;
    using tPYCalcul::fDataIniciMaternitat;
    using tPYCalcul::fDataIniSubstMaternitat;
    using tPYCalcul::fEsMaternitatBonificada;
    using tPYCalcul::fHoresFormacioPresencialGravadesCreta;
    using tPYCalcul::fPluriocupacio_BaseAT_ATUR;
    using tPYCalcul::fPluriocupacio_BaseAT_FOGASA;
    using tPYCalcul::fTramsCreta;
};

class tLinesTest : public tConceptsTest {
protected:
    tLinesTest() { motor = std::make_unique<tPYCalculLiniesProva>(); }

    tPYCalculLiniesProva& Linies() { return static_cast<tPYCalculLiniesProva&>(*motor); }

    static inline const QString cNass = QStringLiteral("28123456789");
    // Kinds of datum: amount, hours.
    static inline const QString C = QStringLiteral("C");
    static inline const QString H = QStringLiteral("H");

    // Worker 10's payslip of the period prepared, with his affiliation number; the stored lines
    // (which need the worker's row) written just before.
    void PreparaLinies(tPeriode parPeriode, tValorsFilaPY parTreballador = {}, const tValorsFilaPY& parNomina = {},
                       const QDate& parDesDe = QDate(), const QString& parLletres = QString(),
                       const std::function<void()>& parLiniesGuardades = {})
    {
        for (const auto& [camp, valor] : {std::pair(QStringLiteral("T_NASS"), cNass),
                                          std::pair(QStringLiteral("T_CO_COTIZ"), QStringLiteral("P"))})
            if (std::none_of(parTreballador.begin(), parTreballador.end(),
                             [&camp = camp](const auto& parValor) { return parValor.first == camp; }))
                parTreballador.emplace_back(camp, valor);
        Treballador(10, 999, QDate(2017, 3, 1), parTreballador);
        if (!parLletres.isEmpty())
            Calendari(10, 999, parDesDe, parLletres);
        tValorsFilaPY nomina{{QStringLiteral("S_GRUPO"), 1}, {QStringLiteral("S_CLV_CONT"), QStringLiteral("100")}};
        for (const auto& valor : parNomina) {
            const auto mateix = std::find_if(nomina.begin(), nomina.end(),
                                             [&](const auto& parValor) { return parValor.first == valor.first; });
            if (mateix == nomina.end())
                nomina.push_back(valor);
            else
                mateix->second = valor.second;
        }
        Empresa().Nomina(10, 999, TexteCodiPeriodeSou(parPeriode), 7, nomina);
        if (parLiniesGuardades)
            parLiniesGuardades();
        Prepara(10, 999, parPeriode);
        ASSERT_TRUE(tPYCalcul::TeFilaActual(motor->dPYSAL));
        ASSERT_TRUE(tPYCalcul::TeFilaActual(motor->dPYTRAx));
        TreuFixos();
    }

    // A line as "type first-last kind code value[ *] state"; the year and month when asked.
    static QString Descripcio(const QString& parTipus, int parAny, int parMes, int parIni, int parFi,
                              const QString& parDada, int parCodi, const QString& parValor, const QString& parMarca,
                              const QString& parEstat, bool parAmbMes)
    {
        QString text = parTipus + u' ';
        if (parAmbMes)
            text += QStringLiteral("%1/%2 ").arg(parMes).arg(parAny);
        text += QStringLiteral("%1-%2 %3 %4 %5").arg(parIni).arg(parFi).arg(parDada).arg(parCodi).arg(parValor);
        if (parMarca == QLatin1String("*"))
            text += QStringLiteral(" *");
        return text + u' ' + parEstat;
    }

    // The lines the engine's cache shows for the payslip's period, in order.
    QStringList LiniesCache(bool parAmbMes = false)
    {
        QStringList linies;
        tPYDataSet* c = motor->dPYLBC_V;
        for (c->First(); !c->Eof(); c->Next())
            linies << Descripcio(Text(c, "C_TIP_LIQ"), Enter(c, "C_ANO_COT"), Enter(c, "C_MES_COT"),
                                 Enter(c, "C_DIA_INI"), Enter(c, "C_DIA_FIN"), Text(c, "C_TIP_DATO"),
                                 Enter(c, "C_CODIGO"), Text(c, "C_VALOR"), Text(c, "C_IND_CONS"),
                                 Text(c, "C_ESTADO"), parAmbMes);
        c->First();
        return linies;
    }

    // The cache's lines written to PYLBC and read back by plain SQL, in line order.
    QStringList EscriuILlegeixLinies()
    {
        tPYCalcul::EscriuaBD(context, motor->dPYLBC_V, NumTaulaPYLBC);
        QStringList linies;
        const std::unique_ptr<DbQuery> q = Connexio().Open(
            QStringLiteral("SELECT C_TIP_LIQ, C_ANO_COT, C_MES_COT, C_DIA_INI, C_DIA_FIN, C_TIP_DATO, C_CODIGO, "
                           "C_VALOR, C_IND_CONS, C_ESTADO, C_NASS FROM PYLBC WHERE C_NUMTRA = 10 ORDER BY C_LINEA"));
        while (q->Next()) {
            EXPECT_EQ(q->Value(10).toString().trimmed(), QStringLiteral("028123456789"));
            linies << Descripcio(q->Value(0).toString().trimmed(), q->Value(1).toInt(), q->Value(2).toInt(),
                                 q->Value(3).toInt(), q->Value(4).toInt(), q->Value(5).toString().trimmed(),
                                 q->Value(6).toInt(), q->Value(7).toString().trimmed(),
                                 q->Value(8).toString().trimmed(), q->Value(9).toString().trimmed(), false);
        }
        return linies;
    }

    // A stored line of worker 10 in company 7 (settlement account and regime as the engine
    // gives them to this worker).
    void LiniaGuardada(int parVariacio, const char* parPeriode, int parLinia, const char* parTipus, int parMes,
                       int parIni, int parFi, int parCodi, const char* parValor, const tValorsFilaPY& parExtra = {})
    {
        tValorsFilaPY valors{{QStringLiteral("C_DIA_INI"), parIni},
                             {QStringLiteral("C_DIA_FIN"), parFi},
                             {QStringLiteral("C_CODIGO"), parCodi},
                             {QStringLiteral("C_VALOR"), QString::fromLatin1(parValor)},
                             {QStringLiteral("C_NASS"), QStringLiteral("028123456789")},
                             {QStringLiteral("C_IND_CONS"), QString()}};
        valors.insert(valors.end(), parExtra.begin(), parExtra.end());
        Empresa().LiniaBase(10, parVariacio, QString::fromLatin1(parPeriode), 7, parLinia,
                            QString::fromLatin1(parTipus), 2018, parMes, valors);
    }

    static int Enter(tPYDataSet* parDataSet, const char* parCamp)
    {
        return int(parDataSet->FieldByName(QLatin1String(parCamp)).AsInteger());
    }

    // The day ranges as "first-last" with "S" after a special one.
    QStringList Trams()
    {
        QStringList trams;
        for (const auto& tram : Linies().fTramsCreta) {
            if (tram[kCretaDiaI] == 0)
                break;
            trams << QStringLiteral("%1-%2%3")
                         .arg(tram[kCretaDiaI])
                         .arg(tram[kCretaDiaF])
                         .arg(tram[kCretaValorEspecial] ? QStringLiteral("S") : QString());
        }
        return trams;
    }
};
