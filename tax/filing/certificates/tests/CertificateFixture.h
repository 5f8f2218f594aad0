/*
 * Gives certificate tests a company database and a way to read back what a certificate prints.
 * SetUp swaps the list hooks for ones that load the shipped documents, drop information messages
 * and collect error texts; TearDown puts the earlier hooks back. A test then writes a company,
 * clears its old returns, adds a header with payee rows and runs the certificate through a real
 * PDF file in a temporary folder. An empty result means that no readable PDF came out.
 */
#pragma once

// A tax company database per engine with the shipped certificate documents: returns and payee
// rows are written, a certificate is exported to PDF and its pages' text read back.

#include "DocumentsMaster.h"
#include "EmpresaTXFixture.h"
#include "Llistats.Motor.Document.h"
#include "M72.Defs.Errors.h"
#include "M72.FinestresDef.Llista.h"
#include "M72.GLOB.h"
#include "ReportRender.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPdfDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class CertificatTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        RegistraExportacionsRender();
        abans = HooksLlista();
        tM72HooksLlista hooks;
        hooks.DonaLlistatMaster = &LlegeixDocumentMaster;
        hooks.MissatgeInformacio = [](int) {};
        // The hook holds this fixture's address, so it must not stay in place once the fixture is
        // gone.
        hooks.MissatgeError = [this](const QString& parText) { errors << parText; };
        PosaHooksLlista(hooks);
    }
    void TearDown() override { PosaHooksLlista(abans); }

    void Empresa(int parNumero, const QString& parNom, const QString& parNif)
    {
        // A company that is already there keeps its first name and tax number; a second call with
        // others changes nothing.
        if (Compta("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=:e", DbParams({{"e", parNumero}})) > 0)
            return;
        CreaEmpresa(parNumero, DbParams({{"E_NOMBRE", parNom}, {"E_NIF", parNif}, {"E_DOMICIL", "Calle Mayor 1"},
                                         {"E_LOCALID", "08001 Barcelona"}, {"E_REPNOMBR", "Ana Roca"}}));
    }
    // Clears the company's returns of the model (header and detail tables).
    void Buida(const QString& parModel, const QString& parDetall, int parEmpresa)
    {
        // Only the company is compared, so its rows of every period and return number go.
        Connexio().ExecSQL("DELETE FROM " + parDetall + " WHERE R_EMPRESA=:e", DbParams({{"e", parEmpresa}}));
        Connexio().ExecSQL("DELETE FROM TX" + parModel + " WHERE D_EMPRESA=:e", DbParams({{"e", parEmpresa}}));
    }
    void Declaracio(const QString& parModel, int parEmpresa, int parNumDec, const QVariant& parFecha,
                    const QString& parComSus = QString())
    {
        // The period is fixed as AN. An invalid date or an empty parComSus is bound as a typed
        // null, so the column gets NULL and not an empty value.
        Connexio().ExecSQL("INSERT INTO TX" + parModel + " (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_FECHA,D_COM_SUS) "
                                                         "VALUES (:e,'AN',:n,:f,:c)",
                           DbParams({{"e", parEmpresa}, {"n", parNumDec},
                                     {"f", parFecha.isValid() ? parFecha : QVariant(QMetaType(QMetaType::QDate))},
                                     {"c", parComSus.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : parComSus}}));
    }
    void Linia(const QString& parTaula, int parEmpresa, int parNumDec, std::initializer_list<std::pair<QString, QVariant>> parCamps)
    {
        // The initializer list lets a test write its fields in braces; a list built at run time
        // goes straight to LiniaLlista.
        LiniaLlista(parTaula, parEmpresa, parNumDec, QList<std::pair<QString, QVariant>>(parCamps));
    }
    void LiniaLlista(const QString& parTaula, int parEmpresa, int parNumDec, const QList<std::pair<QString, QVariant>>& parCamps)
    {
        // Columns and placeholders grow in step, and each placeholder bears its column's name. The
        // one field R_CLAVE gives (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_CLAVE) VALUES
        // (:R_EMPRESA,'AN',:R_NUM_DEC,:R_CLAVE). Callers must not pass the three leading columns
        // again, or they would be named twice.
        QString camps = QStringLiteral("R_EMPRESA,R_PERIODO,R_NUM_DEC");
        QString valors = QStringLiteral(":R_EMPRESA,'AN',:R_NUM_DEC");
        tM72Opcions params;
        params.fPosaValorOpcio(QStringLiteral("R_EMPRESA"), parEmpresa);
        params.fPosaValorOpcio(QStringLiteral("R_NUM_DEC"), parNumDec);
        for (const auto& [camp, valor] : parCamps) {
            camps += u',' + camp;
            valors += QStringLiteral(",:") + camp;
            params.fPosaValorOpcio(camp, valor);
        }
        Connexio().ExecSQL("INSERT INTO " + parTaula + " (" + camps + ") VALUES (" + valors + ")", params);
    }

    // Runs the certificate to PDF; one text per page.
    QStringList Certificats(const tM72LISRDef& parDefinicio, const QString& parDocument, tM72Opcions parOpcions)
    {
        // A new number for each run, certificat1.pdf and then certificat2.pdf, keeps a run without
        // data from reading the PDF of an earlier one.
        const QString fitxer = carpeta.filePath(QStringLiteral("certificat%1.pdf").arg(++numFitxer));
        parOpcions.fPosaValorOpcio("{NombreFicheroExportacion}", fitxer);
        parOpcions.fPosaValorOpcio("{TipoExportacion}", int(tLLTDIExportPDF));
        parOpcions.fPosaValorOpcio("{MembreteEnBlanco}", "S");
        parOpcions.fPosaValorOpcio("{NoMostrarMensajeNoHayDatos}", "S");
        parOpcions.fPosaValorOpcio("NombreDocumento", parDocument);
        tM72DestiLlista desti = tM72DestiLlistaExporta;
        parDefinicio.ExecutaDocumentSenseOpEnPro(desti, parOpcions, nullptr, nullptr, nullptr, nullptr);
        QStringList planes;
        QPdfDocument pdf;
        // A missing file gives an empty list and not a failure, so the test itself has to check
        // the page count.
        if (!QFile::exists(fitxer) || pdf.load(fitxer) != QPdfDocument::Error::None)
            return planes;
        // Runs of spaces and line breaks become one space, so a test can look for a whole printed
        // row.
        for (int i = 0; i < pdf.pageCount(); ++i)
            planes << pdf.getAllText(i).text().simplified();
        if (!qEnvironmentVariableIsEmpty("TAXORA_CAPTURE_DIR")) {
            const QDir captura(qEnvironmentVariable("TAXORA_CAPTURE_DIR"));
            const QString nom = parDocument + "_" + QFileInfo(fitxer).completeBaseName();
            QFile::copy(fitxer, captura.filePath(nom + ".pdf"));
            // The first page as a picture, to be looked at.
            const QSizeF punts = pdf.pagePointSize(0);
            // One and a half pixels a point: a page of 612 x 792 points becomes 918 x 1188 pixels.
            pdf.render(0, (punts * 1.5).toSize()).save(captura.filePath(nom + ".png"));
        }
        return planes;
    }

    static tM72Opcions Seleccio(const QString& parSeleccio, const QString& parEmpresa, const QString& parPregunta,
                                const QString& parNif)
    {
        tM72Opcions o;
        o.fPosaValorOpcio("Seleccion", parSeleccio);
        o.fPosaValorOpcio("NumeroEmpresa", parEmpresa);
        o.fPosaValorOpcio(parPregunta, parNif);
        return o;
    }

    tM72HooksLlista abans;
    QStringList errors;
    QTemporaryDir carpeta;
    int numFitxer = 0;
};

// The pages that name that text.
inline QStringList AmbText(const QStringList& parPlanes, const QString& parText)
{
    QStringList r;
    for (const QString& p : parPlanes)
        if (p.contains(parText))
            r << p;
    return r;
}
