/*
 * Reads and writes the control parameters that travel as marked strings inside a listing's
 * parameter list, and turns them into the options of its preview, printing and sending. A
 * parameter is character 2, its name and a closing character 2 (or the colon that ends the name),
 * followed by its value; a string holding only character 1 is the free mark. One helper builds the
 * mark for writers and readers alike, so both sides agree on the form. Options start from Inicials
 * and are then changed string by string, so the order of the list matters.
 */
#include "ListingParameters.h"

#include "DataServer.h"

#include "M72.Defs.Funcions.h"

namespace {

const QChar kCodi1Parametres(1);
const QChar kCodi2Parametres(2);

QString MarcaParametreLlistat(const QString& parNom)
{
    // The end of the name has to be marked, by the colon or by a second character 2; otherwise a
    // name would also match longer names that begin with it.
    if (parNom.endsWith(QLatin1Char(':')))
        return kCodi2Parametres + parNom;
    return kCodi2Parametres + parNom + kCodi2Parametres;
}

int LongitudMaximaValorLlistat(const QString& parNom)
{
    return parNom == u"COPIAS" ? 10 : 1000;
}

// The value of one string for NAME, or nothing when the string is not that parameter.
std::optional<QString> ValorDeCadenaLlistat(const QString& parNom, const QString& parCadena)
{
    // An empty value is still an answer: nullopt means "another parameter", and flags without a
    // value rely on that difference.
    const QString marca = MarcaParametreLlistat(parNom);
    if (!parCadena.startsWith(marca))
        return std::nullopt;
    return parCadena.mid(marca.size(), LongitudMaximaValorLlistat(parNom));
}

}  // namespace

QString ParametreLliure()
{
    return QString(kCodi1Parametres);
}

bool EsParametreLliure(const QString& parParametre)
{
    return parParametre.size() == 1 && parParametre.at(0) == kCodi1Parametres;
}

QString ParametreControl(const QString& parNom, const QString& parValor)
{
    return MarcaParametreLlistat(parNom) + parValor;
}

bool TeParametre(const QString& parNom, const QStringList& parParametres)
{
    const QString marca = MarcaParametreLlistat(parNom);
    for (const QString& cadena : parParametres)
        if (cadena.startsWith(marca))
            return true;
    return false;
}

bool DonaValorParametre(const QString& parNom, QString& parValor, const QStringList& parParametres)
{
    // The first string with the name wins, unlike ImpressoraObligada, where the last one does.
    for (const QString& cadena : parParametres)
        if (const auto valor = ValorDeCadenaLlistat(parNom, cadena)) {
            parValor = *valor;
            return true;
        }
    // The caller's text is emptied when nothing is found, so a default put there beforehand is
    // lost.
    parValor.clear();
    return false;
}

QStringList ParametresFinsLliure(const QStringList& parParametres)
{
    QStringList resultat;
    for (const QString& cadena : parParametres) {
        if (EsParametreLliure(cadena))
            break;
        resultat.append(cadena);
    }
    return resultat;
}

int ImpressoraObligada(const QStringList& parParametres)
{
    // Without the parameter the answer is 1. Only 0 and 2 are kept as given; any other number,
    // such as 7, also ends as 1.
    int impressora = 1;
    for (const QString& cadena : parParametres)
        if (const auto valor = ValorDeCadenaLlistat(QStringLiteral("OBLIGAIMPRESORA"), cadena))
            impressora = TexteAEnter(valor->trimmed());
    if (impressora == 0)
        return 0;
    return impressora == 2 ? 2 : 1;
}

TOpcionsControlLlistat TOpcionsControlLlistat::Inicials(qint32 parCopies, const QString& parTitolCurt,
                                                        bool parPermetEnviar)
{
    TOpcionsControlLlistat opcions;
    opcions.Copies = parCopies;
    opcions.PermetEnviar = parPermetEnviar;
    opcions.AssumpteEMail = parTitolCurt;
    return opcions;
}

bool ExisteixMarcaNoRectificarPDF()
{
    return ExisteixFitxer(QStringLiteral("C:\\VELTR\\M61_NO_RECTIFICAR_PDF.TXT"), false);
}

namespace {

// One string against the names of the table, in order.
void AplicaCadenaControlLlistat(TOpcionsControlLlistat& o, const QString& parCadena, const QString& parTitolCurt,
                                const TDonaSafataImpressora& parDonaSafata, bool parMarcaNoRectificarPDF)
{
    auto valor = [&parCadena](const char* parNom) { return ValorDeCadenaLlistat(QLatin1String(parNom), parCadena); };

    // The number is added to the copies already set, less one: 2 copies and a value of 3 give 4.
    // Repeated strings therefore add up.
    if (const auto v = valor("COPIAS"))
        o.Copies += TexteAEnter(v->trimmed()) - 1;
    if (const auto v = valor("PRIMERAETIQUETA")) {
        // The value may hold two numbers separated by character 2, both counted from 1 and stored
        // from 0: 3 and 5 become 2 and 4. With a single number the second option keeps its value.
        const QStringList parts = v->split(kCodi2Parametres);
        o.PrimeraEtiqueta1 = TexteAEnter(parts.value(0).trimmed()) - 1;
        if (parts.size() > 1)
            o.PrimeraEtiqueta2 = TexteAEnter(parts.value(1).trimmed()) - 1;
    }
    if (const auto v = valor("OBLIGABANDEJA")) {
        const int safata = TexteAEnter(v->trimmed());
        // The tray counts as forced even when its code ends as 0, for a number below 1 or without
        // a function to translate it.
        o.SafataForcada = true;
        o.CodiSafata = safata < 1 || !parDonaSafata ? 0 : parDonaSafata(safata);
    }
    // Flags are tested for presence only; whatever follows the mark is ignored.
    if (valor("PREVIEWCONNUMREG"))
        o.PreviewAmbNumRegistres = true;
    if (valor("PREVIEWSINCONFIG")) {
        o.PermetConfigurar = false;
        o.PermetRedefinir = false;
    } else if (valor("PREVIEWSINMODIF")) {
        o.PermetRedefinir = false;
    }
    if (valor("PREVIEWENVIOMULTIPLE"))
        o.TipusBotoFi = 1;
    if (valor("IGNORA_MEDIDA_PAPEL"))
        o.IgnoraMidaPaper = true;
    if (valor("REUSAR_PAGINA_POR_COLUMNAS"))
        o.ReusaPaginaPerColumnes = true;
    if (const auto v = valor("PREVIEWBOTONFIN:")) {
        static const QStringList kBotonsFiParametres = {QStringLiteral("NIMPRES"), QStringLiteral("1EMAIL"),
                                              QStringLiteral("NEMAIL"), QStringLiteral("1FAX"),
                                              QStringLiteral("NFAX")};
        // The position plus one is the button type, from 1 for NIMPRES to 5 for NFAX, so
        // reordering the list changes the meaning. An unknown text leaves the type as it was.
        const int index = kBotonsFiParametres.indexOf(*v);
        if (index >= 0)
            o.TipusBotoFi = quint8(index + 1);
    }
    // These permissions are only ever taken away here: sending refused in Inicials stays refused.
    if (valor("PREVIEWSINEXPORTNIEMAIL")) {
        o.PermetExportar = false;
        o.PermetEnviar = false;
    }
    if (valor("PREVIEWSNOEMAILFAX"))
        o.PermetEnviar = false;
    if (valor("PREVIEWSNOEXPORT"))
        o.PermetExportar = false;
    // The last character is dropped whatever it is, so the title must come with a closing
    // character.
    if (const auto v = valor("PREVIEWTITULO:"))
        o.TitolPreview = v->left(v->size() - 1);
    if (valor("IMPRIMERAPIDO"))
        o.ImpressioRapida = true;
    if (const auto v = valor("CODI_EMAIL"))
        o.CodiEMail = *v;
    if (const auto v = valor("EMPRESA_EMAIL"))
        o.EmpresaEMail = *v;
    if (const auto v = valor("PERSONA_EMAIL"))
        o.PersonaEMail = *v;
    if (const auto v = valor("ADRECA_EMAIL"))
        o.AdrecaEMail = *v;
    if (const auto v = valor("FAX_EMAIL"))
        o.FaxEMail = *v;
    if (const auto v = valor("DOMICILIO_EMAIL"))
        o.DomiciliEMail = *v;
    if (const auto v = valor("LOCALIDAD_EMAIL"))
        o.LocalitatEMail = *v;
    if (const auto v = valor("NOM_PAIS_EMAIL"))
        o.PaisEMail = *v;
    // A blank subject falls back to the short title that Inicials set; any other is kept with its
    // blanks.
    if (const auto v = valor("ASUNTO_EMAIL"))
        o.AssumpteEMail = v->trimmed().isEmpty() ? parTitolCurt : *v;
    if (const auto v = valor("BUSQUEDA_EMAIL"))
        o.BusquedaEMail = v->trimmed();
    // The parameter alone is not enough: the marker, passed in by the caller, must be there too.
    if (valor("NO_RECTIFICAR_PDF") && parMarcaNoRectificarPDF)
        o.PDFRectificable = false;
    if (valor("MEMBRETE_GENERAL_SEMPRE"))
        o.MembreteGeneralSempre = true;
    if (valor("NO_PAUTADO"))
        o.SensePautat = true;
    if (valor("DIALOGO_EXPORTACION_MOSTRAR_XML"))
        o.ExportacioXml = true;
    if (valor("NO_HINTAPREVIEW"))
        o.SenseHintPreview = true;
}

}  // namespace

void AplicaParametresControlLlistat(TOpcionsControlLlistat& parOpcions, const QStringList& parParametres,
                                    const QString& parTitolCurt, const TDonaSafataImpressora& parDonaSafata,
                                    bool parMarcaNoRectificarPDF)
{
    // The loop does not stop at the free mark; ParametresFinsLliure is what cuts a list there. For
    // options that are assigned, a later string overrides an earlier one.
    for (const QString& cadena : parParametres)
        AplicaCadenaControlLlistat(parOpcions, cadena, parTitolCurt, parDonaSafata, parMarcaNoRectificarPDF);
}
