#include "M72.Defs.Funcions.Autofirma.h"

#include "M72.Defs.Funcions.Certificats.h"
#include "WinPaths.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFileInfo>
#include <QProcess>

QString tM72Autofirma::Programa()
{
    const QString setting = qEnvironmentVariable("TAXORA_AUTOFIRMA");
    return setting.isEmpty() ? winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\AutoFirmaCommandLine")) : setting;
}

QString tM72Autofirma::FitxerMostrarCertificats()
{
    return winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\AUTOFIRMA_MOSTRARCERTIFICADOS.TXT"));
}

bool ExecutaIEspera(const QString& parPrograma, const QStringList& parArguments, QByteArray* parSortida)
{
    QProcess proces;
    proces.setProgram(parPrograma);
    proces.setArguments(parArguments);
    proces.start();
    if (!proces.waitForStarted())
        return false;
    while (!proces.waitForFinished(100)) {
        if (proces.state() == QProcess::NotRunning)
            break;
        QCoreApplication::processEvents();
    }
    if (parSortida)
        *parSortida = proces.readAllStandardOutput();
    return true;
}

QList<tM72AliasAutoFirma> tM72Autofirma::EnumeraLlistaAliases_AutoFirma()
{
    QList<tM72AliasAutoFirma> aliases;
    const QString programa = Programa();
    if (!QFileInfo(programa).isExecutable())
        return aliases;
    QByteArray resposta;
    if (!ExecutaIEspera(programa, {QStringLiteral("listaliases"), QStringLiteral("-store"), QStringLiteral("windows"),
                                   QStringLiteral("-xml")},
                        &resposta))
        return aliases;
    QDomDocument document;
    if (!document.setContent(resposta))
        return aliases;
    const QDomElement arrel = document.documentElement();
    if (arrel.tagName() != QLatin1String("afirma")
        || arrel.firstChildElement(QStringLiteral("result")).text().trimmed() != QLatin1String("ok"))
        return aliases;
    for (QDomElement alias = arrel.firstChildElement(QStringLiteral("response")).firstChildElement();
         !alias.isNull() && alias.tagName() == QLatin1String("alias"); alias = alias.nextSiblingElement()) {
        if (alias.text().trimmed().isEmpty())
            continue;
        aliases.append({alias.text(), alias.attribute(QStringLiteral("serial")).trimmed()});
    }
    return aliases;
}

void tM72Autofirma::ObteNomCertificat_i_AliasAutoFirma(tM72Opcions& parOpcions, const tTriaCertificat& parTria)
{
    const QString claveNom = QStringLiteral("certificado_digital");
    const QString claveAlias = QStringLiteral("alias_autofirma");
    if (!parOpcions.fBuscaValorOpcio(claveNom).toString().trimmed().isEmpty()
        && !parOpcions.fBuscaValorOpcio(claveAlias).toString().trimmed().isEmpty())
        return;
    QString nom, alias;
    const QList<tM72Certificat> certificats = tM72Certificats::LlistaCertificats();
    if (!certificats.isEmpty()) {
        // Each certificate goes with the alias of its own serial, never by position.
        const QList<tM72AliasAutoFirma> aliases = EnumeraLlistaAliases_AutoFirma();
        QStringList noms, aliasos;
        for (const tM72Certificat& certificat : certificats)
            for (const tM72AliasAutoFirma& a : aliases)
                if (!a.Serial.isEmpty() && a.Serial.compare(certificat.Serial, Qt::CaseInsensitive) == 0) {
                    noms << certificat.Nom;
                    aliasos << a.Alias;
                    break;
                }
        if (noms.size() > 1 || (noms.size() == 1 && QFileInfo::exists(FitxerMostrarCertificats()))) {
            const int index = parTria ? parTria(noms) : -1;
            if (index >= 0 && index < noms.size()) {
                nom = noms[index];
                alias = aliasos[index];
            }
        } else if (noms.size() == 1) {
            nom = noms[0];
            alias = aliasos[0];
        }
    }
    parOpcions.fPosaValorOpcio(claveNom, nom);
    parOpcions.fPosaValorOpcio(claveAlias, alias);
}

void tM72Autofirma::Executa_AutoFirma(const QString& parFitxerOrigen, const QString& parFitxerDesti,
                                      const QString& parAliasAutoFirma)
{
    const QString programa = Programa();
    if (!QFileInfo(programa).isExecutable())
        return;
    if (parAliasAutoFirma.trimmed().isEmpty())
        ExecutaIEspera(programa, {QStringLiteral("sign"), QStringLiteral("-gui"), QStringLiteral("-i"), parFitxerOrigen});
    else
        ExecutaIEspera(programa, {QStringLiteral("sign"), QStringLiteral("-i"), parFitxerOrigen, QStringLiteral("-o"),
                                  parFitxerDesti, QStringLiteral("-format"), QStringLiteral("facturae"),
                                  QStringLiteral("-store"), QStringLiteral("windows"), QStringLiteral("-alias"),
                                  parAliasAutoFirma});
}
