// The message report "M61MAILI", the pieces' report "M61MAILC" and the RTF page set-up.

#include "MessageReport.h"

#include "M61IMTH.h"
#include "MailSpool.h"
#include "PrintQueueFiles.h"
#include "RichTextControl.h"
#include "SpoolEmail.h"

#include "CodePages.h"
#include "DataServer.h"
#include "INFORME3.h"
#include "LanguageTexts.h"
#include "Informe.h"
#include "InformeStreaming.h"
#include "ListingParameters.h"
#include "M61PRNDL.Regles.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "ResourceLibrary.h"
#include "TableList.h"

#include "Llistats.Motor.Canvas.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>
#include <map>
#include <mutex>

// Hook that may write the body piece of an e-mail itself. It gets the message's data and the
// piece's path, and a true answer tells PreparaCosEMail not to write its empty one.
std::function<bool(const tM61EnvDadesSpooler&, const QString&)> OnFusionaCosMissatge;
bool MarcaFaxImpressora = false;

namespace {

constexpr int kTextPecesMissatge = 1314;
constexpr int kTextDestinatarisMissatge = 1319;
constexpr int kTextAdjuntMissatge = 1368;
// The result with which a preview ends when its final button was pressed; PrevisualitzaPeces and
// ImprimeixCartes take any other result as not accepted.
constexpr quint16 kResultatBotoEnviar = 5;
// Limit in bytes on the HTML source part. The text is decoded from a single-byte code page, so it
// is also the limit in characters.
constexpr qint64 kMaximTextMissatge = 32000;

// The measures and the flag that they were read are kept apart because all zeros is a possible
// result, left by a failed read. Testing the values instead would open the report library again at
// each call.
TMidesPaginaMissatge& MidesGuardades()
{
    static TMidesPaginaMissatge mides;
    return mides;
}
bool& MidesLlegides()
{
    static bool llegides = false;
    return llegides;
}

// 1440 twips make an inch of 25.4 mm, so 1440 gives 25 after rounding. The sign is dropped because
// band heights can be stored as negative numbers, as PosaAlcadaRTF does.
int TwipsAMm(qint32 parTwips)
{
    return int(std::lround(std::abs(parTwips) * 25.4 / 1440.0));
}
// Layout units are 96 to the inch: the 297 mm of an A4 page come to about 1122.5 units.
qreal MmAUnitats(qreal parMm)
{
    return parMm * 96.0 / 25.4;
}
// Packs red in the lowest byte and blue in the third: red 0x12, green 0x34, blue 0x56 gives
// 0x563412. Transparency is lost.
quint32 ColorPlataforma(const QColor& parColor)
{
    return quint32(parColor.red()) | quint32(parColor.green()) << 8 | quint32(parColor.blue()) << 16;
}

// The state of each job of a run, made by its preparation and dropped by its end. The preview's
// print makes a job of its own with the preview's callbacks: it must not share the preview's
// stream and counters, nor, printing on the queue's thread, its documents.
template <class TEstat>
class TEstatsPerTreball {
public:
    // Replaces a state left under the same job address. The state sits behind a pointer, so the
    // reference stays valid while other jobs come and go, until Treu or another Nou for this job.
    // The lock covers the map, not the use of the state.
    TEstat& Nou(const DadesTreball& parTreball)
    {
        const std::lock_guard<std::mutex> bloqueig(fMutex);
        std::unique_ptr<TEstat>& estat = fEstats[&parTreball];
        estat = std::make_unique<TEstat>();
        return *estat;
    }
    // Null before the job's preparation and after its end. The callbacks have to test for it.
    TEstat* De(const DadesTreball& parTreball)
    {
        const std::lock_guard<std::mutex> bloqueig(fMutex);
        const auto estat = fEstats.find(&parTreball);
        return estat == fEstats.end() ? nullptr : estat->second.get();
    }
    void Treu(const DadesTreball& parTreball)
    {
        // Declared before the lock, so it is destroyed after it: the state, with its documents and
        // its open file, is torn down once the mutex is free and does not hold up other jobs.
        std::unique_ptr<TEstat> estat;
        const std::lock_guard<std::mutex> bloqueig(fMutex);
        if (const auto trobat = fEstats.find(&parTreball); trobat != fEstats.end()) {
            estat = std::move(trobat->second);
            fEstats.erase(trobat);
        }
    }

private:
    std::mutex fMutex;
    std::map<const DadesTreball*, std::unique_ptr<TEstat>> fEstats;
};

// Draws the records of the RTF layer that fall in one page's band of the document, shifted to
// the page's place on a report canvas: layout units (96 per inch) to device pixels.
class TBandaRTFACanvas final : public rtf::PageSink {
public:
    // parDe and parFins bound the band in layout units of the whole document, parOrigen is in
    // device pixels. On a 600 dpi canvas the scale is 6.25 pixels per unit. The canvas is held by
    // reference and must outlive this object.
    TBandaRTFACanvas(tLLCanvas& parCanvas, QPoint parOrigen, qreal parDe, qreal parFins)
        : fCanvas(parCanvas), fOrigen(parOrigen), fDe(parDe), fFins(parFins), fEscalaX(parCanvas.DpiX() / 96.0),
          fEscalaY(parCanvas.DpiY() / 96.0)
    {
    }
    // A text is taken or left by its top alone, so a line goes whole to one page. A font set in
    // pixels reports no point size and is drawn at 10 points. Clipping is off, so a text that
    // comes out wider on the device is not cut at its rectangle.
    void Text(const QRectF& parRect, const QString& parText, const QFont& parFont, const QColor& parColour) override
    {
        if (!DinsBanda(parRect.top()))
            return;
        tLLFont font;
        font.Name = parFont.family();
        font.Size = int(std::lround(parFont.pointSizeF() > 0 ? parFont.pointSizeF() : 10));
        font.Bold = parFont.bold();
        font.Italic = parFont.italic();
        font.Underline = parFont.underline();
        font.StrikeOut = parFont.strikeOut();
        font.Color = ColorPlataforma(parColour);
        fCanvas.DrawText(Rectangle(parRect), parText, font, tllTextLeft | tllTextNoPrefix | tllTextNoClip);
    }
    // The upper end decides the page, whichever way the line was drawn. The width that comes with
    // the record is not used.
    void Line(const QPointF& parFrom, const QPointF& parTo, qreal, const QColor& parColour) override
    {
        if (!DinsBanda(std::min(parFrom.y(), parTo.y())))
            return;
        tLLPloma ploma;
        ploma.Color = ColorPlataforma(parColour);
        fCanvas.DrawLine(Punt(parFrom), Punt(parTo), ploma);
    }
    void Picture(const QRectF& parRect, const QImage& parImage) override
    {
        if (DinsBanda(parRect.top()))
            fCanvas.DrawImage(Rectangle(parRect), parImage);
    }
    void Fill(const QRectF& parRect, const QColor& parColour) override
    {
        if (DinsBanda(parRect.top()))
            fCanvas.FillRect(Rectangle(parRect), ColorPlataforma(parColour));
    }

private:
    // Both bounds are moved up by half a unit, so rounding cannot push a page's first line onto
    // the page before. With a page starting at 500, a record at 499.6 belongs to it and not to the
    // one that ends at 500. As the bands still meet, no record is drawn twice or lost between
    // them.
    bool DinsBanda(qreal parY) const { return parY >= fDe - 0.5 && parY < fFins - 0.5; }
    // The band's start is subtracted before scaling: with the page starting at 1000 and a 600 dpi
    // canvas, a record at 1096 lands 600 pixels below the origin.
    QPoint Punt(const QPointF& parPunt) const
    {
        return fOrigen + QPoint(int(std::lround(parPunt.x() * fEscalaX)), int(std::lround((parPunt.y() - fDe) * fEscalaY)));
    }
    QRect Rectangle(const QRectF& parRect) const { return QRect(Punt(parRect.topLeft()), Punt(parRect.bottomRight())); }

    tLLCanvas& fCanvas;
    QPoint fOrigen;
    qreal fDe, fFins, fEscalaX, fEscalaY;
};

// Text 1319 with the number of recipients.
QString TextDestinataris(int parNombre)
{
    // Without a global object or a language the text lookup is given a null language file.
    return DonaTitolFormat(M61GLOB && M61GLOB->Idioma ? &M61GLOB->Idioma->Fitxer : nullptr, kTextDestinatarisMissatge,
                           {QString::number(parNombre)});
}

// The report's band heights in millimetres, from its twips.
int AlcadaBandaMm(const TInforme& parInforme, int parPlana)
{
    // A report may lack a band, and its number is then out of range; it counts as no height at
    // all.
    if (parPlana < 0 || parPlana >= parInforme.count())
        return 0;
    return TwipsAMm(parInforme.Plana(parPlana)->THeight());
}

}  // namespace

// ---- Page measures and page set-up

int DonaAlcadaCaratula(TM61Taula& parEmpresa, const QString& parCamp, TInforme& parInforme)
{
    // Gives 0 for whatever stands in the way of a cover: table closed, field absent, design empty
    // or an error while reading. The caller can then subtract the result without checking. The
    // caller supplies parInforme, which is left holding the design.
    try {
        if (!parEmpresa.Active() || !parEmpresa.DonaCampMotor(parCamp))
            return 0;
        // The design is stored compressed in the company's record.
        const QByteArray disseny = DescomprimeixZlib(parEmpresa.FieldByName(parCamp).AsBytes());
        if (disseny.isEmpty())
            return 0;
        // The design is one page, read as the report's first.
        parInforme.LlegeixMembrete(disseny);
        return AlcadaBandaMm(parInforme, 0);
    } catch (const EM72Error&) {
        return 0;
    }
}

void DonaMidesPaginaMissatge(TMidesPaginaMissatge& parMides)
{
    parMides = {};
    try {
        ObreLlibreriaInformes();
        TM61Taula& llibreria = M61GLOB->TaulaLlibreriaInformes();
        const TPosicioTaula posicio = llibreria.DonaPosicio();
        // The library table is shared through M61GLOB, so its position is put back on every way
        // out, an exception included.
        const auto restaura = qScopeGuard([&] { llibreria.RestauraPosicio(posicio); });
        TInforme3 carregador;
        carregador.Llibreria = &llibreria;
        carregador.SetNom(QStringLiteral("M61MAILI"));
        TInforme& informe = *carregador.DonaInforme();
        parMides.CapcaleraPrimera = AlcadaBandaMm(informe, informe.CapPlana);
        // Both headers get the height of the same band. They remain separate fields because
        // AlcadesPaginaRTF uses one for the first page of a fax or letter and the other for the
        // later pages.
        parMides.Capcalera = parMides.CapcaleraPrimera;
        parMides.Peu = AlcadaBandaMm(informe, informe.PeuPlana);
        parMides.Detall = AlcadaBandaMm(informe, informe.Detall);
        TM61Taula& empresa = M61GLOB->TaulaEmpresa();
        // Without the fax service the cover's height stays 0 and its field is not read.
        if (M61CorreuFaxActiu) {
            TInforme caratula;
            parMides.CaratulaFax = DonaAlcadaCaratula(empresa, QStringLiteral("I_CPFAX"), caratula);
        }
        TInforme carta;
        parMides.CaratulaCarta = DonaAlcadaCaratula(empresa, QStringLiteral("I_CPCARTA"), carta);
    } catch (const EM72Error&) {
        // An error drops the measures read so far as well, so that pages are never computed from a
        // mixture of real heights and zeros.
        parMides = {};
    }
}

// Reads the library at the first call only. The reference is to the one stored object, so
// OblidaMidesPaginaMissatge clears it under whoever still holds it.
const TMidesPaginaMissatge& MidesPaginaMissatge()
{
    if (!MidesLlegides()) {
        DonaMidesPaginaMissatge(MidesGuardades());
        MidesLlegides() = true;
    }
    return MidesGuardades();
}

// For use when the report or the covers may have changed: the next call to MidesPaginaMissatge
// reads them again.
void OblidaMidesPaginaMissatge()
{
    MidesLlegides() = false;
    MidesGuardades() = {};
}

namespace {

// Body heights of a kind's pages in millimetres: the first page below the detail band (a
// message) or below the header and the cover (fax, letter); later pages below the header.
std::pair<qreal, qreal> AlcadesPaginaRTF(quint8 parTipus)
{
    // Example with a header of 40 mm, a fax cover of 60 and a footer of 10: the first page has 297
    // - 40 - 60 - 10 = 187 mm, the later ones 297 - 40 - 10 = 247. For a message the first page
    // loses the detail band's height instead of header and cover.
    const TMidesPaginaMissatge& m = MidesPaginaMissatge();
    int primera = m.Detall;
    if (parTipus == kPaginaRTFFax)
        primera = m.CapcaleraPrimera + m.CaratulaFax;
    else if (parTipus == kPaginaRTFCarta)
        primera = m.CapcaleraPrimera + m.CaratulaCarta;
    return {297.0 - primera - m.Peu, 297.0 - m.Capcalera - m.Peu};
}

}  // namespace

// Gives the editor the same 80 column width that TPaginesRTF lays the document out with, so lines
// break on screen where they break on paper. The page's margins are zero so that nothing is taken
// from that width.
void ConfiguraPaginaRTF(TM61WPRichText& parEditor, quint8 parTipus)
{
    rtf::PageSetup pagina;
    pagina.PaperWidth = DonaAmplada80ColumnesTwips();
    pagina.PaperHeight = rtf::CmToTwips(29.7);
    pagina.MarginLeft = pagina.MarginRight = pagina.MarginTop = pagina.MarginBottom = 0;
    pagina.MarginHeader = pagina.MarginFooter = 0;
    parEditor.Pagina = pagina;
    parEditor.setProperty("TipusPaginaRTF", int(parTipus));
    parEditor.setLineWrapMode(QTextEdit::FixedPixelWidth);
    parEditor.setLineWrapColumnOrWidth(DonaAmplada80ColumnesPixels());
    // Qt gives a document a margin of its own by default, which would narrow the lines and shift
    // every break.
    parEditor.document()->setDocumentMargin(0);
}

// Works out the page heights from the kind of message. The document is kept by reference: it must
// outlive this object, and a change to its text makes the page starts stale.
TPaginesRTF::TPaginesRTF(QTextDocument& parDocument, quint8 parTipus) : fDocument(parDocument)
{
    const auto [primera, seguents] = AlcadesPaginaRTF(parTipus);
    Pagina(MmAUnitats(primera), MmAUnitats(seguents));
}

// Takes the heights directly, in layout units and not in millimetres.
TPaginesRTF::TPaginesRTF(QTextDocument& parDocument, qreal parPrimera, qreal parSeguents) : fDocument(parDocument)
{
    Pagina(parPrimera, parSeguents);
}

void TPaginesRTF::Pagina(qreal parPrimera, qreal parSeguents)
{
    // The layout must come first, since the blocks' positions and lines read below are its result.
    // It acts on the document itself, not on a copy.
    rtf::LayOutDocument(fDocument, DonaAmplada80ColumnesPixels());
    // The engine's positions in layout units.
    const qreal escala = rtf::LayoutScale();
    fInicis = {0};
    qreal inici = 0;
    // At least one unit, so measures that leave no room cannot give a zero or negative page
    // height. The later pages get the same floor.
    qreal alcada = std::max<qreal>(parPrimera, 1);
    QAbstractTextDocumentLayout* disposicio = fDocument.documentLayout();
    for (QTextBlock bloc = fDocument.begin(); bloc.isValid(); bloc = bloc.next()) {
        const QRectF caixa = disposicio->blockBoundingRect(bloc);
        const QTextLayout* linies = bloc.layout();
        for (int i = 0; linies && i < linies->lineCount(); ++i) {
            const QTextLine linia = linies->lineAt(i);
            const qreal dalt = (caixa.top() + linia.y()) / escala;
            // A line never splits: one that does not fit starts the next page.
            if (dalt + linia.height() / escala > inici + alcada && dalt > inici) {
                inici = dalt;
                fInicis << inici;
                alcada = std::max<qreal>(parSeguents, 1);
            }
        }
    }
}

qreal TPaginesRTF::AlcadaTotal() const
{
    return fDocument.documentLayout()->documentSize().height() / rtf::LayoutScale();
}

void TPaginesRTF::DibuixaPagina(int parPagina, tLLCanvas& parCanvas, const QPoint& parOrigen) const
{
    if (parPagina < 0 || parPagina >= fInicis.size())
        return;
    const qreal de = fInicis.at(parPagina);
    // A page ends where the next starts. The last has no next, so it runs one unit past the
    // document's end and takes in whatever lies on the edge.
    const qreal fins = parPagina + 1 < fInicis.size() ? fInicis.at(parPagina + 1) : AlcadaTotal() + 1;
    TBandaRTFACanvas banda(parCanvas, parOrigen, de, fins);
    // The document is painted from its origin and the band object keeps what belongs to this page.
    // Pages are counted from 0 here and from 1 in the number passed on.
    rtf::PaintDocument(fDocument, QPointF(0, 0), parPagina + 1, NombrePagines(), banda);
}

// ---- The message report

namespace {

// The message file's parts as the report walks them.
struct TPartMissatge {
    // -1 means that there is no such part, which is how the loops over the parts find the end; 0
    // is a part that exists and is empty.
    qint64 Mida = -1;
    TCapcaleraPartSpool Capcalera;
};

}  // namespace

// The state of one run of the message report: the message file, the part being printed, the
// hidden RTF document and its pages, the text still to print and the attachment lines.
class TVariableLlistat {
public:
    // Tells Seguent how to go on from the record just printed: another line of text, another RTF
    // page, or the part after a page file.
    enum class TSeccio { Text, RTF, Pagina };

    QString Fitxer;         // the message file (a local copy in client/server mode)
    // Set when Fitxer is a temporary copy made for this run; the end of the run deletes the file
    // only then.
    bool CopiaLocal = false;
    // A send date-time was given (the message was sent).
    bool AmbDiaHora = false;
    QFile Stream;
    quint8 Medi = kMediEMail;
    int Seccio = 0;         // the part being printed
    int PartFirma = -1;     // the e-mail's RTF part, printed at the end
    TSeccio Mode = TSeccio::Text;
    // Declared before Pagines, which refers to it: members are destroyed in reverse order, so the
    // pages go first. Firma and PaginesFirma are in the same relation.
    QTextDocument Document;
    std::unique_ptr<TPaginesRTF> Pagines;
    int PaginaRTF = -1;
    QString TextRestant;
    QString LiniesAdjunts;
    bool AdjuntsFets = false;
    // The detail band's height as designed, kept while RTF pages stretch the band. 0 means that
    // nothing was saved and nothing is to be restored.
    qint32 AlcadaDetallDesada = 0;
    tLLPaginaGravada PaginaGravada;
    double DpiPaginaGravada = 96;
    QTextDocument Firma;
    std::unique_ptr<TPaginesRTF> PaginesFirma;

    // Also leaves Stream at the start of the part's content, on which the callers rely when they
    // read straight afterwards. Asking for another part in between moves the stream away.
    TPartMissatge Part(int parPart)
    {
        TPartMissatge part;
        part.Mida = DonaPartSpool(Stream, parPart, part.Capcalera);
        return part;
    }
    QByteArray Contingut(int parPart, qint64 parMaxim = -1)
    {
        const TPartMissatge part = Part(parPart);
        if (part.Mida < 0)
            return {};
        return Stream.read(parMaxim < 0 ? part.Mida : std::min(part.Mida, parMaxim));
    }
};

namespace {

// No RTF page is pending: DibuixaPagina draws nothing for a negative page.
constexpr int kPaginaNoPendent = -1;

void PosaVariable(TInforme& parInforme, const char* parNom, const TValorAval& parValor)
{
    parInforme.PosaVariableInforme(QLatin1String(parNom), parValor);
}
void PosaText(TInforme& parInforme, const char* parNom, const QString& parValor)
{
    PosaVariable(parInforme, parNom, TValorAval::Text(parValor));
}

// The attachment lines of the first run of attachments: a line break, then text 1368 with each
// name, each followed by a line break.
QString LiniesAdjuntsMissatge(TVariableLlistat& parEstat, const TFitxerDLL* parIdioma)
{
    int part = 0;
    // Skips to the first attachment, then takes the unbroken run of them. The second loop stops at
    // another kind of part, at an empty one or at the end of the file.
    TPartMissatge p = parEstat.Part(part);
    while (p.Mida >= 0 && p.Capcalera.Tipus != kPartSpoolAdjunt)
        p = parEstat.Part(++part);
    QString linies;
    for (; p.Mida > 0 && p.Capcalera.Tipus == kPartSpoolAdjunt; p = parEstat.Part(++part)) {
        // The part begins with the attachment's name, ended by a zero byte. At most 1024 bytes are
        // read for it, so the attachment itself is not loaded into memory.
        const QByteArray contingut = parEstat.Stream.read(std::min<qint64>(p.Mida, 1024));
        const QString nom = DescodificaCodePage(contingut.left(contingut.indexOf('\0')), CodePage::Windows1252);
        const QString marca = parIdioma ? TextInforme(parIdioma, kTextAdjuntMissatge) : TexteSenseHintM61(kTextAdjuntMissatge);
        linies += marca + u' ' + nom + QStringLiteral(")\r");
    }
    return linies.isEmpty() ? QString() : u'\r' + linies;
}

// The detail band of the report, which prints the text, the RTF pages and the page files.
TPlanaDisseny& BandaDetall(TInforme& parInforme)
{
    return *parInforme.Plana(parInforme.Detall);
}

// The height a detail band may take on a page, in twips: the paper within the margins less every
// other band, which may print on the same page (headers, footers, groups, the signature).
qint32 AlcadaUtilTwips(TInforme& parInforme)
{
    // The paper height is in tenths of a millimetre: 2970 gives 2970 * 1440 / 254 = 16837 twips. A
    // report without one counts as A4.
    const qint32 paper = parInforme.AltoPapel > 0 ? parInforme.AltoPapel * 1440 / 254 : 16838;
    const qint32 marges = std::abs(parInforme.MarSu()) + std::abs(parInforme.MarIn());
    qint32 bandes = 0;
    // The detail band is left out of the sum, so the answer stays the same after PosaAlcadaRTF has
    // stretched it.
    for (int i = 0; i < parInforme.count(); ++i)
        if (i != parInforme.Detall && parInforme.Plana(i))
            bandes += std::abs(parInforme.Plana(i)->THeight());
    // Example: paper 16838, margins 1134 and other bands 4000 leave 16838 - 1134 - 4000 - 60 =
    // 11644 twips. However crowded the page is, the result does not fall below 567, one
    // centimetre.
    return std::max<qint32>(paper - marges - bandes - 60, 567);
}

// Turns the message's parts into the records of the report. An object is made for each call, so
// whatever must last from one record to the next belongs in the run's state. Primer and Seguent
// answer true at the end, the private starters answer true when they have something to print;
// hence the negations.
class TRecorregutMissatge {
public:
    TRecorregutMissatge(TVariableLlistat& parEstat, TInforme& parInforme) : e(parEstat), fInforme(parInforme) {}

    // The first record; true when there is nothing to print.
    bool Primer()
    {
        PosaVariable(fInforme, "INFO_ENVIADO", TValorAval::Boolea(e.AmbDiaHora));
        // Gathered before any part is started, because the search moves the stream. The lines are
        // ready whether the body turns out to be HTML source, which takes them in its own text, or
        // RTF, which is followed by them.
        e.LiniesAdjunts = LiniesAdjuntsMissatge(e, fInforme.FitxerIdioma());
        // In an e-mail part 0 is printed when it is RTF or HTML source. In all other cases the
        // walk starts at part 1, and for an e-mail a file without a part 0 has nothing to print.
        if (e.Medi == kMediEMail) {
            const TPartMissatge cos = e.Part(0);
            if (cos.Mida < 0)
                return true;
            if (cos.Capcalera.Tipus == kPartSpoolRTF || cos.Capcalera.Tipus == kPartSpoolHTMLFont)
                return !Comenca(0);
        }
        return !Comenca(1);
    }

    // The next record; true when the report ends.
    bool Seguent()
    {
        switch (e.Mode) {
        case TVariableLlistat::TSeccio::RTF:
            // Each page of the RTF part is one record of the report, printed by a detail band as
            // high as the page.
            if (e.PaginaRTF + 1 < e.Pagines->NombrePagines()) {
                ++e.PaginaRTF;
                PosaAlcadaRTF();
                return false;
            }
            // The band must be back at its designed height before the next record, or each
            // following line of text would take up a whole page.
            RestauraDetall();
            e.PaginaRTF = kPaginaNoPendent;
            // The attachments come once, straight after the RTF body. Seccio is not moved, so when
            // their lines run out the walk goes on with the part after the body.
            if (!e.AdjuntsFets && !e.LiniesAdjunts.isEmpty()) {
                e.AdjuntsFets = true;
                return !ComencaText(e.LiniesAdjunts);
            }
            return !Comenca(e.Seccio + 1);
        case TVariableLlistat::TSeccio::Text:
            if (!e.TextRestant.isEmpty()) {
                SeguentLinia();
                return false;
            }
            return !Comenca(e.Seccio + 1);
        case TVariableLlistat::TSeccio::Pagina:
            // The page break belonged to the page file just printed; left on, it would put each
            // following line of text on a page of its own.
            BandaDetall(fInforme).SaltPlana = false;
            return !Comenca(e.Seccio + 1);
        }
        return true;
    }

private:
    // The section from part parPart on: the first printable one; false when none is left.
    bool Comenca(int parPart)
    {
        // Tries the parts in order and stays at the first that gives a record. A part that is
        // blank, or of a kind not printed, is passed over, and the first missing number ends the
        // report.
        for (int part = parPart;; ++part) {
            const TPartMissatge p = e.Part(part);
            if (p.Mida < 0)
                return false;
            e.Seccio = part;
            PosaVariable(fInforme, "SECCION_SPOOLER", TValorAval::Enter(part));
            switch (p.Capcalera.Tipus) {
            case kPartSpoolHTMLFont: {
                QByteArray text = e.Stream.read(std::min(p.Mida, kMaximTextMissatge));
                QString cos = DescodificaCodePage(text, CodePage::Windows1252) + u'\r';
                // Lines are parted by carriage returns alone: "a\r\nb" becomes "a\rb\r", the last
                // return being the one added above.
                cos.remove(u'\n');
                // The attachments join the body as more lines of the same text. The flag keeps the
                // attachment parts that follow from listing them again.
                if (!e.AdjuntsFets && !e.LiniesAdjunts.isEmpty()) {
                    cos += e.LiniesAdjunts;
                    e.AdjuntsFets = true;
                }
                if (ComencaText(cos))
                    return true;
                break;
            }
            case kPartSpoolRTF:
                if (ComencaRTF(e.Stream.read(p.Mida)))
                    return true;
                break;
            case kPartSpoolPagina:
                // An e-mail's page parts are its signature and its body page: not printed here.
                if (e.Medi != kMediEMail && ComencaPagina(p.Mida))
                    return true;
                break;
            case kPartSpoolInforme:
            case kPartSpoolInformeDespresText:
                if (ComencaPagina(p.Mida))
                    return true;
                break;
            case kPartSpoolAdjunt:
                // The attachments are listed after the body.
                if (e.Medi == kMediEMail && !e.AdjuntsFets && !e.LiniesAdjunts.isEmpty()) {
                    // Reached when the body has not listed them already. The whole run is in
                    // LiniesAdjunts, so the flag is raised at the first attachment and the others
                    // are passed over.
                    e.AdjuntsFets = true;
                    if (ComencaText(e.LiniesAdjunts))
                        return true;
                }
                break;
            default: break;  // the HTML rendering, the PDF's name
            }
        }
    }

    // Blank text is refused, so the caller moves on and no empty lines are printed. Otherwise the
    // first line is put in the report's variable at once, since it belongs to the record now
    // starting.
    bool ComencaText(const QString& parText)
    {
        e.Mode = TVariableLlistat::TSeccio::Text;
        e.TextRestant = parText;
        if (e.TextRestant.trimmed().isEmpty())
            return false;
        SeguentLinia();
        return true;
    }
    void SeguentLinia()
    {
        QString linia;
        // Takes the next line off the front of TextRestant. Seguent goes on until that is empty,
        // so each call has to shorten it.
        PartirLinia(e.TextRestant, false, linia);
        PosaText(fInforme, "TEXTOLINEA", linia);
    }

    bool ComencaRTF(const QByteArray& parRTF)
    {
        rtf::Read(parRTF, e.Document);
        // First and later pages get the same height, because each one is printed as a detail band
        // of this size and the other bands are already deducted.
        const qreal alcada = rtf::TwipsToUnits(AlcadaUtilTwips(fInforme));
        e.Pagines = std::make_unique<TPaginesRTF>(e.Document, alcada, alcada);
        e.Mode = TVariableLlistat::TSeccio::RTF;
        e.PaginaRTF = 0;
        // Saved before PosaAlcadaRTF replaces it. The order cannot be turned round, or the
        // stretched height would be restored as if it were the design's.
        e.AlcadaDetallDesada = BandaDetall(fInforme).THeight();
        PosaAlcadaRTF();
        PosaText(fInforme, "TEXTOLINEA", QStringLiteral(" "));
        return true;
    }
    // The detail band takes the height of the pending RTF page.
    void PosaAlcadaRTF()
    {
        TPlanaDisseny& detall = BandaDetall(fInforme);
        const qint32 alcada = AlcadaUtilTwips(fInforme);
        // The height is written as a negative number, like that of the signature band, which is
        // why the code that reads heights here takes absolute values.
        detall.SetTBounds(detall.TLeft(), detall.TTop(), detall.TWidth(), -alcada);
    }
    void RestauraDetall()
    {
        TPlanaDisseny& detall = BandaDetall(fInforme);
        if (e.AlcadaDetallDesada)
            detall.SetTBounds(detall.TLeft(), detall.TTop(), detall.TWidth(), e.AlcadaDetallDesada);
    }

    // A page file fills its own page: drawn over it when its record prints, then a new page.
    bool ComencaPagina(qint64 parMida)
    {
        // Cleared before and after a failed read, so a page that cannot be read prints blank and
        // never repeats the previous one.
        e.PaginaGravada.clear();
        if (!LlegeixPaginaGravadaSpool(e.Stream.read(parMida), e.PaginaGravada, e.DpiPaginaGravada))
            e.PaginaGravada.clear();
        e.Mode = TVariableLlistat::TSeccio::Pagina;
        PosaText(fInforme, "TEXTOLINEA", QString());
        // The break is asked for only when another part follows, so a page file at the end leaves
        // no empty page behind it. Looking ahead moves the stream, so it comes after the page was
        // read.
        BandaDetall(fInforme).SaltPlana = e.Part(e.Seccio + 1).Mida >= 0;
        return true;
    }

    TVariableLlistat& e;
    TInforme& fInforme;
};

// What a section draws besides its items: the pending RTF page and the page files on the detail
// band, the signature on the band after it.
void DibuixaSeccioMissatge(TVariableLlistat& parEstat, TInforme& parInforme, TPlanaDisseny& parPlana,
                           TCanvasInforme* parCanvas, qint32 parX, qint32 parY)
{
    // A sent message says so on its first page only: the page headers that follow the first
    // record are evaluated without it.
    if (&parPlana == parInforme.Plana(parInforme.Detall))
        PosaVariable(parInforme, "INFO_ENVIADO", TValorAval::Boolea(false));
    // The variable above is cleared even when there is nothing to draw on; the drawing below needs
    // a canvas.
    if (!parCanvas)
        return;
    if (&parPlana == parInforme.Plana(parInforme.Detall)) {
        // An RTF page is placed at the band's corner. A page file carries positions for the whole
        // sheet, so it is played straight onto the device without them.
        if (parEstat.Mode == TVariableLlistat::TSeccio::RTF && parEstat.Pagines)
            parEstat.Pagines->DibuixaPagina(parEstat.PaginaRTF, parCanvas->Dispositiu(), parCanvas->Punt(parX, parY));
        else if (parEstat.Mode == TVariableLlistat::TSeccio::Pagina)
            ReprodueixPaginaGravadaSpool(parEstat.PaginaGravada, parEstat.DpiPaginaGravada, parCanvas->Dispositiu());
        return;
    }
    // The signature needs a group, whose band follows the detail. It was laid out as a single
    // page, so page 0 is all of it, and the variable is turned off once it has been drawn.
    if (parInforme.NumeroGrups > 0 && parEstat.PaginesFirma && &parPlana == parInforme.Plana(parInforme.DonaPlanaPostDetall())) {
        parEstat.PaginesFirma->DibuixaPagina(0, parCanvas->Dispositiu(), parCanvas->Punt(parX, parY));
        PosaVariable(parInforme, "IMPRIMIR_FIRMA", TValorAval::Boolea(false));
    }
}

// Plain values, copied into the callbacks of ImprimeixMissatge, so a job can prepare itself
// without the caller's strings.
struct TDadesMissatge {
    QString Fitxer, Referencia, Assumpte, EmpresaEnvia, Empresa, Persona, Desti, DiaHora;
    quint8 Medi = kMediEMail;
};

// The preparation: the variables, the message file, the e-mail's signature. True when nothing
// is to print (no message file).
bool PreparaMissatge(TVariableLlistat& parEstat, TInforme& parInforme, const TDadesMissatge& parDades)
{
    PosaVariable(parInforme, "IMPRIMIR_FIRMA", TValorAval::Boolea(false));
    PosaVariable(parInforme, "SECCION_SPOOLER", TValorAval::Enter(0));
    PosaText(parInforme, "TEXTOLINEA", QString());
    PosaText(parInforme, "P_EMPENV", parDades.EmpresaEnvia);
    PosaText(parInforme, "C_EMAIL", parDades.Desti);
    PosaText(parInforme, "C_REF", parDades.Referencia);
    PosaText(parInforme, "C_EMPRESA", parDades.Empresa);
    PosaText(parInforme, "C_PERSONA", parDades.Persona);
    PosaText(parInforme, "C_ASUNTO", parDades.Assumpte);
    PosaVariable(parInforme, "INFO_ENVIADO", TValorAval::Boolea(false));
    // A given date-time marks the message as sent. One not yet sent shows the present moment
    // instead, but AmbDiaHora stays false, so it is not announced as sent.
    parEstat.AmbDiaHora = !parDades.DiaHora.isEmpty();
    const QString diaHora = parDades.DiaHora.isEmpty() ? DonaDiaHoraAra() : parDades.DiaHora;
    // The first eight characters are the date, the next two the hour and the two after them the
    // minutes, so "1430" after the date prints as 14:30. A date that cannot be read prints as
    // empty.
    const QDate dia = QDate::fromString(diaHora.left(8), QStringLiteral("yyyyMMdd"));
    PosaText(parInforme, "C_FECHA", dia.isValid() ? dia.toString(QStringLiteral("dd/MM/yy")) : QString());
    PosaText(parInforme, "C_HORA", diaHora.mid(8, 2) + u':' + diaHora.mid(10, 2));

    QString fitxer = parDades.Fitxer;
    // A leading asterisk marks a path to be used as it stands once the mark is taken off. Other
    // names are resolved by CamiSpool.
    const bool local = fitxer.startsWith(u'*');
    if (local)
        fitxer.remove(0, 1);
    else
        fitxer = CamiSpool(fitxer);
    // In client/server mode the file is first copied to this machine and the copy is read. If the
    // copying fails there is nothing to print.
    if (DadesClientServidor && !local) {
        const QString copia = DonaNomFitxerTemporal(QString(), false);
        if (!CopiaFitxer(parDades.Fitxer, true, copia, false))
            return true;
        fitxer = CamiLocal(copia);
        parEstat.CopiaLocal = true;
    }
    parEstat.Fitxer = fitxer;
    parEstat.Stream.setFileName(fitxer);
    if (!parEstat.Stream.open(QIODevice::ReadOnly))
        return true;
    PosaText(parInforme, "FITXER_TMP_SPOOLER", parDades.Fitxer);
    parEstat.Medi = parDades.Medi;
    // Part 0 is the body, so the search starts at 1. It is made only when the report has a group,
    // as the signature is printed on the band after the detail.
    if (parDades.Medi == kMediEMail && parInforme.NumeroGrups > 0) {
        for (int part = 1;; ++part) {
            const TPartMissatge p = parEstat.Part(part);
            if (p.Mida < 0)
                break;
            if (p.Capcalera.Tipus != kPartSpoolPagina)
                continue;
            // The e-mail's body page (".C01") comes first; its RTF text is the signature.
            const QByteArray rtf = parEstat.Stream.read(p.Mida);
            if (!rtf.startsWith("{\\rtf"))
                continue;
            parEstat.PartFirma = part;
            rtf::Read(rtf, parEstat.Firma);
            // A page height that no signature reaches keeps it all on one page.
            parEstat.PaginesFirma = std::make_unique<TPaginesRTF>(parEstat.Firma, 1e9, 1e9);
            PosaVariable(parInforme, "IMPRIMIR_FIRMA", TValorAval::Boolea(true));
            TPlanaDisseny& firma = *parInforme.Plana(parInforme.DonaPlanaPostDetall());
            // The band gets the signature's height now, before the first record: AlcadaUtilTwips
            // deducts this band when it works out the room for the RTF pages, so setting it later
            // would make them too tall.
            firma.SetTBounds(firma.TLeft(), firma.TTop(), DonaAmplada80ColumnesTwips(),
                             -rtf::UnitsToTwips(parEstat.PaginesFirma->AlcadaTotal()));
            break;
        }
    }
    return false;
}

QStringList ParametresMissatge(const TDadesMissatge& parDades, const QString& parTitol, bool parBotoEnviar,
                               int parNumDestinataris, quint8 parMode)
{
    QString titol = parTitol;
    if (parNumDestinataris > 0)
        titol += TextDestinataris(parNumDestinataris);
    const QString medi = parDades.Medi == kMediEMail ? QStringLiteral("E") : parDades.Medi == kMediFax ? QStringLiteral("F")
                                                                                                      : QStringLiteral("I");
    QString boto = parDades.Medi == kMediEMail ? QStringLiteral("EMAIL") : parDades.Medi == kMediFax ? QStringLiteral("FAX")
                                                                                                     : QStringLiteral("IMPRES");
    // Examples: a fax to three recipients gives "NFAX", an e-mail to one, or with no count given,
    // "1EMAIL".
    boto = (parNumDestinataris > 1 ? QStringLiteral("N") : QStringLiteral("1")) + boto;
    // The "-" fills the place when nothing is exported, so the list has the same entries in every
    // mode.
    const QString exporta = parMode == kLlistatExportarAFitxer
                                ? ParametreControl(QStringLiteral("FICHERO_A_EXPORTAR")) + DonaNomTemporalCua() + QStringLiteral(".PW")
                                : QStringLiteral("-");
    // The first ten entries carry no keyword, so their position is what tells them apart and they
    // must keep their order. The title is closed by character 2, which marks where it ends; the
    // button, added last, has no such mark.
    QStringList parametres{parDades.Fitxer, parDades.Referencia, parDades.Assumpte, parDades.EmpresaEnvia,
                           parDades.Empresa, parDades.Persona, parDades.DiaHora, parDades.Desti, medi, exporta,
                           ParametreControl(QStringLiteral("PREVIEWSINCONFIG")),
                           ParametreControl(QStringLiteral("PREVIEWSINEXPORTNIEMAIL")),
                           ParametreControl(QStringLiteral("NO_PAUTADO")),
                           ParametreControl(QStringLiteral("NO_HINTAPREVIEW")),
                           ParametreControl(QStringLiteral("PREVIEWTITULO:"), titol + QChar(2))};
    // "1IMPRES" has no button of its own; the listing run reads the button to the string's end.
    if (parBotoEnviar && boto != u"1IMPRES")
        parametres << ParametreControl(QStringLiteral("PREVIEWBOTONFIN:"), boto);
    return parametres;
}

}  // namespace

quint16 ImprimeixMissatge(const QString& parFitxer, const QString& parTitol, const QString& parReferencia,
                          const QString& parAssumpte, const QString& parEmpresaEnvia, const QString& parEmpresa,
                          const QString& parPersona, const QString& parDesti, const QString& parDiaHora,
                          bool parBotoEnviar, int parNumDestinataris, quint8 parMedi, quint8 parMode)
{
    const TDadesMissatge dades{parFitxer, parReferencia, parAssumpte, parEmpresaEnvia, parEmpresa,
                               parPersona, parDesti,     parDiaHora,  parMedi};
    // Shared by the three callbacks, so the states live as long as any job still holds one of
    // them, even after this function has returned.
    auto estats = std::make_shared<TEstatsPerTreball<TVariableLlistat>>();
    const TM61OnPrepara prepara = [estats, dades](DadesTreball& parTreball) {
        TInforme& informe = *parTreball.Informe->DonaInforme();
        TVariableLlistat& estat = estats->Nou(parTreball);
        if (PreparaMissatge(estat, informe, dades))
            return true;
        // The drawing callback holds a plain pointer to the state. It stays good until Treu, and
        // the final callback removes the drawing callback before that.
        TVariableLlistat* e = &estat;
        informe.OnImprimeixSeccio = [e](TInforme& parInforme, TPlanaDisseny& parPlana, TCanvasInforme* parCanvas,
                                        qint32 parX, qint32 parY) {
            DibuixaSeccioMissatge(*e, parInforme, parPlana, parCanvas, parX, parY);
        };
        return false;
    };
    const TM61OnSeguent seguent = [estats](DadesTreball& parTreball, TOperacioNext parOperacio) {
        // A job that has no state has no records either; answering true ends it.
        TVariableLlistat* estat = estats->De(parTreball);
        if (!estat)
            return true;
        TInforme& informe = *parTreball.Informe->DonaInforme();
        TRecorregutMissatge recorregut(*estat, informe);
        if (parOperacio == TOperacioNext::toFirst)
            return recorregut.Primer();
        return recorregut.Seguent();
    };
    // The order matters: first the report lets go of the state, then the file is closed, then a
    // temporary copy is deleted, which Windows would refuse while it is open, and last the state
    // is dropped.
    const TM61OnFinal final = [estats](DadesTreball& parTreball) {
        if (parTreball.Informe && parTreball.Informe->InformeCarregat())
            parTreball.Informe->InformeCarregat()->OnImprimeixSeccio = nullptr;
        if (TVariableLlistat* estat = estats->De(parTreball)) {
            estat->Stream.close();
            if (estat->CopiaLocal)
                QFile::remove(estat->Fitxer);
        }
        estats->Treu(parTreball);
        return false;
    };
    return ExecutaLlistat(false, parMode, QStringLiteral("M61MAILI"), 0, {}, {},
                          ParametresMissatge(dades, parTitol, parBotoEnviar, parNumDestinataris, parMode), prepara,
                          final, seguent);
}

quint16 ImprimeixEntradaSpool(TM61Taula& parSpool, const QString& parCarpetaSpool, quint8 parMode)
{
    auto camp = [&parSpool](const char* parNom) { return parSpool.FieldByName(QLatin1String(parNom)).AsString().trimmed(); };
    const QString desti = camp("S_TELFAX");
    // Only an entry in state "S" passes on its date-time. ImprimeixMissatge takes an empty one as
    // a message that has not been sent.
    const QString diaHora = camp("S_ESTADO") == u"S" ? camp("S_DIAHORA") : QString();
    // The medium is judged by the destination: with an "@" it is an e-mail, otherwise a fax. A
    // stored entry is printed without a send button and without a count of recipients.
    return ImprimeixMissatge(NormalitzaCarpetaSpool(parCarpetaSpool) + camp("S_FICH"), QString(), camp("S_USUENVL"),
                             camp("S_ASUNTO"), camp("S_EMPENV"), camp("S_EMPRESA"), camp("S_USUREC"), desti, diaHora,
                             false, 0, desti.contains(u'@') ? kMediEMail : kMediFax, parMode);
}

// ---- The pieces of a message being prepared

namespace {

// The run's result; parExecutat tells whether the report ran at all (no usable printer, no
// report: it did not).
quint16 ExecutaPeces(quint8 parMode, int parNumDestinataris, const QStringList& parOpcions, bool* parExecutat = nullptr)
{
    const TW14ConfiguracioImpressora configuracio = ConfiguracioImpressoraM61();
    // A run may change the global printer settings; the copy taken at the start is put back on
    // every way out.
    const auto restaura = qScopeGuard([configuracio] { ConfiguracioImpressoraM61() = configuracio; });
    QString titol = u' ' + TexteSenseHintM61(kTextPecesMissatge);
    if (parNumDestinataris > 0)
        titol += TextDestinataris(parNumDestinataris);
    QStringList parametres{ParametreControl(QStringLiteral("PREVIEWTITULO:"), titol + QChar(2)),
                           ParametreControl(QStringLiteral("PREVIEWSINEXPORTNIEMAIL"))};
    if (parNumDestinataris > 0)
        parametres << ParametreControl(QStringLiteral("PREVIEWENVIOMULTIPLE"));
    // The caller's options go at the end, because the name in PREVIEWBOTONFIN: is read to the end
    // of the string and would swallow whatever came after it.
    parametres << ParametreControl(QStringLiteral("PREVIEWSINMODIF")) << ParametreControl(QStringLiteral("NO_PAUTADO"))
               << parOpcions;
    // Place of one job in the sequence of piece files: the page number, whether it is still among
    // the ".C" pieces, and the page loaded for the current record.
    struct TEstatPeces {
        int Pagina = 1;
        bool Caratula = false;
        tLLPaginaGravada Registres;
        double Dpi = 96;
    };
    auto estats = std::make_shared<TEstatsPerTreball<TEstatPeces>>();
    const QString base = DonaNomTemporalCua();
    // Page 1 is ".C01" in the first series and ".001" in the second; page 12 is ".C12" and ".012".
    auto peca = [base](const TEstatPeces& parEstat) {
        return base + (parEstat.Caratula ? QStringLiteral(".C%1").arg(parEstat.Pagina, 2, 10, QLatin1Char('0'))
                                         : QStringLiteral(".%1").arg(parEstat.Pagina, 3, 10, QLatin1Char('0')));
    };
    // The page shown is the piece read when its record came.
    auto llegeix = [peca](TEstatPeces& parEstat) {
        QByteArray bytes;
        // A piece that cannot be loaded marks the end of its series. It differs from one that
        // loads but does not parse, which still counts as a page.
        if (!CarregaFitxerAStream(peca(parEstat), bytes))
            return false;
        parEstat.Registres.clear();
        // A piece that cannot be read is a blank page.
        if (!LlegeixPaginaGravadaSpool(bytes, parEstat.Registres, parEstat.Dpi))
            parEstat.Registres.clear();
        return true;
    };
    // Set by the preparation callback and read once the run is over. It is shared, not a local
    // captured by reference, because a job may keep the callback after this function returns.
    auto executat = std::make_shared<bool>(false);
    const TM61OnPrepara prepara = [estats, base, executat](DadesTreball& parTreball) {
        *executat = true;
        TEstatPeces* estat = &estats->Nou(parTreball);
        estat->Caratula = ExisteixFitxer(base + QStringLiteral(".C01"), false);
        TInforme& informe = *parTreball.Informe->DonaInforme();
        TPlanaDisseny* detall = informe.Plana(informe.Detall);
        // Only the detail band draws, once for each record, and the piece is played over the whole
        // sheet whatever the band's position.
        informe.OnImprimeixSeccio = [estat, detall](TInforme&, TPlanaDisseny& parPlana, TCanvasInforme* parCanvas, qint32,
                                                    qint32) {
            if (parCanvas && &parPlana == detall)
                ReprodueixPaginaGravadaSpool(estat->Registres, estat->Dpi, parCanvas->Dispositiu());
        };
        return false;
    };
    const TM61OnSeguent seguent = [estats, llegeix, base](DadesTreball& parTreball, TOperacioNext parOperacio) {
        TEstatPeces* estat = estats->De(parTreball);
        if (!estat)
            return true;
        TInforme& informe = *parTreball.Informe->DonaInforme();
        if (parOperacio == TOperacioNext::toFirst) {
            // Going to the first record starts the sequence over, and looks again whether there is
            // a ".C" series.
            estat->Pagina = 1;
            estat->Caratula = ExisteixFitxer(base + QStringLiteral(".C01"), false);
        } else {
            ++estat->Pagina;
        }
        bool hiHa = llegeix(*estat);
        // When the ".C" series ends, the numbered one starts at page 1 within the same step. With
        // .C01, .C02, .001 and .002 there are four records: the failed try at .C03 falls through
        // to .001, and the one at .003 ends the report.
        if (!hiHa && estat->Caratula) {
            estat->Caratula = false;
            estat->Pagina = 1;
            hiHa = llegeix(*estat);
        }
        // Every piece is a page of its own.
        informe.Plana(informe.Detall)->SaltPlana = hiHa;
        return !hiHa;
    };
    const TM61OnFinal final = [estats](DadesTreball& parTreball) {
        // The report must not keep a callback that points to the state dropped just below.
        if (parTreball.Informe && parTreball.Informe->InformeCarregat())
            parTreball.Informe->InformeCarregat()->OnImprimeixSeccio = nullptr;
        estats->Treu(parTreball);
        return false;
    };
    const quint16 resultat = ExecutaLlistat(false, parMode, QStringLiteral("M61MAILC"), 0, {}, {}, parametres, prepara,
                                            final, seguent);
    // Lets the caller tell a run that ended with result 0 from one whose preparation was never
    // reached.
    if (parExecutat)
        *parExecutat = *executat;
    return resultat;
}

// The letters printed at once, without a thread: true when the run printed them.
bool ImprimeixPeces(int parNumCartes)
{
    // Without a thread the run is over when ExecutaPeces returns, so the flag and the result are
    // final. Both are needed: the result alone does not show that the report was started.
    bool executat = false;
    const quint16 resultat =
        ExecutaPeces(kLlistatImprimir, parNumCartes, {ParametreControl(QStringLiteral("NO_THREAD"))}, &executat);
    return executat && resultat == 0;
}

}  // namespace

// True only when the preview was closed with its send button; closing it in another way means that
// the message is not to go out.
bool PrevisualitzaPeces(quint8 parMode, int parNumDestinataris)
{
    return ExecutaPeces(parMode, parNumDestinataris, {}) == kResultatBotoEnviar;
}

bool ImprimeixCartes(bool parPrevisualitzar, int parNumCartes)
{
    // Without a preview the letters go straight to the printer. With one there are two runs over
    // the same pieces, and the second takes place only after the first was accepted.
    if (!parPrevisualitzar)
        return ImprimeixPeces(parNumCartes);
    // The preview's print button ends it with the letters accepted; then they are printed.
    if (ExecutaPeces(kLlistatPrevisualitzar, parNumCartes, {ParametreControl(QStringLiteral("PREVIEWBOTONFIN:"),
                                                                             QStringLiteral("NIMPRES"))})
        != kResultatBotoEnviar)
        return false;
    return ImprimeixPeces(parNumCartes);
}

// Leaves a ".C01" piece behind in any case, merged by the hook or empty. ExecutaPeces looks for
// that file to decide whether the ".C" series comes first, and writing the empty one also replaces
// a body left by an earlier message.
void PreparaCosEMail(const tM61EnvDadesSpooler& parDades)
{
    const QString peca = DonaNomTemporalCua() + QStringLiteral(".C01");
    // The hook is called only with the mark set and a function assigned. If it answers false, the
    // empty piece is written as if there were no hook.
    if (MarcaFaxImpressora && OnFusionaCosMissatge && OnFusionaCosMissatge(parDades, peca))
        return;
    GravaStreamAFitxer(peca, QByteArray());
}
