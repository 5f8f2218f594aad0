/*
 * Plays a recorded page onto a painter, scaled to fill a rectangle, and handles some text records
 * specially on the way: print-time question markers, attachment links and the search match to
 * highlight. Drawing a correspondence page rebuilds the link lists from its records, in recorded
 * coordinates. Rescaling to the zoom therefore has to come after drawing, and finding the link
 * under a point after that. The three lists inside the link parameters run in parallel, so one
 * index serves them all.
 */
#include "Llistats.Preview.Metafile.h"

#include "Llistats.Motor.Rtf.h"

#include "Llistats.Motor.Document.h"
#include "Llistats.Preview.FontPlanes.h"
#include "PainterCanvas.h"

#include <cmath>
#include <memory>

namespace {

bool esLinkInici(const QString& t)
{
    return t == QLatin1String("(Fichero") || t == QLatin1String("(Fitxer");
}

bool mateixaLinia(const QRect& a, const QRect& b)
{
    // Only the vertical extent counts, as the pieces of one line differ in their left and right
    // edges.
    return a.top() == b.top() && a.bottom() == b.bottom();
}

}  // namespace

bool LlegeixMarcaPregunta(const QString& parTexte, tLLDocument* parDocument, tLLMarcaPregunta& parMarca)
{
    const QString marca = QString::fromUtf16(cMarcaPregunta);
    if (!parDocument || !parTexte.startsWith(marca))
        return false;
    // After the marker come fields split by #: "3#0" is question 3 of component 0, and "3#0#2#G"
    // is question 3 in the global list of text 2 inside component 0. Only the 100 characters after
    // the marker are looked at.
    const QStringList camps = parTexte.mid(marca.size(), 100).split(u'#');
    if (camps.size() < 2)
        return false;
    bool ok1 = false, ok2 = false;
    const int pregunta = camps.at(0).toInt(&ok1);
    const int part = camps.at(1).toInt(&ok2);
    if (!ok1 || !ok2 || pregunta < 0 || part < 0)
        return false;
    const QList<tLLComponent*> components = parDocument->Components<tLLComponent>();
    if (part >= components.size())
        return false;
    if (camps.size() >= 4) {
        auto* merge = dynamic_cast<tLLFusionRTF*>(components.at(part));
        bool ok3 = false;
        const int texte = camps.at(2).toInt(&ok3);
        const QString tipus = camps.at(3).left(1);
        if (!merge || !ok3 || texte < 0 || (tipus != QLatin1String("I") && tipus != QLatin1String("G")))
            return false;
        // An index past the end yields null from value(), and so does a component of another kind
        // from the cast; the test below covers both.
        auto* rtf = dynamic_cast<tLLRTF*>(merge->Components<tLLComponent>().value(texte));
        if (!rtf)
            return false;
        const bool global = tipus == QLatin1String("G");
        // The mark points into the component's own list, so it must not outlive the document.
        parMarca = {pregunta, nullptr, rtf, global,
                    global ? &rtf->LlistaEditPreguntesGLOBALS : &rtf->LlistaEditPreguntesINDIVIDUALS};
        return true;
    }
    auto* informe = dynamic_cast<tLLInforme*>(components.at(part));
    if (!informe)
        return false;
    parMarca = {pregunta, informe, nullptr, false, &informe->LlistaEditPreguntesINDIVIDUALS};
    return true;
}

bool DocumentTePreguntes(const tLLDocument* parDocument)
{
    if (!parDocument)
        return false;
    for (const tLLInforme* part : parDocument->Parts())
        if (!part->LlistaEditPreguntesINDIVIDUALS.isEmpty())
            return true;
    for (const tLLFusionRTF* merge : parDocument->Components<tLLFusionRTF>())
        for (const tLLRTF* text : merge->Textos())
            if (!text->LlistaEditPreguntesINDIVIDUALS.isEmpty() || !text->LlistaEditPreguntesGLOBALS.isEmpty())
                return true;
    return false;
}

void AfegeixPecaLink(tParametres_LinkAdjunt_MetaFileEnviosCorrespondencia& parLinks, const QString& parTexte,
                     const QRect& parRect)
{
    // An opening piece starts a new entry; the later pieces can only extend one.
    if (esLinkInici(parTexte)) {
        parLinks.DescripcioFitxerAdjunt << parTexte;
        parLinks.CoordenadesReals << parRect;
        parLinks.Coordenades << parRect;
        return;
    }
    // Each piece names the text that must already stand before it: "(Fichero", then " adjunto",
    // then " :", then the file name. Once the name is joined the entry matches none of these, so
    // further text on the line leaves it alone. Pieces must come in reading order.
    QStringList anteriors;
    if (parTexte == QLatin1String(" adjunto") || parTexte == QLatin1String(" adjunt"))
        anteriors = {QStringLiteral("(Fichero"), QStringLiteral("(Fitxer")};
    else if (parTexte == QLatin1String(" :"))
        anteriors = {QStringLiteral("(Fichero adjunto"), QStringLiteral("(Fitxer adjunt")};
    else
        anteriors = {QStringLiteral("(Fichero adjunto :"), QStringLiteral("(Fitxer adjunt :")};
    for (int i = 0; i < parLinks.DescripcioFitxerAdjunt.size(); ++i) {
        // Both rectangles must share the line, so joining works on entries not yet rescaled to a
        // zoom.
        if (!anteriors.contains(parLinks.DescripcioFitxerAdjunt.at(i)) ||
            !mateixaLinia(parLinks.CoordenadesReals.at(i), parRect) ||
            !mateixaLinia(parLinks.Coordenades.at(i), parRect))
            continue;
        parLinks.DescripcioFitxerAdjunt[i] += parTexte;
        parLinks.CoordenadesReals[i].setRight(parRect.right());
        parLinks.Coordenades[i].setRight(parRect.right());
        return;
    }
}

void RecalculaCoordenadesLinks(tParametres_LinkAdjunt_MetaFileEnviosCorrespondencia& parLinks, double parZoom)
{
    parLinks.Coordenades.clear();
    auto z = [parZoom](int v) { return int(std::lround(v * parZoom / 100)); };
    // Scaling starts from the recorded rectangles each time, so rounding does not build up over
    // zoom changes. At 150 an edge at 101 becomes 152.
    for (const QRect& r : parLinks.CoordenadesReals)
        parLinks.Coordenades << QRect(QPoint(z(r.left()), z(r.top())), QPoint(z(r.right()), z(r.bottom())));
}

int LinkEnPunt(const tParametres_LinkAdjunt_MetaFileEnviosCorrespondencia& parLinks, const QPoint& parPunt)
{
    for (int i = 0; i < parLinks.Coordenades.size(); ++i)
        if (parLinks.Coordenades.at(i).contains(parPunt))
            return i;
    return -1;
}

void tM72Metafile::EsborraLinksAdjunts()
{
    Parametres_LinkAdjunt_METAFILE_EnviosCorrespondencia = {};
}

void tM72Metafile::Draw(QPainter& parPainter, const QRect& parDesti)
{
    // An empty size would also make the scale below divide by zero.
    if (Mida.isEmpty())
        return;
    parPainter.save();
    parPainter.translate(parDesti.topLeft());
    // Recorded at Dpi, drawn on a device of the painter's resolution: scale so that the page
    // fills the destination.
    const double dpiDevice = parPainter.device() ? parPainter.device()->logicalDpiX() : Dpi;
    // A page 6000 wide recorded at 600 dpi measures 960 on a 96 dpi device; for a destination 800
    // wide the factor is 800 / 6000 * 600 / 96 = 0.833, which brings 960 to 800.
    const double escalaX = double(parDesti.width()) / Mida.width() * Dpi / dpiDevice;
    const double escalaY = double(parDesti.height()) / Mida.height() * Dpi / dpiDevice;
    parPainter.scale(escalaX, escalaY);

    const bool teCerca = !CadenaARemarcar.trimmed().isEmpty();
    // Owns the adapter made for a bare document until drawing ends; a page source set in Font
    // takes precedence.
    std::unique_ptr<tLLFontPlanesDocument> fontDocument;
    tLLFontPlanesPreview* font = Font;
    if (!font && Document) {
        fontDocument = std::make_unique<tLLFontPlanesDocument>(Document);
        font = fontDocument.get();
    }
    const bool tePreguntes = font && font->TePreguntes();
    if (!EsPreviewCorrespondencia && !teCerca && !tePreguntes) {
        ReprodueixPagina(Registres, Dpi, parPainter);
        parPainter.restore();
        return;
    }

    // A count of 0 turns matching off in the hook below.
    tLLEstatCerca cerca{PreparaCerca(CadenaARemarcar), teCerca ? NumCoincidenciaARemarcar : 0, false};
    if (EsPreviewCorrespondencia)
        EsborraLinksAdjunts();
    bool remarcat = false;
    QPoint coord;
    // True means the record has been dealt with here; false leaves it to be played as recorded.
    auto ganxo = [&](const tLLDrawRecord& r, const QRect& desti, tLLCanvasPainter& canvas) -> bool {
        if (remarcat)
            return false;
        tLLMarcaPregunta marca;
        if (font && font->LlegeixMarcaPregunta(r.Texte, marca)) {
            // A thumbnail shows the answer in the marker's place, while the full page reports the
            // marker and its recorded rectangle through the hook and does not draw its text.
            if (EsPerThumbs) {
                canvas.DrawText(desti, font->RespostaPregunta(marca), r.Font, tllTextNoClip | tllTextNoPrefix);
            } else if (OnMarcaPregunta) {
                OnMarcaPregunta(marca, r.Rect);
            }
            return true;
        }
        if (EsPreviewCorrespondencia && font && font->TeLinksPropis()) {
            if (font->EsReferenciaAdjunt(r.Texte)) {
                // A link: blue, bold, underlined Courier New, only while this record plays.
                tLLFont link;
                link.Name = QStringLiteral("Courier New");
                // 15 device pixels turned into points: 11 at 96 dpi.
                link.Size = std::max(1, int(std::lround(15 * 72.0 / canvas.DpiY())));
                link.Bold = true;
                link.Underline = true;
                link.Color = cColorLinkAdjunt;
                canvas.DrawText(desti, r.Texte, link, r.Flags);
                Parametres_LinkAdjunt_METAFILE_EnviosCorrespondencia.DescripcioFitxerAdjunt << r.Texte;
                Parametres_LinkAdjunt_METAFILE_EnviosCorrespondencia.CoordenadesReals << r.Rect;
                Parametres_LinkAdjunt_METAFILE_EnviosCorrespondencia.Coordenades << r.Rect;
                return true;
            }
        } else if (EsPreviewCorrespondencia) {
            // The piece is only collected here; its record goes on to the search and is drawn like
            // other text.
            AfegeixPecaLink(Parametres_LinkAdjunt_METAFILE_EnviosCorrespondencia, r.Texte, r.Rect);
        }
        if (cerca.Comptador == 0 || r.Type != tLLDrawRecord::Text)
            return false;
        const tLLSpanCerca span = ProcessaTexteCerca(cerca, r.Texte);
        if (!span.Valid())
            return false;
        // The record as recorded, then the matched span again over the highlight, at the
        // text's own advances from where its alignment put it.
        if (!r.Texte.trimmed().isEmpty())
            canvas.DrawText(desti, r.Texte, r.Font, r.Flags);
        const int ampladaTexte = canvas.TextWidth(r.Texte, r.Font);
        int x0 = desti.left();
        // QRect's right() is the last pixel inside, hence the + 1: a rectangle from 100, 200 wide,
        // has right() 299, and a text 50 wide starts at 250. Centred, it starts at 175.
        if (r.Flags & tllTextRight)
            x0 = desti.right() + 1 - ampladaTexte;
        else if (r.Flags & tllTextCenter)
            x0 = desti.left() + (desti.width() - ampladaTexte) / 2;
        const int flags = tllTextNoClip | tllTextNoPrefix;
        const int x = x0 + canvas.TextWidth(r.Texte.left(span.Inici), r.Font);
        const QString tros = r.Texte.mid(span.Inici, span.Llargada);
        // One line's height, 1.25 times the font size: 20 pixels for 12 points at 96 dpi. It keeps
        // the highlight from filling a taller rectangle.
        const int alcada = std::min(desti.height(), int(std::lround(r.Font.Size * canvas.DpiY() / 72.0 * 1.25)));
        const QRect rectTros(x, desti.top(), canvas.TextWidth(tros, r.Font), std::max(1, alcada));
        canvas.FillRect(rectTros, cColorRemarcat);
        tLLFont blanc = r.Font;
        blanc.Color = 0xFFFFFF;
        // The wider rectangle gives the white text room to spare; the highlight keeps the measured
        // width.
        canvas.DrawText(rectTros.adjusted(0, 0, 1000, 0), tros, blanc, flags);
        remarcat = true;
        // Turns device pixels back into recorded ones: at 600 dpi shown on 96, x = 96 becomes 600.
        const double escala = Dpi / dpiDevice;
        coord = QPoint(int(std::lround(x * escala)), int(std::lround(desti.top() * escala)));
        return true;
    };
    ReprodueixPagina(Registres, Dpi, parPainter, ganxo);
    parPainter.restore();

    // With no match highlighted both coordinates go back to 0.
    CoincidenciaCoordX = coord.x();
    CoincidenciaCoordY = coord.y();
    if (teCerca)
        NumCoincidenciaARemarcar = ResultatCerca(NumCoincidenciaARemarcar, cerca);
}
