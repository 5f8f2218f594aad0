/*
 * Does the calculations and checks behind the extra-fields designer without touching a widget:
 * snapping, moving, resizing and marking objects, validating field properties, placing the dialogs
 * window, and writing and reading the configuration XML. The functions share no state, and a
 * refusal comes back as false, an empty optional or a text number for the caller to show. The
 * validators stop at the first broken rule, so the order of their checks decides which message the
 * user sees. An import is tried on a scratch model before the real one is cleared.
 */
#include "ExtraFieldDesignRules.h"

#include "M72.Defs.Configuracions.h"
#include "M72.Defs.Errors.h"

#include <QDomDocument>
#include <QFile>

int AjustaAlcadaMemo(int parAlcada)
{
    // Splits the height into whole 15-pixel steps above the fixed 8 and a remainder; more than 7
    // left over rounds up. Height 50 gives n = 2, r = 12, so n = 3 and 53; height 45 gives r = 7
    // and stays at 38.
    int n = (parAlcada - 8) / 15;
    const int r = (parAlcada - 8) % 15;
    if (n > 0 && r > 7)
        ++n;
    // Heights under 23, negative ones included, end at one step, 23 pixels.
    if (n <= 0)
        n = 1;
    return 15 * n + 8;
}

bool MouSeleccioPermes(const QList<QRect>& parObjectes, const QList<int>& parAmpladesScroll, QPoint parDesplacament)
{
    // All or nothing: one object out of bounds refuses the move for the whole selection. An object
    // without a matching width is measured against 0, and an empty selection passes.
    for (qsizetype i = 0; i < parObjectes.size(); ++i) {
        const QRect& r = parObjectes.at(i);
        const int esquerra = r.x() + parDesplacament.x();
        const int dalt = r.y() + parDesplacament.y();
        if (esquerra < 0 || dalt < 0 || esquerra + r.width() > parAmpladesScroll.value(i))
            return false;
    }
    return true;
}

std::optional<QRect> RedimensionaAmbNode(const QRect& parObjecte, int parTipus, int parDx, int parDy,
                                         int parAmpladaScroll)
{
    // Works on the four edges, so that a handle moves just the edges it touches. The right and
    // bottom are x + width and y + height, since QRect::right() and bottom() give one pixel less.
    int esquerra = parObjecte.x();
    int dalt = parObjecte.y();
    int dreta = parObjecte.x() + parObjecte.width();
    int baix = parObjecte.y() + parObjecte.height();
    switch (parTipus) {
    case 0:
        esquerra += parDx;
        dalt += parDy;
        break;
    case 1:
        dalt += parDy;
        break;
    case 2:
        dalt += parDy;
        dreta += parDx;
        break;
    case 3:
        dreta += parDx;
        break;
    case 4:
        dreta += parDx;
        baix += parDy;
        break;
    case 5:
        baix += parDy;
        break;
    case 6:
        esquerra += parDx;
        baix += parDy;
        break;
    case 7:
        esquerra += parDx;
        break;
    default:
        return std::nullopt;
    }
    // The comparisons are strict: a width or height of 40 is refused and 41 is the smallest
    // accepted.
    if (dalt + 40 < baix && esquerra + 40 < dreta && dalt >= 0 && esquerra > 0 && dreta < parAmpladaScroll)
        return QRect(esquerra, dalt, dreta - esquerra, baix - dalt);
    return std::nullopt;
}

// Handles are centred on the corner or mid-edge by stepping back 2 pixels. For an object at (10,
// 20) sized 100 x 38, handle 4 sits at (108, 56). Types 0 and -1 both take the default, the
// top-left corner.
QPoint PosicioNodeMarcatge(int parTipus, const QRect& parObjecte)
{
    const int l = parObjecte.x();
    const int t = parObjecte.y();
    const int w = parObjecte.width();
    const int h = parObjecte.height();
    switch (parTipus) {
    case 1:
        return {l + w / 2 - 2, t - 2};
    case 2:
        return {l + w - 2, t - 2};
    case 3:
        return {l + w - 2, t + h / 2 - 2};
    case 4:
        return {l + w - 2, t + h - 2};
    case 5:
        return {l + w / 2 - 2, t + h - 2};
    case 6:
        return {l - 2, t + h - 2};
    case 7:
        return {l - 2, t + h / 2 - 2};
    default:
        return {l - 2, t - 2};
    }
}

bool NodeMarcatgeVermell(bool parDelPrimerObjecte, int parTipus, int parNumSeleccionats, bool parHiHaMarc)
{
    return parDelPrimerObjecte && (parTipus == 0 || parTipus == -1) && parNumSeleccionats > 1 && !parHiHaMarc;
}

QString NomNouCampExtra(const tM72cExtraEstructura& parEstructura, const QString& parPrefix)
{
    // Ends because the structure is finite. Numbers freed by deleted fields are taken again: with
    // 1 and 3 in use, the result ends in 2.
    for (int k = 1;; ++k) {
        const QString nom = parPrefix + QString::number(k);
        bool usat = false;
        for (const tM72cExtraEstructuraCamp& camp : parEstructura)
            usat = usat || camp.NomCamp.toUpper() == nom.toUpper();
        if (!usat)
            return nom;
    }
}

int ValidaNomCampExtra(const QString& parNom, const tM72cExtraEstructura& parEstructura,
                       const QString& parValorInicial, QString* parRepetit)
{
    // Runs before the blank check, so a name made of spaces gives 3726 and 3722 is left for the
    // empty name. Accented letters are refused too.
    for (QChar c : parNom)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_'))
            return 3726;
    if (parNom.trimmed().isEmpty())
        return 3722;
    // An underscore in second place is refused: "A_B" fails, "AB_C" passes.
    if (parNom.size() > 1 && parNom.at(1) == u'_')
        return 3723;
    bool nomesXifres = true;
    for (QChar c : parNom)
        nomesXifres = nomesXifres && c.isDigit();
    if (nomesXifres)
        return 3734;
    for (const tM72cExtraEstructuraCamp& camp : parEstructura) {
        // The exact match skips the field's own entry, so changing just the letter case of its
        // name is not reported as a repetition.
        if (camp.NomCamp == parValorInicial)
            continue;
        if (camp.NomCamp.compare(parNom, Qt::CaseInsensitive) == 0) {
            if (parRepetit)
                *parRepetit = parNom.toUpper();
            return 3720;
        }
    }
    return 0;
}

int ValidaLongitudCampExtra(const QString& parLongitud, QChar parTipus, const QString& parDecimals, int parInicial)
{
    if (parLongitud.trimmed().isEmpty())
        return 3722;
    // Text that is not a number reads as 0 and so fails the next check whenever parInicial is 1 or
    // more.
    const int longitud = parLongitud.trimmed().toInt();
    if (longitud < parInicial)
        return 3733;
    if (parTipus == u'N' && longitud > 15)
        return 3728;
    const int decimals = parDecimals.trimmed().toInt();
    // Two places are kept beyond the decimals: with 2 decimals a numeric field needs a length of
    // at least 4.
    if (parTipus == u'N' && decimals > 0 && longitud < decimals + 2)
        return 3730;
    if (longitud > 255)
        return 3729;
    return 0;
}

int ValidaDecimalsCampExtra(const QString& parDecimals, QChar parTipus, const QString& parLongitud, int parInicial)
{
    if (parDecimals.trimmed().isEmpty())
        return 3722;
    if (parTipus != u'N')
        return 0;
    const int decimals = parDecimals.trimmed().toInt();
    const int longitud = parLongitud.trimmed().toInt();
    // The same two-place rule seen from the decimals: length 10 accepts 8 and refuses 9. While the
    // length is blank or 0 the comparison is skipped.
    if (longitud > 0 && decimals > longitud - 2)
        return 3731;
    if (decimals < parInicial)
        return 3735;
    return 0;
}

int ValidaValorLlistaCampExtra(const QStringList& parValors, int parFila, const QString& parValor)
{
    if (parValor.isEmpty())
        return 0;
    // The comparison is exact, letter case included, and blank rows may repeat.
    for (qsizetype i = 0; i < parValors.size(); ++i)
        if (i != parFila && !parValors.at(i).isEmpty() && parValors.at(i) == parValor)
            return 3721;
    return 0;
}

std::optional<tM72cExtraEstructuraCamp> CampInicial(const tM72cExtraEstructura& parInicial, const QString& parNom)
{
    for (const tM72cExtraEstructuraCamp& camp : parInicial)
        if (camp.NomCamp.compare(parNom, Qt::CaseInsensitive) == 0)
            return camp;
    return std::nullopt;
}

bool ExportaConfiguracioCampsExtra(const tM72cExtraControls& parControls, const QString& parFitxer, QString& parError)
{
    QDomDocument document;
    InicialitzaDocumentXML(document);
    parControls.GravaADocXML(document);
    // The whole document is built in memory before the file is opened, because opening it
    // truncates what was there.
    const QByteArray bytes = DocumentXMLABytes(document);
    QFile fitxer(parFitxer);
    if (!fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        parError = fitxer.errorString();
        return false;
    }
    // QFile buffers its writes, so the flush is needed to learn of a disk error before reporting
    // success.
    if (fitxer.write(bytes) != bytes.size() || !fitxer.flush()) {
        parError = fitxer.errorString();
        return false;
    }
    return true;
}

bool ImportaConfiguracioCampsExtra(tM72cExtraControls& parControls, const QString& parFitxer)
{
    QFile fitxer(parFitxer);
    if (!fitxer.open(QIODevice::ReadOnly))
        return false;
    QDomDocument document;
    if (!document.setContent(fitxer.readAll()))
        return false;
    try {
        tM72cExtraControls prova(parControls.NomTaula, parControls.NumPestanyes, parControls.Amplada,
                                 parControls.Alcada);
        if (!prova.CarregaDeDocXML(document))
            return false;
    } catch (const EM72Error&) {
        // A document the scratch model cannot load is refused like a wrong one.
        return false;
    }
    // Reached once the scratch model has accepted the same document; any earlier failure returns
    // with the current design intact.
    parControls.Clear();
    return parControls.CarregaDeDocXML(document);
}

QRect LlocFinestraDialegsCampsExtra(bool parHostModal, const QRect& parHost, int parAmplada,
                                    const tM72MesuresFinestraDialegs& parMesures)
{
    const tM72MesuresFinestraDialegs& m = parMesures;
    if (parHostModal) {
        // With the screen edge at 1920, a host at x = 1500, 300 wide, and a 330-pixel dialog: 1800
        // + 330 passes the edge, so the left becomes 1170.
        int left = parHost.x() + parHost.width();
        if (left + parAmplada > m.AmpladaPantalla)
            left = parHost.x() - parAmplada;
        return QRect(left, m.TopClientPrincipal + m.DesplacamentSuperiorMDI + m.MargeSuperiorMDI, parAmplada,
                     m.AlcadaUtilMDI);
    }
    const int x = parHost.x();
    const int top = parHost.y() + m.MargeSuperiorMDI;
    int left = x + m.AmpladaPanellLateral + parHost.width();
    if (left + parAmplada > m.AmpladaPantalla) {
        if (x + parHost.width() - m.AmpladaPanellLateral - m.AmpladaPantalla < parAmplada)
            left = m.AmpladaPanellLateral + x - parAmplada;
        else
            left = m.AmpladaPantalla - parAmplada;
        // When the left side has no room either, the window overlaps the host, with its left at
        // the host's width less its own.
        if (left < 0)
            left = parHost.width() - parAmplada;
    }
    return QRect(left, top, parAmplada, parHost.height());
}
