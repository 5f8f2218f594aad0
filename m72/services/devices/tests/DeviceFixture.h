#pragma once

// The log-in's common database with what the devices read: USUARIOS with the device columns and
// the table CFGDSP, on embedded Firebird or the private MariaDB server; serial ports are the
// slave sides of pseudo-terminal pairs mapped as COM ports, read and written from their masters.

#include "../../../users/tests/LoginFixture.h"
#include "PointOfSaleDevices.h"
#include "PseudoTerminal.h"
#include "ReportRender.h"
#include "Scales.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>


#include <vector>

inline QByteArray Bytes(std::initializer_list<int> parCodis)
{
    QByteArray bytes;
    for (int codi : parCodis)
        bytes += char(codi);
    return bytes;
}

class DeviceFixture : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        DbConnection& comu = context->ConnexioComu();
        QStringList columnes;
        for (const char* prefix : {"U_IMT", "U_VIS", "U_CAJ", "U_LCB", "U_BAS", "U_LTC"})
            for (const char* sufix : {"_COD", "_POR", "_CFG"})
                columnes << QStringLiteral("ADD %1%2 VARCHAR(60)").arg(QLatin1String(prefix), QLatin1String(sufix));
        comu.ExecSQL(QStringLiteral("ALTER TABLE USUARIOS ") + columnes.join(u','));
        QStringList escapes{QStringLiteral("D_CODIGO VARCHAR(1)"), QStringLiteral("D_DESCRIP VARCHAR(40)")};
        for (int tipus = 0; tipus < cNumTipusEscape; ++tipus)
            escapes << NomColumnaEscape(tM72TPVTipusEscape(tipus)) + QStringLiteral(" VARCHAR(100)");
        comu.ExecSQL(QStringLiteral("CREATE TABLE CFGDSP (") + escapes.join(u',') + QStringLiteral(")"));
        AfegeixUsuari(QStringLiteral("ANA"), QString());
        qputenv("TAXORA_PUERTOS", QByteArray());
        TancaPorts();
    }

    void TearDown() override
    {
        tM72Bascula::Finalitza();
        TancaPorts();
        EntradaDispositius() = tM72EntradaDispositius();
        qunsetenv("TAXORA_PUERTOS");
        LoginFixture::TearDown();
    }

    // A device model of CFGDSP: its letter, its description and its escapes by kind.
    void Defineix(const QString& parLletra, const QString& parDescripcio,
                  const std::vector<std::pair<tM72TPVTipusEscape, QString>>& parEscapes)
    {
        QStringList columnes{QStringLiteral("D_CODIGO"), QStringLiteral("D_DESCRIP")};
        QStringList valors{QStringLiteral(":L"), QStringLiteral(":D")};
        tM72Opcions parametres = DbParams({{QStringLiteral("L"), parLletra}, {QStringLiteral("D"), parDescripcio}});
        for (const auto& [tipus, escape] : parEscapes) {
            columnes << NomColumnaEscape(tipus);
            valors << QStringLiteral(":E%1").arg(int(tipus));
            parametres.fPosaValorOpcio(QStringLiteral("E%1").arg(int(tipus)), escape);
        }
        context->ConnexioComu().ExecSQL(QStringLiteral("INSERT INTO CFGDSP (") + columnes.join(u',')
                                            + QStringLiteral(") VALUES (") + valors.join(u',') + QStringLiteral(")"),
                                        parametres);
    }

    // The user's device of that prefix ("U_IMT") on a port with its settings.
    void Assigna(const QString& parPrefix, const QString& parDescripcio, const QString& parPort,
                 const QString& parConfiguracio = QString())
    {
        PosaCamp(QStringLiteral("ANA"), parPrefix + QStringLiteral("_COD"), parDescripcio);
        PosaCamp(QStringLiteral("ANA"), parPrefix + QStringLiteral("_POR"), parPort);
        PosaCamp(QStringLiteral("ANA"), parPrefix + QStringLiteral("_CFG"), parConfiguracio);
    }

    // The ports "COM1", "COM2"... as these pairs' slaves.
    static void MapejaCom(std::initializer_list<const ParellPty*> parParells)
    {
        QStringList mapa;
        int numero = 1;
        for (const ParellPty* parell : parParells)
            mapa << QStringLiteral("COM%1=%2").arg(numero++).arg(parell->Nom());
        qputenv("TAXORA_PUERTOS", mapa.join(u';').toLocal8Bit());
    }

    struct tModelFulla {
        QString Lletra;
        QString Descripcio;
        QString Acces;
        QString PeticioPes;  // D_EXPA_ON
    };
    // The spreadsheet of predefined models "TXDSPNN.XLS" of the installation, with these rows.
    void EscriuFullaModels(const std::vector<tModelFulla>& parModels)
    {
        auto llibre = CreaLlibreXLS97(QStringLiteral("Dispositivos"));
        llibre->EscriuTexte(0, 0, QStringLiteral("D_CODIGO"));
        llibre->EscriuTexte(0, 1, QStringLiteral("D_DESCRIP"));
        for (int tipus = 0; tipus < cNumTipusEscape; ++tipus)
            llibre->EscriuTexte(0, 2 + tipus, NomColumnaEscape(tM72TPVTipusEscape(tipus)));
        int fila = 1;
        for (const tModelFulla& model : parModels) {
            llibre->EscriuTexte(fila, 0, model.Lletra);
            llibre->EscriuTexte(fila, 1, model.Descripcio);
            if (!model.Acces.isEmpty())
                llibre->EscriuTexte(fila, 2 + D_ACCESO, model.Acces);
            if (!model.PeticioPes.isEmpty())
                llibre->EscriuTexte(fila, 2 + D_EXPA_ON, model.PeticioPes);
            ++fila;
        }
        QFile fitxer(root.file(QStringLiteral("TXDSPNN.XLS")));
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        llibre->Desa(fitxer);
    }

    bool Configura() { return ConfiguraDispositiusUsuari(*context, QStringLiteral("TX"), QStringLiteral("ANA")); }

    // Runs the event loop until the condition holds or the time is up.
    static bool EsperaFins(const std::function<bool()>& parCondicio, int parMs = 3000)
    {
        QDeadlineTimer limit(parMs);
        while (!parCondicio() && !limit.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return parCondicio();
    }

    // What the devices typed into the focused control.
    QStringList teclejat;
    void CapturaTeclejat()
    {
        EntradaDispositius().TeclejaText = [this](const QString& parText) { teclejat << parText; };
    }
};
