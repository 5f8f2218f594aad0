/*
 * Builds the fixed-size parameter list that the button bar gives to a print run, and works out the
 * small cycles and choices behind its buttons. SlotsParametresBarra makes the list first and pads
 * it with free slots; AfegeixParametresEMail then fills slots that are left. The functions share
 * no state beyond the list passed to them.
 */
#include "M61BotonsImprimir.Regles.h"

namespace {

// The caller's strings the bar keeps room for its own five and the ten e-mail parameters.
constexpr int kParametresCridador = 86;

// Without a free slot the parameter is dropped and the caller is not told.
void AfegeixAlPrimerLliureBarra(QStringList& parSlots, const QString& parParametre)
{
    for (QString& slot : parSlots)
        if (EsParametreLliure(slot)) {
            slot = parParametre;
            return;
        }
}

}  // namespace

QStringList SlotsParametresBarra(const QStringList& parParametres, const TM61FormatLlistat& parFormat,
                                 bool parMostraBotoPautat)
{
    QStringList parametres;
    // Caller strings from index 86 on are dropped. A free slot among the earlier ones stays free,
    // so a parameter of the bar may land between two of the caller's.
    for (int i = 0; i < kMaxParametresLlistat; ++i)
        parametres << (i < parParametres.size() && i < kParametresCridador ? parParametres[i] : ParametreLliure());
    if (parFormat.Demanat) {
        if (parFormat.Impressora >= 1)
            AfegeixAlPrimerLliureBarra(parametres, ParametreControl(QStringLiteral("OBLIGAIMPRESORA"), QString::number(parFormat.Impressora)));
        if (parFormat.Safata >= 1)
            AfegeixAlPrimerLliureBarra(parametres, ParametreControl(QStringLiteral("OBLIGABANDEJA"), QString::number(parFormat.Safata)));
        AfegeixAlPrimerLliureBarra(parametres, ParametreControl(QStringLiteral("PREVIEWSINCONFIG")));
    }
    // Tested after the format's own printer, so that one suppresses this. The explicit 0 matters:
    // it keeps the configured printer, while a list without the parameter means the first printer.
    if (!TeParametre(QStringLiteral("OBLIGAIMPRESORA"), parametres))
        AfegeixAlPrimerLliureBarra(parametres, ParametreControl(QStringLiteral("OBLIGAIMPRESORA"), QStringLiteral("0")));
    if (!parMostraBotoPautat)
        AfegeixAlPrimerLliureBarra(parametres, ParametreControl(QStringLiteral("NO_PAUTADO"), QStringLiteral("0")));
    return parametres;
}

void AfegeixParametresEMail(QStringList& parSlots, const TM61DadesEMailBarra& parDades)
{
    const std::pair<const char*, const QString*> parametres[] = {
        {"CODI_EMAIL", &parDades.CodiEMail},           {"EMPRESA_EMAIL", &parDades.EmpresaEMail},
        {"PERSONA_EMAIL", &parDades.PersonaEMail},     {"ADRECA_EMAIL", &parDades.AdrecaEMail},
        {"FAX_EMAIL", &parDades.FaxEMail},             {"DOMICILIO_EMAIL", &parDades.DomiciliEMail},
        {"LOCALIDAD_EMAIL", &parDades.LocalitatEMail}, {"NOM_PAIS_EMAIL", &parDades.PaisEMail},
        {"ASUNTO_EMAIL", &parDades.AssumpteEMail},     {"BUSQUEDA_EMAIL", &parDades.BusquedaEMail},
    };
    int slot = 0;
    while (slot < parSlots.size() && !EsParametreLliure(parSlots[slot]))
        ++slot;
    for (const auto& [nom, valor] : parametres) {
        if (slot >= parSlots.size())
            return;
        // Slots after the first free one are overwritten unchecked. If the last one in use is slot
        // 3, the ten go to slots 4 to 13, empty values included.
        parSlots[slot++] = ParametreControl(QLatin1String(nom), valor->trimmed());
    }
}

int SeguentMoneda(int parMoneda, bool parAmbdos)
{
    // Without parAmbdos a leftover 2 becomes 1, since 3 % 2 is 1.
    return (parMoneda + 1) % (parAmbdos ? 3 : 2);
}

int SeguentIdiomaLlistat(int parIdioma, int parIdiomes)
{
    // The test keeps a count of zero out of the remainder.
    return parIdiomes > 0 ? (parIdioma + 1) % parIdiomes : 0;
}

int IdiomaLlistatValid(int parIdioma)
{
    return parIdioma < 0 || parIdioma > 5 ? 0 : parIdioma;
}

QString GlyphIdiomaLlistat(int parIdioma, bool parAmbAngles)
{
    switch (parIdioma) {
    case 0:
        return QStringLiteral("BOTOESPANYOL");
    case 1:
        return QStringLiteral("BOTOCATALA");
    case 2:
        if (parAmbAngles)
            return QStringLiteral("BOTOANGLES");
        break;
    default:
        break;
    }
    return QStringLiteral("BOTOIDIOMABLANC");
}

bool ProgramaAmbAnglesLlistat(const QString& parPrograma, const QString& parCodiModul)
{
    return parPrograma == QLatin1String("KORVA7") || parPrograma == QLatin1String("LEDGA7") || parCodiModul == QLatin1String("KV");
}
