#include "QuestionLookups.h"

#include "DbConnection.h"
#include "M72.BD.SQL.h"
#include "M72.Defs.Funcions.Bancs.h"
#include "M72.Defs.Funcions.Llistes.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "QuestionContext.h"

using namespace preg;

namespace {

using R = tM72PregDescripcioResultat;

// The description after the first "#" of the first text of the range whose part before it
// equals the code.
QString TextRang(int parDe, int parA, const QString& parCodi)
{
    for (int n = parDe; n <= parA; ++n) {
        const QString text = E().Text(n);
        const int hash = text.indexOf(QLatin1Char('#'));
        const QString clau = hash < 0 ? text : text.left(hash);
        if (!text.isEmpty() && clau == parCodi)
            return hash < 0 ? QString() : text.mid(hash + 1, 1000);
    }
    return QString();
}

// The first text of the range whose first character is one of parPermesos and equals the
// code's (a blank code compared as a blank).
QString TextPrimerCaracter(int parDe, int parA, const QString& parCodi, const QString& parPermesos = QString())
{
    const QChar codi = parCodi.isEmpty() ? QLatin1Char(' ') : parCodi.at(0);
    for (int n = parDe; n <= parA; ++n) {
        const QString text = E().Text(n);
        if (text.isEmpty())
            continue;
        const QChar primer = text.at(0);
        if ((parPermesos.isEmpty() || parPermesos.contains(primer)) && primer == codi)
            return text;
    }
    return QString();
}

// The month's name: its field of text 150 split at "$".
QString NomMesText(int parMes)
{
    return DonaCampSeparat(E().Text(150), parMes, QStringLiteral("$"));
}

bool EsMesValid(const QString& parCodi)
{
    return !parCodi.isEmpty() && NomesDigits(parCodi) && Entre(TexteAEnter(parCodi), 1, 12);
}

// Tax periods: which codes each kind accepts, and their descriptions.
void PeriodeTX(tM72PregTipus parTipus, R& r)
{
    const QString codi = r.Codi.trimmed();
    r.Codi = codi;
    r.Valid = false;
    const bool trimestres = parTipus == tM72PregTXPeriode || parTipus == tM72PregTXPeriodeAuto
                            || parTipus == tM72PregTXPeriodeTrimestralMensual || parTipus == tM72PregTXPeriodeTrimestralAnual
                            || parTipus == tM72PregTXPeriodeTrimestral;
    const bool mesos = parTipus == tM72PregTXPeriode || parTipus == tM72PregTXPeriodeAuto
                       || parTipus == tM72PregTXPeriodeTrimestralMensual || parTipus == tM72PregTXPeriodeMensualAnual
                       || parTipus == tM72PregTXPeriodeMensual;
    const bool anual = parTipus == tM72PregTXPeriode || parTipus == tM72PregTXPeriodeAuto
                       || parTipus == tM72PregTXPeriodeTrimestralAnual || parTipus == tM72PregTXPeriodeMensualAnual
                       || parTipus == tM72PregTXPeriodeAnual;
    const bool terminis = parTipus == tM72PregTXPeriode1P2P3P;
    const QString upper = codi.toUpper();
    if (parTipus == tM72PregTXPeriodeAuto && codi.isEmpty()) {
        r.Valid = true;
        r.Descripcio = QStringLiteral("AUTO");
    } else if (trimestres && upper.size() == 2 && upper.at(1) == QLatin1Char('T') && Entre(upper.at(0).unicode(), '1', '4')) {
        r.Valid = true;
        r.Descripcio = E().Text(154 + upper.at(0).digitValue());
    } else if (mesos && EsMesValid(codi)) {
        r.Valid = true;
        r.Descripcio = NomMesText(TexteAEnter(codi));
    } else if (anual && upper == QLatin1String("AN")) {
        r.Valid = true;
        r.Descripcio = E().Text(159);
    } else if (terminis && upper.size() == 2 && upper.at(1) == QLatin1Char('P') && Entre(upper.at(0).unicode(), '1', '3')) {
        r.Valid = true;
        r.Descripcio = E().Text(159 + upper.at(0).digitValue());
    }
}

QString TrimMajuscules(const QString& parText)
{
    return parText.trimmed().toUpper();
}

// Keys described by texts or fixed tables; valid iff described.
bool ClausDeclaracions(tM72PregTipus parTipus, R& r)
{
    const QString codi = r.Codi;
    const QString tm = TrimMajuscules(codi);
    QString d;
    switch (parTipus) {
    case tM72PregTXDeclaracio340IdentificacioNIF:
        if (tm.size() == 1 && Entre(tm.at(0).unicode(), '1', '6'))
            d = E().Text(36320 + tm.toInt());
        break;
    case tM72PregTXDeclaracio340ClauOperacioFE:
        d = TextPrimerCaracter(36331, 36364, codi, QStringLiteral("ABCDEGHIJKMNOQRSTUVWXZ12345678 "));
        break;
    case tM72PregTXDeclaracio340ClauOperacioFR:
        d = TextPrimerCaracter(36331, 36364, codi, QStringLiteral("ABCDFGHIJKLPQRSWXZ12345678 "));
        break;
    case tM72PregTXDeclaracio340ClauOperacioBI:
        if (!EsBlanc(codi))
            d = TextPrimerCaracter(36331, 36364, codi, QStringLiteral("ABCDGHIK "));
        break;
    case tM72PregTXDeclaracio340ClauOperacioOI:
        d = TextPrimerCaracter(36263, 36264, codi);
        break;
    case tM72PregTXDeclaracio340ClauDeclarantOI:
        d = TextPrimerCaracter(36268, 36269, codi);
        break;
    case tM72PregTXDeclaracio340ClauSituacioImmobleFE:
        d = TextPrimerCaracter(36255, 36258, codi);
        break;
    case tM72PregTXDeclaracio184RendesClauSubclau:
    case tM72PregTXDeclaracio184MembresClauSubclau: {
        const int de = parTipus == tM72PregTXDeclaracio184RendesClauSubclau ? 38010 : 37827;
        const int a = parTipus == tM72PregTXDeclaracio184RendesClauSubclau ? 38054 : 37850;
        for (int n = de; n <= a && !EsBlanc(codi); ++n) {
            const QString text = E().Text(n);
            if (!text.isEmpty() && text.left(3).trimmed() == codi) {
                d = text.mid(4, 57);
                break;
            }
        }
        break;
    }
    case tM72PregTXDeclaracio184ClauSituacioImmoble:
        if (tm.size() == 1 && Entre(tm.at(0).unicode(), '1', '5'))
            d = E().Text(37780 + tm.toInt());
        break;
    case tM72PregTXDeclaracio184MembresTipusParticipacio: {
        const QString text = EsBlanc(codi) ? QString() : TextPrimerCaracter(37789, 37791, codi);
        d = text.mid(2, 57);
        break;
    }
    case tM72PregPaisUE: {
        static const char* const paisos[] = {"DE", "AT", "BE", "BG", "CY", "HR", "DK", "SI", "EE", "FI", "FR", "EL", "GB", "NL",
                                             "HU", "IT", "IE", "LV", "LT", "LU", "MT", "PL", "PT", "CZ", "SK", "RO", "SE"};
        r.Codi = tm;
        for (int i = 0; i < int(std::size(paisos)); ++i)
            if (tm == QLatin1String(paisos[i]))
                d = E().Text(4801 + i + 1);
        break;
    }
    case tM72PregTXDeclaracio347Clau:
        r.Codi = tm;
        if (tm.size() == 1 && Entre(tm.at(0).unicode(), 'A', 'G'))
            d = E().Text(31940 + tm.at(0).unicode() - 'A' + 1);
        break;
    case tM72PregTXDeclaracio347Situacio:
        r.Codi = tm;
        if (tm.size() == 1 && Entre(tm.at(0).unicode(), '1', '7'))
            d = E().Text(31877 + tm.toInt());
        break;
    case tM72PregTXDeclaracio349Clau: {
        r.Codi = tm;
        const int pos = tm.size() == 1 ? QStringLiteral("EMHATSI").indexOf(tm) : -1;
        if (pos >= 0)
            d = E().Text(35830 + pos);
        break;
    }
    case tM72PregTXDeclaracio349Periodes:
        r.Codi = tm;
        for (int n = 35810; n <= 35826 && !tm.isEmpty(); ++n) {
            const QString text = E().Text(n);
            if (!text.isEmpty() && text.left(2) == tm) {
                d = text.mid(2, 20);
                break;
            }
        }
        break;
    case tM72PregTXDeclaracio180Modalitat:
        if (codi == QLatin1String("1") || codi == QLatin1String("2"))
            d = TextRang(10549, 10550, codi);
        break;
    case tM72PregTXDeclaracio190Modalitat_A_B01:
        if (tm.size() == 1 && Entre(tm.at(0).unicode(), '1', '5'))
            d = E().Text(10583 + tm.toInt());
        break;
    case tM72PregTXDeclaracio190Modalitat_B02:
        if (tm.size() == 1 && Entre(tm.at(0).unicode(), '1', '3'))
            d = E().Text(10583 + tm.toInt());
        break;
    case tM72PregTXDeclaracio193TipusPercepcio:
        if (tm.size() == 1 && Entre(tm.at(0).unicode(), '1', '2'))
            d = TextRang(10557, 10558, tm);
        break;
    case tM72PregTXDeclaracio180Situacio:
        if (tm.size() == 1 && Entre(tm.at(0).unicode(), '1', '3'))
            d = TextRang(10562, 10564, tm);
        break;
    case tM72PregTXModelAmbPercepcions: {
        if (QStringList{QStringLiteral("180"), QStringLiteral("190"), QStringLiteral("193")}.contains(tm))
            d = TextRang(10403, 10405, tm);
        break;
    }
    default:
        return false;
    }
    r.Descripcio = d;
    r.Valid = !EsBlanc(d);
    return true;
}

// The payee's name of an informative return, by NIF.
void NomPerceptor(tM72PregTipus parTipus, R& r)
{
    if (r.Codi.isEmpty())
        return;
    if (r.Codi.size() > ConfiguracioEditPreg(parTipus).MaxLength) {
        r.Valid = false;
        return;
    }
    QString sql;
    switch (parTipus) {
    case tM72PregTXDeclaracio180NifPerceptors: sql = QStringLiteral("SELECT R_NOMBRE FROM TX180A  WHERE R_NIF_DEC=:par0"); break;
    case tM72PregTXDeclaracio184NifPerceptors: sql = QStringLiteral("SELECT R_NOMBRE FROM TX184B  WHERE R_NIF=:par0"); break;
    case tM72PregTXDeclaracio193NifPerceptors: sql = QStringLiteral("SELECT R_NOMBRE FROM TX193A  WHERE R_NIF_DEC=:par0"); break;
    default: sql = QStringLiteral("SELECT R_NOMBRE FROM TX190A  WHERE R_NIF_DEC=:par0"); break;
    }
    DbConnection* connexio = E().ConnexioEmpresa();
    tM72ArrayOfVariant valors;
    if (connexio && connexio->Connected())
        DonaValorsSQL(sql, DbParams({{QStringLiteral("par0"), r.Codi}}), connexio, valors);
    r.Descripcio = valors.isEmpty() ? QString() : valors.first().toString().trimmed();
    r.Valid = !EsBlanc(r.Descripcio);
}

// Refused because nothing here can check the code; the text says why.
void RefusaSenseComprovar(int parText, R& r)
{
    r.Valid = false;
    r.TextMotiu = parText;
    r.Descripcio = E().Text(parText);
}

// The second field of the first entry whose first field is the code.
QString BuscaEnLlista(const tM72ArrayOfString& parLlista, const QString& parCodi)
{
    const QString sep(QChar(1));
    for (const QString& entrada : parLlista)
        if (DonaCampSeparat(entrada, 1, sep) == parCodi)
            return DonaCampSeparat(entrada, 2, sep);
    return QString();
}

// A province code as the INE numbers them, 01 to 52.
bool EsFormaProvincia(const QString& parCodi)
{
    return parCodi.size() == 2 && NomesDigits(parCodi) && Entre(parCodi.toInt(), 1, 52);
}

// Tax offices and municipalities: five digits, the first two a province's.
bool EsFormaCodiProvincial(const QString& parCodi)
{
    return parCodi.size() == 5 && NomesDigits(parCodi) && EsFormaProvincia(parCodi.left(2));
}

// With the list missing, a code of its form is accepted with no description and the hint names
// the list; any other code is refused.
void AcceptaSenseLlista(int parText, bool parFormaCorrecta, R& r)
{
    r.TextLlistaQueFalta = parText;
    r.Descripcio.clear();
    r.Valid = parFormaCorrecta;
}

void Provincies(tM72PregTipus parTipus, R& r)
{
    const QString codi = TrimMajuscules(r.Codi);
    r.Codi = codi;
    if (TexteAEnter(codi) == 0)
        return;
    tM72ArrayOfString llista = DonaLlistaProvincies();
    const bool senseLlista = llista.isEmpty();
    if (parTipus == tM72PregProvinciesAmbNoResident) {
        const QString text = E().Text(9195);
        llista << text.left(2).trimmed() + QChar(1) + text.mid(5, 40).trimmed();
    }
    // Padded, never cut: "0801" is no province.
    const QString clau = codi.size() < 2 ? OmpleEsquerra(codi, 2, QStringLiteral("0")) : codi;
    r.Descripcio = BuscaEnLlista(llista, clau);
    r.Valid = !EsBlanc(r.Descripcio);
    if (!r.Valid && senseLlista)
        AcceptaSenseLlista(cTextFaltaLlistaProvincies, EsFormaProvincia(clau), r);
}

// Public registers: provinces, tax offices, banks and municipalities; a blank code is valid
// with no description. With a list the installation lacks, a code of the list's form is
// accepted unchecked, the hint naming the list.
bool RegistresPublics(tM72PregTipus parTipus, R& r)
{
    if (parTipus != tM72PregProvincies && parTipus != tM72PregProvinciesAmbNoResident && parTipus != tM72PregBancs
        && parTipus != tM72PregAdmHisenda && parTipus != tM72PregMunicipis)
        return false;
    if (EsBlanc(r.Codi)) {
        r.TextLlistaQueFalta = TextLlistaQueFaltaSegonsTipus(parTipus);
        return true;
    }
    switch (parTipus) {
    case tM72PregBancs: {
        const QString codi = r.Codi.trimmed();
        for (const QString& entrada : DonaLlistaBancs())
            if (DonaCampSeparat(entrada, 3, QString(QChar(1))) == codi) {
                r.Descripcio = DonaCampSeparat(entrada, 2, QString(QChar(1)));
                break;
            }
        break;
    }
    case tM72PregAdmHisenda:
        if (DonaLlistaADH().isEmpty()) {
            AcceptaSenseLlista(cTextFaltaLlistaADH, EsFormaCodiProvincial(r.Codi), r);
            return true;
        }
        r.Descripcio = DonaTextADH(r.Codi);
        break;
    case tM72PregMunicipis: {
        const tM72ArrayOfString llista = DonaLlistaMunicipis();
        if (llista.isEmpty()) {
            AcceptaSenseLlista(cTextFaltaLlistaMunicipis, EsFormaCodiProvincial(r.Codi.trimmed()), r);
            return true;
        }
        r.Descripcio = BuscaEnLlista(llista, r.Codi.trimmed());
        break;
    }
    default:
        Provincies(parTipus, r);
        return true;
    }
    r.Valid = !EsBlanc(r.Descripcio);
    return true;
}

// Countries by ISO code, from the built-in table; a blank code only where the kind allows it.
bool PaisosISO(tM72PregTipus parTipus, R& r)
{
    if (parTipus != tM72PregTXPaisISO && parTipus != tM72PregTXPaisISO_o_Blanc)
        return false;
    const QString codi = TrimMajuscules(r.Codi);
    r.Codi = codi;
    // Rows without an ISO code hold blanks there: a blank code must not find them.
    r.Descripcio = codi.isEmpty() ? QString() : BuscaEnLlista(DonaLlistaPaisos(2), codi).trimmed();
    r.Valid = codi.isEmpty() ? parTipus == tM72PregTXPaisISO_o_Blanc : !r.Descripcio.isEmpty();
    return true;
}

// The company lookup of a key "year<1>company" on the product parPrograma2.
void DescripcioEmpresa(const QString& parAny, const QString& parEmpresa, const QString& parPrograma2, R& r)
{
    if (EsBlanc(parEmpresa))
        return;
    const QString sep(SeparadorClauEmpresa());
    QString any, empresa;
    try {
        any = FormataExercici(parAny);
        empresa = FormataNumEmpresa(parEmpresa);
    } catch (const EConvertError&) {
        // A key no company can have.
        r.Valid = false;
        return;
    }
    const QStringList resposta =
        E().DonaInfoEmpresesMarcades({any + sep + empresa + sep + sep + sep}, parPrograma2);
    const QString linia = resposta.isEmpty() ? QString() : resposta.first();
    r.Valid = DonaCampSeparat(linia, 4, sep) == QLatin1String("OK");
    r.Descripcio = DonaCampSeparat(linia, 3, sep);
    const QString anyLinia = DonaCampSeparat(linia, 1, sep);
    if (r.Valid && (E().NumEmpresaOberta().isEmpty() || anyLinia != E().ExerciciActual()))
        r.Descripcio = QStringLiteral("(") + anyLinia + QStringLiteral(") ") + r.Descripcio;
}

void Empreses(tM72PregTipus parTipus, R& r)
{
    const QString sep(SeparadorClauEmpresa());
    const QString anyClau = DonaCampSeparat(r.Codi, 1, sep);
    const QString empresa = r.Codi.contains(sep) ? DonaCampSeparat(r.Codi, 2, sep) : r.Codi;
    if (parTipus == tM72PregEmpresaAmbNNNNiDiferentaOberta) {
        QString anyFormatat, empresaFormatada;
        try {
            anyFormatat = FormataExercici(anyClau);
            empresaFormatada = FormataNumEmpresa(empresa);
        } catch (const EConvertError&) {
        }
        if (!anyFormatat.isEmpty() && anyFormatat == E().ExerciciObert() && empresaFormatada == E().NumEmpresaOberta()) {
            r.Valid = false;
            return;
        }
    }
    if ((parTipus == tM72PregEmpresaAmbNNNN || parTipus == tM72PregEmpresaAmbNNNNiDiferentaOberta)
        && empresa.contains(QLatin1Char('N'))) {
        r.Descripcio = E().Text(151);
        return;
    }
    QString programa;
    if (Entre(parTipus, tM72PregEmpresaLEDGA7, tM72PregEmpresaLEDGA7AnyActiuSenseMostrarDescripcio))
        programa = QStringLiteral("LG");
    else if (Entre(parTipus, tM72PregEmpresaKORVA7, tM72PregEmpresaKORVA7AnyActiuSenseMostrarDescripcio))
        programa = QStringLiteral("KV");
    else if (Entre(parTipus, tM72PregEmpresaTAXORA7, tM72PregEmpresaTAXORA7AnyActiuSenseMostrarDescripcio))
        programa = QStringLiteral("TX");
    else if (Entre(parTipus, tM72PregEmpresaLUMIA7, tM72PregEmpresaLUMIA7AnyActiu))
        programa = QStringLiteral("LM");
    else
        programa = E().Programa2();
    DescripcioEmpresa(anyClau, empresa, programa, r);
    if (!r.Valid || E().NumEmpresaOberta().isEmpty())
        return;
    const bool mateixaEmpresa = TexteAEnter(empresa) == TexteAEnter(E().NumEmpresaOberta());
    const bool mateixExercici = TexteAEnter(anyClau) == TexteAEnter(E().ExerciciObert());
    if ((parTipus == tM72PregEmpresaDiferentaOberta && mateixaEmpresa)
        || (parTipus == tM72PregEmpresaDiferentaObertaMateixExercici && mateixaEmpresa && mateixExercici)) {
        r.Descripcio.clear();
        r.Valid = false;
    }
}

// An integer parameter for a numeric column; nothing when the code is not a number.
std::optional<qint64> CodiEnter(const QString& parCodi)
{
    bool ok = false;
    const qint64 valor = parCodi.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(valor) : std::nullopt;
}

// The query of a kind with a one-row lookup; empty SQL when the kind has none here.
struct Consulta {
    QString SQL;
    tM72Opcions Params;
    DbConnection* Connexio = nullptr;
    bool CodiNoValid = false;  // the code cannot name a row (not a number for a numeric key)
};

Consulta ConsultaSegonsTipus(tM72PregTipus parTipus, const QString& parCodi)
{
    Consulta c;
    c.Connexio = E().ConnexioEmpresa();
    const auto P1 = [&](const QVariant& parValor) { c.Params = DbParams({{QStringLiteral("P1"), parValor}}); };
    const auto P1Enter = [&](const QString& parText) {
        const std::optional<qint64> valor = CodiEnter(parText);
        c.CodiNoValid = !valor;
        P1(valor ? QVariant(*valor) : QVariant());
    };
    if (parTipus == tM72PregUSU) {
        c.SQL = QStringLiteral("SELECT U_NOMBRE FROM USUARIOS WHERE U_CODIGO=:P1");
        c.Connexio = E().ConnexioComu();
        // A code longer than the column names nobody (and Firebird refuses the parameter).
        c.CodiNoValid = parCodi.size() > ConfiguracioEditPreg(parTipus).MaxLength;
        P1(parCodi);
    } else if (parTipus == tM72PregLGGSC3 || (parTipus == tM72PregLGGSCS && parCodi.size() != 8)) {
        c.SQL = QStringLiteral("SELECT ") + (E().NumIdiomaUsuari() == 2 ? QStringLiteral("G_NOMBRE_2") : QStringLiteral("G_NOMBRE_1"))
                + QStringLiteral(" FROM LGGSC WHERE G_NUMERO=:P1");
        P1Enter(parCodi);
    } else if (parTipus == tM72PregLGGSCS) {
        c.SQL = QStringLiteral("SELECT S_CONCEPTO FROM LGSBC WHERE S_NUMERO=:P1");
        P1Enter(parCodi);
    } else if (parTipus == tM72PregLGDEP || (parTipus == tM72PregLGDEPAmbAsteric && !parCodi.contains(QLatin1Char('*')))) {
        c.SQL = QStringLiteral("SELECT D_NOMBRE FROM LGDEP WHERE D_NUMERO=:P1");
        P1Enter(parCodi);
    } else if (parTipus == tM72PregLGDEPAmbAsteric) {
        // The pattern is compared with the number written out on both engines.
        c.SQL = QStringLiteral("SELECT D_NOMBRE FROM LGDEP WHERE {CONVERT(D_NUMERO,CHAR(5))} LIKE :P1");
        P1(parCodi.trimmed().replace(QLatin1Char('*'), QLatin1Char('_')));
    } else if (Entre(parTipus, tM72PregLGSBC, tM72PregLGSBCambInexistents)) {
        QString compte = CompletaSubcompte(parCodi);
        if (compte.isEmpty())
            compte = QStringLiteral("-1");
        c.SQL = QStringLiteral("SELECT S_CONCEPTO FROM LGSBC WHERE S_NUMERO=:P1");
        if (parTipus == tM72PregLGSBC_347) {
            static const int rangs[][2] = {{40000001, 40099999}, {40300001, 40399999}, {40400001, 40499999},
                                           {40500001, 40599999}, {17300001, 17399999}, {52300001, 52399999},
                                           {41000001, 41099999}, {43000001, 43099999}, {43300001, 43399999},
                                           {43400001, 43499999}, {43500001, 43599999}, {44000001, 44099999}};
            QStringList condicions;
            for (const auto& rang : rangs)
                condicions << QStringLiteral("((S_NUMERO>=%1) AND (S_NUMERO<=%2))").arg(rang[0]).arg(rang[1]);
            c.SQL += QStringLiteral(" AND (") + condicions.join(QStringLiteral(" OR ")) + QStringLiteral(")");
        } else if (parTipus == tM72PregLGSBCBancs) {
            c.SQL += QStringLiteral(" AND (S_NUMERO>=52000000) AND (S_NUMERO<=57999999)");
        } else if (parTipus == tM72PregLGSBCProveidorsAMR) {
            c.SQL += QStringLiteral(" AND (((S_NUMERO>=17300000) AND (S_NUMERO<=17399999)) OR "
                                    "((S_NUMERO>=40000000) AND (S_NUMERO<=40099999)) OR "
                                    "((S_NUMERO>=41000000) AND (S_NUMERO<=41099999)) OR "
                                    "((S_NUMERO>=52300000) AND (S_NUMERO<=52399999)))");
        }
        P1Enter(compte);
        if ((parTipus == tM72PregLGSBC || parTipus == tM72PregLGSBCambInexistents) && E().Programa2() != QLatin1String("LG"))
            c.Connexio = E().ConnexioComptabilitat();
    } else if (parTipus == tM72PregTXEmpresa) {
        c.SQL = QStringLiteral("SELECT E_NOMBRE FROM TXEMP WHERE E_NUMERO=:P1");
        P1Enter(parCodi);
    } else if (EsPregTXEmpresaModel(parTipus)) {
        const QString model = DonaModelSegonsTipus(parTipus);
        c.SQL = QStringLiteral("SELECT E_NOMBRE FROM TXEMP WHERE (E_NUMERO=:P1) AND (E_") + model + QStringLiteral("='S')");
        if (Entre(parTipus, tM72PregTXEmpresa111P, tM72PregTXEmpresa390P) && parTipus != tM72PregTXEmpresa340P)
            c.SQL += QStringLiteral(" AND (E_") + model + QStringLiteral("_PRE<>'T')");
        else if (Entre(parTipus, tM72PregTXEmpresa111T, tM72PregTXEmpresa390T))
            c.SQL += QStringLiteral(" AND (E_") + model + QStringLiteral("_PRE<>'P')");
        P1Enter(parCodi);
    } else if (parTipus == tM72PregTXEmpresaAmbPercepcions) {
        c.SQL = QStringLiteral("SELECT E_NOMBRE FROM TXEMP WHERE (E_NUMERO=:P1) AND ((E_180='S') OR (E_190='S') OR (E_193='S'))");
        P1Enter(parCodi);
    } else if (parTipus == tM72PregTXEmpresaAmbModuls) {
        c.SQL = QStringLiteral("SELECT E_NOMBRE FROM TXEMP WHERE (E_NUMERO=:P1) AND ((E_131 = 'S') OR "
                               "((E_303 = 'S') AND (E_303_PER = 'T')) OR (E_390 = 'S'))");
        P1Enter(parCodi);
    }
    return c;
}

// Blank codes and kinds without a lookup: what "all" reads as for the kind.
void SenseConsulta(tM72PregTipus parTipus, bool parTotsPermesos, R& r)
{
    if (!EsBlanc(r.Codi))
        return;
    if (!parTotsPermesos) {
        r.Descripcio.clear();
        return;
    }
    const bool totes = Entre(parTipus, tM72PregLGSBC, tM72PregLGSBCambInexistents) || parTipus == tM72PregKVSEC
                       || parTipus == tM72PregKVSECAmbMissatgeF2 || Entre(parTipus, tM72PregTXEmpresa, tM72PregTXEmpresa390T)
                       || parTipus == tM72PregTXEmpresaAmbPercepcions || parTipus == tM72PregTXEmpresaAmbModuls
                       || parTipus == tM72PregPYEmpresa
                       || Entre(parTipus, tM72PregPYEmpresaEnAlta, tM72PregPYEmpresaEnAltaSistemaREDNOAgraria)
                       || Entre(parTipus, tM72PregPYEmpresaAgraria, tM72PregPYEmpresaConstruccio);
    if (totes)
        r.Descripcio = E().Text(109);
    else if (parTipus == tM72PregPYEmpresaSeleccioLlista)
        r.Descripcio = E().Text(195);
    else if (parTipus == tM72PregPYEmpresaSeleccioGravacio
             || Entre(parTipus, tM72PregPYEmpresaEnAltaSistREDSelGravacio, tM72PregPYEmpresaSiltraAmbCCCBanc))
        r.Descripcio = E().Text(196);
    else
        r.Descripcio = E().Text(108);
}

}  // namespace

int TextLlistaQueFaltaSegonsTipus(tM72PregTipus parTipus)
{
    switch (parTipus) {
    case tM72PregProvincies:
    case tM72PregProvinciesAmbNoResident:
        return LlistaInstallacioDisponible(QString::fromLatin1(cFitxerProvincies)) ? 0 : cTextFaltaLlistaProvincies;
    case tM72PregMunicipis:
        return LlistaInstallacioDisponible(QString::fromLatin1(cFitxerMunicipis)) ? 0 : cTextFaltaLlistaMunicipis;
    case tM72PregAdmHisenda:
        return LlistaInstallacioDisponible(QString::fromLatin1(cFitxerADH)) ? 0 : cTextFaltaLlistaADH;
    default:
        return 0;
    }
}

QChar SeparadorClauEmpresa()
{
    return QChar(1);
}

QString ClauEmpresa(int parAny, const QString& parEmpresa)
{
    return OmpleEsquerra(QString::number(parAny), 4, QStringLiteral("0")) + SeparadorClauEmpresa() + parEmpresa;
}

tM72PregDescripcioResultat DonaDescripcioSegonsTipus(const QString& parCodi, tM72PregTipus parTipus,
                                                     bool parTotsPermesos, const QString& parFiltre)
{
    (void)parFiltre;
    R r;
    r.Codi = parCodi;
    r.MostrarDescripcio = !EsPregSenseMostrarDescripcio(parTipus) && parTipus != tM72PregLGNumeroDocASS
                          && parTipus != tM72PregPYContractesTreball;
    const QString codi = parCodi;

    if (parTipus == tM72PregPYContractesTreball || EsPregSenseMostrarDescripcio(parTipus))
        return r;
    if (EsPregEmpresa(parTipus) && parTipus != tM72PregEmpresaLUMIA7AnyActiuSenseMostrarDescripcio) {
        Empreses(parTipus, r);
        return r;
    }
    switch (parTipus) {
    case tM72PregFormaCobrament:
    case tM72PregFormaPagament:
        r.Valid = VerificaFormaPago(codi);
        r.Descripcio = r.Valid ? TextFormaPago(codi, parTipus == tM72PregFormaPagament, true, 0) : QString();
        return r;
    case tM72PregBIC:
        r.Descripcio = DonaNomBancDeBIC(codi.trimmed(), false);
        return r;
    case tM72PregCPLocalitat:
    case tM72PregCPLocalitatMida30:
        return r;
    case tM72PregMes:
    case tM72PregMesAmb0: {
        const int mes = TexteAEnter(codi);
        if (parTipus == tM72PregMesAmb0 && mes == 0) {
            r.Descripcio = E().Text(149);
        } else if (!codi.isEmpty() || !parTotsPermesos) {
            r.Valid = Entre(mes, 1, 12);
            r.Descripcio = r.Valid ? NomMesText(mes) : QString();
        } else {
            r.Descripcio = E().Text(108);
        }
        return r;
    }
    case tM72PregSeriesAmbNSenseTOTES:
        r.MostrarDescripcio = false;
        return r;
    case tM72PregSeries:
    case tM72PregSeriesAmbN:
    case tM72PregSeriesAmbV:
    case tM72PregSeriesAmbVN:
    case tM72PregKVRutaEnvio:
    case tM72PregKVGrupoClientes:
        if (EsBlanc(codi))
            r.Descripcio = E().Text(109);
        else if (codi.trimmed().toUpper() == QLatin1String("V"))
            r.Descripcio = E().Text(110);
        else
            r.MostrarDescripcio = false;
        return r;
    case tM72PregKVFase:
    case tM72PregAny:
    case tM72PregPrefijoFacturas:
    case tM72PregKVMagatzem:
    case tM72PregKVPartidesArticle:
    case tM72PregKVNumFabArticle: {
        const int text = parTipus == tM72PregKVFase ? 331 : parTipus == tM72PregKVPartidesArticle ? 109 : 108;
        if (EsBlanc(codi))
            r.Descripcio = E().Text(text);
        else
            r.MostrarDescripcio = false;
        return r;
    }
    case tM72PregLGNumeroDocASS:
        r.MostrarDescripcio = false;
        return r;
    case tM72PregKVRemesesCobraments:
    case tM72PregKVRemesesPagaments:
    case tM72PregLMRemesesCobraments:
        r.MostrarDescripcio = false;
        if (EsBlanc(codi)) {
            r.Valid = parTotsPermesos;
            r.MostrarDescripcio = parTotsPermesos;
            if (parTotsPermesos)
                r.Descripcio = E().Text(109);
        }
        return r;
    default:
        break;
    }
    if (Entre(parTipus, tM72PregTXPeriode, tM72PregTXPeriode1P2P3P)) {
        PeriodeTX(parTipus, r);
        return r;
    }
    if (Entre(parTipus, tM72PregTXDeclaracio180NifPerceptors, tM72PregTXDeclaracio193NifPerceptors)) {
        NomPerceptor(parTipus, r);
        return r;
    }
    if (ClausDeclaracions(parTipus, r) || PaisosISO(parTipus, r) || RegistresPublics(parTipus, r))
        return r;

    const Consulta consulta = ConsultaSegonsTipus(parTipus, codi);
    // The lookups of the other products come with their programs: until then a code cannot be
    // checked, and is refused rather than taken unseen. Searches by name have no lookup.
    if (consulta.SQL.isEmpty() && !EsBlanc(codi) && !EsPregDescripcioCerca(parTipus)
        && parTipus != tM72PregEmpresaLUMIA7AnyActiuSenseMostrarDescripcio) {
        RefusaSenseComprovar(cTextConsultaAltrePrograma, r);
        return r;
    }
    if (consulta.SQL.isEmpty() || EsBlanc(codi)) {
        SenseConsulta(parTipus, parTotsPermesos, r);
        return r;
    }
    // Nothing can be found without the database (the accounting product's may be missing).
    if (!consulta.Connexio || !consulta.Connexio->Connected()) {
        r.Valid = false;
        return r;
    }
    tM72ArrayOfVariant valors;
    if (!consulta.CodiNoValid)
        DonaValorsSQL(consulta.SQL, consulta.Params, consulta.Connexio, valors);
    r.Valid = !valors.isEmpty();
    if (!r.Valid) {
        if (parTipus == tM72PregLGSBCambInexistents)
            r.Descripcio = E().Text(334);
        return r;
    }
    if (parTipus == tM72PregLGDEPAmbAsteric && codi.contains(QLatin1Char('*')))
        r.Descripcio.clear();
    else
        r.Descripcio = valors.first().isNull() ? QString() : valors.first().toString();
    return r;
}

// ---- Payment terms

namespace {

int PagamentsFormaPago(const QString& parCodi)
{
    return parCodi.left(2).toInt();
}

int IntervalFormaPago(const QString& parCodi)
{
    return parCodi.right(2).toInt();
}

}  // namespace

bool VerificaFormaPago(const QString& parCondicions)
{
    if (parCondicions.isEmpty())
        return true;
    if (!NomesDigits(parCondicions) || parCondicions.size() != 7)
        return false;
    if (parCondicions != QLatin1String("0000000") && parCondicions.left(6) == QLatin1String("000000"))
        return false;
    const int valor = parCondicions.toInt();
    return valor <= 0 || valor > 99999;
}

QString TextFormaPago(const QString& parFormaPago, bool parEsCompra, bool parPosaPantallainoaImpressora, int parIdiomaLlista)
{
    if (!parPosaPantallainoaImpressora && !Entre(parIdiomaLlista, 1, 3))
        return QString();
    const auto text = [&](int parNum) {
        return parPosaPantallainoaImpressora ? E().Text(parNum) : E().TextLlistat(parIdiomaLlista, parNum);
    };
    QString resultat;
    if (parFormaPago == QLatin1String("0000000"))
        resultat = text(325);
    else if (parFormaPago == QLatin1String("0100000"))
        resultat = text(parEsCompra ? 327 : 326);
    else if (TexteAEnter(parFormaPago) == 0)
        return QString();
    else {
        const int pagaments = PagamentsFormaPago(parFormaPago);
        const int primer = parFormaPago.mid(2, 3).toInt();
        int interval = IntervalFormaPago(parFormaPago);
        if (interval <= 12)
            interval *= 30;
        if (pagaments < 4) {
            resultat = QString::number(primer);
            for (int k = 2; k <= pagaments; ++k)
                resultat += QStringLiteral("/") + QString::number(primer + interval * (k - 1));
        } else {
            resultat = parFormaPago.left(2) + text(parEsCompra ? 329 : 328) + QString::number(primer);
        }
    }
    if (!resultat.isEmpty())
        resultat += text(330);
    return resultat;
}
