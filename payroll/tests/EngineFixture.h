#pragma once

// The engine's cases on a payroll company database of 2018, one per engine: a company 7 with
// worker 1 (variations 1, 2 and 999) and worker 2, and a company 8 with worker 3.

#include "PY.Calcul.h"
#include "PY.DataSet.h"
#include "PayrollTestCompany.h"

#include <gtest/gtest.h>

#include <memory>

// The engine's protected parts, for the cases that look into them.
class tPYCalculProva : public tPYCalcul {
public:
    using tPYCalcul::fDatasetsExterns;
    using tPYCalcul::fPeriodeACalcular;
};

class tEngineTest : public tNominaProvaTest {
protected:
    void SetUp() override
    {
        tNominaProvaTest::SetUp();
        if (HasFatalFailure())
            return;
        OmpleEmpreses();
    }

    void OmpleEmpreses()
    {
        Executa(QStringLiteral("INSERT INTO PYEMP (E_NUMERO, E_NOMBRE, E_E_CNAE) VALUES (7, 'TALLERES', '0111')"));
        Executa(QStringLiteral("INSERT INTO PYEMP (E_NUMERO, E_NOMBRE, E_E_CNAE) VALUES (8, 'OTRA', '0111')"));
        Executa(QStringLiteral("INSERT INTO PYOCU (E_CODIGO, E_ILT, E_IMS) VALUES ('A', 1.5, 2.5)"));
        Executa(QStringLiteral("INSERT INTO PYTCO (T_CL_CNAE, T_TPC_IT, T_TPC_IMS) VALUES ('0111', 3.1, 4.2)"));
        Treballador(1, 1, 7, "A");
        Treballador(1, 2, 7, "A");
        Treballador(1, 999, 7, "");
        Treballador(2, 999, 7, "");
        Treballador(3, 999, 8, "");
    }

    void Treballador(int parNumero, int parVariacio, int parEmpresa, const char* parOcupacio)
    {
        Executa(QStringLiteral("INSERT INTO PYTRA (T_NUMERO, T_NUMVAR, T_NOMBRE, T_NUMEMP, T_OCUPACIO, T_F_ALTA) "
                               "VALUES (:N, :V, 'PERSONA', :E, :O, :A)"),
                {{"N", parNumero},
                 {"V", parVariacio},
                 {"E", parEmpresa},
                 {"O", QString::fromLatin1(parOcupacio)},
                 {"A", QDate(2017, 3, 1)}});
    }

    void Nomina(int parTreballador, int parVariacio, const char* parPeriode, int parEmpresa = 7, double parLiquid = 0)
    {
        Executa(QStringLiteral("INSERT INTO PYSAL (S_NUMTRA, S_NUMVAR, S_PERIODO, S_NUMEMP, S_LIQUIDO) "
                               "VALUES (:T, :V, :P, :E, :L)"),
                {{"T", parTreballador},
                 {"V", parVariacio},
                 {"P", QString::fromLatin1(parPeriode)},
                 {"E", parEmpresa},
                 {"L", parLiquid}});
    }

    void Base(int parTreballador, int parVariacio, const char* parPeriode, const char* parTipus, int parLinia,
              int parEmpresa = 7, const char* parEstat = "", const char* parConciliat = "*", int parMes = 1)
    {
        Executa(QStringLiteral("INSERT INTO PYLBC (C_PERIODO, C_NUMEMP, C_CCC_SS, C_TIP_LIQ, C_ANO_COT, C_MES_COT, "
                               "C_LINEA, C_NUMTRA, C_NUMVAR, C_ESTADO, C_IND_CONS) "
                               "VALUES (:P, :E, '08000000000', :T, 2018, :M, :L, :N, :V, :S, :C)"),
                {{"P", QString::fromLatin1(parPeriode)},
                 {"E", parEmpresa},
                 {"T", QString::fromLatin1(parTipus)},
                 {"M", parMes},
                 {"L", parLinia},
                 {"N", parTreballador},
                 {"V", parVariacio},
                 {"S", QString::fromLatin1(parEstat)},
                 {"C", QString::fromLatin1(parConciliat)}});
    }

    void Linia(int parTreballador, int parVariacio, const char* parPeriode, const char* parOrigen,
               const char* parTipus = "L00", int parEmpresa = 7)
    {
        Executa(QStringLiteral("INSERT INTO PYLCS (L_ORIGEN, L_PERIODO, L_NUMEMP, L_TIP_LIQ, L_ANO_COT, L_MES_COT, "
                               "L_NUMTRA, L_NUMVAR, L_CODIGO) VALUES (:O, :P, :E, :T, 2018, 1, :N, :V, 998)"),
                {{"O", QString::fromLatin1(parOrigen)},
                 {"P", QString::fromLatin1(parPeriode)},
                 {"E", parEmpresa},
                 {"T", QString::fromLatin1(parTipus)},
                 {"N", parTreballador},
                 {"V", parVariacio}});
    }

    void Valor(QVariant parTreballador, int parEmpresa, int parConcepte = 20, double parImport = 10)
    {
        Executa(QStringLiteral("INSERT INTO PYVSL (V_NUMTRA, V_NUMEMP, V_CONCEPTO, V_TIP_PER, V_FECH_INI, V_IMPORTE) "
                               "VALUES (:T, :E, :C, ' 1', :F, :I)"),
                {{"T", parTreballador}, {"E", parEmpresa}, {"C", parConcepte}, {"F", QDate(2018, 1, 1)}, {"I", parImport}});
    }

    void Calendari(int parTreballador, int parVariacio)
    {
        Executa(QStringLiteral("INSERT INTO PYINT (I_NUMTRA, I_NUMVAR, I_DIAS) VALUES (:T, :V, :D)"),
                {{"T", parTreballador}, {"V", parVariacio}, {"D", QString(365, u'X')}});
    }

    // The rows a dataset shows through its filter.
    static int FilesVisibles(tPYDataSet* parDataSet)
    {
        int files = 0;
        for (parDataSet->First(); !parDataSet->Eof(); parDataSet->Next())
            ++files;
        parDataSet->First();
        return files;
    }

    static int Enter(tPYDataSet* parDataSet, const char* parCamp)
    {
        return int(parDataSet->FieldByName(QLatin1String(parCamp)).AsInteger());
    }

    std::unique_ptr<tPYCalculProva> motor = std::make_unique<tPYCalculProva>();
};
