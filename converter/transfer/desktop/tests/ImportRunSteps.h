#pragma once

// Steps of the batch imports' tests: the converter run from its main block with an import's command
// line and the launcher's database switches, the folder window accepted on the folder it offers
// (from its zero timer), every message answered with OK and kept (and grabbed when a capture name
// is given); and the company databases made with the edition's own tables.

#include "CapturaFinestres.h"
#include "ConverterHooks.h"
#include "ConverterProgram.h"
#include "DbConnection.h"
#include "M72.BD.Driver.h"
#include "TM61FDLG.h"
#include "TRTXImporta.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

struct tMotorImportacio {
    tM72Engine Engine;
    QString Servidor;
    QStringList Connexio;
    std::function<QString()> Clau;
};

// What the windows of one run showed.
struct tExecucioImportacio {
    QStringList Missatges;
    bool CarpetaMostrada = false;
    int Codi = -1;
};

inline void RespondreMissatgesImportacio(tExecucioImportacio& parExecucio, const QString& parCaptura)
{
    ResponModal("TM61FDLG", [&parExecucio, parCaptura](QWidget* parModal) {
        auto* dialeg = static_cast<TM61FDLG*>(parModal);
        parExecucio.Missatges << dialeg->Texto->toPlainText();
        if (!parCaptura.isEmpty())
            CapturaFinestra(dialeg, parCaptura + QStringLiteral("_%1").arg(parExecucio.Missatges.size()));
        dialeg->Ok->click();
        RespondreMissatgesImportacio(parExecucio, parCaptura);
    });
}

// The converter with the database's switches and then the import's line (as Taxora7 builds it).
inline tExecucioImportacio ExecutaImportacioConvertidor(const tMotorImportacio& parMotor, const QString& parLinia,
                                                        const QString& parCaptura = {})
{
    tExecucioImportacio execucio;
    ResponModal("TTXImportaSeleccioCarpetes", [&execucio, parCaptura](QWidget* parModal) {
        auto* finestra = static_cast<TTXImportaSeleccioCarpetes*>(parModal);
        execucio.CarpetaMostrada = true;
        if (!parCaptura.isEmpty())
            CapturaFinestra(finestra, parCaptura + QStringLiteral("_carpeta"));
        QTest::keyClick(finestra->TreeDir, Qt::Key_Return);
    });
    RespondreMissatgesImportacio(execucio, parCaptura);
    QStringList linia{QStringLiteral("/opt/VELTR/TRANSTXM61M72")};
    linia << parMotor.Connexio << parLinia.split(u' ', Qt::SkipEmptyParts);
    execucio.Codi = ExecutaTransTXM61M72(linia, parMotor.Clau);
    OblidaRespostesModals();
    return execucio;
}

// A company database with the named tables of its edition, made as a company's transfer makes
// them, and the client companies 1 to parEmpreses in TXEMP.
inline void CreaEmpresaImportacio(const tMotorImportacio& parMotor, const QString& parExercici, const QString& parNumero,
                                  const QStringList& parTaules, int parEmpreses)
{
    OmpleHooksConvertidorTX();
    const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(parMotor.Engine);
    DbConnection connexio;
    ASSERT_TRUE(driver->Driver_CreaBDEmpresa(parMotor.Servidor, QStringLiteral("TX"), parExercici, parNumero,
                                             QStringLiteral("C"), connexio));
    tM72DefTaules taules;
    (parExercici == QLatin1String("2017") ? ProcedureDefinicioTaules2017 : ProcedureDefinicioTaulesAltres)(taules, QString());
    int creades = 0;
    for (const tM72DefTaula& taula : taules)
        if (taula.TipusBaseDades == tM72BD_Empresa && parTaules.contains(taula.Nom)) {
            connexio.ExecuteScript(driver->Driver_DonaDDLCrearTaula(taula, te_edEstructura | te_edProcessos));
            ++creades;
        }
    ASSERT_EQ(creades, parTaules.size());
    for (int empresa = 1; empresa <= parEmpreses; ++empresa)
        connexio.ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO) VALUES (:e)"), DbParams({{"e", empresa}}));
}

inline std::unique_ptr<DbConnection> ConnexioImportacio(const tMotorImportacio& parMotor, const QString& parExercici,
                                                        const QString& parNumero)
{
    const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(parMotor.Engine);
    auto connexio = std::make_unique<DbConnection>();
    driver->Driver_ObraBDEmpresa(parMotor.Servidor, QStringLiteral("TX"), parExercici, parNumero, QStringLiteral("C"), *connexio);
    EXPECT_TRUE(connexio->Connected());
    return connexio;
}
