#include "SelfAssessmentFrame.h"

#include "FilingRecordHelpers.h"
#include "M72.Defs.Funcions.h"

#include <stdexcept>

void ObreAutoliquidacio(tTXRegistreTelematic& parRegistre, const QString& parModel, const QString& parExercici,
                        const QString& parPeriode)
{
    parRegistre.Fix(QStringLiteral("<T") + parModel + u'0')
        .Text(QStringLiteral("I_EJERCIC"), parExercici, 4)
        .Fix(parPeriode + QStringLiteral("0000><AUX>"))
        .Blancs(300)
        .Fix(QStringLiteral("</AUX>"));
}

void TancaAutoliquidacio(tTXRegistreTelematic& parRegistre, const QString& parModel, const QString& parExercici,
                         const QString& parPeriode, bool parAmbSaltDeLinia)
{
    parRegistre.Fix(QStringLiteral("</T") + parModel + u'0')
        .Text(QStringLiteral("I_EJERCIC"), parExercici, 4)
        .Fix(parPeriode + QStringLiteral("0000>"));
    if (parAmbSaltDeLinia)
        parRegistre.Fix(QStringLiteral("\r\n"));
}

bool EsDomiciliada(const tTXFilaTelematic& parFila)
{
    const QString iban = parFila.Text(QStringLiteral("D_IBAN")).trimmed();
    return parFila.Text(QStringLiteral("D_PAG")) == QLatin1String("C") && !iban.isEmpty() && iban != QLatin1String("0");
}

tTXTipusDeclaracio TipusIngres(const tTXFilaTelematic& parFila, bool parEsPerPredeclaracio)
{
    if (!EsDomiciliada(parFila))
        return {QStringLiteral("I"), QString()};
    return {parEsPerPredeclaracio ? QStringLiteral("I") : QStringLiteral("U"), parFila.Text(QStringLiteral("D_IBAN"))};
}

void IdentificacioAutoliquidacio(tTXRegistreTelematic& parRegistre, const tTXFilaTelematic& parFila,
                                 const QString& parTipus, const QString& parExercici, const QString& parPeriode,
                                 bool parAmbNom)
{
    QString cognoms;
    QString nom;
    parRegistre.Registre(QStringLiteral("de la página 1"));
    NomDeclarantTelematic(parRegistre, parFila, cognoms, nom);
    parRegistre.Blancs(1)
        .Fix(parTipus)
        .Obligatori(QStringLiteral("E_NIF"), parFila.Text(QStringLiteral("E_NIF")))
        .TextSencer(QStringLiteral("E_NIF"), NormalitzaLletresTelematic(parFila.Text(QStringLiteral("E_NIF"))), 9)
        .Text(QStringLiteral("E_NOMBRE"), cognoms, 60)
        .Text(QStringLiteral("E_NOMBRE"), parAmbNom ? nom : QString(), 20)
        .Text(QStringLiteral("I_EJERCIC"), parExercici, 4)
        .Text(QStringLiteral("D_PERIODO"), parPeriode, 2);
}

void NomDeclarantTelematic(tTXRegistreTelematic& parRegistre, const tTXFilaTelematic& parFila, QString& parCognoms,
                           QString& parNom)
{
    const QString camp = parFila.Text(QStringLiteral("E_NOM_FIS")).trimmed().isEmpty() ? QStringLiteral("E_NOMBRE")
                                                                                     : QStringLiteral("E_NOM_FIS");
    parRegistre.ComprovaCodePage(camp, parFila.Text(camp));
    tTXABSTF::DonaNomDeclarant(parFila, parCognoms, parNom);
    parRegistre.Obligatori(camp, parCognoms + parNom);
}

QString IndicadorComplementaria(const tTXFilaTelematic& parFila)
{
    return parFila.Enter(QStringLiteral("D_NUM_DEC")) > 0 ? QStringLiteral("X") : QStringLiteral(" ");
}

void ComprovaLongitud(const tTXRegistreTelematic& parRegistre, qsizetype parInici, qsizetype parLongitud,
                      const char* parPagina)
{
    if (parRegistre.Longitud() - parInici != parLongitud)
        throw std::logic_error(std::string("filing page of the wrong length: ") + parPagina);
}

QString EmpresaTelematic(const tTXFilaTelematic& parFila)
{
    return OmpleEsquerra(parFila.Text(QStringLiteral("E_NUMERO")), 4, QStringLiteral("0"));
}
