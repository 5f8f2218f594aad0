/*
 * Computes key captions, places and click results from nothing but the arguments, with the
 * button's name as the link between them. Full keyboard names are looked up in a table of signs or
 * read as a final letter, while pocket names carry their own row and column digits. No current
 * page or character set is stored here: callers pass the set as a flag, and a click recovers the
 * pocket page from the caption on SB00. The lookup tables are function-local statics, built on
 * first use and then shared by reference.
 */
#include "M61TECVF.Regles.h"

#include <QHash>

namespace {

// Side of an ordinary key and also the row pitch: the tops 11, 55, 99, 143 and 187 are 11 plus
// multiples of 44. RectanglePanellPla divides by it to recover rows, columns and spans, so it must
// stay in step with the literal positions below.
constexpr int kMidaTeclaTECVF = 44;

QList<TTeclaTECVF> ConstrueixTeclesCompletTECVF()
{
    QList<TTeclaTECVF> tecles;
    const auto afegeix = [&](const QString& parNom, int parX, int parY, int parW = kMidaTeclaTECVF,
                             int parH = kMidaTeclaTECVF) { tecles.append({parNom, QRect(parX, parY, parW, parH)}); };
    // parX is a by-value copy that moves one key to the right per letter: the digits start at 58
    // and end at 498, exactly where SpeedButtonAPOSTROF begins.
    const auto fila = [&](const QString& parLletres, int parX, int parY) {
        for (const QChar lletra : parLletres) {
            afegeix(QStringLiteral("SpeedButton") + lletra, parX, parY);
            parX += kMidaTeclaTECVF;
        }
    };
    afegeix(QStringLiteral("SpeedButtonAOPETITES"), 14, 11);
    fila(QStringLiteral("1234567890"), 58, 11);
    afegeix(QStringLiteral("SpeedButtonAPOSTROF"), 498, 11);
    afegeix(QStringLiteral("SpeedButtonADMIRACIOCT"), 542, 11, 46);
    afegeix(QStringLiteral("SpeedButtonRETRO"), 602, 11, 88);
    fila(QStringLiteral("QWERTYUIOP"), 33, 55);
    afegeix(QStringLiteral("SpeedButtonMES"), 473, 55);
    afegeix(QStringLiteral("SpeedButtonMULTIPLICA"), 517, 55);
    // Two keys wide and two high, so it covers the right end of both the QWERTY and the ASDF rows.
    afegeix(QStringLiteral("SpeedButtonINTRO"), 602, 55, 88, 88);
    fila(QStringLiteral("ASDFGHJKL"), 55, 99);
    afegeix(QStringLiteral("SpeedButtonENYE"), 451, 99);
    afegeix(QStringLiteral("SpeedButtonCTRENCADA"), 495, 99);
    fila(QStringLiteral("ZXCVBNM"), 77, 143);
    afegeix(QStringLiteral("SpeedButtonCOMA"), 385, 143);
    afegeix(QStringLiteral("SpeedButtonPUNT"), 429, 143);
    afegeix(QStringLiteral("SpeedButtonMENYS"), 473, 143);
    afegeix(QStringLiteral("SpeedButtonESC"), 602, 143, 88);
    afegeix(QStringLiteral("SpeedButtonMAYUS1"), 99, 187, 88);
    afegeix(QStringLiteral("SpeedButtonESPAI"), 187, 187, 220);
    afegeix(QStringLiteral("SpeedButtonMAYUS2"), 407, 187, 88);
    return tecles;
}

// Button name -> (capitals caption, small caption) of the keys that are not letters.
const QHash<QString, QPair<QString, QString>>& CaptionsSignesTECVF()
{
    static const QHash<QString, QPair<QString, QString>> captions = [] {
        QHash<QString, QPair<QString, QString>> c;
        const QString digits = QStringLiteral("1234567890");
        const QStringList petits{QStringLiteral("!"), QStringLiteral("\""), QStringLiteral("·"), QStringLiteral("$"),
                                 QStringLiteral("%"), QStringLiteral("&"), QStringLiteral("/"), QStringLiteral("("),
                                 QStringLiteral(")"), QStringLiteral("=")};
        // Pairs by index, so petits must keep the order of digits: SpeedButton8 gets "8" in the
        // capitals set and "(" in the small set.
        for (int i = 0; i < 10; ++i)
            c.insert(QStringLiteral("SpeedButton") + digits[i], {QString(digits[i]), petits[i]});
        c.insert(QStringLiteral("SpeedButtonAOPETITES"), {QStringLiteral("º"), QStringLiteral("ª")});
        c.insert(QStringLiteral("SpeedButtonAPOSTROF"), {QStringLiteral("'"), QStringLiteral("?")});
        c.insert(QStringLiteral("SpeedButtonADMIRACIOCT"), {QStringLiteral("¡"), QStringLiteral("¿")});
        c.insert(QStringLiteral("SpeedButtonMES"), {QStringLiteral("["), QStringLiteral("+")});
        c.insert(QStringLiteral("SpeedButtonMULTIPLICA"), {QStringLiteral("]"), QStringLiteral("*")});
        c.insert(QStringLiteral("SpeedButtonENYE"), {QStringLiteral("Ñ"), QStringLiteral("ñ")});
        c.insert(QStringLiteral("SpeedButtonCTRENCADA"), {QStringLiteral("Ç"), QStringLiteral("ç")});
        c.insert(QStringLiteral("SpeedButtonCOMA"), {QStringLiteral(","), QStringLiteral(";")});
        c.insert(QStringLiteral("SpeedButtonPUNT"), {QStringLiteral("."), QStringLiteral(":")});
        c.insert(QStringLiteral("SpeedButtonMENYS"), {QStringLiteral("-"), QStringLiteral("_")});
        c.insert(QStringLiteral("SpeedButtonESC"), {QStringLiteral("ESC"), QStringLiteral("ESC")});
        c.insert(QStringLiteral("SpeedButtonESPAI"), {QStringLiteral(" "), QStringLiteral(" ")});
        return c;
    }();
    return captions;
}

// The pocket pages' rows 0 to 2 (nine or ten keys each), by page.
const QStringList& FilesPODTECVF(TPaginaPOD parPagina)
{
    // PaginaPOD recognises a page by the first character of its row 0, so that character must
    // differ between pages and match the tests there. Rows 1 and 2 hold nine characters, which
    // leaves SB19 and SB29 without one.
    static const QStringList lletres{QStringLiteral("QWERTYUIOP"), QStringLiteral("ASDFGHJKL"), QStringLiteral("ZXCVBNMÑÇ")};
    static const QStringList numeros{QStringLiteral("1234567890"), QStringLiteral("-/:;()€&@"),
                                     QStringLiteral(".,º¿?¡!'\"")};
    static const QStringList simbols{QStringLiteral("[]{}#%^*+="), QStringLiteral("_\\|ª<>$£¥"),
                                     QStringLiteral(".,º¿?¡!'\"")};
    switch (parPagina) {
    case TPaginaPOD::Numeros:
        return numeros;
    case TPaginaPOD::Simbols:
        return simbols;
    case TPaginaPOD::Lletres:
        break;
    }
    return lletres;
}

// Row and column of a pocket key's name; (-1, -1) for any other name.
QPair<int, int> FilaColumnaPODTECVF(const QString& parNom)
{
    // Only the shape is checked, not that the row exists; CaptionTeclaPOD needs rows 0 to 3.
    if (parNom.size() != 4 || !parNom.startsWith(QStringLiteral("SB")) || !parNom[2].isDigit() || !parNom[3].isDigit())
        return {-1, -1};
    return {parNom[2].digitValue(), parNom[3].digitValue()};
}

}  // namespace

const QList<TTeclaTECVF>& TeclesTeclatComplet()
{
    static const QList<TTeclaTECVF> tecles = ConstrueixTeclesCompletTECVF();
    return tecles;
}

const QList<QString>& TeclesTeclatPOD()
{
    static const QList<QString> noms = [] {
        QList<QString> n;
        for (int fila = 0; fila < 3; ++fila)
            for (int columna = 0; columna < 10; ++columna)
                n << QStringLiteral("SB%1%2").arg(fila).arg(columna);
        // The gaps in the numbering come from wide keys: SB31 spans columns 1 and 2, SB33 spans 3
        // to 7, and SB38 spans 8 and 9.
        n << QStringLiteral("SB30") << QStringLiteral("SB31") << QStringLiteral("SB33") << QStringLiteral("SB38");
        return n;
    }();
    return noms;
}

QString CaptionTeclaComplet(const QString& parNom, bool parMajuscules)
{
    const auto signe = CaptionsSignesTECVF().constFind(parNom);
    if (signe != CaptionsSignesTECVF().constEnd())
        return parMajuscules ? signe->first : signe->second;
    // What follows the prefix must be a single letter: "SpeedButtonQ" leaves "Q", whereas
    // "SpeedButtonRETRO" leaves five characters and falls through to the empty caption.
    const QString lletra = parNom.mid(QStringLiteral("SpeedButton").size());
    if (parNom.startsWith(QStringLiteral("SpeedButton")) && lletra.size() == 1 && lletra[0].isLetter())
        return parMajuscules ? lletra.toUpper() : lletra.toLower();
    // Backspace, Enter and the two shift keys show their pictures.
    return QString();
}

QString CaptionTeclaPOD(const QString& parNom, TPaginaPOD parPagina, bool parMajuscules)
{
    const auto [fila, columna] = FilaColumnaPODTECVF(parNom);
    if (fila < 0)
        return QString();
    if (fila == 3) {
        // On the letters page SB30 has no caption, because there it switches capitals instead of
        // changing page.
        if (columna == 0)
            return parPagina == TPaginaPOD::Numeros ? QStringLiteral("#+=")
                   : parPagina == TPaginaPOD::Simbols ? QStringLiteral("123")
                                                      : QString();
        if (columna == 1)
            return parPagina == TPaginaPOD::Lletres ? QStringLiteral("123") : QStringLiteral("Abc");
        return columna == 3 ? QStringLiteral(" ") : QString();
    }
    const QString tecles = FilesPODTECVF(parPagina).at(fila);
    if (columna >= tecles.size())
        return QString();  // Backspace and Esc
    const QString caracter(tecles[columna]);
    if (parPagina != TPaginaPOD::Lletres)
        return caracter;
    return parMajuscules ? caracter.toUpper() : caracter.toLower();
}

TPaginaPOD PaginaPOD(const QString& parCaptionSB00)
{
    if (parCaptionSB00 == u"1")
        return TPaginaPOD::Numeros;
    if (parCaptionSB00 == u"[")
        return TPaginaPOD::Simbols;
    return TPaginaPOD::Lletres;
}

// Rebuilds the key's grid cell from its design place, then lays it on a grid of 15 columns by 5
// rows. On a 710 x 242 window cw is 47 and ch is 48, so W, designed at (77, 55), is row 1, column
// 1 and lands at (71, 49), sized 47 x 48.
QRect RectanglePanellPla(const QString& parNom, const QRect& parDisseny, int parW, int parH)
{
    const int x = parDisseny.x(), y = parDisseny.y();
    const int cw = parW / 15, ch = parH / 5;
    const int fila = y / kMidaTeclaTECVF;
    // Each row is designed 22 pixels further right than the one above, so that shift is removed
    // before dividing; integer division absorbs the remaining margin.
    const int columna = (x - fila * 22) / kMidaTeclaTECVF;
    const int amplada = (parDisseny.width() / kMidaTeclaTECVF) * cw;
    const int alcada = (parDisseny.height() / kMidaTeclaTECVF) * ch;
    // Subtracting x / 44 pulls each further key one pixel left, so neighbours overlap by a pixel:
    // Q covers 25 to 71 and W starts at 71. Subtracting fila from the top does the same between
    // rows.
    int esquerra = columna * cw + fila * (cw / 2) + 2 - x / kMidaTeclaTECVF;
    if (parNom == u"SpeedButtonRETRO" || parNom == u"SpeedButtonINTRO" || parNom == u"SpeedButtonESC")
        esquerra = parW - (parDisseny.width() / kMidaTeclaTECVF) * cw - 2;
    const int dalt = fila * ch + 2 - fila;
    return QRect(esquerra, dalt, amplada, alcada);
}

QRect RectangleTeclaEscalada(const QRect& parLloc, int parW, int parH, int parD)
{
    // Avoids a division by zero; the key then keeps its place unscaled.
    if (parD <= 0)
        return parLloc;
    // Multiplying before dividing keeps the integer precision. With parW 1420, parH 484 and parD
    // 242, a key at (58, 11) sized 44 x 44 becomes (116, 22) sized 88 x 88.
    return QRect(parLloc.x() * parW / 710, parLloc.y() * parH / parD, parLloc.width() * parW / 710,
                 parLloc.height() * parH / parD);
}

QRect RectangleTeclaPOD(const QString& parNom, int parW, int parH)
{
    const auto [fila, columna] = FilaColumnaPODTECVF(parNom);
    if (fila < 0)
        return QRect();
    const int cw = parW / 10, ch = parH / 4, rm = parW % 10;
    const int nombreCelles = (parNom == u"SB31" || parNom == u"SB38") ? 2 : parNom == u"SB33" ? 5 : 1;
    int amplada = nombreCelles * cw;
    // Keys ending at the right edge take the pixels left over from dividing by ten. At width 325
    // cw is 32 and rm is 5, so SB38 starts at 256 and is 69 wide, reaching 325.
    if (columna == 9 || parNom == u"SB38")
        amplada += rm;
    return QRect(columna * cw, fila * ch, amplada, ch);
}

int AlcadaPOD(const QString& parModeTerminal, int parActual)
{
    if (parModeTerminal == u"S")
        return 240;
    if (parModeTerminal == u"B")
        return 182;
    return parActual;
}

// Expects the key's own name, so a panel's name must go through NomTeclaDePanell first. Named keys
// are tested before the caption is used, because theirs is empty or a label: "ESC" would otherwise
// send "E", and "#+=" would send "#".
TClicTecla DonaClicTecla(const QString& parNom, const QString& parCaption, const QString& parCaptionSB00)
{
    if (parNom == u"SpeedButtonRETRO" || parNom == u"SB19")
        return {TAccioTecla::Caracter, 8};
    if (parNom == u"SpeedButtonINTRO" || parNom == u"SB38")
        return {TAccioTecla::Caracter, 13};
    if (parNom == u"SpeedButtonESC" || parNom == u"SB29")
        return {TAccioTecla::Caracter, 27};
    if (parNom == u"SpeedButtonMAYUS1" || parNom == u"SpeedButtonMAYUS2")
        return {TAccioTecla::CanviaMajuscules, 0};
    const TPaginaPOD pagina = PaginaPOD(parCaptionSB00);
    if (parNom == u"SB30")
        return {pagina == TPaginaPOD::Numeros  ? TAccioTecla::PaginaSimbols
                : pagina == TPaginaPOD::Simbols ? TAccioTecla::PaginaNumeros
                                                : TAccioTecla::CanviaMajuscules,
                0};
    if (parNom == u"SB31")
        return {pagina == TPaginaPOD::Numeros ? TAccioTecla::PaginaLletres : TAccioTecla::PaginaNumeros, 0};
    // A key without caption sends a blank.
    return {TAccioTecla::Caracter, (parCaption + QLatin1Char(' ')).at(0).unicode()};
}

QString NomTeclaDePanell(const QString& parNom)
{
    // Key names begin with "S", so passing one that is already stripped changes nothing.
    if (parNom.startsWith(QStringLiteral("PSpeedButton")) || parNom.startsWith(QStringLiteral("PSB")))
        return parNom.mid(1);
    return parNom;
}

bool TeclaAmbCaptionFixa(const QString& parNom)
{
    // CaptionTeclaComplet gives these the same result in both sets: "ESC" for the Esc key, empty
    // for the other four.
    return parNom == u"SpeedButtonMAYUS1" || parNom == u"SpeedButtonMAYUS2" || parNom == u"SpeedButtonINTRO"
           || parNom == u"SpeedButtonRETRO" || parNom == u"SpeedButtonESC";
}
