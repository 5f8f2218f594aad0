/*
 * Builds the text of an unhandled error in three forms: the window's detail, the entry for the
 * operations log and the rows of a printed page. CapcaleraDetallError gives the head of the detail
 * and OmplePilaCrides the message and stack block after it; the log and print builders then take
 * those lines and skip the head by its fixed length of seven. The only state kept between calls is
 * the prefix of the next error block. Program, company and user come from M61GLOB, which must be
 * set by then.
 */
#include "M61ERR.Regles.h"

#include "DataServer.h"
#include "LanguageTexts.h"
#include "M61TAULA.h"
#include "M61TRACE.h"
#include "M61VGLOB.h"
#include "OperationsLog.h"

#include <QDateTime>

namespace {

// Empty until the first block is built. OmplePilaCrides reads it before setting it, so a change
// shows only from the next block on.
QString gPrefixError;

// Counts the frames written, not those looked at. It has nothing to do with the seven head lines
// that the log and print builders skip.
constexpr int kFramesPilaError = 7;

// The date and time as the old programs show them.
QString DataHoraError(const QDateTime& parMoment)
{
    return parMoment.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

// Strips plain spaces only; tabs and trailing blanks stay. The texts carry leading blanks because
// the log joins them on one line, so "  Empresa : " becomes "Empresa : " where it starts a line of
// its own.
QString TreuEspaisEsquerra(const QString& parText)
{
    qsizetype i = 0;
    while (i < parText.size() && parText[i] == u' ')
        ++i;
    return parText.mid(i);
}

}  // namespace

QString DonaTexteError(int parNumero, const TM61Idioma* parIdioma)
{
    // The library is asked for the absolute value, so 809 and -809 give the same text there.
    if (parIdioma)
        return parIdioma->LlegeixText(std::abs(parNumero));
    switch (parNumero) {
    case 809: return QStringLiteral(" del ");
    case 811: return QStringLiteral("  Empresa : ");
    case 812: return QStringLiteral("  Fecha/Hora del error : ");
    case 813: return QStringLiteral(" Ventana     : ");
    case 814: return QStringLiteral(" Control     : ");
    case 815: return QStringLiteral(" Descripción : ");
    case 816: return QStringLiteral("Complemento");
    case 817: return QStringLiteral(" Sistema     : ");
    default: return QString();
    }
}

QString AmagaAdreces(const QString& parMissatge)
{
    // The search is case-sensitive and the replacement is written with a capital A, so the second
    // pass goes on to the next "address" and does not find the replaced one again.
    QString missatge = parMissatge;
    for (int passada = 0; passada < 2; ++passada) {
        const qsizetype lloc = missatge.indexOf(QStringLiteral("address"));
        if (lloc < 0)
            break;
        // "address " is 8 characters, so the digits start at lloc + 8. With the digit and the
        // character after it the stretch is 8 + 8 + 1 = 17 long: "at address 0045A3F0. Read"
        // becomes "at Address ?  Read". After a replacement at most 1000 characters are kept
        // behind the 10 of "Address ? ".
        const QString adreca = missatge.mid(lloc + 8, 8);
        if (adreca == QLatin1String("FFFFFFFF") || adreca == QLatin1String("00000000"))
            continue;
        // The word, its space, the eight digits and the character after them.
        missatge = (missatge.left(lloc) + QStringLiteral("Address ? ") + missatge.mid(lloc + 17)).left(lloc + 10 + 1000);
    }
    return missatge;
}

// Cuts the name from the right first (" const", then the arguments) and only then looks for the
// class, so that blanks and "::" in the arguments cannot be taken for separators. "bool
// TM61Foo::Bar<int>(QString const&) const" shrinks to "bool TM61Foo::Bar<int>"; the blank is at 4
// and the "::" at 12, which gives "TM61Foo" and "Bar<int>".
void SeparaRutinaPila(const QString& parNom, QString& parClasse, QString& parRutina)
{
    QString nom = parNom.trimmed();
    if (nom.endsWith(QLatin1String(" const")))
        nom.chop(6);
    // The argument list: from the bracket that matches the last one.
    if (nom.endsWith(u')')) {
        // Counted backwards so that brackets within the arguments pair up: in "Run(void (*)(int))"
        // the cut falls at the bracket after "Run", not at the one before "int".
        int profunditat = 0;
        for (qsizetype i = nom.size() - 1; i >= 0; --i) {
            if (nom[i] == u')')
                ++profunditat;
            else if (nom[i] == u'(' && --profunditat == 0) {
                nom.truncate(i);
                break;
            }
        }
    }
    // The last "::" and the last blank outside template brackets part the class and the return type.
    qsizetype separador = -1;
    qsizetype blanc = -1;
    // While this is above zero, blanks and "::" belong to a template argument and are passed over.
    // Outside, each later "::" replaces the earlier one, so "A::B::C" gives class "A::B", and
    // blanks count only until the first "::".
    int angles = 0;
    for (qsizetype i = 0; i < nom.size(); ++i) {
        const QChar c = nom[i];
        if (c == u'<')
            ++angles;
        else if (c == u'>')
            --angles;
        else if (angles == 0 && c == u':' && i + 1 < nom.size() && nom[i + 1] == u':')
            separador = i++;
        else if (angles == 0 && c == u' ' && separador < 0)
            blanc = i;
    }
    const qsizetype inici = blanc + 1;
    // Without a "::" separador stays -1 and the class comes out empty, which OmplePilaCrides takes
    // as a plain routine and writes without the dot.
    parClasse = separador > inici ? nom.mid(inici, separador - inici) : QString();
    parRutina = separador > inici ? nom.mid(separador + 2) : nom.mid(inici);
}

QString NetejaNomUnitat(const QString& parFitxer)
{
    QString nom = parFitxer;
    static const QStringList kExtensions = {QStringLiteral(".PAS"), QStringLiteral(".CPP"), QStringLiteral(".CXX"),
                                            QStringLiteral(".HPP"), QStringLiteral(".DPR"), QStringLiteral(".H")};
    // At most one extension goes, and only from the end, so other dots in the name stay:
    // "M61ERR.REGLES.CPP" gives "M61ERR.REGLES".
    for (const QString& extensio : kExtensions)
        if (nom.toUpper().endsWith(extensio)) {
            nom.chop(extensio.size());
            break;
        }
    // Both kinds of slash are accepted and the later one wins. With neither the result is -1, and
    // the + 1 below then starts at the first character.
    const qsizetype barra = std::max(nom.lastIndexOf(u'\\'), nom.lastIndexOf(u'/'));
    return nom.mid(barra + 1, 100);
}

QStringList OmplePilaCrides(const QString& parMissatge, const QList<TM61FramePilaError>& parPila)
{
    QStringList linies{gPrefixError + QStringLiteral("Error : ") + AmagaAdreces(parMissatge), QString()};
    int escrits = 0;
    for (const TM61FramePilaError& frame : parPila) {
        const QString unitat = NetejaNomUnitat(frame.Unitat.toUpper());
        // The DB test looks only at the part before the first dot, so "DB.SQL" is left out like
        // "DB"; the line written below still shows the whole unit name.
        const QString senseExtensio = unitat.section(u'.', 0, 0);
        // Frames skipped here do not use up one of the seven places, so deeper frames move up.
        if (frame.Linia == 0 || senseExtensio == QLatin1String("DB"))
            continue;
        const QString rutina = frame.Classe.isEmpty() ? frame.Rutina : frame.Classe + u'.' + frame.Rutina;
        linies << QStringLiteral("      %1(%2); %3").arg(rutina).arg(frame.Linia).arg(unitat);
        if (++escrits == kFramesPilaError)
            break;
    }
    // Set only after the block has used the old value, and kept until ReiniciaPrefixError clears
    // it.
    gPrefixError = QStringLiteral("Multiple ");
    return linies;
}

QString PrefixError() { return gPrefixError; }
void ReiniciaPrefixError() { gPrefixError.clear(); }

QString DonaDescripcioSistema()
{
    QString descripcio = m61::DonaNomVersioWindows(m61::DonaCodiVersioWindows());
    if (DadesClientServidor)
        descripcio = QStringLiteral("(C/S) ") + descripcio;
    // Put in front after the client/server mark, so with both marks the text starts "(NoFileLock)
    // (C/S) ".
    if (!BloqueigFitxersActiu())
        descripcio = QStringLiteral("(NoFileLock) ") + descripcio;
    return descripcio;
}

// Writes its own heading with program, company and time, and so drops the window's head from the
// detail lines. The detail lines are added as they stand; addresses are hidden here only when the
// entry has no lines and Missatge is used in their place.
QStringList LiniesErrorRegistre(const TM61EntradaError& parEntrada, const TM61Idioma* parIdioma, const QDateTime& parMoment)
{
    const TM61GLOB& glob = *M61GLOB;
    const auto t = [parIdioma](int parNumero) { return DonaTexteError(parNumero, parIdioma); };
    QString capcalera = QString(glob.LletraUsuari) + u' ';
    if (!glob.CodiComplement.trimmed().isEmpty())
        capcalera += t(816) + u' ' + glob.CodiComplement + u' ';
    capcalera += glob.NomPrograma + t(809) + glob.VersionsPrograma[3] + t(811) + u' ' + glob.CodiEmpresa + t(812) + DataHoraError(parMoment);
    // Two empty lines before every entry.
    QStringList linies{QString(), QString(), capcalera};
    if (!parEntrada.Curta)
        linies << t(813) + parEntrada.FinestraActiva << t(814) + parEntrada.ControlActiu << t(817) + DonaDescripcioSistema();
    if (parEntrada.Linies.isEmpty())
        linies << t(815) + AmagaAdreces(parEntrada.Missatge);
    else if (!parEntrada.Curta)
        linies << QString();
    // Seven is the length of CapcaleraDetallError's result, so index 7 is the first line of the
    // error block. Short entries and those with TotesLesLinies start at 0, and a list of seven
    // lines or fewer adds nothing otherwise.
    const int primera = parEntrada.Curta || parEntrada.TotesLesLinies ? 0 : 7;
    for (int i = primera; i < parEntrada.Linies.size(); ++i)
        linies << parEntrada.Linies[i];
    return linies;
}

void EscriuErrorRegistre(const TM61EntradaError& parEntrada, const TM61Idioma* parIdioma)
{
    AfegeixLiniesRegistreOperacions(LiniesErrorRegistre(parEntrada, parIdioma, QDateTime::currentDateTime()));
}

namespace {

QString TexteIdiomaError(int parNumero)
{
    // These texts come through M61GLOB and not from a TM61Idioma argument, so the built-in texts
    // of DonaTexteError are not used here.
    return M61GLOB->Texte(parNumero);
}

QString LiniaProgramaError()
{
    const TM61GLOB& glob = *M61GLOB;
    QString linia = glob.NomPrograma + TexteIdiomaError(831) + glob.DonaVersioPrograma() + TexteIdiomaError(832)
                    + glob.VersionsPrograma[3];
    if (!glob.CodiComplement.trimmed().isEmpty())
        linia = TexteIdiomaError(816) + u' ' + glob.CodiComplement + TexteIdiomaError(833) + linia;
    return linia;
}

QString FinestraControlError(const QString& parFinestra, const QString& parControl)
{
    // The text has two "%s" places: the window, then the control.
    QString text = TexteIdiomaError(825);
    text.replace(text.indexOf(QStringLiteral("%s")), 2, parFinestra);
    // The first replacement may change the length, so the second place is looked up afresh. A text
    // with a single place leaves the control out.
    const qsizetype segon = text.indexOf(QStringLiteral("%s"));
    if (segon >= 0)
        text.replace(segon, 2, parControl);
    return text;
}

}  // namespace

// The result must stay at seven lines, the empty one included: LiniesErrorRegistre and
// LiniesImpressioError both start reading the detail at index 7. A line added or removed here has
// to be matched in both.
QStringList CapcaleraDetallError(const QString& parFinestra, const QString& parControl, const QDateTime& parMoment)
{
    const TM61GLOB& glob = *M61GLOB;
    return {LiniaProgramaError(),
            TreuEspaisEsquerra(TexteIdiomaError(811)) + glob.CodiEmpresa,
            TreuEspaisEsquerra(TexteIdiomaError(823)) + glob.LletraUsuari,
            TreuEspaisEsquerra(TexteIdiomaError(812)) + DataHoraError(parMoment),
            FinestraControlError(parFinestra, parControl),
            TexteIdiomaError(826) + DonaDescripcioSistema(),
            QString()};
}

QList<TM61LiniaImpresaError> LiniesImpressioError(const QString& parFinestra, const QString& parControl,
                                                  const QStringList& parDetall, const QString& parMissatge,
                                                  const QDateTime& parMoment)
{
    const TM61GLOB& glob = *M61GLOB;
    QString programa = TexteIdiomaError(805) + u' ' + glob.NomPrograma;
    if (!glob.CodiComplement.trimmed().isEmpty())
        programa += u' ' + TexteIdiomaError(816) + u' ' + glob.CodiComplement;
    programa += u' ' + glob.DonaVersioPrograma() + TexteIdiomaError(821) + glob.VersionsPrograma[3];
    QList<TM61LiniaImpresaError> linies = {
        {1, TexteIdiomaError(820)},
        {3, programa},
        {4, TexteIdiomaError(822) + glob.CodiEmpresa},
        {5, TexteIdiomaError(823) + glob.LletraUsuari},
        {6, TexteIdiomaError(824) + DataHoraError(parMoment)},
        {7, FinestraControlError(parFinestra, parControl)},
        {8, TexteIdiomaError(826) + DonaDescripcioSistema()},
    };
    if (!parDetall.isEmpty()) {
        for (int i = 7; i < parDetall.size(); ++i)
            linies.append({i + 3, parDetall[i]});
        linies.append({int(parDetall.size()) + 4, TexteIdiomaError(827)});
    } else {
        linies.append({9, TreuEspaisEsquerra(TexteIdiomaError(815)) + AmagaAdreces(parMissatge)});
        linies.append({11, TexteIdiomaError(827)});
    }
    return linies;
}
