#include "ServerSettings.h"

#include "CodePages.h"
#include "M72.BD.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.GLOB.h"
#include "WinPaths.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

const QString cSeccio = QStringLiteral("servidor");
const QString cClauServidor = QStringLiteral("servidor");
const QString cClauMotor = QStringLiteral("motor");
const QString cClauUsuari = QStringLiteral("usuario");
const QString cClauClau = QStringLiteral("clave");
const QChar cSeparadorIP(1);

struct SeccioIni {
    QString nom;
    QList<std::pair<QString, QString>> valors;

    // parDefecte when the key is missing.
    QString Valor(const QString& parClau, const QString& parDefecte = QString()) const
    {
        for (const auto& [clau, valor] : valors)
            if (clau.compare(parClau, Qt::CaseInsensitive) == 0)
                return valor;
        return parDefecte;
    }
};

// As the platform's INI files: sections and keys without regard to case, values as written.
QList<SeccioIni> LlegeixIni(const QByteArray& parBytes)
{
    QString text;
    if (parBytes.startsWith("\xEF\xBB\xBF") || parBytes.startsWith("\xFF\xFE") || parBytes.startsWith("\xFE\xFF")) {
        auto codificacio = QStringConverter::encodingForData(parBytes);
        QStringDecoder decodificador(codificacio.value_or(QStringConverter::Utf8));
        text = decodificador(parBytes);
    } else {
        text = DescodificaCodePage(parBytes, CodePage::Windows1252);
    }
    QList<SeccioIni> seccions;
    for (QString linia : text.split(u'\n')) {
        if (linia.endsWith(u'\r'))
            linia.chop(1);
        const QString netejada = linia.trimmed();
        if (netejada.isEmpty() || netejada.startsWith(u';'))
            continue;
        if (netejada.startsWith(u'[') && netejada.endsWith(u']')) {
            seccions.append({netejada.mid(1, netejada.size() - 2).trimmed(), {}});
            continue;
        }
        const qsizetype igual = linia.indexOf(u'=');
        if (igual < 0 || seccions.isEmpty())
            continue;
        seccions.last().valors.append({linia.left(igual).trimmed(), linia.mid(igual + 1)});
    }
    return seccions;
}

const SeccioIni* BuscaSeccio(const QList<SeccioIni>& parSeccions, const QString& parNom)
{
    for (const SeccioIni& seccio : parSeccions)
        if (seccio.nom.compare(parNom, Qt::CaseInsensitive) == 0)
            return &seccio;
    return nullptr;
}

bool AdmetMySql()
{
    return !GLOB() || GLOB()->AdmetMySql;
}

tM72ConfiguracioServidor ServidorDeSeccio(const SeccioIni* parSeccio, const QString& parServidorDefecte)
{
    tM72ConfiguracioServidor servidor;
    servidor.Servidor = parSeccio ? parSeccio->Valor(cClauServidor, parServidorDefecte) : parServidorDefecte;
    const QString motor = parSeccio ? parSeccio->Valor(cClauMotor) : QString();
    // Anything but "firebird" means MySQL, where the program admits it.
    servidor.Engine = !motor.isEmpty() && motor.toLower() != QLatin1String("firebird") && AdmetMySql() ? te_MySql
                                                                                                       : te_FireBird;
    if (parSeccio) {
        servidor.Usuari = parSeccio->Valor(cClauUsuari);
        servidor.Clau = DesxifraClauServidor(parSeccio->Valor(cClauClau));
    }
    return servidor;
}

QList<SeccioIni> LlegeixFitxer()
{
    QFile fitxer(RutaConfiguracioServidor());
    if (!fitxer.exists())
        return {};
    if (!fitxer.open(QIODevice::ReadOnly))
        throw EM72ConfiguracioServidor(QStringLiteral("No se puede leer el archivo de configuración del servidor %1: %2")
                                           .arg(fitxer.fileName(), fitxer.errorString()));
    return LlegeixIni(fitxer.readAll());
}

void EscriuSeccio(QString& parText, const QString& parNom, const tM72ConfiguracioServidor& parServidor)
{
    parText += u'[' + parNom + QStringLiteral("]\r\n");
    parText += cClauServidor + u'=' + parServidor.Servidor + QStringLiteral("\r\n");
    parText += cClauMotor + u'=' + (parServidor.Engine == te_MySql ? QStringLiteral("mysql") : QStringLiteral("firebird"))
               + QStringLiteral("\r\n");
    if (!parServidor.Usuari.isEmpty())
        parText += cClauUsuari + u'=' + parServidor.Usuari + QStringLiteral("\r\n");
    if (!parServidor.Clau.isEmpty())
        parText += cClauClau + u'=' + DesxifraClauServidor(parServidor.Clau) + QStringLiteral("\r\n");
    parText += QStringLiteral("\r\n");
}

}  // namespace

QString RutaConfiguracioServidor()
{
    return winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\SERVIDOR.INI"));
}

tM72ConfiguracioServidor LlegeixConfiguracioServidor(const QStringList& parArguments,
                                                     QList<tM72ConfiguracioServidor>* parAltres)
{
    tM72ConfiguracioServidor servidor;
    for (const QString& argument : parArguments) {
        if (argument.left(9).toUpper() == QLatin1String("/SERVIDOR")) {
            servidor.Servidor = argument.mid(10);
            return servidor;
        }
    }
    bool ambServidor = false;
    for (const QString& argument : parArguments) {
        if (argument.startsWith(QLatin1String("-s"))) {
            servidor.Servidor = argument.mid(2, 100);
            ambServidor = true;
        } else if (argument.startsWith(QLatin1String("-u"))) {
            servidor.Usuari = argument.mid(2);
        } else if (argument.startsWith(QLatin1String("-p"))) {
            // The caller hands the password over in its stored form.
            servidor.Clau = DesxifraClauServidor(argument.mid(2));
        } else if (argument == QLatin1String("-emysql")) {
            servidor.Engine = te_MySql;
        }
    }
    if (ambServidor)
        return servidor;

    const QList<SeccioIni> seccions = LlegeixFitxer();
    servidor = ServidorDeSeccio(BuscaSeccio(seccions, cSeccio), QStringLiteral("localhost"));
    if (parAltres) {
        parAltres->clear();
        // A missing number ends the list; a section without a server is skipped.
        for (int n = 1;; ++n) {
            const SeccioIni* seccio = BuscaSeccio(seccions, cSeccio + QString::number(n));
            if (!seccio)
                break;
            const tM72ConfiguracioServidor altre = ServidorDeSeccio(seccio, QString());
            if (!altre.Servidor.isEmpty())
                parAltres->append(altre);
        }
    }
    return servidor;
}

void EscriuConfiguracioServidor(const tM72ConfiguracioServidor& parServidor,
                                const QList<tM72ConfiguracioServidor>& parAltres)
{
    QString text;
    EscriuSeccio(text, cSeccio, parServidor);
    for (int i = 0; i < parAltres.size(); ++i)
        EscriuSeccio(text, cSeccio + QString::number(i + 1), parAltres.at(i));
    const QByteArray bytes = CodificaCodePage(text, CodePage::Windows1252);

    QSaveFile fitxer(RutaConfiguracioServidor());
    // Owner only before a byte is written: the file holds the SQL passwords.
    if (!fitxer.open(QIODevice::WriteOnly)
        || !fitxer.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || fitxer.write(bytes) != bytes.size() || !fitxer.commit())
        throw EM72ConfiguracioServidor(QStringLiteral("No se puede grabar el archivo de configuración del servidor %1: %2")
                                           .arg(fitxer.fileName(), fitxer.errorString()));
}

QString DonaIPServidor(const tM72ConfiguracioServidor& parServidor)
{
    return parServidor.Servidor + cSeparadorIP + parServidor.Usuari + cSeparadorIP
           + DesxifraClauServidor(parServidor.Clau);
}

int ProvaServidor(const tM72ConfiguracioServidor& parServidor)
{
    if (parServidor.Engine == te_MySql && !AdmetMySql())
        return 0;
    tM72DadesDeThread context;
    context.Engine = parServidor.Engine;
    context.IPServidor = DonaIPServidor(parServidor);
    switch (context.TestConnexioServidor()) {
    case te_rtc_Si:
        return 1;
    case te_rtc_UsuariPswIncorrecte:
        return 2;
    case te_rtc_No:
        break;
    }
    return 0;
}

QList<tM72ConfiguracioServidor> DonaLlistaServidors(const QStringList& parArguments)
{
    QList<tM72ConfiguracioServidor> altres;
    tM72ConfiguracioServidor actual = LlegeixConfiguracioServidor(parArguments, &altres);
    if (GLOB())
        actual.Servidor = GLOB()->ThreadPrincipal->IPServidor.section(cSeparadorIP, 0, 0);
    altres.prepend(actual);
    return altres;
}
