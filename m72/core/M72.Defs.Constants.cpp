#include "M72.Defs.Constants.h"

#include <QFile>
#include <QStringList>

#include <sys/utsname.h>

bool EsWindowsNT = false;
bool EsWindowsMajor6 = false;
bool EsWindows7 = false;
bool EsWindowsXP = false;

namespace {

const bool versioInicialitzada = (InicialitzaVersioWindows(), true);

// "6.1.7601-..." -> 6, 1, 7601.
void llegeixNumerosVersio(const QString& release, tM72VersioSistema& versio)
{
    const QStringList parts = release.section('-', 0, 0).split('.');
    versio.Major = parts.value(0).toInt();
    versio.Minor = parts.value(1).toInt();
    versio.Build = parts.value(2).toInt();
}

QString valorOsRelease(QString valor)
{
    if (valor.size() >= 2 && (valor.front() == '"' || valor.front() == '\'')
        && valor.back() == valor.front()) {
        const bool ambEscapes = valor.front() == '"';
        valor = valor.mid(1, valor.size() - 2);
        if (ambEscapes) {
            QString net;
            for (qsizetype i = 0; i < valor.size(); ++i) {
                if (valor[i] == '\\' && i + 1 < valor.size())
                    ++i;
                net += valor[i];
            }
            valor = net;
        }
    }
    return valor;
}

}  // namespace

bool LlegeixVersioWindows(tM72VersioSistema& parVersio)
{
    parVersio = {};
    utsname nom{};
    if (uname(&nom) != 0)
        return false;
    parVersio.Sistema = QString::fromLocal8Bit(nom.sysname);
    parVersio.Versio = QString::fromLocal8Bit(nom.version);
    parVersio.Maquina = QString::fromLocal8Bit(nom.machine);
    llegeixNumerosVersio(QString::fromLocal8Bit(nom.release), parVersio);
    parVersio.Mida = sizeof(tM72VersioSistema);
    return true;
}

bool InicialitzaVersioWindows()
{
    // The flags pick Windows-specific screen behaviour; this system is no Windows.
    EsWindowsNT = false;
    EsWindowsMajor6 = false;
    EsWindows7 = false;
    EsWindowsXP = false;
    return EsWindowsXP;
}

QString DonaCodiVersioWindows()
{
    tM72VersioSistema versio;
    if (!LlegeixVersioWindows(versio))
        return {};
    // This system is none of the Windows versions of the table: it counts as a newer NT.
    return EsWindows64Bits() ? "?64" : "?";
}

QString NomVersioWindows(const QString& parCodi)
{
    static const char* const noms[] = {
        "Microsoft Windows 3.1",                         // A
        "Microsoft Windows 95",                          // B
        "Microsoft Windows 95 OSR2",                     // C
        "Microsoft Windows 98",                          // D
        "Microsoft Windows 98 SE",                       // E
        "Microsoft Windows Me",                          // F
        "Microsoft Windows NT",                          // G
        "Microsoft Windows NT 3.51",                     // H
        "Microsoft Windows NT 4.0",                      // I
        "Microsoft Windows 2000",                        // J
        "Microsoft Windows XP",                          // K
        "Microsoft Windows Home Server",                 // L
        "Microsoft Windows XP Profesional x64 Edition",  // M
        "Microsoft Windows Server 2003",                 // N
        "Microsoft Windows Server 2003 R2",              // O
        "Microsoft Windows Vista",                       // P
        "Microsoft Windows Server 2008",                 // Q
        "Microsoft Windows 7",                           // R
        "Microsoft Windows Server 2008 R2",              // S
        "Microsoft Windows 8",                           // T
        "Microsoft Windows Server 2012",                 // U
        "Microsoft Windows 8.1",                         // V
        "Microsoft Windows Server 2012 R2",              // W
    };
    const char16_t lletra = parCodi.isEmpty() ? u'\0' : parCodi.front().unicode();
    QString nom = lletra >= u'A' && lletra <= u'W' ? QString::fromLatin1(noms[lletra - u'A'])
                                                   : QStringLiteral("Desconocido");
    if (parCodi.mid(1, 2) == "64")
        nom += " (64 Bits)";
    return nom;
}

bool EsWindows64Bits()
{
    return false;
}

QString NomSistemaOsRelease(const QString& parFitxer)
{
    QFile fitxer(parFitxer);
    if (!fitxer.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!fitxer.atEnd()) {
        const QString linia = QString::fromUtf8(fitxer.readLine()).trimmed();
        if (linia.startsWith("PRETTY_NAME="))
            return valorOsRelease(linia.mid(int(sizeof "PRETTY_NAME=") - 1)).trimmed();
    }
    return {};
}

QString DonaVersioWindows()
{
    for (const char* fitxer : {"/etc/os-release", "/usr/lib/os-release"}) {
        const QString nom = NomSistemaOsRelease(QString::fromLatin1(fitxer));
        if (!nom.isEmpty())
            return EsWindows64Bits() ? nom + " (64 Bits)" : nom;
    }
    return NomVersioWindows(DonaCodiVersioWindows());
}
