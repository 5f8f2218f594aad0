/*
 * Runs one company's backup unattended, from command-line switches to an exit code. The options
 * are read first, with the year and company falling back on the caller's own. The run then checks
 * them, looks the company up in the program's list and refuses to go on while a user is working on
 * that year. After that it opens the company's database, has CreaCopiaEmpresa write the archive
 * and, if asked, deletes the older archives. Each obstacle returns its own step's code at once, so
 * nothing is deleted unless a new archive exists.
 */
#include "CopiaSeguretatDirecta.h"

#include "CopiaSeguretatEscriptor.h"
#include "DbConnection.h"
#include "M72.BD.Locks.h"
#include "M72.BD.h"
#include "UserLogin.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

// Only the argument is put in upper case, so parSwitch must be given in upper case.
// "/copia:C:\Copias " matches "/COPIA:" in its first 7 characters and gives "C:\Copias". A switch
// with nothing after it counts as found with an empty value; when one is repeated, the last wins.
QString ValorSwitch(const QStringList& parArguments, const QString& parSwitch, bool& parTrobat)
{
    parTrobat = false;
    QString valor;
    for (const QString& argument : parArguments)
        if (argument.left(parSwitch.size()).toUpper() == parSwitch) {
            parTrobat = true;
            valor = argument.mid(parSwitch.size()).trimmed();
        }
    return valor;
}

// A user's active mark outlives a program that crashed; his lock lives exactly as long as his
// session. A mark whose lock this process can take (and the server confirms) is stale. Where
// the program keeps no user locks, or the server cannot be asked, the mark stands.
bool UsuariConnectat(const QString& parCodi)
{
    // The lock is taken just to learn whether it is free and is given back at once. An error while
    // asking counts as connected, so a doubt stops the backup instead of letting it run beside a
    // user.
    tM72BDLock lock;
    try {
        if (!lock.Get_Lock(DonaIdLockUsuari(parCodi), tM72BD_ComuPrograma, QString(QChar(1))))
            return true;
        const bool lliure = lock.ComprovaBloqueig();
        lock.Release_Lock();
        return !lliure;
    } catch (const EM72Error&) {
        return true;
    }
}

// Whether a user is working on that company's year now.
bool EmpresaEnUs(tM72DadesDeThread& parContext, int parExercici, int parEmpresa)
{
    auto query = parContext.ConnexioComu().Open(QStringLiteral("SELECT * FROM USUARIOS"));
    // Without the active-mark column nobody can be marked, so the year counts as free.
    const int actiu = query->FieldIndex(QStringLiteral("U_A_ACTIVO"));
    if (actiu < 0)
        return false;
    const int codi = query->FieldIndex(QStringLiteral("U_CODIGO"));
    const int exercici = query->FieldIndex(QStringLiteral("U_U_EJERCICIO"));
    const int empresa = query->FieldIndex(QStringLiteral("U_U_EMPRESA"));
    // The rows are read through first and the locks tried afterwards, for the marked users of this
    // year alone. Year and company are compared as numbers, so "0001" equals 1. A mark without a
    // user code is kept as an empty name, which the last loop takes as in use because there is no
    // lock to ask about.
    QStringList marcats;
    while (query->Next()) {
        if (query->Value(actiu).toString().trimmed().isEmpty())
            continue;
        if (exercici >= 0 && empresa >= 0 && query->Value(exercici).toString().trimmed().toInt() == parExercici
            && query->Value(empresa).toString().trimmed().toInt() == parEmpresa)
            marcats << (codi >= 0 ? query->Value(codi).toString().trimmed() : QString());
    }
    for (const QString& usuari : marcats)
        if (usuari.isEmpty() || UsuariConnectat(usuari))
            return true;
    return false;
}

}  // namespace

tM72OpcionsCopiaDirecta LlegeixOpcionsCopiaDirecta(const QStringList& parArguments, const QString& parPrograma2,
                                                   const QString& parExercici, const QString& parEmpresa)
{
    tM72OpcionsCopiaDirecta opcions;
    // Every ValorSwitch call overwrites this flag, so it has to be tested before the next call.
    // The defaults replace an absent switch, not an empty one: "/EMPRESA_COPIA:" alone leaves the
    // company empty and the run ends with cscdFaltenOpcions.
    bool trobat = false;
    opcions.Programa2 = parPrograma2;
    opcions.Carpeta = ValorSwitch(parArguments, QStringLiteral("/COPIA:"), trobat);
    opcions.Exercici = ValorSwitch(parArguments, QStringLiteral("/EJERCICIO_COPIA:"), trobat);
    if (!trobat)
        opcions.Exercici = parExercici;
    opcions.Empresa = ValorSwitch(parArguments, QStringLiteral("/EMPRESA_COPIA:"), trobat);
    if (!trobat)
        opcions.Empresa = parEmpresa;
    // Just "S", in either case, turns the deletion on; "SI" leaves it off.
    opcions.Esborrar = ValorSwitch(parArguments, QStringLiteral("/BORRAR_COPIA:"), trobat).toUpper() == QLatin1String("S");
    const QString fitxerClau = ValorSwitch(parArguments, QStringLiteral("/PASSWORD_COPIA:"), trobat);
    if (!fitxerClau.isEmpty()) {
        QFile fitxer(fitxerClau);
        if (fitxer.open(QIODevice::ReadOnly | QIODevice::Text))
            opcions.Clau = QTextStream(&fitxer).readLine().trimmed();
    }
    return opcions;
}

int ExecutaCopiaSeguretatDirecta(tM72DadesDeThread& parContext, const tM72OpcionsCopiaDirecta& parOpcions,
                                 const QDateTime& parAra)
{
    if (parOpcions.Programa2.isEmpty() || parOpcions.Exercici.isEmpty() || parOpcions.Empresa.isEmpty()
        || parOpcions.Carpeta.isEmpty())
        return cscdFaltenOpcions;
    // Text that is not a number becomes 0 here and is turned away below as a company not found.
    const int exercici = parOpcions.Exercici == QLatin1String("*") ? parAra.date().year() : parOpcions.Exercici.toInt();
    const int empresa = parOpcions.Empresa.toInt();
    bool trobada = false;
    for (const QString& entrada : parContext.DonaCopiaLlistaEmpreses(parOpcions.Programa2, QString())) {
        // The first two fields of an entry are the year and the company, compared as numbers so
        // that padding does not matter.
        const QStringList camps = entrada.split(QChar(1));
        if (camps.size() >= 2 && camps.at(0).trimmed().toInt() == exercici && camps.at(1).trimmed().toInt() == empresa)
            trobada = true;
    }
    if (!trobada || exercici <= 0 || empresa <= 0)
        return cscdEmpresaNoTrobada;
    if (EmpresaEnUs(parContext, exercici, empresa))
        return cscdEmpresaEnUs;

    // Both are padded to four digits, company 1 becoming "0001". The deletion pattern below is
    // built from the same texts, so they must match the form used in archive names.
    const QString textExercici = QStringLiteral("%1").arg(exercici, 4, 10, QLatin1Char('0'));
    const QString textEmpresa = QStringLiteral("%1").arg(empresa, 4, 10, QLatin1Char('0'));
    QString fitxer;
    try {
        DbConnection connexio;
        ObraBDEmpresaCopia(parContext, parOpcions.Programa2, textExercici, textEmpresa, connexio);
        if (!connexio.Connected())
            return cscdCancelada;
        fitxer = CreaCopiaEmpresa(connexio, parOpcions.Programa2, textExercici, textEmpresa, parOpcions.Carpeta,
                                  parOpcions.Clau, parAra);
    } catch (const EM72CopiaNoCreada&) {
        return cscdNoCreada;
    } catch (const EM72Error&) {
        return cscdCancelada;
    }
    if (fitxer.isEmpty())
        return cscdCancelada;
    if (parOpcions.Esborrar) {
        // For program "TX", year 2018 and company 1 the pattern is "TX_2018_0001_*.ZIP". The new
        // archive matches it too, which is why it is left out by name.
        const QString patro = parOpcions.Programa2 + u'_' + textExercici + u'_' + textEmpresa + QStringLiteral("_*.ZIP");
        QDir carpeta(parOpcions.Carpeta);
        const QString nou = QFileInfo(fitxer).fileName();
        for (const QString& antic : carpeta.entryList({patro}, QDir::Files))
            if (antic != nou)
                carpeta.remove(antic);
    }
    return cscdFeta;
}
