/*
 * Gives a case a real accounting database to import from, and keeps the costly creation apart from
 * the cheap reset between cases. Comptabilitat303::Obre asks the process-wide
 * EntornComptabilitat303 for the database, opens it, empties the entries and subaccounts and puts
 * four settings back to known values. The case then adds entries with Venda, Compra or Document,
 * changes settings with Ini and finishes with Tanca. Databases are shared by all cases of the same
 * engine and company, so whatever Obre does not reset stays for the next case.
 */
#pragma once

// The accounting product's company database of 2018 of company 701, made once per engine beside
// the tax company database, with the entries a case writes into it: a sale on 477 and a purchase
// on 472 at 21 %, as the accounting product books them.

#include "DbConnection.h"
#include "M72.BD.Driver.FireBird.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "Money.h"
#include "TX.ImportacioGermans.h"
#include "WinPaths.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <utility>

constexpr int cEmpresa303 = 701;

inline Money M(const char* parText)
{
    return Money::fromString(QString::fromLatin1(parText));
}

// The accounting database of a company (701 unless told) in 2018, made once per engine.
class EntornComptabilitat303 : public ::testing::Environment {
public:
    // The static local registers the environment once, on first use. Googletest takes ownership of
    // the registered object and deletes it at the end, so nobody else may delete it; the temporary
    // folder goes with it.
    static EntornComptabilitat303& Entorn()
    {
        static auto* entorn =
            static_cast<EntornComptabilitat303*>(::testing::AddGlobalTestEnvironment(new EntornComptabilitat303));
        return *entorn;
    }
    // Returns whether the database is usable. The outcome is remembered per engine and company,
    // failures included, so after a failed creation later cases get false at once instead of
    // trying again.
    bool Prepara(tM72DadesDeThread& parPrincipal, int parEmpresa = cEmpresa303)
    {
        const auto it = fCreades.find({parPrincipal.Engine, parEmpresa});
        if (it != fCreades.end())
            return it->second;
        auto context = CreaContextGerma(QStringLiteral("LG"), parPrincipal);
        // The copy is tried first because it is much cheaper. When it is not possible the normal
        // creation below takes over.
        if (CopiaPrimera(*context, parEmpresa)) {
            fCreades[{parPrincipal.Engine, parEmpresa}] = true;
            return true;
        }
        DbConnection connexio;
        bool creada = context->fCreaBDEmpresaSenseTaules(QStringLiteral("LG"), QStringLiteral("2018"),
                                                        FormataNumEmpresa(QString::number(parEmpresa)), connexio);
        EXPECT_TRUE(creada) << "the database file";
        if (creada) {
            // The database starts without tables, and only those defined for the company database
            // are created in it. A table that fails does not end the loop, so one run reports all
            // that fail.
            for (const tM72DefTaula& taula : context->Taules)
                if (taula.TipusBaseDades == tM72BD_Empresa)
                    if (!context->CreaTaula(connexio, taula, tM72DriverElementDefs{te_edEstructura})) {
                    ADD_FAILURE() << "table " << taula.Nom.toStdString();
                    creada = false;
                }
            // Ini only updates, so the settings row has to exist from the start.
            connexio.ExecSQL(QStringLiteral("INSERT INTO LGINI (I_ID, I_INI_EJER, I_FIN_EJER) VALUES (1, :I, :F)"),
                             DbParams({{"I", QDate(2018, 1, 1)}, {"F", QDate(2018, 12, 31)}}));
            // The connection is closed before GuardaPlantilla copies the database file below,
            // since a file still in use could be copied incomplete.
            connexio.Disconnect();
        }
        fCreades[{parPrincipal.Engine, parEmpresa}] = creada;
        if (creada && parPrincipal.Engine == te_FireBird && !fPlantilla)
            GuardaPlantilla(*context, parEmpresa);
        return creada;
    }

private:
    // The embedded engine's database file of the company's accounting.
    static QString FitxerFireBird(tM72DadesDeThread& parGerma, int parEmpresa)
    {
        // Each turn of the loop replaces the first "%s" still left in the pattern, so the order of
        // the list matters: LG, then the year, then the formatted company number.
        QString fitxer = DonaPlantillaFitxerEmpresa(parGerma.DiscEmpresesFireBird());
        for (const QString& part : {QStringLiteral("LG"), QStringLiteral("2018"), FormataNumEmpresa(QString::number(parEmpresa))})
            fitxer.replace(fitxer.indexOf(QStringLiteral("%s")), 2, part);
        return winpaths::toLocal(fitxer);
    }

    // On the embedded engine the first database made, untouched by any case, is kept aside; a
    // further company's is that file copied: the same tables and settings row as its creation
    // would give, without the thousands of pages the creation writes.
    void GuardaPlantilla(tM72DadesDeThread& parGerma, int parEmpresa)
    {
        // The folder belongs to a local pointer until the copy succeeds. If the copy fails the
        // folder is removed on return and fPlantilla stays empty, so the next database created
        // tries again.
        auto carpeta = std::make_unique<QTemporaryDir>();
        const QString plantilla = carpeta->filePath(QStringLiteral("LG.FDB"));
        if (carpeta->isValid() && QFile::copy(FitxerFireBird(parGerma, parEmpresa), plantilla)) {
            fPlantilla = std::move(carpeta);
            fFitxerPlantilla = plantilla;
        }
    }
    bool CopiaPrimera(tM72DadesDeThread& parGerma, int parEmpresa)
    {
        // False here means only that there is nothing to copy from, or that the engine does not
        // keep a company in a file of its own making; Prepara then creates the database.
        if (parGerma.Engine != te_FireBird || !fPlantilla)
            return false;
        const QString desti = FitxerFireBird(parGerma, parEmpresa);
        // A file already at the destination is never overwritten.
        return !desti.isEmpty() && !QFile::exists(desti) && QFile::copy(fFitxerPlantilla, desti);
    }

    // Outcome of each creation, by engine and company; false marks one that failed.
    std::map<std::pair<tM72Engine, int>, bool> fCreades;
    // Owns the folder that holds the copied file. Resetting it would delete the file that
    // fFitxerPlantilla names.
    std::unique_ptr<QTemporaryDir> fPlantilla;
    QString fFitxerPlantilla;
};

// One line of an entry: "D" for debit or "H" for credit, with the amount as decimal text. The
// defaults of Classe and Tipus suit lines without VAT; a VAT line gives both, as in "O" and "21".
// The texts are only pointed to, so they must live until Document returns.
struct Linia {
    qint64 Subcompte;
    const char* DebitHaver;
    const char* Import;
    const char* Classe = "";
    const char* Tipus = "0";
};

// The accounting database of the company opened for a case; entries are cleared first.
class Comptabilitat303 {
public:
    // False when the database could not be made or opened.
    bool Obre(tM72DadesDeThread& parPrincipal, int parEmpresa = cEmpresa303)
    {
        InstallaEsquemesGermans();
        if (!EntornComptabilitat303::Entorn().Prepara(parPrincipal, parEmpresa))
            return false;
        // Prepara's own context ended with that call, so a new one is made here and kept for as
        // long as the connection is open.
        fGerma = CreaContextGerma(QStringLiteral("LG"), parPrincipal);
        fGerma->ObraBDEmpresaDeterminada(QStringLiteral("LG"), QStringLiteral("2018"),
                                         FormataNumEmpresa(QString::number(parEmpresa)), fConnexio);
        for (const char* taula : {"LGASS", "LGSBC"})
            fConnexio.ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula));
        // Must be emptied together with LGSBC. Otherwise Document would take a deleted subaccount
        // as present and not insert it again.
        fSubcomptes.clear();
        // LGINI is not emptied, so these four columns are written again to undo what an earlier
        // case set. Any other column a case changes through Ini keeps its value.
        Ini({{"I_IVACAJA", "N"}, {"I_ACTIV", "Comercio al por menor"}, {"I_CLA_ACT", "1"}, {"I_EPIGRAFE", " 659.9 "}});
        return fConnexio.Connected();
    }
    // The connection is closed before the context that opened it is released. A second call does
    // no harm.
    void Tanca()
    {
        if (fConnexio.Connected())
            fConnexio.Disconnect();
        fGerma.reset();
    }
    // There is no WHERE because LGINI holds a single row. The column name goes into the SQL text
    // and only the value is bound.
    void Ini(std::initializer_list<std::pair<QString, QVariant>> parValors)
    {
        for (const auto& [camp, valor] : parValors)
            fConnexio.ExecSQL(QStringLiteral("UPDATE LGINI SET ") + camp + QStringLiteral("=:V"), DbParams({{"V", valor}}));
    }
    // An entry of that code ("V" in book "A", blank in book "Z") and document series.
    void Document(const char* parCodi, int parNumero, const QDate& parData, std::initializer_list<Linia> parLinies,
                  const char* parSerie = "A")
    {
        // The book follows from the code: "V" goes to "A", a blank code to "Z", and any other
        // code, such as "C", is its own book.
        const QString codi = QLatin1String(parCodi);
        const QString llibre = codi == QLatin1String("V")     ? QStringLiteral("A")
                               : codi.trimmed().isEmpty()   ? QStringLiteral("Z")
                                                            : codi;
        int linia = 0;
        for (const Linia& l : parLinies) {
            // A subaccount is inserted the first time an entry uses it, before the line that
            // refers to it.
            if (!fSubcomptes.contains(l.Subcompte)) {
                fSubcomptes.insert(l.Subcompte);
                fConnexio.ExecSQL(QStringLiteral("INSERT INTO LGSBC (S_NUMERO, S_CONCEPTO) VALUES (:N, :C)"),
                                  DbParams({{"N", l.Subcompte}, {"C", QStringLiteral("SUBCUENTA %1").arg(l.Subcompte)}}));
            }
            // Lines are numbered from 1 in the order given. Nothing checks that debit equals
            // credit, so a caller of Document must pass balanced lines.
            fConnexio.ExecSQL(
                QStringLiteral("INSERT INTO LGASS (A_CODIGO, A_CODIGOBD, A_NUM_DOCE, A_NUM_DOCS, A_NUM_DOCN, A_FECHA, "
                               "A_LINEA, A_DESCRIP, A_CL_IVA, A_TC_IVA, A_IMPORTE, A_SUBCNTA, A_DEB_HAB, A_BANCO, "
                               "A_USUARIO) VALUES (:CODI, :CODIBD, '0', :DOCS, :DOCN, :DATA, :LINIA, '', :CLASSE, "
                               ":TIPUS, :IMPORT, :SBC, :DH, ' ', 'PROVES')"),
                DbParams({{"CODI", codi},
                          {"CODIBD", llibre},
                          {"DOCS", QLatin1String(parSerie)},
                          {"DOCN", parNumero},
                          {"DATA", parData},
                          {"LINIA", ++linia},
                          {"CLASSE", QLatin1String(l.Classe)},
                          {"TIPUS", Import(l.Tipus).toVariant()},
                          {"IMPORT", Import(l.Import).toVariant()},
                          {"SBC", l.Subcompte},
                          {"DH", QLatin1String(l.DebitHaver)}}));
        }
    }
    // A sale: customer 43000001, income 70000001, output VAT 477 at 21 %.
    void Venda(int parNumero, const QDate& parData, const char* parBase, const char* parQuota)
    {
        // Kept in a named variable because the line stores only a pointer to its text. A base of
        // 100 and a quota of 21 give a debit of 121 against credits of 100 and 21. The quota is
        // taken as given, not worked out from the base.
        const QByteArray total = (Import(parBase) + Import(parQuota)).toString().toLatin1();
        Document("V", parNumero, parData,
                 {{43000001, "D", total.constData()}, {70000001, "H", parBase}, {47700001, "H", parQuota, "O", "21"}});
    }
    // A purchase: purchases 60000001, input VAT 472 at 21 %, supplier 40000001.
    void Compra(int parNumero, const QDate& parData, const char* parBase, const char* parQuota)
    {
        // The mirror of a sale: base and quota are debits and the supplier is credited with their
        // sum.
        const QByteArray total = (Import(parBase) + Import(parQuota)).toString().toLatin1();
        Document("C", parNumero, parData,
                 {{60000001, "D", parBase}, {47200001, "D", parQuota, "O", "21"}, {40000001, "H", total.constData()}});
    }

private:
    static Money Import(const char* parText) { return Money::fromString(QString::fromLatin1(parText)); }

    // Declared before fConnexio and so destroyed after it, which keeps the order of Tanca when a
    // case ends without calling it.
    std::unique_ptr<tTXDadesDeThread> fGerma;
    DbConnection fConnexio;
    // The subaccounts inserted since the last Obre, which saves a query per line.
    QSet<qint64> fSubcomptes;
};
