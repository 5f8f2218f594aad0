/*
 * Checks what is typed into a question field, works out the value a field starts with and picks
 * the search that belongs to its kind. PosaTipus comes first, since the later calls branch on the
 * kind it stores. ValidaValorPregunta drives validation: ValidaSegonsTipus may rewrite the value
 * it gets by reference, and usually copies it to Text and refreshes the description through
 * PosaValorADescripcio. Initial values take another path, where ConsultaLlistaSegonsTipus builds a
 * sorted query whose first row supplies the code. Lookups read Text through ClauDescripcio, so a
 * value must be stored there before its description is asked for.
 */
#include "QuestionRules.h"

#include "DbConnection.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.Bancs.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "QuestionContext.h"

using namespace preg;

namespace {

// Cuts spaces and control characters (code 32 and below) from the end and keeps leading ones: "
// Caja \r\n" becomes " Caja". A text made up of such characters alone comes back empty, because
// the loop stops at 0.
QString TrimDreta(const QString& parText)
{
    int fi = parText.size();
    while (fi > 0 && parText.at(fi - 1).unicode() <= ' ')
        --fi;
    return parText.left(fi);
}

// These kinds share two rules: ValidaSegonsTipus wants a code of four characters, and the initial
// description is switched on for tM72iTodos but not for a first or last value.
bool EsRemesa(tM72PregTipus parTipus)
{
    return parTipus == tM72PregKVRemesesCobraments || parTipus == tM72PregKVRemesesPagaments
           || parTipus == tM72PregLMRemesesCobraments;
}

// A bound that is a number (an account typed as digits, with or without its point).
bool EsLimitNumeric(const QVariant& parLimit)
{
    // A null, blank or non-numeric bound answers false, and the account list is then read without
    // a limit instead of failing. The point is taken out of a copy, so the caller's bound stays as
    // typed.
    const QString text = parLimit.toString().trimmed();
    return !parLimit.isNull() && !text.isEmpty() && NomesDigits(QString(text).remove(QLatin1Char('.')));
}

// The list queries of the tax program's kinds.
QString ConsultaLlistaTX(tM72PregTipus parTipus)
{
    if (parTipus == tM72PregTXEmpresa)
        return QStringLiteral("SELECT E_NUMERO, E_NOMBRE FROM TXEMP ORDER BY E_NUMERO");
    // Here the name itself is the code. The empty second column keeps the shape of code then
    // description that the reader of the row relies on.
    if (parTipus == tM72PregTXEmpresaDesc)
        return QStringLiteral("SELECT E_NOMBRE, '' FROM TXEMP ORDER BY E_NOMBRE");
    // The model number is part of the column names, which cannot be bound parameters, so it is
    // joined into the text; it comes from the kind and not from typed input. With model 111, the P
    // kind gives (E_111='S') AND (E_111_PRE<>'T') and the T kind gives (E_111='S') AND
    // (E_111_PRE<>'P'). A company whose E_111_PRE is neither P nor T is therefore listed by both.
    if (EsPregTXEmpresaModel(parTipus)) {
        const QString model = DonaModelSegonsTipus(parTipus);
        QString condicio;
        // 340P gets no condition on a _PRE column: it lists the companies that have the model,
        // whatever their presentation value.
        if (Entre(parTipus, tM72PregTXEmpresa111P, tM72PregTXEmpresa390P) && parTipus != tM72PregTXEmpresa340P)
            condicio = QStringLiteral(" AND (E_") + model + QStringLiteral("_PRE<>'T')");
        else if (Entre(parTipus, tM72PregTXEmpresa111T, tM72PregTXEmpresa390T))
            condicio = QStringLiteral(" AND (E_") + model + QStringLiteral("_PRE<>'P')");
        return QStringLiteral("SELECT E_NUMERO, E_NOMBRE FROM TXEMP WHERE (E_") + model + QStringLiteral("='S') ")
               + condicio + QStringLiteral(" ORDER BY E_NUMERO");
    }
    switch (parTipus) {
    case tM72PregTXEmpresaAmbPercepcions:
        return QStringLiteral("SELECT E_NUMERO,E_NOMBRE FROM TXEMP WHERE (E_180='S') OR (E_190='S') OR (E_193='S') ORDER BY E_NUMERO");
    case tM72PregTXEmpresaAmbModuls:
        return QStringLiteral("SELECT E_NUMERO,E_NOMBRE FROM TXEMP WHERE (E_131='S') OR ((E_303='S') AND (E_303_PER='T'))"
                              " OR (E_390='S') ORDER BY E_NUMERO");
    case tM72PregTXDeclaracio180NifPerceptors:
        return QStringLiteral("SELECT R_NIF_DEC,R_NOMBRE FROM TX180A ORDER BY R_NIF_DEC,R_EMPRESA");
    case tM72PregTXDeclaracio184NifPerceptors:
        return QStringLiteral("SELECT R_NIF,R_NOMBRE FROM TX184B ORDER BY R_NIF,R_EMPRESA");
    case tM72PregTXDeclaracio190NifPerceptors:
        return QStringLiteral("SELECT R_NIF_DEC,R_NOMBRE FROM TX190A ORDER BY R_NIF_DEC,R_EMPRESA");
    case tM72PregTXDeclaracio190NifPerceptorsPerceptors:
        return QStringLiteral("SELECT R_NIF_DEC,R_NOMBRE FROM TX190A WHERE ((R_CLAVE>='F') AND (R_CLAVE<'K')) "
                              "ORDER BY R_NIF_DEC,R_EMPRESA");
    case tM72PregTXDeclaracio190NifPerceptorsTreballadors:
        return QStringLiteral("SELECT R_NIF_DEC,R_NOMBRE FROM TX190A WHERE ((R_CLAVE='A') OR (R_CLAVE='E') OR "
                              "(R_CLAVE='K') OR (R_CLAVE='L')) ORDER BY R_NIF_DEC,R_EMPRESA");
    case tM72PregTXDeclaracio193NifPerceptors:
        return QStringLiteral("SELECT R_NIF_DEC,R_NOMBRE FROM TX193A ORDER BY R_NIF_DEC,R_EMPRESA");
    default:
        // Empty means the kind has no list here. ConsultaLlistaSegonsTipus passes it on and the
        // initialisation then leaves code and description empty.
        return QString();
    }
}

}  // namespace

// Descriptions from lookups, from initialisation and from blanking all pass through here, so the
// stored text has no trailing padding.
void tM72PregB::PosaTexteDescripcio(const QString& parText)
{
    fTexteDescripcio = TrimDreta(parText);
}

// Reads the text number left by PosaTipus or by the latest lookup. Zero means no list is missing
// and gives an empty hint.
QString tM72PregB::AvisLlistaQueFalta() const
{
    return fTextLlistaQueFalta ? E().Text(fTextLlistaQueFalta) : QString();
}

// Must run before validation or initialisation, which branch on Tipus and TipusEditor. The
// missing-list number is set here too, so the hint is available before any code has been looked
// up. The whole configuration is returned for the caller to apply what is not stored here.
tM72PregConfiguracioEdit tM72PregB::PosaTipus(tM72PregTipus parTipus)
{
    Tipus = parTipus;
    fTextLlistaQueFalta = TextLlistaQueFaltaSegonsTipus(parTipus);
    const tM72PregConfiguracioEdit c = ConfiguracioEditPreg(parTipus);
    TipusEditor = c.Tipus;
    // A configuration that is neither Amagada nor Activada leaves both description switches as
    // they were. Activada sets MostrarDescripcio alone; PosaValorADescripcio works out the actual
    // visibility later.
    if (c.Descripcio == tM72PregDescripcio::Amagada) {
        MostrarDescripcio = false;
        DescripcioVisible = false;
    } else if (c.Descripcio == tM72PregDescripcio::Activada) {
        MostrarDescripcio = true;
    }
    return c;
}

// Company kinds are looked up by year and company together, while Text holds the company alone.
// Other kinds use Text as it stands.
QString tM72PregB::ClauDescripcio() const
{
    if (EsPregEmpresa(Tipus))
        return ClauEmpresa(Any, Text);
    return Text;
}

// Looks up the code now in Text and stores everything the lookup says: description, reason for
// refusal, missing list and visibility. The result is the validity of the code, not whether a
// description was found: a code can be accepted with an empty description when its list is
// missing.
bool tM72PregB::PosaValorADescripcio()
{
    const tM72PregDescripcioResultat r = DonaDescripcioSegonsTipus(
        ClauDescripcio(), Tipus, TipusInicialitzacio == tM72iTodos, Seccion_o_Departamento_o_Articulo_o_Convenio);
    PosaTexteDescripcio(r.Descripcio);
    fTextMotiu = r.TextMotiu;
    fTextLlistaQueFalta = r.TextLlistaQueFalta;
    // For these three kinds the field takes over the code as the lookup normalised it. The others
    // keep what was typed.
    if (Tipus == tM72PregKVART || Tipus == tM72PregKVARTdeSeccio || Tipus == tM72PregKVARTdeDepartament)
        Text = r.Codi;
    // Each condition can hide the description but none can force it: the field's own switch, the
    // lookup's answer and the kind must all agree.
    DescripcioVisible = MostrarDescripcio && r.MostrarDescripcio && !EsPregSenseMostrarDescripcio(Tipus)
                        && Tipus != tM72PregEmpresaLUMIA7AnyActiuSenseMostrarDescripcio && Tipus != tM72PregLGNumeroDocASS;
    return r.Valid;
}

// With parMostrarMissatges false the check runs silently, but the caller's verdict stays the same.
void tM72PregB::MostraMissatge(int parNumText, bool parMostrarMissatges)
{
    if (parMostrarMissatges)
        E().EnviaMissatge(M72MSG_MissatgeNum, parNumText, cTextTitolMissatge);
}

// Applies the rule of the kind and may rewrite StringAValidar, so the caller must go on with the
// changed value. The branches run from special kinds to the general lookup at the end, and the
// first match decides. Several of them call refresca just for its effect on Text and the
// description and return their own verdict.
bool tM72PregB::ValidaSegonsTipus(QString& StringAValidar, bool parMostrarMissatges)
{
    const tM72PregTipus t = Tipus;
    // Text is assigned before the lookup because ClauDescripcio reads it; the other way round, the
    // description would belong to the previous value.
    const auto refresca = [&] {
        Text = StringAValidar;
        return PosaValorADescripcio();
    };
    // A blank year is accepted; otherwise the number must lie between 1901 and 2499. The lookup's
    // verdict is ignored.
    if (t == tM72PregAny) {
        const int any = TexteAEnter(StringAValidar);
        refresca();
        return EsBlanc(StringAValidar) || Entre(any, 1901, 2499);
    }
    if (t == tM72PregMes || t == tM72PregMesAmb0) {
        // A value that reads as 0 is emptied before the refresh, so "0" does not stay in the
        // field. It is then valid for tM72PregMesAmb0 or when the field starts as tM72iTodos, and
        // refused elsewhere. 13 is refused for both kinds.
        const int mes = TexteAEnter(StringAValidar);
        if (mes == 0)
            StringAValidar.clear();
        refresca();
        return Entre(mes, 1, 12) || (mes == 0 && (t == tM72PregMesAmb0 || TipusInicialitzacio == tM72iTodos));
    }
    if (EsPregEmpresa(t)) {
        // For these two kinds a capital N anywhere stands for the whole pattern: "N" or "20NN"
        // becomes "NNNN" before the lookup.
        if ((t == tM72PregEmpresaAmbNNNN || t == tM72PregEmpresaAmbNNNNiDiferentaOberta)
            && StringAValidar.contains(QLatin1Char('N')))
            StringAValidar = QStringLiteral("NNNN");
        return refresca();
    }
    // Any value passes for these kinds. The refresh still runs, so an unknown code shows whatever
    // description the lookup gives it.
    if (t == tM72PregKVRutaEnvio || t == tM72PregKVGrupoClientes || t == tM72PregKVMagatzem || t == tM72PregPrefijoFacturas
        || t == tM72PregFormaCobrament || t == tM72PregFormaPagament) {
        refresca();
        return true;
    }
    if (t == tM72PregKVFase) {
        StringAValidar = StringAValidar.left(1).toUpper();
        // Empty, a space or one digit is valid. The empty test must stay first, as at(0) needs a
        // character. Since the value was cut to one character, "3B" is judged and kept as "3".
        const bool valid = StringAValidar.isEmpty() || StringAValidar == QLatin1String(" ")
                           || Entre(StringAValidar.at(0).unicode(), '0', '9');
        refresca();
        return valid;
    }
    if (EsRemesa(t)) {
        // A blank is accepted in place of the four characters when the field starts as tM72iTodos,
        // provided the lookup accepts it too. The length is counted untrimmed.
        const bool totsBlanc = TipusInicialitzacio == tM72iTodos && EsBlanc(StringAValidar);
        const bool llargada = totsBlanc || StringAValidar.size() == 4;
        // refresca stands first on purpose of order: with the operands swapped, a code of the
        // wrong length would skip the refresh and leave the old description on show.
        return refresca() && llargada;
    }
    if (Entre(t, tM72PregSeries, tM72PregSeriesAmbVN)) {
        StringAValidar = StringAValidar.left(1).toUpper();
        // An empty value is judged as a space, so both count as blank and pass. Letters A to U
        // pass for all the series kinds, V depends on the kind, and W, X, Y and Z are refused.
        const QChar c = StringAValidar.isEmpty() ? QLatin1Char(' ') : StringAValidar.at(0);
        bool valid = c == QLatin1Char(' ') || Entre(c.unicode(), 'A', 'U');
        if (c == QLatin1Char('V'))
            valid = t == tM72PregSeriesAmbV || t == tM72PregSeriesAmbVN;
        refresca();
        return valid;
    }
    if (t == tM72PregLGNumeroDocASS) {
        // Rebuilds the value as a letter followed by digits: "B12/3" becomes "B123" and "45"
        // becomes "A45". An empty value stays empty. This branch accepts everything and sets Text
        // directly, with no lookup, as the kind shows no description.
        QString valor = StringAValidar.trimmed();
        if (!valor.isEmpty()) {
            const QString signe = valor == QLatin1String("-") ? QStringLiteral("-") : QString();
            valor.remove(QLatin1Char('-'));
            // A lone "-" is empty once the sign is removed. QChar(0) sorts below 'A', so the
            // default letter is chosen without reading past the end.
            const QChar primer = valor.isEmpty() ? QChar(0) : valor.at(0);
            const QString lletra = (primer < QLatin1Char('A') || primer > QLatin1Char('Z')) ? QStringLiteral("A") : QString(primer);
            QString numero;
            for (const QChar c : valor)
                if (c.isDigit())
                    numero += c;
            // With no digits typed, the number goes to the end of the range the field stands for:
            // "C" becomes "C999999" in a tM72iUltim field and "C1" in others. A lone "-" becomes
            // "-A999999" or "-A1" in the same way.
            if (numero.isEmpty())
                numero = TipusInicialitzacio == tM72iUltim ? QStringLiteral("999999") : QStringLiteral("1");
            valor = signe + lletra + numero;
        }
        StringAValidar = valor;
        Text = valor;
        return true;
    }
    if (t == tM72PregBIC) {
        // A blank or a listed BIC passes without a question. An unlisted one needs the user's
        // answer, so in silent mode it is refused.
        if (EsBlanc(StringAValidar) || ExisteixBIC(StringAValidar.trimmed())) {
            refresca();
            return true;
        }
        if (!parMostrarMissatges)
            return false;
        QString pregunta = E().Text(cTextBICNoLlista);
        QString titol = E().Text(cTextTitolMissatge);
        // The two strings travel as addresses inside the message, so they must outlive the call.
        // EnviaMissatge hands back the answer before they go out of scope.
        const qintptr resposta = E().EnviaMissatge(M72MSG_PreguntaSiNo, reinterpret_cast<qintptr>(&pregunta),
                                                   reinterpret_cast<qintptr>(&titol));
        // Yes counts as not valid: ValidaValorPregunta then empties the field and sets PostaF3.
        // Any other answer keeps the unlisted code.
        return resposta != mrBD_Yes;
    }
    if (t == tM72PregCPLocalitat || t == tM72PregCPLocalitatMida30)
        return ValidaCodiPostal(StringAValidar);
    if (Entre(t, tM72PregLGGSC3, tM72PregLGSBCambInexistents))
        return ValidaCompte(StringAValidar, parMostrarMissatges);
    // Search kinds are accepted as typed, and neither Text nor the description is touched.
    if (EsPregDescripcioCerca(t))
        return true;
    // The padding comes before the refresh so that Text, the lookup and the caller all get the
    // two-character form.
    if (t == tM72PregTXPeriodeTrimestralMensual || t == tM72PregTXPeriodeMensual)
        StringAValidar = OmpleEsquerra(StringAValidar.trimmed(), 2, QStringLiteral("0"));
    const bool valid = refresca();
    // A code nothing here can check: the user is told why it is refused.
    if (!valid && fTextMotiu)
        MostraMissatge(fTextMotiu, parMostrarMissatges);
    return valid;
}

// Takes a postcode, alone or followed by its locality, and either completes it from CODPOST or
// adds the new pair to it. It refuses in one case, when a lone postcode has several localities and
// the user has to choose. A value that does not start with five digits, or a missing connection,
// is accepted unchanged. A validation can therefore write to the database.
bool tM72PregB::ValidaCodiPostal(QString& parValor)
{
    const QString valor = parValor.trimmed();
    const QString codi = valor.left(5).trimmed();
    if (codi.size() != 5 || !NomesDigits(codi))
        return true;
    DbConnection* connexio = E().ConnexioTextesiAnnexes();
    if (!connexio || !connexio->Connected())
        return true;
    // "08001 Barcelona" splits into "08001" and "Barcelona"; a lone "08001" leaves the locality
    // empty and goes on to the search below.
    const QString localitat = valor.mid(5).trimmed();
    if (!localitat.isEmpty()) {
        // A pair already on file is not added again: a repeated pair would make the
        // postcode look like one with two localities.
        tM72ArrayOfVariant existeix;
        DonaValorsSQL(QStringLiteral("SELECT C_CODPOSTA FROM CODPOST WHERE (C_CODPOSTA=:CP) AND (C_POBLACIO=:POB)"),
                      DbParams({{QStringLiteral("CP"), codi}, {QStringLiteral("POB"), localitat}}), connexio, existeix);
        if (existeix.isEmpty())
            ExecutaSQLAmbOpcions({QStringLiteral("INSERT INTO CODPOST (C_CODPOSTA, C_POBLACIO) VALUES (:CP,:POB)")},
                                 DbParams({{QStringLiteral("CP"), codi}, {QStringLiteral("POB"), localitat}}), connexio);
        return true;
    }
    auto query = connexio->Open(QStringLiteral("SELECT C_POBLACIO FROM CODPOST WHERE C_CODPOSTA=:CP"),
                                DbParams({{QStringLiteral("CP"), codi}}));
    QStringList localitats;
    // Two rows are enough to tell one locality from several, so reading stops there.
    while (localitats.size() < 2 && query->Next())
        localitats << query->Value(0).toString().trimmed();
    query.reset();
    if (localitats.isEmpty())
        return true;
    if (localitats.size() == 1) {
        // The single locality is written to both the caller's value and Text, which keeps the two
        // equal.
        parValor = codi + QStringLiteral(" ") + localitats.first();
        Text = parValor;
        return true;
    }
    // The search is posted, not sent, so this check returns before it is handled.
    // ValidaValorPregunta keeps the typed postcode on this refusal.
    E().PostaMissatge(M72MSG_Busca, cCodiBuscaCodiPostal, 0);
    return false;
}

// Checks in order the form, the account range of the kind and then existence. The range checks
// return before Text is assigned, so an account out of range leaves Text and the description as
// they were. A blank skips the range checks and is left to the lookup.
bool tM72PregB::ValidaCompte(QString& parValor, bool parMostrarMissatges)
{
    const tM72PregTipus t = Tipus;
    const QString valor = parValor.trimmed();
    // For this kind a value of 4 to 7 characters is accepted without a lookup. Up to 3, or from 8
    // on, it goes through the normal check.
    if (t == tM72PregLGGSCS && valor.size() > 3 && valor.size() < 8)
        return true;
    const QString compte = EsBlanc(valor) ? QString() : CompletaSubcompte(valor);
    // The bounds are compared as text, which follows numeric order as long as the completed
    // account has eight digits like them. 57200001 passes; 43000001 gets the message and is
    // refused.
    if (t == tM72PregLGSBCBancs && !compte.isEmpty()
        && !(compte >= QLatin1String("52000000") && compte <= QLatin1String("57999999"))) {
        MostraMissatge(cTextCompteNoBancs, parMostrarMissatges);
        return false;
    }
    if ((t == tM72PregLGSBC_347 || t == tM72PregLGSBCProveidorsAMR) && !compte.isEmpty()) {
        static const QStringList grups347 = {"400", "403", "404", "405", "173", "523", "410", "430", "433", "434", "435", "440"};
        static const QStringList grupsAMR = {"173", "400", "410", "523"};
        // The first three digits decide: 43000001 belongs to group 430, which is valid for the 347
        // kind and refused for the AMR one.
        if (!(t == tM72PregLGSBC_347 ? grups347 : grupsAMR).contains(compte.left(3))) {
            MostraMissatge(cTextCompteForaRang, parMostrarMissatges);
            return false;
        }
    }
    Text = parValor;
    const bool trobat = PosaValorADescripcio();
    // Tested after the lookup, so the description is refreshed even when a missing account is
    // allowed. An asterisk lets a department pass only for the kind that admits it.
    if (t == tM72PregLGSBCambInexistents || (t == tM72PregLGDEPAmbAsteric && valor.contains(QLatin1Char('*'))))
        return true;
    if (!trobat)
        MostraMissatge(t == tM72PregLGDEP || t == tM72PregLGDEPAmbAsteric ? cTextDepartamentNoExisteix
                                                                          : cTextCompteNoExisteix,
                       parMostrarMissatges);
    return trobat;
}

// Settles a value on leaving the field: first the replacements, then the rule of the kind, then
// the owner's check. The owner is asked only about values the kind has accepted and may change or
// refuse them. On failure the result tells the caller whether the field was emptied, whether F3 is
// to be posted and which message was sent.
tM72PregB::tResultatValidacio tM72PregB::ValidaValorPregunta(QString& parValor, bool parMostrarMissatges,
                                                             const std::function<bool(QString&, bool)>& parValidaOwner)
{
    tResultatValidacio r;
    // This must precede the blank test below: a lone "-" in a numeric field becomes empty and can
    // then be replaced by the first or last value.
    if (TipusEditor == tNumeric && parValor == QLatin1String("-")) {
        parValor.clear();
        Text.clear();
    }
    // Blank in a first or last field means the limit itself, so the code stored at initialisation
    // is put back before it is validated.
    if ((TipusInicialitzacio == tM72iPrimer || TipusInicialitzacio == tM72iUltim) && EsBlanc(parValor)) {
        parValor = ValorInicialPerPrimeriUltim;
        Text = parValor;
    }
    r.Valid = ValidaSegonsTipus(parValor, parMostrarMissatges);
    if (r.Valid && parValidaOwner)
        r.Valid = parValidaOwner(parValor, parMostrarMissatges);
    if (r.Valid)
        return r;
    // Kinds with a message of their own keep the typed text and send that message. Postcodes keep
    // it too, because the search may already be under way. The rest are emptied and set PostaF3.
    // An owner's refusal goes through the same cases.
    switch (Tipus) {
    case tM72PregKVSECAmbMissatgeF2: r.MissatgeEnviat = M72MSG_Missatge126; break;
    case tM72PregKVPROAmbMissatgeF2: r.MissatgeEnviat = M72MSG_Missatge127; break;
    case tM72PregKVVENAmbMissatgeF2: r.MissatgeEnviat = M72MSG_Missatge128; break;
    case tM72PregLMCOMAmbMissatgeF2: r.MissatgeEnviat = M72MSG_Pregunta1141; break;
    case tM72PregLMTARAmbMissatgeF2: r.MissatgeEnviat = M72MSG_Pregunta1142; break;
    case tM72PregCPLocalitat:
    case tM72PregCPLocalitatMida30: break;
    default:
        parValor.clear();
        Text.clear();
        r.Buidat = true;
        r.PostaF3 = true;
        break;
    }
    if (r.MissatgeEnviat)
        E().EnviaMissatge(r.MissatgeEnviat, 0, 0);
    return r;
}

// The stored first or last value is cleared as well; otherwise ValidaValorPregunta would bring it
// back at the next blank. The kind and the visibility stay as they are.
void tM72PregB::PosaEnBlanc()
{
    ValorInicialPerPrimeriUltim.clear();
    Text.clear();
    TexteInicial.clear();
    PosaTexteDescripcio(QString());
}

// Runs the general form below with this field's state and stores the outcome. User codes are read
// through the common connection, the other kinds through the company's.
void tM72PregB::InicialitzaSegonsTipusInicialitzacio()
{
    QString codi = EsPregEmpresa(Tipus) && Any != 0 ? ClauEmpresa(Any, Text) : Text;
    QString descripcio;
    DbConnection* connexio = Tipus == tM72PregUSU ? E().ConnexioComu() : E().ConnexioEmpresa();
    bool visible = true;
    InicialitzaSegonsTipusInicialitzacio(Tipus, TipusInicialitzacio, connexio, Seccion_o_Departamento_o_Articulo_o_Convenio,
                                         Minim, Maxim, codi, descripcio, visible);
    TexteInicial = codi;
    // For a company with a year, codi holds the full key. Copying it to Text would make
    // ClauDescripcio add the year a second time.
    if (!(EsPregEmpresa(Tipus) && Any != 0))
        Text = codi;
    ValorInicialPerPrimeriUltim = codi;
    PosaTexteDescripcio(descripcio);
    DescripcioVisible = visible;
}

// Turns "ORDER BY R_NIF_DEC,R_EMPRESA" into "ORDER BY R_NIF_DEC DESC,R_EMPRESA DESC". Each column
// needs its own DESC, since SQL applies it to one column at a time. The ORDER BY must be the last
// clause, with plain column names and no direction of their own. A query without one comes back
// unchanged.
QString tM72PregB::OrdenaDescendent(const QString& parSQL)
{
    const QString marca = QStringLiteral("ORDER BY ");
    const int pos = parSQL.indexOf(marca);
    if (pos < 0)
        return parSQL;
    QString columnes = parSQL.mid(pos + marca.size());
    columnes.replace(QLatin1Char(','), QStringLiteral(" DESC,"));
    return parSQL.left(pos + marca.size()) + columnes + QStringLiteral(" DESC");
}

// Builds the list so that its first row is the wanted end: ascending for the first code, reversed
// for the last. An empty result means the kind has no list. parParams is reset on entry and must
// be passed along with the query.
QString tM72PregB::ConsultaLlistaSegonsTipus(tM72PregTipus parTipus, bool parUltim, const QVariant& parMinim,
                                             const QVariant& parMaxim, tM72Opcions& parParams)
{
    parParams = tM72Opcions();
    QString sql;
    if (parTipus == tM72PregLGGSC3)
        sql = QStringLiteral("SELECT G_NUMERO,G_NOMBRE_1,G_NOMBRE_2 FROM LGGSC WHERE G_NUMERO>99 ORDER BY G_NUMERO");
    else if (parTipus == tM72PregLGGSCS)
        sql = QStringLiteral("SELECT S_NUMERO,S_CONCEPTO FROM LGSBC ORDER BY S_NUMERO");
    else if (parTipus == tM72PregLGDEP || parTipus == tM72PregLGDEPAmbAsteric)
        sql = QStringLiteral("SELECT D_NUMERO,D_NOMBRE FROM LGDEP ORDER BY D_NUMERO");
    else if (Entre(parTipus, tM72PregLGSBC, tM72PregLGSBCambInexistents)) {
        sql = QStringLiteral("SELECT S_NUMERO,S_CONCEPTO FROM LGSBC ");
        // The last value is bounded by the maximum and the first by the minimum, both inclusive.
        // With a maximum of 43099999, the reversed list starts at the highest account not above
        // it. The other bound is not applied.
        const QVariant& limit = parUltim ? parMaxim : parMinim;
        if (EsLimitNumeric(limit)) {
            sql += parUltim ? QStringLiteral("WHERE (S_NUMERO<=:LIMIT) ") : QStringLiteral("WHERE (S_NUMERO>=:LIMIT) ");
            parParams = DbParams({{QStringLiteral("LIMIT"), CompletaSubcompte(limit.toString().trimmed()).toLongLong()}});
        }
        sql += QStringLiteral("ORDER BY S_NUMERO");
    } else if (parTipus == tM72PregUSU)
        sql = QStringLiteral("SELECT U_CODIGO, U_NOMBRE FROM USUARIOS ORDER BY U_CODIGO");
    else
        sql = ConsultaLlistaTX(parTipus);
    return parUltim && !sql.isEmpty() ? OrdenaDescendent(sql) : sql;
}

// Works on its parameters alone, so it can serve without a field's state. parCodi is read for the
// current value and overwritten in the other modes.
void tM72PregB::InicialitzaSegonsTipusInicialitzacio(tM72PregTipus parTipus, tM72TipusInicialitzacio parInicialitzacio,
                                                     DbConnection* parConnexio,
                                                     const QString& parSeccion_o_Departamento_o_Articulo_o_Conveni,
                                                     const QVariant& parMinim, const QVariant& parMaxim,
                                                     QString& parCodi, QString& parDescripcio, bool& vDescripcioVisible)
{
    vDescripcioVisible = !EsPregSenseMostrarDescripcio(parTipus) && parTipus != tM72PregLGNumeroDocASS;
    if (EsRemesa(parTipus))
        vDescripcioVisible = parInicialitzacio == tM72iTodos;
    // Blank is not taken as "all" here, unlike in PosaValorADescripcio, and the lookup's
    // visibility replaces the one worked out above.
    const auto descripcioDe = [&](const QString& parValor) {
        const tM72PregDescripcioResultat r =
            DonaDescripcioSegonsTipus(parValor, parTipus, false, parSeccion_o_Departamento_o_Articulo_o_Conveni);
        parDescripcio = r.Descripcio;
        vDescripcioVisible = r.MostrarDescripcio;
    };
    switch (parInicialitzacio) {
    case tM72iValorActual:
    case tM72iValorActualNoEnabled:
        descripcioDe(parCodi);
        return;
    case tM72iCap:
        parCodi.clear();
        parDescripcio.clear();
        if (parTipus == tM72PregKVMCB)
            parDescripcio = EntornPreg().Text(332);
        return;
    case tM72iTodos: {
        parCodi.clear();
        parDescripcio.clear();
        // 108 is the general text; the kinds listed below replace it. A new kind falls back to 108
        // unless it is added to one of these groups or lies inside one of the ranges.
        int text = 108;
        if (parTipus == tM72PregTXPeriodeAuto) {
            parDescripcio = QStringLiteral("AUTO");
            return;
        }
        if (parTipus == tM72PregKVFase)
            text = 331;
        else if (parTipus == tM72PregPYEmpresaSeleccioLlista)
            text = 195;
        else if (parTipus == tM72PregPYEmpresaSeleccioGravacio
                 || Entre(parTipus, tM72PregPYEmpresaEnAltaSistREDSelGravacio, tM72PregPYEmpresaSiltraAmbCCCBanc))
            text = 196;
        else if (parTipus == tM72PregSeries || parTipus == tM72PregSeriesAmbN || parTipus == tM72PregSeriesAmbV
                 || parTipus == tM72PregSeriesAmbVN || Entre(parTipus, tM72PregLGSBC, tM72PregLGSBCambInexistents)
                 || parTipus == tM72PregKVSEC || parTipus == tM72PregKVSECAmbMissatgeF2
                 || parTipus == tM72PregKVRutaEnvio || parTipus == tM72PregKVGrupoClientes
                 || parTipus == tM72PregKVRemesesCobraments || parTipus == tM72PregKVRemesesPagaments
                 || Entre(parTipus, tM72PregTXEmpresa, tM72PregTXEmpresa390T)
                 || parTipus == tM72PregTXEmpresaAmbPercepcions || parTipus == tM72PregTXEmpresaAmbModuls
                 || parTipus == tM72PregLMTarifes || parTipus == tM72PregLMTARAmbMissatgeF2
                 || Entre(parTipus, tM72PregLMAGE, tM72PregLMAGEAmb0) || parTipus == tM72PregLMRemesesCobraments
                 || parTipus == tM72PregPYEmpresa
                 || Entre(parTipus, tM72PregPYEmpresaEnAlta, tM72PregPYEmpresaEnAltaSistemaREDNOAgraria)
                 || Entre(parTipus, tM72PregPYEmpresaAgraria, tM72PregPYEmpresaConstruccio))
            text = 109;
        parDescripcio = EntornPreg().Text(text);
        return;
    }
    case tM72iPrimer:
    case tM72iUltim:
        break;
    }
    const bool ultim = parInicialitzacio == tM72iUltim;
    // Months need no table, so this comes before the connection test: 1 is the first and 12 the
    // last, even with no database.
    if (parTipus == tM72PregMes || parTipus == tM72PregMesAmb0) {
        parCodi = ultim ? QStringLiteral("12") : QStringLiteral("1");
        descripcioDe(parCodi);
        return;
    }
    // Both outputs are cleared before the early returns, so a closed connection, a kind without a
    // list or an empty table gives an empty code and not the previous one.
    parCodi.clear();
    parDescripcio.clear();
    if (!parConnexio || !parConnexio->Connected())
        return;
    tM72Opcions params;
    const QString sql = ConsultaLlistaSegonsTipus(parTipus, ultim, parMinim, parMaxim, params);
    if (sql.isEmpty())
        return;
    tM72ArrayOfVariant valors;
    DonaValorsSQL(sql, params, parConnexio, valors);
    if (valors.isEmpty())
        return;
    parCodi = valors.at(0).toString();
    // tM72PregLGGSC3 selects two names, and user language 2 takes the second, at index 2. The size
    // test covers a short row, and a null name gives an empty description.
    const int columna = parTipus == tM72PregLGGSC3 && EntornPreg().NumIdiomaUsuari() == 2 ? 2 : 1;
    parDescripcio = columna < valors.size() && !valors.at(columna).isNull() ? valors.at(columna).toString() : QString();
}

// Finds the number of the search for the current kind: exceptions first, then single kinds, then
// runs of consecutive kinds. Table searches get their number from the environment by table name. 0
// means no search is tied to the kind.
int tM72PregB::RetornaMSG_BUSCAAssociat() const
{
    const tM72PregTipus t = Tipus;
    const auto taula = [](const char* parNom) { return EntornPreg().QuinaTaulaEs(QString::fromLatin1(parNom)); };
    if (t == tM72PregLGSBC || t == tM72PregLGSBCambInexistents)
        return EntornPreg().Programa2() != QLatin1String("LG") ? 10008 : taula("LGSBC");
    switch (t) {
    case tM72PregEmpresa:
    case tM72PregEmpresaSenseMostrarDescripcio: return 10002;
    case tM72PregEmpresaDiferentaOberta:
    case tM72PregEmpresaDiferentaObertaMateixExercici: return 10003;
    case tM72PregEmpresaAmbNNNN: return 10005;
    case tM72PregEmpresaAmbNNNNiDiferentaOberta: return 10035;
    case tM72PregEmpresaLEDGA7: return 10009;
    case tM72PregEmpresaLEDGA7AnyActiu:
    case tM72PregEmpresaLEDGA7AnyActiuSenseMostrarDescripcio: return 10199;
    case tM72PregEmpresaKORVA7: return 10033;
    case tM72PregEmpresaKORVA7AnyActiu:
    case tM72PregEmpresaKORVA7AnyActiuSenseMostrarDescripcio: return 10200;
    case tM72PregEmpresaTAXORA7: return 10198;
    case tM72PregEmpresaTAXORA7AnyActiu:
    case tM72PregEmpresaTAXORA7AnyActiuSenseMostrarDescripcio: return 10201;
    case tM72PregEmpresaLUMIA7: return 10202;
    case tM72PregEmpresaLUMIA7AnyActiu:
    case tM72PregEmpresaLUMIA7AnyActiuSenseMostrarDescripcio: return 10069;
    case tM72PregBIC: return 10021;
    case tM72PregFormaCobrament: return 10029;
    case tM72PregFormaPagament: return 10030;
    case tM72PregUSU: return taula("USUARIOS");
    case tM72PregLGGSC3: return taula("LGGSC");
    case tM72PregLGGSCS: return taula("LGSBC");
    case tM72PregLGDEP:
    case tM72PregLGDEPAmbAsteric: return taula("LGDEP");
    case tM72PregLGSBC_347: return 10143;
    case tM72PregLGSBCBancs: return 10000;
    case tM72PregLGSBCProveidorsAMR: return 10001;
    case tM72PregTXPeriode: return 10052;
    case tM72PregTXPeriodeAuto: return 10130;
    case tM72PregTXEmpresaDesc: return 10101;
    case tM72PregTXDeclaracio180Modalitat: return 10120;
    case tM72PregTXDeclaracio184RendesClauSubclau: return 10207;
    case tM72PregTXDeclaracio184MembresClauSubclau: return 10210;
    case tM72PregTXDeclaracio184ClauSituacioImmoble: return 10214;
    case tM72PregTXDeclaracio184MembresTipusParticipacio: return 10211;
    case tM72PregTXDeclaracio190Modalitat_A_B01: return 10139;
    case tM72PregTXDeclaracio190Modalitat_B02: return 10121;
    case tM72PregTXDeclaracio193TipusPercepcio: return 10122;
    case tM72PregTXDeclaracio180Situacio: return 10123;
    case tM72PregTXDeclaracio180NifPerceptors: return 10103;
    case tM72PregTXDeclaracio184NifPerceptors: return 10126;
    case tM72PregTXDeclaracio190NifPerceptors: return 10104;
    case tM72PregTXDeclaracio190NifPerceptorsPerceptors: return 10127;
    case tM72PregTXDeclaracio190NifPerceptorsTreballadors: return 10128;
    case tM72PregTXDeclaracio193NifPerceptors: return 10105;
    case tM72PregTXDeclaracio347Clau: return 10164;
    case tM72PregTXDeclaracio347Situacio: return 10165;
    case tM72PregTXDeclaracio349Clau: return 10151;
    case tM72PregTXDeclaracio349Periodes: return 10152;
    case tM72PregPaisUE: return 10150;
    case tM72PregTXPaisISO:
    case tM72PregTXPaisISO_o_Blanc: return 10012;
    case tM72PregTXModelAmbPercepcions: return 10102;
    case tM72PregTXEmpresaAmbPercepcions: return 10129;
    case tM72PregTXEmpresaAmbModuls: return 10134;
    case tM72PregProvincies: return 10073;
    case tM72PregProvinciesAmbNoResident: return 10215;
    case tM72PregAdmHisenda: return 10020;
    case tM72PregBancs: return 10141;
    case tM72PregMunicipis: return 10244;
    default: break;
    }
    // Tax periods 78..84 and the tax company 85 follow each other.
    if (Entre(t, tM72PregTXPeriodeTrimestralMensual, tM72PregTXEmpresa))
        return 10093 + (t - tM72PregTXPeriodeTrimestralMensual);
    if (Entre(t, tM72PregTXEmpresa111, tM72PregTXEmpresa390))
        return 10077 + (t - tM72PregTXEmpresa111);
    if (Entre(t, tM72PregTXEmpresa111P, tM72PregTXEmpresa390T))
        return 10166 + (t - tM72PregTXEmpresa111P);
    if (Entre(t, tM72PregTXDeclaracio340IdentificacioNIF, tM72PregTXDeclaracio340ClauDeclarantOI))
        return 10153 + (t - tM72PregTXDeclaracio340IdentificacioNIF);
    return 0;
}
