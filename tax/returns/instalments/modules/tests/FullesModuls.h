#pragma once

// Definition sheets of the modules regime written for a test into the installation root's
// exercise folder, as Excel 97 workbooks like the ones the installation ships; and the report
// documents the installation ships, for the report runs' master hook.

#include "ExportOutputs.h"
#include "M72.GLOB.h"
#include "ReportRender.h"
#include "WinPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

inline QString CarpetaModuls2018()
{
    return winpaths::installRoot() + QStringLiteral("/NN2018/");
}

// Cells that read as numbers are written as numbers.
inline void EscriuFulla(const QString& parFitxer, const QList<QStringList>& parFiles)
{
    std::unique_ptr<tLLLlibreCalcul> llibre = CreaLlibreXLS97(QStringLiteral("Hoja1"));
    for (int f = 0; f < parFiles.size(); ++f)
        for (int c = 0; c < parFiles[f].size(); ++c) {
            bool numero = false;
            const double valor = parFiles[f][c].toDouble(&numero);
            if (numero)
                llibre->EscriuNumero(f, c, valor);
            else
                llibre->EscriuTexte(f, c, parFiles[f][c]);
        }
    QDir().mkpath(QFileInfo(parFitxer).path());
    QFile fitxer(parFitxer);
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    llibre->Desa(fitxer);
}

// A made-up epigraph "T1" for tests: salaried staff at 1,000.00 a unit, non-salaried staff at
// 2,000.00, one VAT personnel module at 100.00 and a commission coefficient of 0.50.
inline void EscriuDefinicionsDeProva()
{
    const QString carpeta = CarpetaModuls2018();
    EscriuFulla(carpeta + "TXEPI.xls", {{"T1", "Prueba", "Prova", "0", "5", "4", "20"}});
    EscriuFulla(carpeta + "TXIRP.xls", {{"T1", "1", "1", "Personal asalariado", "Personal assalariat", "Persona", "Persona", "1000"},
                                         {"T1", "2", "2", "Personal no asalariado", "Personal no assalariat", "Persona", "Persona", "2000"}});
    EscriuFulla(carpeta + "TXIVA.xls", {{"T1", "1", "26", "Personal empleado", "Personal ocupat", "Persona", "Persona", "100"},
                                         {"T1", "2", "54", "Comisiones", "Comissions", "Euro", "Euro", "0.5"}});
}

#ifdef TAXORA_MASTERS_DIR
// The shipped document of that name (data/masters); EM72ArxiuMaster when there is none.
inline QByteArray DocumentMasterInstallat(const QString& parNom)
{
    QFile fitxer(QDir(QStringLiteral(TAXORA_MASTERS_DIR)).filePath(parNom.toLower() + QStringLiteral(".docifr")));
    if (!fitxer.open(QIODevice::ReadOnly))
        throw EM72ArxiuMaster(QStringLiteral("No existe ") + parNom);
    return fitxer.readAll();
}
#endif
