#pragma once

// The day counts' cases: company 7 on agreement 1 with its extra-pay parameters, and the
// workers each case writes, prepared by the engine as a calculation would prepare them.

#include "EngineFixture.h"

#include "DbConnection.h"
#include "M72.BD.h"

class tDaysTest : public tNominaProvaTest {
protected:
    void SetUp() override
    {
        tNominaProvaTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        Empresa().Conveni(1);
        Empresa().Empresa(7, 1);
    }

    void TearDown() override
    {
        if (context)
            context->PosaExercici(QStringLiteral("2018"));
        tNominaProvaTest::TearDown();
    }

    // A variation of a worker of company 7 (group 1, monthly, key "100").
    void Treballador(int parNumero, int parVariacio, const QDate& parAlta, const tValorsFilaPY& parExtra = {})
    {
        Empresa().Treballador(parNumero, parVariacio, 7, 1, parAlta, parExtra);
    }

    void Nomina(int parNumero, int parVariacio, const char* parPeriode, const tValorsFilaPY& parExtra = {})
    {
        Empresa().Nomina(parNumero, parVariacio, QString::fromLatin1(parPeriode), 7, parExtra);
    }

    // The year's calendar of the variation: blanks, with the letters given from a day on.
    void Calendari(int parNumero, int parVariacio, const QDate& parDesDe, const QString& parLletres)
    {
        QString dies(366, u' ');
        dies.replace(parDesDe.dayOfYear() - 1, parLletres.size(), parLletres);
        Empresa().Calendari(parNumero, parVariacio, dies);
    }

    // The settings' holiday calendar with the dates marked "S".
    void FestiusConfiguracio(const std::vector<QDate>& parDies)
    {
        QString festius(372, u' ');
        for (const QDate& dia : parDies)
            festius[(dia.month() - 1) * 31 + dia.day() - 1] = u'S';
        if (Empresa().Compta(QStringLiteral("SELECT COUNT(*) FROM PYINI")) == 0)
            Empresa().Insereix(QStringLiteral("PYINI"), {{QStringLiteral("I_FIESTAS"), festius}});
        else
            Connexio().ExecSQL(QStringLiteral("UPDATE PYINI SET I_FIESTAS = :I_FIESTAS"),
                               Opcions("I_FIESTAS", festius));
        context->RefrescaValorsTaulaINI();
    }

    static tM72Opcions Opcions(const char* parNom, const QVariant& parValor)
    {
        tM72Opcions opcions;
        opcions.fPosaValorOpcio(QLatin1String(parNom), parValor);
        return opcions;
    }

    // The engine prepared for the worker's variation and the period, as a calculation.
    void Prepara(int parNumero, int parVariacio, tPeriode parPeriode,
                 tPYCalcul_TipusCalcul parOperacio = tPYctc_Calcul)
    {
        motor->CreaQuerysPerPrepararCaches(context, parPeriode, 7, parNumero, 0);
        motor->PreparaCaches(context, parPeriode, parOperacio, parNumero, parVariacio);
    }

    // A field of a cache's current row changed in memory.
    static void Canvia(tPYDataSet* parDataSet, const char* parCamp, const QVariant& parValor)
    {
        parDataSet->Edit();
        parDataSet->FieldByName(QLatin1String(parCamp)).SetValue(parValor);
        parDataSet->Post();
    }

    static QString Text(tPYDataSet* parDataSet, const char* parCamp)
    {
        return parDataSet->FieldByName(QLatin1String(parCamp)).AsString();
    }

    static Money Moneda(tPYDataSet* parDataSet, const char* parCamp)
    {
        return parDataSet->FieldByName(QLatin1String(parCamp)).AsCurrency();
    }

    std::unique_ptr<tPYCalculProva> motor = std::make_unique<tPYCalculProva>();
};
