#pragma once

// What the SII tests share: the tax company database of each engine (from the tax schema's
// fixture), the program's Spanish texts, rows of the books, and an interaction that records
// what would be shown to the user.

#include "EmpresaTXFixture.h"
#include "ProgramaTXDeProva.h"
#include "SII.Processos.Envio.h"

#include <QDir>
#include <QStringList>

// Messages and questions, recorded; confirmations answered from a list (OK when it runs out).
class InteraccioDeProva : public tSIIInteraccio {
public:
    void MostraError(int parTitol, const QString& parText) override { Errors << parText; }
    void MostraInformacio(int parTitol, const QString& parText) override { Informacions << parText; }
    bool Confirma(int parTitol, const QString& parText) override
    {
        Confirmacions << parText;
        return Respostes.isEmpty() ? true : Respostes.takeFirst();
    }
    void ObreAmbAplicacioAssociada(const QString& parFitxer) override { Oberts << parFitxer; }
    QString DemanaContrasenya(const QString& parNomCertificat) override
    {
        Contrasenyes << parNomCertificat;
        return Contrasenya;
    }

    QStringList Errors, Informacions, Confirmacions, Oberts, Contrasenyes;
    QList<bool> Respostes;
    QString Contrasenya;
};

// An amount as a query parameter.
inline QVariant Imp(const char* parText)
{
    return Money::fromString(QString::fromLatin1(parText)).toVariant();
}

// Lines written with "\n" as the requests write them, with CR LF.
inline QByteArray AmbCRLF(const char* parText)
{
    return QByteArray(parText).replace("\n", "\r\n");
}

class SiiBDTest : public EmpresaTXTest {
protected:
    // A row of any table: the given columns, the rest by their defaults.
    void Insereix(const QString& parTaula, const tM72Opcions& parCamps)
    {
        QStringList camps, valors;
        for (const tM72Opcio& camp : parCamps.fOpcions) {
            camps << camp.Clau;
            valors << u':' + camp.Clau;
        }
        Connexio().ExecSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(parTaula, camps.join(u','), valors.join(u',')),
                           parCamps);
    }

    // A company of the test's own, with the titular's data.
    void CreaEmpresaSII(int parNumero, const QString& parNomFiscal = QStringLiteral("EMPRESA DE PROVES SL"),
                        const QString& parAdm = QString())
    {
        CreaEmpresa(parNumero, DbParams({{"E_NOMBRE", QStringLiteral("PROVES")},
                                         {"E_NOM_FIS", parNomFiscal},
                                         {"E_NIF", QStringLiteral("B12345674")},
                                         {"E_ADM_FIS", parAdm}}));
    }

    tSIIEntorn Entorn(const QString& parVersio = QStringLiteral("1.1"))
    {
        tSIIEntorn entorn;
        entorn.Versio = parVersio;
        entorn.Exercici = 2018;
        entorn.CarpetaEsquemes = QStringLiteral("https://esquemas.test/ws/");
        entorn.Interaccio = &interaccio;
        return entorn;
    }

    QByteArray Peticio(int parEmpresa, tSIITipusMissatge parTipus, tSIIModeEnvio parMode = smSenseSeparar,
                       const QString& parVersio = QStringLiteral("1.1"), int parMes = 1)
    {
        QByteArray sortida;
        const tSIIEntorn entorn = Entorn(parVersio);
        GravaSobreSII(tSIIEmpresa::Llegeix(Connexio(), parEmpresa), parEmpresa, parMode, parMes, sortida, parTipus,
                      Connexio(), entorn);
        return sortida;
    }

    // The records of a request: what stands between the header and the operation's end.
    static QByteArray Registres(const QByteArray& parPeticio)
    {
        const int inici = parPeticio.indexOf("</sii:Cabecera>\r\n");
        if (inici < 0)
            return QByteArray();
        const int fi = parPeticio.lastIndexOf("</siiLR");
        const int fiC = parPeticio.lastIndexOf("</siiLRC");
        const int final = fiC >= 0 ? fiC : fi;
        return parPeticio.mid(inici + 17, final - inici - 17);
    }

    QString Estat(const QString& parTaula, qint64 parID, const QString& parCamp = QStringLiteral("R_ESTADO"))
    {
        return Valor(QStringLiteral("SELECT %1 FROM %2 WHERE R_ID=%3").arg(parCamp, parTaula).arg(parID)).toString();
    }

    InteraccioDeProva interaccio;
};
