#include "WindowOpeningRules.h"

#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"

#include <vector>

namespace {

std::vector<std::function<void()>>& punters()
{
    static std::vector<std::function<void()>> llista;
    return llista;
}

// Splits parText at parClau: the text after the key (trimmed) goes to parDespres and the text
// before it stays in parText; false when the key is not there.
bool parteix(QString& parText, const QString& parClau, QString& parDespres, int parMaxim = -1)
{
    const qsizetype posicio = parText.indexOf(parClau);
    if (posicio < 0)
        return false;
    parDespres = parText.mid(posicio + parClau.size(), parMaxim).trimmed();
    parText = parText.left(posicio).trimmed();
    return true;
}

}  // namespace

int DonaTagEnllac(const QString& parEnllac, int parPart)
{
    if (parPart < 0 || parPart > 4)
        return 0;
    QString parts[5];
    QString cos = parEnllac.mid(10);
    if (!cos.isEmpty())
        cos.chop(1);
    parts[0] = cos.trimmed();
    if (parteix(parts[0], QStringLiteral("&tagfinestra="), parts[1], 255)) {
        if (parteix(parts[1], QStringLiteral("&tagsheet="), parts[2])) {
            parteix(parts[2], QStringLiteral("&tagfocus="), parts[3]);
            parteix(parts[2], QStringLiteral("&tagclick="), parts[4]);
        } else if (!parteix(parts[1], QStringLiteral("&tagfocus="), parts[3])) {
            parteix(parts[1], QStringLiteral("&tagclick="), parts[4]);
        }
    } else {
        const qsizetype posicio = parts[0].indexOf(QStringLiteral("&tagclick="));
        if (posicio >= 0)
            parts[4] = parts[0].mid(posicio + 10);
    }
    return TexteAEnter(parts[parPart]);
}

tM72PosicioComplement LlegeixPosicioComplement(const QStringList& parArguments)
{
    tM72PosicioComplement posicio;
    auto valor = [](const QString& parArgument, const QString& parClau, std::optional<int>& parDesti, int parAjust) {
        if (parArgument.startsWith(parClau))
            parDesti = TexteAEnter(parArgument.mid(parClau.size(), 5).trimmed()) + parAjust;
    };
    for (const QString& argument : parArguments) {
        const QString majuscules = argument.toUpper();
        valor(majuscules, QStringLiteral("/LEFT:"), posicio.Left, 0);
        valor(majuscules, QStringLiteral("/TOP:"), posicio.Top, -10000);
        valor(majuscules, QStringLiteral("/CLIENTWIDTH:"), posicio.ClientWidth, 0);
        valor(majuscules, QStringLiteral("/CLIENTHEIGHT:"), posicio.ClientHeight, 0);
        if (majuscules.startsWith(QStringLiteral("/HELPDOCKED")))
            posicio.AjudaAcoblada = true;
    }
    return posicio;
}

void RegistraAnullacio(std::function<void()> parAnulla)
{
    punters().push_back(std::move(parAnulla));
}

void AnullaPuntersRegistrats()
{
    // Taken out first, so a registration made while clearing waits for the next call.
    std::vector<std::function<void()>> llista;
    llista.swap(punters());
    for (auto it = llista.rbegin(); it != llista.rend(); ++it)
        (*it)();
}

int NombrePuntersRegistrats()
{
    return int(punters().size());
}

tM72SemaforObrintFinestra::tM72SemaforObrintFinestra() : fGlob(GLOB())
{
    if (fGlob)
        fGlob->SemaforObrintFinestra = true;
}

tM72SemaforObrintFinestra::~tM72SemaforObrintFinestra()
{
    if (fGlob)
        fGlob->SemaforObrintFinestra = false;
}

bool CodiAdmetCella(tM72TipusDada parTipusCella, tM72TipusDada parTipusCodi)
{
    const auto numeric = [](tM72TipusDada t) { return t == tNumeric || t == tNumericPositiu; };
    return parTipusCella == parTipusCodi || (numeric(parTipusCella) && numeric(parTipusCodi)) || parTipusCodi == tCaracter;
}

std::optional<QString> DonaCodiObertura(const tM72CampCridador& parCridador, tM72TipusDada parTipusCodi,
                                        int parLongitudCodi, const QString& parCodiForcat)
{
    const tM72TipusDada tipus = parCridador.TipusDada;
    const QString& text = parCridador.TextSenseFormat;
    if (parCridador.Tipus == tM72CridadorObertura::CellaReixa) {
        if (!CodiAdmetCella(tipus, parTipusCodi))
            return std::nullopt;
        if (!parCodiForcat.isEmpty())
            return parCodiForcat;
        if (!text.trimmed().isEmpty())
            return text;
        return std::nullopt;
    }
    if (tipus == parTipusCodi || parTipusCodi == tCaracter) {
        QString codi;
        if (!parCodiForcat.isEmpty())
            codi = parCodiForcat;
        else if (!text.trimmed().isEmpty())
            codi = text;
        else
            return std::nullopt;
        // A question hands its whole value on; an edit's is cut to what the code field holds.
        if (parCridador.Tipus == tM72CridadorObertura::Edit && parLongitudCodi >= 1)
            codi = codi.left(parLongitudCodi);
        return codi;
    }
    if (tipus == tNumeric && parTipusCodi == tNumericPositiu) {
        if (!parCodiForcat.isEmpty())
            return parCodiForcat;
        if (!text.isEmpty())
            return QString::number(qAbs(TexteAEnter(text)));
    }
    return std::nullopt;
}
