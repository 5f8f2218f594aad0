/*
 * Gives test cases an accounting context whose tables are built on first use for an engine and
 * then reused, with its entries, subaccounts and exercise row cleared at each preparation.
 * PreparaComptabilitat has to run first, because it sets the pointer that Lg and the row writers
 * go through. A case then adds parties with Subcompte and entry lines with Linia, and may replace
 * the exercise with Exercici. The contexts sit in a static map keyed by engine, so they outlive
 * the single test object.
 */
#pragma once

// A tax company database and, beside it, an accounting company database of the sibling product
// (exercise 2018) made with the product's tables, once per engine for the test binary: the
// imports read the second and write the first. Each case empties the accounting rows it uses.

#include "AccountingSchema.h"
#include "DbConnection.h"
#include "EmpresaTXFixture.h"
#include "M72.Defs.Funcions.h"
#include "Money.h"
#include "TX.ImportacioGermans.h"

#include <QDate>

#include <map>

class ComptabilitatTXTest : public EmpresaTXTest {
protected:
    // parEmpresa: the accounting company's number, and the tax company the case writes.
    void PreparaComptabilitat(int parEmpresa)
    {
        // A fatal failure in the base set-up only returns from that function, so the state is
        // tested again here before any database is touched.
        if (HasFatalFailure() || IsSkipped())
            return;
        InstallaEsquemesGermans();
        auto& lg = Contextos()[GetParam()];
        // The reference points into the map: a new engine gets an empty pointer, and assigning lg
        // below stores the context for the cases that follow.
        if (!lg) {
            lg = CreaContextGerma(QStringLiteral("LG"), *context);
            ASSERT_TRUE(lg->fCreaBDEmpresaSenseTaules(QStringLiteral("LG"), QStringLiteral("2018"),
                                                     FormataNumEmpresa(QString::number(parEmpresa)),
                                                     lg->GetConnexioEmpresa()));
            for (const tM72DefTaula& taula : lg->Taules) {
                if (taula.TipusBaseDades == tM72BD_Empresa) {
                    ASSERT_TRUE(lg->CreaTaula(lg->GetConnexioEmpresa(), taula, tM72DriverElementDefs{te_edEstructura}));
                }
            }
            // The memo of the subaccounts is one of the extra fields a database may have.
            lg->GetConnexioEmpresa().ExecSQL(GetParam() == te_MySql
                                                 ? QStringLiteral("ALTER TABLE LGSBC ADD OBSERVACIO TEXT")
                                                 : QStringLiteral("ALTER TABLE LGSBC ADD OBSERVACIO BLOB SUB_TYPE TEXT"));
            lg->Programa2Forcat = QStringLiteral("LG");
            // The main context must be the tax one when an import runs: the model 349 import, for
            // one, takes its tax connection from ThreadPrincipal().
            PosaThreadPrincipal(context);
        }
        // A plain view of the context; the map keeps the ownership.
        comptabilitat = lg.get();
        for (const char* taula : {"LGASS", "LGSBC", "LGINI"})
            Lg().ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula));
        Exercici(2018);
        // The tax database lasts longer than a case, so the company is inserted only when it is
        // missing.
        if (Compta("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=:e", DbParams({{"e", parEmpresa}})) == 0)
            CreaEmpresa(parEmpresa);
    }

    DbConnection& Lg() { return comptabilitat->GetConnexioEmpresa(); }

    // The accounting exercise (a calendar year), with or without cash-basis VAT.
    void Exercici(int parAny, bool parIvaCaixa = false)
    {
        // Deleting first keeps LGINI at one row, so a case may call this again to change year
        // halfway.
        Lg().ExecSQL(QStringLiteral("DELETE FROM LGINI"));
        Lg().ExecSQL(QStringLiteral("INSERT INTO LGINI (I_INI_EJER, I_FIN_EJER, I_IVACAJA) VALUES (:I, :F, :C)"),
                     DbParams({{"I", QDate(parAny, 1, 1)}, {"F", QDate(parAny, 12, 31)},
                               {"C", parIvaCaixa ? QStringLiteral("S") : QStringLiteral("N")}}));
        // The row was changed by direct SQL, so the context has to reload its LGINI values before
        // a computation reads the new year.
        comptabilitat->RefrescaValorsTaulaINI();
    }

    // Filled by position in the cases, so the order of the fields matters; trailing texts may be
    // left out and become empty.
    struct Tercer {
        qint64 Numero;
        const char* NIF = "";
        const char* Pais = "";
        const char* Nom = "";
        const char* Localitat = "";
        const char* Domicili = "";
        const char* Comentari = "";
        const char* Observacions = "";
    };
    void Subcompte(const Tercer& t)
    {
        // S_CONCEPTO is made from the number, for example "SUBCUENTA 40000001", which makes it
        // recognisable when an import falls back to it for lack of a fiscal name.
        Lg().ExecSQL(QStringLiteral("INSERT INTO LGSBC (S_NUMERO, S_CONCEPTO, S_NIF, S_CODPAIS, S_NOM_FIS, S_LOCALID, "
                                    "S_DOMICIL, S_COMENTAR, OBSERVACIO) VALUES (:N, :C, :NIF, :P, :NOM, :L, :D, :CO, :O)"),
                     DbParams({{"N", t.Numero},
                               {"C", QStringLiteral("SUBCUENTA %1").arg(t.Numero)},
                               {"NIF", QString::fromUtf8(t.NIF)},
                               {"P", QString::fromUtf8(t.Pais)},
                               {"NOM", QString::fromUtf8(t.Nom)},
                               {"L", QString::fromUtf8(t.Localitat)},
                               {"D", QString::fromUtf8(t.Domicili)},
                               {"CO", QString::fromUtf8(t.Comentari)},
                               {"O", QString::fromUtf8(t.Observacions)}}));
    }

    // One line of an entry: book "V" (issued, stored as "A"), "C" received or another code.
    void Linia(const char* parCodi, int parNumero, const QDate& parData, int parLinia, qint64 parSbc, const char* parDH,
               const char* parImport, const char* parClasse = "", const char* parTipus = "0")
    {
        const QString codi = QLatin1String(parCodi);
        // Lines with the same book, number and date form one entry, and parLinia orders them
        // inside it. Amounts and rates arrive as decimal text and go through Money, so "3100.50"
        // is never a floating-point value.
        Lg().ExecSQL(QStringLiteral("INSERT INTO LGASS (A_CODIGO, A_CODIGOBD, A_NUM_DOCE, A_NUM_DOCS, A_NUM_DOCN, A_FECHA, "
                                    "A_LINEA, A_DESCRIP, A_CL_IVA, A_TC_IVA, A_IMPORTE, A_SUBCNTA, A_DEB_HAB, A_BANCO, "
                                    "A_USUARIO) VALUES (:C, :CBD, '0', 'A', :N, :D, :L, '', :CL, :T, :I, :S, :DH, ' ', 'P')"),
                     DbParams({{"C", codi},
                               {"CBD", codi == QLatin1String("V") ? QStringLiteral("A") : codi},
                               {"N", parNumero},
                               {"D", parData},
                               {"L", parLinia},
                               {"CL", QLatin1String(parClasse)},
                               {"T", Money::fromString(QString::fromLatin1(parTipus)).toVariant()},
                               {"I", Money::fromString(QString::fromLatin1(parImport)).toVariant()},
                               {"S", parSbc},
                               {"DH", QLatin1String(parDH)}}));
    }

    tTXDadesDeThread* comptabilitat = nullptr;

private:
    // The static local is created at the first call and shared by all test objects, which is what
    // makes the tables a one-time cost.
    static std::map<tM72Engine, std::unique_ptr<tTXDadesDeThread>>& Contextos()
    {
        static std::map<tM72Engine, std::unique_ptr<tTXDadesDeThread>> contextos;
        return contextos;
    }
};
