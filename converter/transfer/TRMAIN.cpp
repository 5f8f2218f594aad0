/*
 * Turns the command line into two structures and chooses the run's mode from the second. One pass
 * fills the start-up settings, the other the mode values, and TriaMode looks only at the latter.
 * Each pass passes over the switches it doesn't know, so both can be given the same list. The rest
 * checks or derives import values and keeps the import folder in TXCNF, where the result of the
 * read decides how the write is done. Two shared objects hold the settings for the whole run.
 */
#include "TRMAIN.h"

#include "DbConnection.h"
#include "M72.Defs.FuncionsSistema.h"
#include "OldUtilities.h"

#include <QFileInfo>

namespace {

// The argument's characters from position parDesDe (1-based) on, at most parQuants, trimmed.
QString ValorSwitch(const QString& parArgument, int parDesDe, int parQuants)
{
    return parArgument.mid(parDesDe - 1, parQuants).trimmed();
}

// A value that isn't a whole number keeps the default: "-x120" gives 120, "-xabc" or a bare "-x"
// gives parDefecte.
int EnterSwitch(const QString& parArgument, int parDefecte)
{
    bool ok = false;
    const int valor = ValorSwitch(parArgument, 3, 100).toInt(&ok);
    return ok ? valor : parDefecte;
}

bool NomesDigits(const QString& parText)
{
    // Compared with "0" to "9" and not with isDigit(), which would also accept the digits of other
    // scripts.
    for (const QChar c : parText)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    // An empty text gets here too, so callers must test the length themselves.
    return true;
}

}  // namespace

bool EsCamiPrograma(const QString& parCami)
{
    return parCami.startsWith(u'/');
}

QString CamiDeLaLinia(const QString& parCami)
{
    return EsCamiPrograma(parCami) ? parCami : parCami.toUpper();
}

// The host has to stay first: DescripcioDesti shows the text before the first character of code 1
// as the server's name.
QString tTRConfiguracioInici::Servidor() const
{
    if (Host.isEmpty() || Usuari.isEmpty())
        return Host;
    return Host + QChar(1) + Usuari + QChar(1) + ::DesxifraClauServidor(Clau);
}

tTRConfiguracioInici LlegeixConfiguracioInici(const QStringList& parArguments, const QString& parModul,
                                              const QString& parIdentificador)
{
    tTRConfiguracioInici c;
    c.Modul = parModul;
    c.Programa = parModul;
    // Matched by its first five characters and before the program code is settled; without it the
    // language stays 1.
    for (const QString& argument : parArguments)
        if (argument.left(5) == QLatin1String("-icat"))
            c.Idioma = 2;
    c.Executable = parArguments.value(0);
    // Upper-cased so that the search ignores case. It covers the whole path, and a match changes
    // Programa and Identificador but leaves Modul as the caller gave it.
    const QString cami = c.Executable.toUpper();
    if (cami.contains(QLatin1String("TRANSDU")))
        c.Programa = c.Identificador = QStringLiteral("DU");
    else if (cami.contains(QLatin1String("TRANSSV")))
        c.Programa = c.Identificador = QStringLiteral("SV");
    else
        c.Identificador = !parModul.isEmpty() && !parIdentificador.isEmpty() ? parIdentificador : parModul;
    // The first item is the program's path, not a switch. When a switch is repeated, the last one
    // wins.
    for (const QString& argument : parArguments.mid(1)) {
        if (argument.startsWith(QLatin1String("-s")))
            c.Host = ValorSwitch(argument, 3, 100);
        if (argument.startsWith(QLatin1String("-u")))
            c.Usuari = ValorSwitch(argument, 3, 100);
        if (argument.startsWith(QLatin1String("-p"))) {
            c.Clau = ValorSwitch(argument, 3, 100);
            // Set even when nothing follows "-p", which tells an empty password given on purpose
            // from none given.
            c.ClauALaLinia = true;
        }
        if (argument == QLatin1String("-emysql"))
            c.MySql = true;
        if (argument.startsWith(QLatin1String("-d"))) {
            // "-de" gives E; a bare "-d" gives a null character, which fails the range test below
            // and so falls back to C, as "-d1" does.
            const QChar lletra = argument.size() > 2 ? argument.at(2).toUpper() : QChar();
            c.Disc = lletra >= QLatin1Char('A') && lletra <= QLatin1Char('Z') ? lletra : QLatin1Char('C');
        }
    }
    return c;
}

tTRValorsMode LlegeixValorsMode(const QStringList& parArguments)
{
    tTRValorsMode v;
    // One chain, so an argument sets at most one value and the order of the tests counts. Exact
    // and longer forms such as "-transifr" and "-o190" take their value from the position after
    // their own prefix; an "-o" with another number leaves Model empty.
    for (const QString& argument : parArguments.mid(1)) {
        if (argument.left(9) == QLatin1String("-transifr"))
            v.Origen = CamiDeLaLinia(ValorSwitch(argument, 10, 1000));
        else if (argument.startsWith(QLatin1String("-f")))
            v.Fitxer = ValorSwitch(argument, 3, 1000);
        else if (argument == QLatin1String("-o111") || argument == QLatin1String("-o190") || argument == QLatin1String("-o200"))
            v.Model = argument.mid(2);
        else if (argument.startsWith(QLatin1String("-n")))
            v.FiltreEmpreses = ValorSwitch(argument, 3, 1000);
        else if (argument.startsWith(QLatin1String("-j")))
            v.Empresa = ValorSwitch(argument, 3, 1000);
        else if (argument.startsWith(QLatin1String("-a")))
            v.Exercici = ValorSwitch(argument, 3, 1000);
        else if (argument.startsWith(QLatin1String("-m")))
            v.Periode = ValorSwitch(argument, 3, 1000);
        else if (argument.startsWith(QLatin1String("-c")))
            v.Complementaria = true;
        else if (argument.startsWith(QLatin1String("-z")))
            v.UsuariImportacio = ValorSwitch(argument, 3, 10);
        else if (argument.startsWith(QLatin1String("-x")))
            v.Esquerra = EnterSwitch(argument, v.Esquerra);
        else if (argument.startsWith(QLatin1String("-y")))
            v.Dalt = EnterSwitch(argument, v.Dalt);
        else if (argument.startsWith(QLatin1String("-w")))
            v.Amplada = EnterSwitch(argument, v.Amplada);
        else if (argument.startsWith(QLatin1String("-h")))
            v.Alcada = EnterSwitch(argument, v.Alcada);
        else if (argument.compare(QLatin1String("/ERROR"), Qt::CaseInsensitive) == 0)
            v.ErrorsSenseCapturar = true;
        else if (argument.toUpper() == QLatin1String("/IMG=1"))
            v.ImatgesUnaAUna = true;
    }
    return v;
}

// An import model wins over everything else. A transformation needs both source and output,
// because "-f" alone also serves the interactive transfer, as the name of its result file.
tTRMode TriaMode(const tTRValorsMode& parValors)
{
    if (parValors.Model == QLatin1String("111") || parValors.Model == QLatin1String("190")
        || parValors.Model == QLatin1String("200"))
        return tTRMode::Importacio;
    if (!parValors.Origen.isEmpty() && !parValors.Fitxer.isEmpty())
        return tTRMode::Transformacio;
    return tTRMode::Interactiu;
}

bool EsNumeroEmpresaValid(const QString& parEmpresa)
{
    return !parEmpresa.isEmpty() && parEmpresa.size() <= 4 && NomesDigits(parEmpresa);
}

bool EsExerciciValid(const QString& parExercici)
{
    return parExercici.size() == 4 && NomesDigits(parExercici);
}

// "5" is padded to "0005", cut to "005" and normalised to "05"; "0123" is cut to "123". Expects a
// number that EsNumeroEmpresaValid accepts.
QString CodiFitxerEmpresaAntiga(const QString& parEmpresa)
{
    return m61::NormalitzaCodiEmpresa(parEmpresa.rightJustified(4, QLatin1Char('0')).mid(1, 3));
}

// Model 200 has a key of its own; any other model shares the second one.
QString ClauCarpetaImportacio(const QString& parModel)
{
    return parModel == QLatin1String("200") ? QStringLiteral("M61TAXORA72015SUBDIR") : QStringLiteral("M61SALARO7SUBDIR");
}

QString LlegeixCarpetaImportacio(DbConnection& parConnexio, const QString& parClau, bool& parTrobada)
{
    const auto consulta = parConnexio.Open(QStringLiteral("SELECT C_DATOS FROM TXCNF WHERE C_IDENT=:ident"),
                                           DbParams({{QStringLiteral("ident"), parClau}}));
    // A stored but empty folder still counts as found and is returned empty; the default is only
    // for a missing row.
    parTrobada = consulta->Next();
    return parTrobada ? consulta->Value(0).toString() : cCarpetaDadesAntigaDefecte;
}

// parTrobada must be the value LlegeixCarpetaImportacio gave for the same key, since it alone
// chooses between inserting and updating.
void GuardaCarpetaImportacio(DbConnection& parConnexio, const QString& parClau, const QString& parCarpeta,
                             bool parTrobada)
{
    const tM72Opcions parametres = DbParams({{QStringLiteral("ident"), parClau}, {QStringLiteral("datos"), parCarpeta}});
    if (!parTrobada)
        parConnexio.ExecSQL(QStringLiteral("INSERT INTO TXCNF (C_IDENT,C_USUARIO,C_DATOS) VALUES (:ident,'',:datos)"),
                            parametres);
    else
        parConnexio.ExecSQL(QStringLiteral("UPDATE TXCNF SET C_DATOS=:datos WHERE (C_IDENT=:ident) AND (C_USUARIO='')"),
                            parametres);
}

// Returns a reference to the one object, created with its defaults on the first call, so a change
// made through it is seen by later callers.
tTRConfiguracioInici& ConfiguracioConvertidor()
{
    static tTRConfiguracioInici configuracio;
    return configuracio;
}

tTRValorsMode& ValorsModeConvertidor()
{
    static tTRValorsMode valors;
    return valors;
}
