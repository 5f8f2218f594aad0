#pragma once

// The leave cases: the contribution lines' company 7 (see LinesFixture.h) with the base limits
// of group 5 (900.00 and 3,600.00 a month), worker 10 of group 5 paid by the month and
// registered since 2017, the agreement's leave table of the case (PYPEI), his calendar and his
// payslip of the period, prepared; each case sets the payslip's figures on the engine's rows.

#include "LinesFixture.h"

class tLeaveTest : public tLinesTest {
protected:
    void SetUp() override
    {
        tLinesTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        Bases(5, "900", "3600");
    }

    // The payslip of the period with the calendar's letters from parDesDe on and the agreement's
    // parameters given, prepared; the stored regulatory bases as given (null when not).
    void PreparaBaixa(tPeriode parPeriode, const QDate& parDesDe, const QString& parLletres,
                      const tValorsFilaPY& parConveni, tValorsFilaPY parTreballador = {},
                      tValorsFilaPY parNomina = {})
    {
        parTreballador.emplace(parTreballador.begin(), QStringLiteral("T_GRUPO"), 5);
        parNomina.emplace(parNomina.begin(), QStringLiteral("S_GRUPO"), 5);
        PreparaLinies(parPeriode, parTreballador, parNomina, parDesDe, parLletres, [&] {
            Empresa().Insereix(QStringLiteral("PYPEI"), Amb({{QStringLiteral("C_CLAVE"), QStringLiteral("E")},
                                                             {QStringLiteral("C_NUMEMP"), 7},
                                                             {QStringLiteral("C_NUMCON"), 1}},
                                                            parConveni));
        });
    }

    // The values given after the routine's own (later ones win on insert as in PreparaLinies).
    static tValorsFilaPY Amb(tValorsFilaPY parValors, const tValorsFilaPY& parAltres)
    {
        for (const auto& valor : parAltres) {
            const auto mateix = std::find_if(parValors.begin(), parValors.end(),
                                             [&](const auto& parValor) { return parValor.first == valor.first; });
            if (mateix == parValors.end())
                parValors.push_back(valor);
            else
                mateix->second = valor.second;
        }
        return parValors;
    }

    // Tranche k's settings: from day, benefit %, complement % out of hospital and in hospital
    // (group suffix "1"), of the sickness ("ENF") or accident ("ACC") table.
    static tValorsFilaPY Tram(const char* parTaula, int parK, int parDesDe, int parSS, int parFG, int parHG = 0)
    {
        const bool malaltia = QLatin1String(parTaula) == QLatin1String("ENF");
        const QString k = QString::number(parK);
        const QString p = malaltia ? QStringLiteral("C_PEN") : QStringLiteral("C_PAC");
        const QString f = malaltia ? QStringLiteral("F") : QStringLiteral("C");
        return {{p + f + QStringLiteral("DI_") + k, parDesDe},
                {p + f + QStringLiteral("SS_") + k, parSS},
                {p + f + QStringLiteral("G1_") + k, parFG},
                {p + QStringLiteral("HG1_") + k, parHG}};
    }

    static tValorsFilaPY Taula(std::initializer_list<tValorsFilaPY> parTrams)
    {
        tValorsFilaPY valors;
        for (const auto& tram : parTrams)
            valors.insert(valors.end(), tram.begin(), tram.end());
        return valors;
    }

    // The month's lines of one code as "first-last value".
    QStringList LiniesCodi(int parCodi)
    {
        QStringList linies;
        tPYDataSet* c = motor->dPYLBC_V;
        for (c->First(); !c->Eof(); c->Next())
            if (Enter(c, "C_CODIGO") == parCodi)
                linies << QStringLiteral("%1-%2 %3").arg(Enter(c, "C_DIA_INI")).arg(Enter(c, "C_DIA_FIN")).arg(Text(c, "C_VALOR"));
        c->First();
        return linies;
    }

    int LiniesMes() const
    {
        int linies = 0;
        for (motor->dPYLBC_V->First(); !motor->dPYLBC_V->Eof(); motor->dPYLBC_V->Next())
            ++linies;
        motor->dPYLBC_V->First();
        return linies;
    }

    int DiesNomina(const char* parCamp) { return Enter(motor->dPYSAL, parCamp); }
    Money ImportNomina(const char* parCamp) { return Moneda(motor->dPYSAL, parCamp); }
};
