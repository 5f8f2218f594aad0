// The log-in window's rules over the users file.

#include "M61IDUS.Regles.h"

#include "M61TAULA.h"
#include "OldUtilities.h"
#include "UsersFile.h"

namespace {

const QString kTagUsuarisIdus = QStringLiteral("TAG1");
const QString kCampCodiIdus = QStringLiteral("U_CODIGO");
const QString kCampClauIdus = QStringLiteral("U_CLAVE");

// The comparison is exact, letter case included.
bool EsModulTPVIdus(const QString& parModul)
{
    return parModul == u"DU" || parModul == u"SV";
}

}  // namespace

TM61DisposicioIdus TriaDisposicioIdus(const TM61PantallaIdus& p)
{
    // Must come first: a hand-held of 480 wide with ModePDA would otherwise be caught by the next
    // test. Without ModePDA only a width of exactly 240 counts.
    if (p.Amplada <= 640 && (p.Amplada == 240 || p.ModePDA))
        return TM61DisposicioIdus::Ma;
    if (p.Amplada == 480 && !p.ModeSB)
        return TM61DisposicioIdus::Ample480;
    // Has to stand before the 320 by 480 test, which a remote session of 320 wide would also meet.
    if (EsModulTPVIdus(p.CodiModul) && p.SessioRemota && p.ModeSB)
        return TM61DisposicioIdus::SBPantallaCompleta;
    // True for "S", "B" and "SB", each of them a part of "SB", and false for "P" and "N". The
    // empty kind is ruled out separately because every string contains the empty one.
    const bool terminalSB = !p.TipusTerminal.isEmpty() && QStringLiteral("SB").contains(p.TipusTerminal);
    if ((!p.SessioRemota && p.Amplada >= 640 && terminalSB) || (p.SessioRemota && p.Amplada == 320))
        return TM61DisposicioIdus::SB320x480;
    return TM61DisposicioIdus::Escriptori;
}

QStringList LiniesTexteIdus(TM61DisposicioIdus parDisposicio)
{
    // No default here, so compilers can warn when a layout is added; the desktop leaves the switch
    // for the return below. AmpladaTexteIdus does have a default, and a new layout would get 342
    // there without notice.
    switch (parDisposicio) {
    case TM61DisposicioIdus::Ma:
    case TM61DisposicioIdus::SB320x480:
        return {QStringLiteral("Entre la letra de su {b}Código de Usuario{n} y, si"),
                QStringLiteral("es necesario, su {b}Clave de Entrada{n}:")};
    case TM61DisposicioIdus::Ample480:
    case TM61DisposicioIdus::SBPantallaCompleta:
        return {QStringLiteral("Entre la letra de su {b}Código de Usuario{n} y, si es necesario"),
                QStringLiteral("también su {b}Clave de Entrada{n} :")};
    case TM61DisposicioIdus::Escriptori:
        break;
    }
    return {QStringLiteral("Entre la letra de su {b}Código de Usuario{n} y, si es necesario, también "),
            QStringLiteral("su {b}Clave de Entrada{n} :")};
}

int AmpladaTexteIdus(TM61DisposicioIdus parDisposicio)
{
    switch (parDisposicio) {
    case TM61DisposicioIdus::Ma:
    case TM61DisposicioIdus::SB320x480:
        return 224;
    // This layout shares its two lines with Ample480 but not the width, which is 342 for Ample480.
    case TM61DisposicioIdus::SBPantallaCompleta:
        return 320;
    default:
        return 342;
    }
}

int TeclatDisposicioIdus(TM61DisposicioIdus parDisposicio)
{
    switch (parDisposicio) {
    case TM61DisposicioIdus::Ma:
        return 3;
    case TM61DisposicioIdus::Ample480:
        return 4;
    case TM61DisposicioIdus::SBPantallaCompleta:
    case TM61DisposicioIdus::SB320x480:
        return 5;
    case TM61DisposicioIdus::Escriptori:
        break;
    }
    return 0;
}

QString LlegeixTipusTerminalIdus(const QString& parCodiModul)
{
    // Other modules return before the users file is created or opened.
    if (!EsModulTPVIdus(parCodiModul))
        return QStringLiteral("N");
    try {
        CreaFitxerUsuaris();
        TM61Taula usuaris;
        ObreTaula(usuaris, 0);
        // Cleared before First so that no index order decides which record is read.
        usuaris.SetIndexName(QString());
        usuaris.First();
        // A table without records gives an empty kind and not "N"; TriaDisposicioIdus has its own
        // test for that.
        const QString tipus = usuaris.Eof() ? QString() : usuaris.FieldByName(QStringLiteral("U_TIPTPV")).AsString().trimmed();
        usuaris.Close();
        return tipus;
    } catch (const EM72Error&) {
        return QStringLiteral("N");
    }
}

bool BuscaUsuariIdus(TM61Taula& parUsuaris, const QString& parCodi)
{
    return BuscaRegistre(parUsuaris, kTagUsuarisIdus, {kCampCodiIdus}, {parCodi.toUpper()});
}

QString ClauUsuariActual(TM61Taula& parUsuaris)
{
    return m61::DesxifraClau(parUsuaris.FieldByName(kCampClauIdus).AsString()).trimmed();
}

bool ComprovaUsuariIClau(TM61Taula& parUsuaris, const QString& parCodi, const QString& parClau)
{
    // The order matters: ClauUsuariActual reads whatever record is current, so it may run only
    // after the search has found the user. The && skips it when the code is unknown.
    return BuscaUsuariIdus(parUsuaris, parCodi) && ClauUsuariActual(parUsuaris).toUpper() == parClau.toUpper();
}

// Works on the current record, so the table must already stand on the user, as BuscaUsuariIdus
// leaves it. The password is stored in the letter case typed; ComprovaUsuariIClau evens that out
// when comparing.
void GravaClauNovaUsuari(TM61Taula& parUsuaris, const QString& parClau)
{
    // The scramble is its own inverse: the file keeps what DesxifraClau reads back.
    parUsuaris.Edit();
    parUsuaris.FieldByName(kCampClauIdus).SetAsString(m61::DesxifraClauServidor(parClau));
    parUsuaris.Post();
}

int LongitudMaximaClauUsuari()
{
    return 10;
}

QString DonaCodiUsuariAutomatic()
{
    return QString();
}

QString MissatgeClauErronia()
{
    // The \xd escape is a carriage return. It ends its literal, so that no letter after it can be
    // read as a further hex digit.
    return QStringLiteral("El programa no puede admitir el {b}Código{n} y la {b}Clave{n} entrados.  \xd"
                          "Introduzca de nuevo la {b}Clave{n} correcta.");
}
