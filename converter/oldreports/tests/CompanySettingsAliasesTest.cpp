// The company's settings tables that every old report run from an old window finds among its
// aliases: slots 17 and 18 with a company open, the program's INCNN table without one, none for
// the payroll modules, and only bound (never opened) while the table layer binds for a queued
// print; a table that is not there stays out of the list.

#include "AliasDef.h"
#include "DataServer.h"
#include "InformeVariables.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "Noutable.h"
#include "OldDataFixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class CompanySettingsAliases : public ::testing::Test {
protected:
    void SetUp() override { Prepara(); }
    void TearDown() override { EstatConnexionsCB = 0; }

    // The three settings tables in the old data folder and the tax module's company 01 open.
    void Prepara()
    {
        for (const char* nom : {"TXINI01", "TXINW01", "TXINCNN"}) {
            fDades.Copia(QStringLiteral("FOXCLI.DBF"), QLatin1String(nom) + QStringLiteral(".DBF"));
            fDades.Copia(QStringLiteral("FOXCLI.FPT"), QLatin1String(nom) + QStringLiteral(".FPT"));
        }
        TM61GLOB& glob = *M61GLOB;
        glob.Fitxers[17].Nom = QStringLiteral("TXINI");
        glob.Fitxers[18].Nom = QStringLiteral("TXINW");
        glob.CodiModul = QStringLiteral("TX");
        glob.CodiModulFitxers = QStringLiteral("TX");
        glob.CarpetaEmpresa = OldDataFixture::Carpeta();
        glob.CarpetaPrograma = OldDataFixture::Carpeta();
        glob.CodiEmpresa = QStringLiteral("01");
    }

    // Each alias: name, hidden mark, table file and whether it is open or only bound.
    static QStringList Descripcio(const TLlistaAliases& parAliases)
    {
        QStringList linies;
        for (const TLlistaAliasItem& item : parAliases.Lista) {
            auto* dades = dynamic_cast<NouTTableInforme*>(item.Taula.data());
            QString linia = item.Alias() + (item.Visible ? QString() : QStringLiteral(" (oculto)"));
            if (dades && dades->Taula())
                linia += u' ' + dades->Taula()->TableName() + (dades->Oberta() ? QStringLiteral(" abierta") : QStringLiteral(" vinculada"));
            linies << linia;
        }
        return linies;
    }

    OldDataFixture fDades;
};

TEST_F(CompanySettingsAliases, TheOpenCompanysTablesOrTheProgramsOrNone)
{
    const struct {
        const char* nom;
        const char* empresa;
        const char* modul;
        int estat;
        const char* falta;
        QStringList esperat;
    } casos[] = {
        {"company open", "01", "TX", 0, nullptr, {"TXINI TXINI01.DBF abierta", "INW (oculto) TXINW01.DBF abierta"}},
        {"no company", "  ", "TX", 0, nullptr, {"INW (oculto) TXINCNN.DBF abierta"}},
        {"payroll module", "01", "RH", 0, nullptr, {}},
        {"second table missing", "01", "TX", 0, "TXINW01.DBF", {"TXINI TXINI01.DBF abierta"}},
        {"queued print binds", "01", "TX", 2, "TXINW01.DBF", {"TXINI TXINI01.DBF vinculada"}},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.nom);
        Prepara();
        if (cas.falta)
            ASSERT_TRUE(QFile::remove(fDades.Local(QLatin1String(cas.falta))));
        M61GLOB->CodiEmpresa = QLatin1String(cas.empresa);
        M61GLOB->CodiModul = QLatin1String(cas.modul);
        EstatConnexionsCB = cas.estat;
        TLlistaAliases aliases(nullptr);
        PosaAliasEmpresa(aliases);
        EXPECT_EQ(Descripcio(aliases), cas.esperat) << Descripcio(aliases).join(u'|').toStdString();
        EstatConnexionsCB = 0;
    }
}

}  // namespace
