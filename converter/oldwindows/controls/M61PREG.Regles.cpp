/*
 * Answers, for a kind of record, which table and fields the question control uses, how its edit
 * behaves and how the F3 search is set up. The functions that branch on the kind first pass it
 * through NormalitzaTipusDades, so the user kinds take the client branches without cases of their
 * own. Codi and Descripcio build the two common shapes of definition, which DefinicioPregunta then
 * adjusts. Nothing is stored between calls, so the functions can be called in any order.
 */
#include "M61PREG.Regles.h"

#include "OldUtilities.h"

TTipusDades NormalitzaTipusDades(TTipusDades parTipus)
{
    if (parTipus == TTipusDades::tdUsuari)
        return TTipusDades::tdClient;
    if (parTipus == TTipusDades::tdUsuariDesc)
        return TTipusDades::tdClientDesc;
    return parTipus;
}

bool EsTipusDescripcio(TTipusDades parTipus)
{
    // The range test depends on the enum's order: the description kinds must stay together from
    // tdArticleDesc to tdVenedorDesc. tdUsuariDesc lies past the end (15) but is first turned into
    // tdClientDesc (11), so it counts too.
    const int valor = int(NormalitzaTipusDades(parTipus));
    return valor >= int(TTipusDades::tdArticleDesc) && valor <= int(TTipusDades::tdVenedorDesc);
}

namespace {

TDefinicioPregunta Codi(const char* parTaula, int parLongitud, const char* parCamp, bool parNumerica,
                        const char* parDescripcio)
{
    // Code kinds seek by TAG1, and F3 answers the same field that is searched.
    TDefinicioPregunta d;
    d.Taula = QLatin1String(parTaula);
    d.LongitudMaxima = parLongitud;
    d.CampCerca = QLatin1String(parCamp);
    d.TagCerca = QStringLiteral("TAG1");
    d.CercaNumerica = parNumerica;
    d.CampDescripcio = QLatin1String(parDescripcio);
    d.CampRetorn = d.CampCerca;
    return d;
}

TDefinicioPregunta Descripcio(const char* parTaula, const char* parCamp)
{
    // CampDescripcio stays empty here, since the typed text is itself the description; the seek
    // goes by TAG2.
    TDefinicioPregunta d;
    d.Taula = QLatin1String(parTaula);
    d.EditText = true;
    d.LongitudMaxima = 30;
    d.CampCerca = QLatin1String(parCamp);
    d.TagCerca = QStringLiteral("TAG2");
    d.CampRetorn = d.CampCerca;
    return d;
}

}  // namespace

TDefinicioPregunta DefinicioPregunta(TTipusDades parTipus, bool parNomesPositius)
{
    // Six characters hold a sign and five digits, as -99999, but also 123456, which is past
    // LimitCodiNumeric(6); five characters cannot exceed 99999. So only the six-character form
    // needs the check that ComprovaRangCodi asks for.
    const int numero = parNomesPositius ? 5 : 6;
    TDefinicioPregunta d;
    switch (NormalitzaTipusDades(parTipus)) {
    case TTipusDades::tdArticle:
        d = Codi("KVART", 13, "A_CODIGO", false, "A_DESCRIP");
        d.TaulaAuxiliar = QStringLiteral("KVARA");
        d.EditText = true;
        d.Majuscules = true;
        break;
    case TTipusDades::tdPreClient:
        d = Codi("KVPCL", numero, "C_NUMERO", true, "C_EMPRESA");
        break;
    case TTipusDades::tdClient:
        d = Codi("KVCLI", numero, "C_NUMERO", true, "C_EMPRESA");
        break;
    case TTipusDades::tdProveidor:
        d = Codi("KVPRO", numero, "P_NUMERO", true, "P_EMPRESA");
        break;
    case TTipusDades::tdSeccio:
        d = Codi("KVSEC", 3, "S_NUMERO", false, "S_NOMBRE");
        break;
    case TTipusDades::tdDepartament:
        d = Codi("KVSEC", 1, "S_NUMERO", false, "S_NOMBRE");
        // Departments read the sections' table with a one-character code, and the cleared field
        // leaves F3 without one to answer.
        d.CampRetorn.clear();
        break;
    case TTipusDades::tdVenedor:
        d = Codi("KVVEN", 2, "V_NUMERO", false, "V_NOMBRE");
        break;
    case TTipusDades::tdM61Usuari:
        d = Codi("M61USU", 1, "U_CODIGO", false, "U_NOMBRE");
        d.EditText = true;
        d.Majuscules = true;
        break;
    case TTipusDades::tdArticleDesc:
        d = Descripcio("KVART", "A_DESCRIP");
        d.TaulaAuxiliar = QStringLiteral("KVARA");
        break;
    case TTipusDades::tdPreClientDesc:
        d = Descripcio("KVPCL", "C_EMPRESA");
        break;
    case TTipusDades::tdClientDesc:
        d = Descripcio("KVCLI", "C_EMPRESA");
        break;
    case TTipusDades::tdProveidorDesc:
        d = Descripcio("KVPRO", "P_EMPRESA");
        break;
    case TTipusDades::tdSeccioDesc:
        d = Descripcio("KVSEC", "S_NOMBRE");
        break;
    case TTipusDades::tdVenedorDesc:
        d = Descripcio("KVVEN", "V_NOMBRE");
        break;
    // A kind without a case gets the empty definition, with no table and length 0.
    default:
        break;
    }
    return d;
}

qint32 LimitCodiNumeric(int parLongitud)
{
    // The loop runs parLongitud - 1 times: 6 gives 99999, 5 gives 9999, and 1 or less gives 0. Ten
    // is the longest length whose bound fits in qint32; eleven would overflow it.
    qint32 limit = 0;
    for (int i = 1; i < parLongitud; ++i)
        limit = limit * 10 + 9;
    return limit;
}

bool ComprovaRangCodi(TTipusDades parTipus, bool parNomesPositius)
{
    const TTipusDades tipus = NormalitzaTipusDades(parTipus);
    return !parNomesPositius &&
           (tipus == TTipusDades::tdPreClient || tipus == TTipusDades::tdClient || tipus == TTipusDades::tdProveidor);
}

QString TextCercaNumerica(const QString& parText)
{
    return QString::number(m61::TexteAEnter(parText));
}

bool EsDepartamentValid(const QString& parText)
{
    const QString text = parText.trimmed();
    return text.size() == 1 && text.at(0).isDigit();
}

QString SeccioDeDepartament(int parDepartament)
{
    // Department 3 shows section "300"; 0 is kept apart because the rule would give "000".
    return parDepartament == 0 ? QStringLiteral("0") : QString::number(parDepartament) + QStringLiteral("00");
}

QString CampObservacionsPregunta(TTipusDades parTipus, bool parVersioAntiga)
{
    const QString sufix = parVersioAntiga ? QStringLiteral("_OBSERVAC") : QStringLiteral("_COMENTAR");
    switch (NormalitzaTipusDades(parTipus)) {
    case TTipusDades::tdArticle:
    case TTipusDades::tdArticleDesc:
        return QLatin1Char('A') + sufix;
    case TTipusDades::tdClient:
    case TTipusDades::tdClientDesc:
        return QLatin1Char('C') + sufix;
    case TTipusDades::tdProveidor:
    case TTipusDades::tdProveidorDesc:
        return QLatin1Char('P') + sufix;
    case TTipusDades::tdVenedor:
    case TTipusDades::tdVenedorDesc:
        return QLatin1Char('V') + sufix;
    case TTipusDades::tdPreClient:
    case TTipusDades::tdPreClientDesc:
        // This kind has the same notes field in both data versions.
        return QStringLiteral("C_COMENTAR");
    default:
        return {};
    }
}

TCercaPregunta CercaPregunta(TTipusDades parTipus, bool parTallesColors)
{
    TCercaPregunta cerca;
    switch (NormalitzaTipusDades(parTipus)) {
    case TTipusDades::tdArticle:
        // Camps and Tags run in parallel, so a field and its tag must keep the same position.
        cerca.Tag = parTallesColors ? QStringLiteral("TAG5") : QStringLiteral("TAG1");
        cerca.TextMajuscules = true;
        cerca.Camps = {QStringLiteral("A_CODIGO"), QStringLiteral("A_REF_PROV"), QStringLiteral("A_DESCRIP")};
        cerca.Tags = {cerca.Tag, QStringLiteral("TAG4"), QStringLiteral("TAG2")};
        break;
    case TTipusDades::tdM61Usuari:
        cerca.TextMajuscules = true;
        cerca.Camps = {QStringLiteral("U_CODIGO"), QStringLiteral("U_NOMBRE")};
        cerca.Tags = {QStringLiteral("TAG1"), QStringLiteral("TAG2")};
        break;
    case TTipusDades::tdArticleDesc:
        cerca.Tag = QStringLiteral("TAG2");
        cerca.ColumnaInicial = 2;
        cerca.TextComEsTeclejat = true;
        break;
    case TTipusDades::tdPreClientDesc:
    case TTipusDades::tdClientDesc:
    case TTipusDades::tdProveidorDesc:
    case TTipusDades::tdSeccioDesc:
    case TTipusDades::tdVenedorDesc:
        cerca.Tag = QStringLiteral("TAG2");
        cerca.ColumnaInicial = 1;
        cerca.TextComEsTeclejat = true;
        break;
    default:
        break;
    }
    return cerca;
}

int AmpladaEditPregunta(int parLongitudMaxima)
{
    // The 13 characters of an article code give 111, the 6 of a client number 55.
    return parLongitudMaxima * 8 + 7;
}
