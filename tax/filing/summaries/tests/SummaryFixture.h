#pragma once

// The summaries run through their shipped documents on the shared tax company database of each
// engine, with the report texts loaded: exported to PDF and their pages' text read back.

#include "CertificateFixture.h"
#include "M72.Controls.Idioma.h"

inline tM72GLOB& GlobResums()
{
    static tM72GLOB glob{QStringList{}};
    return glob;
}

class ResumTest : public CertificatTest {
protected:
    void SetUp() override
    {
        tM72GLOB& glob = GlobResums();
        for (int idioma : {1, 2})
            if (!glob.IdiomaLlistats[idioma - 1]->ObraLlibreria(QStringLiteral("TX"), true, idioma,
                                                                QStringLiteral(TAXORA_TEXTS_DIR)))
                FAIL() << "report texts " << idioma;
        CertificatTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        dataAbans = context->DataUsuari();
    }
    void TearDown() override
    {
        if (context)
            context->PosaDataUsuari(dataAbans);
        CertificatTest::TearDown();
    }

    void DataTreball(const QDate& parData) { context->PosaDataUsuari(QDateTime(parData, QTime(9, 0))); }

    // A company with the models it files: model, periodicity, presentation and payment modes.
    struct tModel {
        const char* Model;
        const char* Periodicitat;
        const char* Pagament = "";
        const char* Presentacio = "";
    };
    void EmpresaAmbModels(int parNumero, const QString& parNom, std::initializer_list<tModel> parModels)
    {
        // Made once per database: the cases of a suite share their companies.
        if (Compta("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=:e", DbParams({{"e", parNumero}})) > 0)
            return;
        tM72Opcions camps = DbParams({{"E_NOMBRE", parNom}, {"E_NIF", "B11111111"}, {"E_DOMICIL", "Calle Mayor 1"},
                                      {"E_LOCALID", "08001 Barcelona"}, {"E_PERSONA", "Ana Roca"}});
        for (const tModel& m : parModels) {
            const QString e = QStringLiteral("E_") + QLatin1String(m.Model);
            camps.fPosaValorOpcio(e, QStringLiteral("S"));
            camps.fPosaValorOpcio(e + QStringLiteral("_PER"), QLatin1String(m.Periodicitat));
            camps.fPosaValorOpcio(e + QStringLiteral("_PAG"), QLatin1String(m.Pagament));
            camps.fPosaValorOpcio(e + QStringLiteral("_PRE"), QLatin1String(m.Presentacio));
        }
        CreaEmpresa(parNumero, camps);
    }
    // A declaration of any model with its date, result box and payment.
    void DeclaracioResum(const QString& parModel, int parEmpresa, const QString& parPeriode, int parNumDec,
                         const QVariant& parFecha, std::initializer_list<std::pair<QString, QVariant>> parCamps = {})
    {
        tM72Opcions params = DbParams({{"D_EMPRESA", parEmpresa}, {"D_PERIODO", parPeriode}, {"D_NUM_DEC", parNumDec},
                                       {"D_FECHA", parFecha.isValid() ? parFecha : QVariant(QMetaType(QMetaType::QDate))}});
        for (const auto& [camp, valor] : parCamps)
            params.fPosaValorOpcio(camp, valor);
        QStringList camps, valors;
        for (const tM72Opcio& o : params.fOpcions) {
            camps << o.Clau;
            valors << u':' + o.Clau;
        }
        Connexio().ExecSQL("DELETE FROM TX" + parModel + " WHERE D_EMPRESA=:e AND D_PERIODO=:p AND D_NUM_DEC=:n",
                           DbParams({{"e", parEmpresa}, {"p", parPeriode}, {"n", parNumDec}}));
        Connexio().ExecSQL("INSERT INTO TX" + parModel + " (" + camps.join(u',') + ") VALUES (" + valors.join(u',') + ")",
                           params);
    }

    QDateTime dataAbans;
};

inline QVariant Imp(const char* parText)
{
    return Money::fromString(QString::fromLatin1(parText)).toVariant();
}
