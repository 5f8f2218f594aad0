#include "M72.Macros.h"

#include "DbConnection.h"

#include <QRegularExpression>

namespace {

// The Spanish layout's character keys: plain, shifted and AltGr character.
struct tTeclaLayout {
    char16_t Normal;
    char16_t Shift;
    char16_t AltGr;
    int VirtualKey;
    int Scan;
};

constexpr tTeclaLayout cLayout[] = {
    {u'º', u'ª', u'\\', 220, 41}, {u'1', u'!', u'|', '1', 2},   {u'2', u'"', u'@', '2', 3},
    {u'3', u'·', u'#', '3', 4},   {u'4', u'$', u'~', '4', 5},   {u'5', u'%', 0, '5', 6},
    {u'6', u'&', u'¬', '6', 7},   {u'7', u'/', 0, '7', 8},      {u'8', u'(', 0, '8', 9},
    {u'9', u')', 0, '9', 10},     {u'0', u'=', 0, '0', 11},     {u'\'', u'?', 0, 219, 12},
    {u'¡', u'¿', 0, 221, 13},     {u'q', u'Q', 0, 'Q', 16},     {u'w', u'W', 0, 'W', 17},
    {u'e', u'E', u'€', 'E', 18},  {u'r', u'R', 0, 'R', 19},     {u't', u'T', 0, 'T', 20},
    {u'y', u'Y', 0, 'Y', 21},     {u'u', u'U', 0, 'U', 22},     {u'i', u'I', 0, 'I', 23},
    {u'o', u'O', 0, 'O', 24},     {u'p', u'P', 0, 'P', 25},     {0, 0, u'[', 186, 26},
    {u'+', u'*', u']', 187, 27},  {u'a', u'A', 0, 'A', 30},     {u's', u'S', 0, 'S', 31},
    {u'd', u'D', 0, 'D', 32},     {u'f', u'F', 0, 'F', 33},     {u'g', u'G', 0, 'G', 34},
    {u'h', u'H', 0, 'H', 35},     {u'j', u'J', 0, 'J', 36},     {u'k', u'K', 0, 'K', 37},
    {u'l', u'L', 0, 'L', 38},     {u'ñ', u'Ñ', 0, 192, 39},     {0, 0, u'{', 222, 40},
    {u'ç', u'Ç', u'}', 191, 43},  {u'z', u'Z', 0, 'Z', 44},     {u'x', u'X', 0, 'X', 45},
    {u'c', u'C', 0, 'C', 46},     {u'v', u'V', 0, 'V', 47},     {u'b', u'B', 0, 'B', 48},
    {u'n', u'N', 0, 'N', 49},     {u'm', u'M', 0, 'M', 50},     {u',', u';', 0, 188, 51},
    {u'.', u':', 0, 190, 52},     {u'-', u'_', 0, 189, 53},     {u'<', u'>', 0, 226, 86},
    {u' ', u' ', 0, 32, 57},
};

// Keys without a character: virtual key, scan code, extended.
struct tTeclaEspecial {
    int VirtualKey;
    int Scan;
    bool Estesa;
};
constexpr tTeclaEspecial cEspecials[] = {
    {8, 14, false},   {9, 15, false},   {13, 28, false},  {16, 42, false},  {17, 29, false},
    {18, 56, false},  {19, 69, false},  {20, 58, false},  {27, 1, false},   {33, 73, true},
    {34, 81, true},   {35, 79, true},   {36, 71, true},   {37, 75, true},   {38, 72, true},
    {39, 77, true},   {40, 80, true},   {44, 55, true},   {45, 82, true},   {46, 83, true},
    {112, 59, false}, {113, 60, false}, {114, 61, false}, {115, 62, false}, {116, 63, false},
    {117, 64, false}, {118, 65, false}, {119, 66, false}, {120, 67, false}, {121, 68, false},
    {122, 87, false}, {123, 88, false}, {144, 69, true},  {145, 70, false}, {111, 53, true},
    {96, 82, false},  {97, 79, false},  {98, 80, false},  {99, 81, false},  {100, 75, false},
    {101, 76, false}, {102, 77, false}, {103, 71, false}, {104, 72, false}, {105, 73, false},
    {110, 83, false}, {106, 55, false}, {107, 78, false}, {109, 74, false},
};

// Accented vowels and the AltGr characters, and the key characters that type them.
const QString cTaulaA = QStringLiteral("àèìòùÀÈÌÒÙáéíóúÁÉÍÓÚäëïöüÄËÏÖÜâêîôûÂÊÎÔÛ\\|@#¬[]{}");
const QString cTaulaB = QStringLiteral("aeiouaeiouaeiouaeiouaeiouaeiouaeiouaeiouº1236`+´Ç");

enum class tAccent { Cap, Greu, Agut, Dieresi, Circumflex };

void premLaTecla(tM72EventsMacro& parEvents, quint32 parMissatge, quint32 parValor)
{
    parEvents.append({parMissatge, parValor, parValor / 256, 0});
}

void prem(tM72EventsMacro& parEvents, quint32 parValor)
{
    premLaTecla(parEvents, MacroMsg::KeyDown, parValor);
    premLaTecla(parEvents, MacroMsg::KeyUp, parValor);
}

const tTeclaLayout* teclaLayoutVK(int parVirtualKey)
{
    for (const tTeclaLayout& tecla : cLayout)
        if (tecla.VirtualKey == parVirtualKey)
            return &tecla;
    return nullptr;
}

// The key of a character of table B (the grave accent and the acute accent are the dead keys).
std::optional<std::pair<tM72TeclaMacro, bool>> teclaBase(QChar parCaracter)
{
    if (parCaracter == u'`')
        return std::pair{tM72TeclaMacro{186, 26, false}, false};
    if (parCaracter == u'´')
        return std::pair{tM72TeclaMacro{222, 40, false}, false};
    if (parCaracter == u'Ç')
        return std::pair{tM72TeclaMacro{191, 43, false}, false};
    return TeclaDeCaracter(parCaracter);
}

const QString cVocals = QStringLiteral("aeiou");
const QString cVocalsAccent[] = {
    QStringLiteral("àèìòù"), QStringLiteral("áéíóú"), QStringLiteral("äëïöü"), QStringLiteral("âêîôû")};
const QString cMarquesAccent = QStringLiteral("`´¨^");

QString nomTecla(int parVirtualKey, int parScan)
{
    switch (parVirtualKey) {
    case 8: return QStringLiteral("RETROCESO");
    case 9: return QStringLiteral("TAB");
    case 13: return QStringLiteral("ENTRAR");
    case 16: return QStringLiteral("MAYÚSCULAS");
    case 17: return QStringLiteral("CTRL");
    case 18: return QStringLiteral("ALT");
    case 19: return QStringLiteral("PAUSA");
    case 27: return QStringLiteral("ESC");
    case 33: return QStringLiteral("RE PÁG");
    case 34: return QStringLiteral("AV PÁG");
    case 35: return QStringLiteral("FIN");
    case 36: return QStringLiteral("INICIO");
    case 37: return QStringLiteral("FLECHA IZQUIERDA");
    case 38: return QStringLiteral("FLECHA ARRIBA");
    case 39: return QStringLiteral("FLECHA DERECHA");
    case 40: return QStringLiteral("FLECHA ABAJO");
    case 45: return QStringLiteral("INSERTAR");
    case 46: return QStringLiteral("SUPRIMIR");
    default: break;
    }
    if (parVirtualKey >= 112 && parVirtualKey <= 123)
        return QStringLiteral("F%1").arg(parVirtualKey - 111);
    if (const tTeclaLayout* tecla = teclaLayoutVK(parVirtualKey)) {
        if (tecla->Normal)
            return QString(QChar(tecla->Normal)).toUpper();
        return QString(QChar(parVirtualKey == 186 ? u'`' : u'´'));
    }
    return QStringLiteral("SC%1").arg(parScan);
}

QString converteixCaracter(QChar parCaracter, bool parShift, bool parControl, bool parAlt, tAccent& parAccent)
{
    static const QString altGrDe = QStringLiteral("º1236+Ç`´");
    static const QString altGrA = QStringLiteral("\\|@#¬]}[{");
    static const QString shiftDe = QStringLiteral("º1234567890'¡+-.,<");
    static const QString shiftA = QStringLiteral("ª!\"·$%&/()=?¿*_:;>");
    QString resultat;
    if (parControl && parAlt) {
        const qsizetype i = altGrDe.indexOf(parCaracter.toUpper());
        resultat = i >= 0 ? QString(altGrA[i]) : QString(parCaracter);
    } else {
        QChar c = parShift ? parCaracter : parCaracter.toLower();
        if (parAccent != tAccent::Cap) {
            const qsizetype vocal = cVocals.indexOf(c.toLower());
            const int accent = int(parAccent) - 1;
            if (vocal >= 0) {
                const QChar amb = cVocalsAccent[accent][vocal];
                resultat = parShift ? amb.toUpper() : amb;
            } else {
                resultat = QString(cMarquesAccent[accent]) + c;
            }
            parAccent = tAccent::Cap;
        } else if (parShift && shiftDe.contains(c)) {
            resultat = shiftA[shiftDe.indexOf(c)];
        } else {
            resultat = c;
        }
        if (parControl && !parAlt)
            resultat.prepend(QStringLiteral("[CONTROL]"));
        else if (parAlt && !parControl)
            resultat.prepend(QStringLiteral("[ALT]"));
    }
    return resultat;
}

QString condicioUsuari(const QString& parUsuari)
{
    return parUsuari.trimmed().isEmpty() ? QString() : QStringLiteral(" AND M_USUARIO=:usuario");
}

}  // namespace

std::optional<std::pair<tM72TeclaMacro, bool>> TeclaDeCaracter(QChar parCaracter)
{
    for (const tTeclaLayout& tecla : cLayout) {
        if (tecla.Normal && tecla.Normal == parCaracter.unicode())
            return std::pair{tM72TeclaMacro{tecla.VirtualKey, tecla.Scan, false}, false};
        if (tecla.Shift && tecla.Shift == parCaracter.unicode())
            return std::pair{tM72TeclaMacro{tecla.VirtualKey, tecla.Scan, false}, true};
    }
    return std::nullopt;
}

std::optional<tM72TeclaMacro> TeclaAltGrDeCaracter(QChar parCaracter)
{
    for (const tTeclaLayout& tecla : cLayout)
        if (tecla.AltGr && tecla.AltGr == parCaracter.unicode())
            return tM72TeclaMacro{tecla.VirtualKey, tecla.Scan, false};
    return std::nullopt;
}

int ScanDeVirtualKey(int parVirtualKey)
{
    if (const tTeclaLayout* tecla = teclaLayoutVK(parVirtualKey))
        return tecla->Scan;
    for (const tTeclaEspecial& tecla : cEspecials)
        if (tecla.VirtualKey == parVirtualKey)
            return tecla.Scan;
    return 0;
}

QString CaracterDeTecla(int parVirtualKey, bool parShift, bool parAltGr)
{
    const tTeclaLayout* tecla = teclaLayoutVK(parVirtualKey);
    if (!tecla)
        return parVirtualKey == 13 ? QStringLiteral("\r") : QString();
    const char16_t c = parAltGr ? tecla->AltGr : (parShift ? tecla->Shift : tecla->Normal);
    return c ? QString(QChar(c)) : QString();
}

QString LletraTipusMacro(tM72TipusMacro parTipus)
{
    switch (parTipus) {
    case tm_TeclaProgramable: return QStringLiteral("P");
    case tm_MacroFinestra: return QStringLiteral("F");
    case tm_MacroBoto: return QStringLiteral("B");
    }
    return QString();
}

tM72EventsMacro tM72Macro::TransformaStringAMacro(const QString& parMacroString, bool parShiftEsqPremut,
                                                  bool parShiftDretPremut)
{
    QString text = parMacroString.trimmed();
    if (text.endsWith(u'_'))
        text.chop(1);
    tM72EventsMacro events;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const qsizetype j = cTaulaA.indexOf(c) + 1;  // 1-based as the tables count
        tAccent accent = tAccent::Cap;
        bool altGr = false;
        bool shift = false;
        std::optional<std::pair<tM72TeclaMacro, bool>> tecla;
        if (j >= 1 && j <= 40) {
            accent = tAccent(1 + (j - 1) / 10);
            // The tables count grave, acute, diaeresis, circumflex.
            if (accent == tAccent::Agut || accent == tAccent::Dieresi)
                accent = accent == tAccent::Agut ? tAccent::Agut : tAccent::Dieresi;
            shift = (j - 1) % 10 >= 5;
            tecla = teclaBase(cTaulaB[j - 1]);
        } else if (j > 40) {
            altGr = true;
            tecla = teclaBase(cTaulaB[j - 1]);
        } else if (i == text.size() - 1 && c == u'*') {
            tecla = std::pair{tM72TeclaMacro{13, 28, false}, false};
        } else {
            tecla = TeclaDeCaracter(c);
            if (tecla)
                shift = tecla->second;
        }
        if (!tecla)
            continue;  // nothing on the layout types it
        switch (accent) {
        case tAccent::Greu: prem(events, MacroKey::AccentGreu); break;
        case tAccent::Circumflex:
            premLaTecla(events, MacroMsg::KeyDown, MacroKey::ShiftEsq);
            prem(events, MacroKey::AccentGreu);
            premLaTecla(events, MacroMsg::KeyUp, MacroKey::ShiftEsq);
            break;
        case tAccent::Agut: prem(events, MacroKey::AccentAgut); break;
        case tAccent::Dieresi:
            premLaTecla(events, MacroMsg::KeyDown, MacroKey::ShiftEsq);
            prem(events, MacroKey::AccentAgut);
            premLaTecla(events, MacroMsg::KeyUp, MacroKey::ShiftEsq);
            break;
        case tAccent::Cap: break;
        }
        if (altGr) {
            premLaTecla(events, MacroMsg::SysKeyDown, MacroKey::Control);
            premLaTecla(events, MacroMsg::SysKeyDown, MacroKey::Alt);
        }
        if (shift)
            premLaTecla(events, MacroMsg::KeyDown, MacroKey::ShiftEsq);
        prem(events, tecla->first.Valor());
        if (shift)
            premLaTecla(events, MacroMsg::KeyUp, MacroKey::ShiftEsq);
        if (altGr) {
            premLaTecla(events, MacroMsg::SysKeyUp, MacroKey::Alt);
            premLaTecla(events, MacroMsg::KeyUp, MacroKey::Control);
        }
    }
    if (parShiftEsqPremut)
        premLaTecla(events, MacroMsg::KeyDown, MacroKey::ShiftEsq);
    if (parShiftDretPremut)
        premLaTecla(events, MacroMsg::KeyDown, MacroKey::ShiftDret);
    return events;
}

QString tM72Macro::TextDades(const tM72EventsMacro& parEvents)
{
    QStringList grups;
    for (const tM72EventMacro& e : parEvents)
        if (e.Message != 0)
            grups << QStringLiteral("[%1,%2,%3,%4]").arg(e.Message).arg(e.ParamL).arg(e.ParamH).arg(e.Time);
    return grups.join(u',');
}

tM72EventsMacro tM72Macro::LlegeixDades(const QString& parDades)
{
    tM72EventsMacro events;
    events.append({MacroMsg::KeyUp, MacroKey::ShiftEsq, 1, 0});
    static const QRegularExpression grup(QStringLiteral("\\[([^\\]]*)\\]"));
    for (auto it = grup.globalMatch(parDades); it.hasNext();) {
        const QStringList camps = it.next().captured(1).split(u',');
        if (camps.size() != 4)
            continue;
        quint32 valors[4];
        bool bo = true;
        for (int i = 0; i < 4 && bo; ++i)
            valors[i] = camps[i].trimmed().toUInt(&bo);
        if (bo)
            events.append({valors[0], valors[1], valors[2], valors[3]});
    }
    // Whatever the recording ended on, the playback leaves Ctrl and Alt released.
    if (events.size() >= 2) {
        events[events.size() - 2] = {MacroMsg::KeyUp, MacroKey::Control, 29, 0};
        events[events.size() - 1] = {MacroMsg::SysKeyUp, MacroKey::Alt, 1, 0};
    }
    return events;
}

QString tM72Macro::TransformaMacroAString(const tM72EventsMacro& parEvents)
{
    bool shift = false, control = false, alt = false;
    tAccent accent = tAccent::Cap;
    QString text;
    for (qsizetype i = 0; i + 3 < parEvents.size(); ++i) {
        const tM72EventMacro& e = parEvents[i];
        const int vk = int(e.ParamL & 0xFF);
        const int scan = int((e.ParamL >> 8) & 0xFF);
        if (e.Message == MacroMsg::KeyDown || e.Message == MacroMsg::SysKeyDown) {
            if (vk == 16) {
                shift = true;
                continue;
            }
            if (vk == 222 && !control && !alt) {
                accent = shift ? tAccent::Dieresi : tAccent::Agut;
                continue;
            }
            if (vk == 186 && !control && !alt) {
                accent = shift ? tAccent::Circumflex : tAccent::Greu;
                continue;
            }
            const QString nom = vk == 32 ? QStringLiteral(" ") : nomTecla(vk, scan).left(40);
            if (vk != 17 && vk != 18) {
                if (nom.size() == 1)
                    text += converteixCaracter(nom[0], shift, control, alt, accent);
                else
                    text += nom == QLatin1String("ENTRAR") ? QStringLiteral("*") : u'[' + nom + u']';
                if (text.size() > 200)
                    break;
            }
            if (vk == 18)
                alt = true;
            if (vk == 17)
                control = true;
        } else {
            if (vk == 17)
                control = false;
            if (vk == 16)
                shift = false;
            if (e.Message == MacroMsg::SysKeyUp)
                alt = false;
        }
    }
    if (text.endsWith(u' '))
        text[text.size() - 1] = u'_';
    return text;
}

tM72EventsMacro tM72Macro::LLegeixMacroDeBD(DbConnection& parConnexio, tM72TipusMacro parTipus,
                                            const QString& parUsuari, const QString& parNomMacro)
{
    tM72Opcions parametres = DbParams({{QStringLiteral("ident"), LletraTipusMacro(parTipus) + parNomMacro}});
    if (!parUsuari.trimmed().isEmpty())
        parametres.fPosaValorOpcio(QStringLiteral("usuario"), parUsuari.toUpper());
    auto consulta = parConnexio.Open(
        QStringLiteral("SELECT M_DATOS FROM MACROS WHERE M_IDENT=:ident") + condicioUsuari(parUsuari), parametres);
    if (!consulta->Next())
        return {};
    return LlegeixDades(consulta->Value(0).toString());
}

void tM72Macro::GravaMacroaBD(DbConnection& parConnexio, tM72TipusMacro parTipus, const QString& parUsuari,
                              const QString& parNomMacro, const tM72EventsMacro& parEvents)
{
    const QString usuari = parUsuari.trimmed().isEmpty() ? QString() : parUsuari.toUpper();
    tM72Opcions parametres = DbParams({{QStringLiteral("ident"), LletraTipusMacro(parTipus) + parNomMacro},
                                       {QStringLiteral("usuario"), usuari},
                                       {QStringLiteral("macro"), TextDades(parEvents)}});
    parConnexio.StartTransaction();
    try {
        parConnexio.ExecSQL(
            QStringLiteral("INSERT INTO MACROS (M_IDENT,M_USUARIO,M_DATOS) VALUES (:ident,:usuario,:macro)"), parametres);
        parConnexio.Commit();
        return;
    } catch (const DbEngineError&) {
        parConnexio.Rollback();
    }
    tM72Opcions parametresUpdate = DbParams({{QStringLiteral("ident"), LletraTipusMacro(parTipus) + parNomMacro},
                                             {QStringLiteral("macro"), TextDades(parEvents)}});
    if (!usuari.isEmpty())
        parametresUpdate.fPosaValorOpcio(QStringLiteral("usuario"), usuari);
    parConnexio.StartTransaction();
    try {
        parConnexio.ExecSQL(
            QStringLiteral("UPDATE MACROS SET M_DATOS=:macro WHERE M_IDENT=:ident") + condicioUsuari(usuari),
            parametresUpdate);
        parConnexio.Commit();
    } catch (...) {
        parConnexio.Rollback();
        throw;
    }
}

tM72GravadorMacro::tM72GravadorMacro(bool parControlAltVistos)
    : fControlVist(parControlAltVistos), fAltVist(parControlAltVistos)
{
}

tM72GravadorMacro::tResultat tM72GravadorMacro::Tecla(quint32 parMissatge, const tM72TeclaMacro& parTecla,
                                                      bool parControl, bool parAlt, bool parEditEnfocat,
                                                      quint32 parTemps)
{
    if (fPausat)
        return tResultat::Seguir;
    const int vk = parTecla.VirtualKey;
    if (!fControlVist && vk == 17) {
        fControlVist = true;
        return tResultat::Seguir;
    }
    if (!fAltVist && vk == 18) {
        fAltVist = true;
        return tResultat::Seguir;
    }
    if (!fControlVist || !fAltVist)
        return tResultat::Seguir;
    const bool keyUp = parMissatge == MacroMsg::KeyUp || parMissatge == MacroMsg::SysKeyUp;
    if (parControl && parAlt && vk >= 116 && vk <= 123)
        return keyUp ? tResultat::Aturar : tResultat::Seguir;
    tM72EventMacro event{parMissatge, parTecla.Valor(), quint32(parTecla.Scan + (parTecla.Estesa ? 32768 : 0)),
                         parTemps};
    if (parEditEnfocat && vk == 19 && !keyUp) {
        fPausat = true;
        event.ParamL = MacroKey::Pausa;
        event.ParamH = 69;
    }
    fEvents.append(event);
    return fEvents.size() > cMaxEvents ? tResultat::Aturar : tResultat::Seguir;
}

void tM72GravadorMacro::Ratoli(quint32 parMissatge, int parX, int parY, quint32 parTemps)
{
    if (fPausat || !fControlVist || !fAltVist)
        return;
    fEvents.append({parMissatge, quint32(qMax(0, parX)), quint32(qMax(0, parY)), parTemps});
}
