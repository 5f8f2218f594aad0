/*
 * Holds the decisions behind the RTF toolbar's commands as free functions, so each result follows
 * from the arguments. The only shared state is the registry of dialog openers, filled by
 * RegistraDialegRTF and read by DialegRTF. The rest are conversions, several of them in pairs:
 * page or cell format to named dialog options and back, line spacing item to spacing and back,
 * palette index to colour and back. Units differ between the two directions of the page pair, so
 * its options are not interchangeable. In the cell pair, an option left out of the answer clears
 * the property it stands for.
 */
#include "RtfToolbarLogic.h"

#include <QFileInfo>
#include <QHash>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTableCellFormat>

#include <array>
#include <cmath>

namespace {

// A function-local static is built on first use, so openers can be registered from other static
// initialisers whatever their order. There is no lock around it.
QHash<QString, tObreDialegRTF>& dialegs()
{
    static QHash<QString, tObreDialegRTF> registre;
    return registre;
}

// A length of the field, read as the old editor did: the digits it starts with, 0 otherwise.
int enterTolerant(const QString& parText)
{
    // Surrounding blanks are dropped first, so " 12 " gives 12 and "-5x" gives -5. A sign with no
    // digit after it gives 0.
    const QString text = parText.trimmed();
    int i = 0;
    const bool negatiu = text.startsWith(u'-');
    if (negatiu || text.startsWith(u'+'))
        ++i;
    int valor = 0;
    // The bound on valor is tested before each digit is added, so the result has at most six
    // digits (99999 can still become 999999) and cannot overflow an int however long the text is.
    for (; i < text.size() && text.at(i).isDigit() && valor < 100000; ++i)
        valor = valor * 10 + text.at(i).digitValue();
    return negatiu ? -valor : valor;
}

// A paper width of 11906 twips gives 21.0009 cm and so 210 mm. The rounding is what lets
// OpcionsPaginaRTF compare sizes with exact whole numbers.
int mm(int parTwips)
{
    // Twips to centimetres, then to whole millimetres.
    return int(std::lround(parTwips / 566.929 * 10.0));
}

// A missing option and one that does not convert to a number both give parPerDefecte, so a caller
// that must tell "absent" from 0 passes -1.
int opcioEnter(const tM72Opcions& parOpcions, const char* parClau, int parPerDefecte = 0)
{
    const QVariant valor = parOpcions.fBuscaValorOpcio(QLatin1String(parClau));
    bool ok = false;
    const int enter = valor.toInt(&ok);
    return ok ? enter : parPerDefecte;
}

bool opcioBool(const tM72Opcions& parOpcions, const char* parClau)
{
    const QVariant valor = parOpcions.fBuscaValorOpcio(QLatin1String(parClau));
    // Text is judged here because QVariant::toBool takes any string other than empty, "0" or
    // "false" as true, which would turn "N" into true.
    if (valor.typeId() == QMetaType::QString) {
        const QString text = valor.toString().trimmed().toUpper();
        return text == QLatin1String("S") || text == QLatin1String("TRUE") || text == QLatin1String("1");
    }
    return valor.toBool();
}

// Ties each side's bit to its option key. The same text with "Color" added is the key of that
// side's colour, so reading and applying the options both depend on these names.
constexpr std::array<std::pair<rtf::CellSide, const char*>, 4> cCostats = {{
    {rtf::CellTop, "btnTop"},
    {rtf::CellBottom, "btnBottom"},
    {rtf::CellLeft, "btnLeft"},
    {rtf::CellRight, "btnRight"},
}};

}  // namespace

void RegistraDialegRTF(const QString& parNom, tObreDialegRTF parObre)
{
    // Registering a name again replaces its earlier opener.
    if (parObre)
        dialegs().insert(parNom, std::move(parObre));
    else
        dialegs().remove(parNom);
}

tObreDialegRTF DialegRTF(const QString& parNom)
{
    // The opener is returned as a copy, so the caller can go on using it even if the name is taken
    // out meanwhile. Test it before calling: an unknown name gives an empty function.
    return dialegs().value(parNom);
}

// Builds both the stored name and the sample text. "0008?NOM" has length 8 and one question mark:
// the text becomes "NOM ", then "NOM XXX", then "NOM XXX?", and the name "0008NOM?". The question
// marks count towards the length, which is why they are subtracted at every step.
tRTFCampBuilder CampDesDeExpressio(const QString& parExpressio)
{
    const int longitud = enterTolerant(parExpressio.left(4));
    QString expressio = parExpressio.mid(4).trimmed();
    int preguntes = 0;
    // Blanks are trimmed after each mark, so "? ?NOM" also counts two. A third "?" stays in the
    // expression.
    while (preguntes < 2 && expressio.startsWith(u'?')) {
        expressio = expressio.mid(1).trimmed();
        ++preguntes;
    }
    QString text = expressio;
    // One blank separates the expression from the X filling, and is added only if there is room
    // for it. An empty expression gets no blank and is filled with X alone.
    if (preguntes + text.size() < longitud && !text.trimmed().isEmpty())
        text += u' ';
    if (preguntes + text.size() < longitud)
        text += QString(longitud - preguntes - text.size(), u'X');
    else if (preguntes + text.size() > longitud)
        text = text.left(std::max(0, longitud - preguntes));
    text += QString(preguntes, u'?');
    tRTFCampBuilder camp;
    if (text.trimmed().isEmpty())
        return camp;
    // The four digits are the size of the text actually built, which can exceed the length asked
    // for when the marks alone are longer. The expression goes in whole even where the text was
    // cut: "0003CLIENT" shows "CLI" but keeps the name "0003CLIENT".
    camp.Nom = QStringLiteral("%1").arg(text.size(), 4, 10, QLatin1Char('0')) + expressio + QString(preguntes, u'?');
    camp.Text = text.trimmed();
    camp.Pregunta = preguntes > 0;
    return camp;
}

tM72Opcions OpcionsConstructorCampsRTF(const tRTFEntradaCamps& e)
{
    // Works on a copy, so the owner's options stay as they were for the next field.
    tM72Opcions opcions = e.OpcionsPropietari;
    opcions.fPosaValorOpcio(QStringLiteral("#estextoRTF#"), true);
    if (e.EditantMembreteGenerador)
        opcions.fPosaValorOpcio(QStringLiteral("#textoRTFSin?_??#"), true);
    // A merge query decides before anything else and writes over the owner's own tables. The
    // temporary table pair is used only if both of its options exist; otherwise the functions are
    // used, and the plain query is the last resort.
    if (e.FusioAmbQuery) {
        const tM72Opcions& f = e.OpcionsFusio;
        if (f.ExisteixOpcio(QStringLiteral("#tablas#")) && f.ExisteixOpcio(QStringLiteral("#DefsTaulaTemporal#"))) {
            opcions.fPosaValorOpcio(QStringLiteral("#tablas#"), f.fBuscaValorOpcio(QStringLiteral("#tablas#")));
            opcions.fPosaValorOpcio(QStringLiteral("#DefsTaulaTemporal#"),
                                    f.fBuscaValorOpcio(QStringLiteral("#DefsTaulaTemporal#")));
        } else if (f.ExisteixOpcio(QStringLiteral("#funciones#"))) {
            opcions.fPosaValorOpcio(QStringLiteral("#funciones#"), f.fBuscaValorOpcio(QStringLiteral("#funciones#")));
            if (f.ExisteixOpcio(QStringLiteral("#defslongitud_funciones#")))
                opcions.fPosaValorOpcio(QStringLiteral("#defslongitud_funciones#"),
                                        f.fBuscaValorOpcio(QStringLiteral("#defslongitud_funciones#")));
        } else {
            opcions.fPosaValorOpcio(QStringLiteral("#querySQL#"), e.QueryFusio);
        }
    } else if (!opcions.ExisteixOpcio(QStringLiteral("#tablas#"))) {
        QString taules;
        if (!e.MostrarTaula.isEmpty())
            taules = e.EditantMembreteGenerador && e.EditantMembreteCartes
                         ? e.CodiPrograma + QStringLiteral("INI,") + e.MostrarTaula
                         : e.MostrarTaula;
        else if (e.MostrarNomesTaulaINI)
            taules = e.CodiPrograma + QStringLiteral("INI");
        else if (e.MostrarNomesTaulaINIiUSU)
            taules = e.CodiPrograma + QStringLiteral("INI,USUARIOS");
        else
            taules = QStringLiteral("*");
        opcions.fPosaValorOpcio(QStringLiteral("#tablas#"), taules);
    }
    // Written last so that an expression left in the owner's options does not carry over into the
    // new field.
    opcions.fPosaValorOpcio(QStringLiteral("#expresion#"), QString());
    return opcions;
}

tM72Opcions OpcionsPaginaRTF(const rtf::PageSetup& p, bool parTeNumeroPagina)
{
    const int ample = mm(p.PaperWidth);
    const int alt = mm(p.PaperHeight);
    // Strictly wider than high, so square paper counts as portrait.
    const bool horitzontal = p.PaperWidth > p.PaperHeight;
    int paper = 0;
    // Both orientations of a size match the same paper, since the orientation travels in its own
    // option. 1 is 210 x 297 mm and 2 is 216 x 279 mm; 0 is any other size and is the only case in
    // which Alto and Ancho carry values.
    if ((ample == 210 && alt == 297) || (ample == 297 && alt == 210))
        paper = 1;
    else if ((ample == 216 && alt == 279) || (ample == 279 && alt == 216))
        paper = 2;
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("Papel"), paper);
    opcions.fPosaValorOpcio(QStringLiteral("Alto"), paper == 0 ? alt : 0);
    opcions.fPosaValorOpcio(QStringLiteral("Ancho"), paper == 0 ? ample : 0);
    opcions.fPosaValorOpcio(QStringLiteral("Mostrar_Numero_Pagina"), parTeNumeroPagina);
    opcions.fPosaValorOpcio(QStringLiteral("Orientacion"), horitzontal ? 1 : 0);
    opcions.fPosaValorOpcio(QStringLiteral("Margen_Izquierdo"), mm(p.MarginLeft));
    opcions.fPosaValorOpcio(QStringLiteral("Margen_Derecho"), mm(p.MarginRight));
    opcions.fPosaValorOpcio(QStringLiteral("Margen_Superior"), mm(p.MarginTop));
    opcions.fPosaValorOpcio(QStringLiteral("Margen_Inferior"), mm(p.MarginBottom));
    return opcions;
}

// Starts from the current page so that whatever the dialog does not cover is kept. Lengths in the
// options are taken as twips without conversion, whereas OpcionsPaginaRTF writes millimetres, so
// its result cannot be passed straight in here.
rtf::PageSetup PaginaDesDeOpcions(const tM72Opcions& o, const rtf::PageSetup& parPagina)
{
    rtf::PageSetup p = parPagina;
    int alt = 0, ample = 0;
    // A missing or unreadable Papel is treated as 1, and unknown values take the same default
    // branch.
    switch (opcioEnter(o, "Papel", 1)) {
    case 0:
        alt = opcioEnter(o, "Alto");
        ample = opcioEnter(o, "Ancho");
        break;
    case 2:
        alt = rtf::CmToTwips(27.9);
        ample = rtf::CmToTwips(21.6);
        break;
    default:
        alt = rtf::CmToTwips(29.7);
        ample = rtf::CmToTwips(21);
        break;
    }
    // Landscape turns the paper: its width is the longer side.
    const bool horitzontal = opcioEnter(o, "Orientacion") == 1;
    // Swaps only when the sides disagree with the orientation. Paper 2 in landscape starts as
    // height 27.9 and width 21.6 cm, so the sides change places; custom sizes entered already
    // turned are left alone.
    if (horitzontal != (ample > alt))
        std::swap(alt, ample);
    // A custom size with a zero or negative side is ignored and the previous paper stays.
    if (alt > 0 && ample > 0) {
        p.PaperHeight = alt;
        p.PaperWidth = ample;
    }
    // Margins are replaced unconditionally: one missing from the options becomes 0 and does not
    // keep its earlier value.
    p.MarginLeft = opcioEnter(o, "Margen_Izquierdo");
    p.MarginRight = opcioEnter(o, "Margen_Derecho");
    p.MarginTop = opcioEnter(o, "Margen_Superior");
    p.MarginBottom = opcioEnter(o, "Margen_Inferior");
    return p;
}

bool TeNumeroPaginaRTF(const rtf::RichText& parText)
{
    // Any footer with content counts as a page number; its text is not examined.
    // PosaNumeroPaginaRTF therefore leaves a hand-written footer untouched when asked to show the
    // number.
    const rtf::HeaderFooter* peu = parText.First(rtf::HeaderFooterKind::Footer);
    return peu && !peu->Empty();
}

void PosaNumeroPaginaRTF(rtf::RichText& parText, bool parMostrar)
{
    if (parMostrar == TeNumeroPaginaRTF(parText))
        return;
    // All footers go, including empty ones that the test above treats as absent, so the new one
    // does not compete with a leftover.
    parText.HeadersFooters.removeIf(
        [](const rtf::HeaderFooter& b) { return b.Kind == rtf::HeaderFooterKind::Footer; });
    if (!parMostrar)
        return;
    parText.Page.MarginHeader = 0;
    parText.Page.MarginFooter = 0;
    auto peu = std::make_shared<QTextDocument>();
    peu->setDocumentMargin(0);
    peu->setDefaultFont(parText.Body->defaultFont());
    QTextCursor cursor(peu.get());
    // Each pass closes a paragraph holding one blank, which leaves the cursor in a fifth
    // paragraph. Only that one receives the centred format set below.
    for (int i = 0; i < 4; ++i) {
        cursor.insertText(QStringLiteral(" "));
        cursor.insertBlock();
    }
    QTextBlockFormat centrat;
    centrat.setAlignment(Qt::AlignHCenter);
    // The footer distance is now 0, so this paragraph margin is what keeps the number clear of the
    // bottom edge.
    centrat.setBottomMargin(rtf::TwipsToUnits(parText.Page.MarginBottom));
    cursor.setBlockFormat(centrat);
    cursor.insertText(QStringLiteral("- "));
    QTextCharFormat pagina;
    // The "1" is only what the editor displays; the property marks it as the page field.
    pagina.setProperty(rtf::PageFieldProperty, QStringLiteral("PAGE"));
    cursor.insertText(QStringLiteral("1"), pagina);
    // The explicit plain format stops the closing dash from inheriting the field property of the
    // "1" before it.
    cursor.insertText(QStringLiteral(" -"), QTextCharFormat());
    parText.SetHeaderFooter(rtf::HeaderFooterKind::Footer, rtf::PageRange::AllPages, peu);
}

QColor ColorPaletaRTF(int parIndex)
{
    static const std::array<QColor, 16> paleta = {
        QColor(0, 0, 0),       QColor(0, 0, 255),     QColor(0, 255, 255), QColor(0, 255, 0),
        QColor(255, 0, 255),   QColor(255, 0, 0),     QColor(255, 255, 0), QColor(255, 255, 255),
        QColor(0, 0, 128),     QColor(0, 128, 128),   QColor(0, 128, 0),   QColor(128, 0, 128),
        QColor(128, 0, 0),     QColor(128, 128, 0),   QColor(128, 128, 128), QColor(192, 192, 192),
    };
    // An index outside 0 to 15 gives an invalid colour, which IndexPaletaRTF turns back into -1.
    return parIndex >= 0 && parIndex < 16 ? paleta.at(parIndex) : QColor();
}

// Picks the smallest squared distance in red, green and blue. For (200, 0, 0) pure red is at 55² =
// 3025 and dark red at 72² = 5184, so the answer is 5. Colours outside the palette are thus
// changed by a round trip through the dialog.
int IndexPaletaRTF(const QColor& parColor)
{
    if (!parColor.isValid())
        return -1;
    int millor = 0;
    int distancia = INT_MAX;
    for (int i = 0; i < 16; ++i) {
        const QColor c = ColorPaletaRTF(i);
        const int d = (c.red() - parColor.red()) * (c.red() - parColor.red())
                      + (c.green() - parColor.green()) * (c.green() - parColor.green())
                      + (c.blue() - parColor.blue()) * (c.blue() - parColor.blue());
        // The strict comparison gives a tie to the lower index.
        if (d < distancia) {
            distancia = d;
            millor = i;
        }
    }
    return millor;
}

tM72Opcions OpcionsCeldaRTF(const QTextFormat& f)
{
    tM72Opcions o;
    // Every key is written with a neutral value first, so the dialog finds the full set even for a
    // cell with no borders or shading.
    for (const char* clau : {"Punteado", "Doble", "btnAll", "btnTop", "btnBottom", "btnLeft", "btnRight"})
        o.fPosaValorOpcio(QLatin1String(clau), false);
    for (const char* clau : {"Ancho", "Espacio", "ColorSombra", "PorcentajeSombra"})
        o.fPosaValorOpcio(QLatin1String(clau), 0);
    for (const char* clau : {"btnAllColor", "btnTopColor", "btnBottomColor", "btnLeftColor", "btnRightColor"})
        o.fPosaValorOpcio(QLatin1String(clau), -1);
    const int costats = f.intProperty(rtf::CellBordersProperty);
    if (costats != 0) {
        const int tipus = f.intProperty(rtf::CellBorderTypeProperty);
        o.fPosaValorOpcio(QStringLiteral("Punteado"), tipus == rtf::CellBorderDotted);
        o.fPosaValorOpcio(QStringLiteral("Doble"), tipus == rtf::CellBorderDouble);
        o.fPosaValorOpcio(QStringLiteral("Ancho"), f.intProperty(rtf::CellBorderWidthProperty));
        o.fPosaValorOpcio(QStringLiteral("Espacio"), f.intProperty(rtf::CellBorderSpaceProperty));
        QList<int> colors;
        for (const auto& [costat, clau] : cCostats) {
            const bool te = costats & costat;
            o.fPosaValorOpcio(QLatin1String(clau), te);
            const int propietat = rtf::CellBorderColourProperty(costat);
            // A colour is reported only for a side that is drawn; one stored on a side without
            // border shows as -1.
            const int color = te && f.hasProperty(propietat) ? IndexPaletaRTF(f.colorProperty(propietat)) : -1;
            o.fPosaValorOpcio(QLatin1String(clau) + QStringLiteral("Color"), color);
            colors << color;
        }
        // 15 is the four side bits together.
        if ((costats & 15) == 15) {
            o.fPosaValorOpcio(QStringLiteral("btnAll"), true);
            // The common colour is given only when the four agree and it is not black. Four black
            // sides leave btnAllColor at -1 while each side's own colour is 0, so
            // AplicaOpcionsCeldaRTF still gets black from the single sides.
            if (colors.count(colors.first()) == 4 && colors.first() != 0)
                o.fPosaValorOpcio(QStringLiteral("btnAllColor"), colors.first());
        }
    }
    const QColor ombra = f.colorProperty(rtf::CellShadingColourProperty);
    if (f.hasProperty(rtf::CellShadingColourProperty) && ombra.isValid()) {
        o.fPosaValorOpcio(QStringLiteral("ColorSombra"), IndexPaletaRTF(ombra));
        o.fPosaValorOpcio(QStringLiteral("PorcentajeSombra"), f.intProperty(rtf::CellShadingPercentProperty));
    }
    return o;
}

void AplicaOpcionsCeldaRTF(const tM72Opcions& o, QTextFormat& f)
{
    // Dotted wins if both kinds are set. With neither, the property is cleared, because the format
    // passed in may still carry the previous kind.
    if (opcioBool(o, "Punteado"))
        f.setProperty(rtf::CellBorderTypeProperty, rtf::CellBorderDotted);
    else if (opcioBool(o, "Doble"))
        f.setProperty(rtf::CellBorderTypeProperty, rtf::CellBorderDouble);
    else
        f.clearProperty(rtf::CellBorderTypeProperty);
    // The -1 default separates a missing width, which clears the property, from a width of 0,
    // which is stored. The spacing below works alike.
    const int ample = opcioEnter(o, "Ancho", -1);
    if (ample < 0)
        f.clearProperty(rtf::CellBorderWidthProperty);
    else
        f.setProperty(rtf::CellBorderWidthProperty, ample);
    const int espai = opcioEnter(o, "Espacio", -1);
    if (espai < 0)
        f.clearProperty(rtf::CellBorderSpaceProperty);
    else
        f.setProperty(rtf::CellBorderSpaceProperty, espai);
    // Palette index 0 is no shading in the dialog.
    const int ombra = opcioEnter(o, "ColorSombra", -1);
    if (ombra <= 0) {
        f.clearProperty(rtf::CellShadingColourProperty);
        f.clearProperty(rtf::CellShadingPercentProperty);
    } else {
        f.setProperty(rtf::CellShadingColourProperty, ColorPaletaRTF(ombra));
        const int percent = opcioEnter(o, "PorcentajeSombra");
        // A percentage is stored from 1 to 100: 150 becomes 100, and 0 or less removes the
        // property while the colour stays.
        if (percent > 0)
            f.setProperty(rtf::CellShadingPercentProperty, std::min(percent, 100));
        else
            f.clearProperty(rtf::CellShadingPercentProperty);
    }
    int costats = 0;
    // btnAll overrides the four single buttons, even those that are off.
    if (opcioBool(o, "btnAll"))
        costats = 15;
    else
        for (const auto& [costat, clau] : cCostats)
            if (opcioBool(o, clau))
                costats |= costat;
    if (costats == 0)
        f.clearProperty(rtf::CellBordersProperty);
    else
        f.setProperty(rtf::CellBordersProperty, costats);
    const int totsColor = opcioEnter(o, "btnAllColor", -1);
    for (const auto& [costat, clau] : cCostats) {
        // A common colour of 0 or more takes precedence over the sides' own. Colours are stored
        // for sides without a border too, since this loop does not look at costats.
        const int color = totsColor >= 0 ? totsColor : opcioEnter(o, (QByteArray(clau) + "Color").constData(), -1);
        const int propietat = rtf::CellBorderColourProperty(costat);
        if (color >= 0 && color < 16)
            f.setProperty(propietat, ColorPaletaRTF(color));
        else
            f.clearProperty(propietat);
    }
    // Has to come last, because the look is worked out from the properties set above.
    rtf::UpdateCellLook(f);
}

// A single line is 240, so item 1 (1.25 lines) is 300 and item 4 (2 lines) is 480. Single spacing
// itself is 0, as is any item out of range.
int InterlineatDeItem(int parItem)
{
    static const std::array<int, 5> valors = {0, 300, 360, 420, 480};
    return parItem >= 0 && parItem < 5 ? valors.at(parItem) : 0;
}

int ItemDeInterlineat(int parInterlineat)
{
    // Starts at 1 because item 0 is the answer for every spacing not in the list.
    for (int i = 1; i < 5; ++i)
        if (InterlineatDeItem(i) == parInterlineat)
            return i;
    return 0;
}

int InterlineatDeBloc(const QTextFormat& parBloc)
{
    const QTextBlockFormat bloc = parBloc.toBlockFormat();
    // Fixed, minimum and other kinds of line height have no matching multiple and are reported as
    // single.
    if (bloc.lineHeightType() != QTextBlockFormat::ProportionalHeight)
        return 0;
    // Qt keeps a percentage: 125 gives 300. A height of 100 would give 240 and is folded into 0,
    // so single spacing has one value only.
    const int valor = int(std::lround(bloc.lineHeight() * 240 / 100));
    return valor == 240 ? 0 : valor;
}

void PosaInterlineatABloc(QTextFormat& parBloc, int parInterlineat)
{
    if (parInterlineat <= 0) {
        // Both properties go together, since the height means nothing without its type. In the
        // other branch 360 is stored as 150 per cent.
        parBloc.clearProperty(QTextFormat::LineHeight);
        parBloc.clearProperty(QTextFormat::LineHeightType);
    } else {
        parBloc.setProperty(QTextFormat::LineHeight, parInterlineat * 100.0 / 240.0);
        parBloc.setProperty(QTextFormat::LineHeightType, int(QTextBlockFormat::ProportionalHeight));
    }
}

QUrl EnllacWebRTF(const QString& parAdreca)
{
    // Strict parsing rejects malformed text where the default mode would try to correct it. An
    // address typed without its scheme is refused as well, because the scheme is then empty.
    const QUrl url(parAdreca.trimmed(), QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || (esquema != QLatin1String("http") && esquema != QLatin1String("https"))
        || url.host().isEmpty())
        return QUrl();
    return url;
}

QString FiltreFitxersRTF()
{
    // The order of the three filters is the index NomFitxerExportRTF expects in parFiltre, so both
    // must change together.
    return QStringLiteral("Documento RTF (*.rtf *.RTF);;Documento HTML (*.htm *.html *.HTM *.HTML);;"
                          "Documento Texto (*.txt *.TXT)");
}

QString NomFitxerExportRTF(const QString& parNom, int parFiltre)
{
    // Any suffix is respected, even one that differs from the filter: "carta.txt" with filter 1
    // stays as it is.
    if (!QFileInfo(parNom).suffix().isEmpty())
        return parNom;
    return parNom + (parFiltre == 1 ? QStringLiteral(".htm") : parFiltre == 2 ? QStringLiteral(".txt") : QStringLiteral(".RTF"));
}

// The suffix alone decides, in upper or lower case; a name without one, or with an unknown one, is
// taken as RTF.
tRTFFormatFitxer FormatFitxerRTF(const QString& parNom)
{
    const QString extensio = QFileInfo(parNom).suffix().toLower();
    if (extensio == QLatin1String("htm") || extensio == QLatin1String("html"))
        return tRTFFormatFitxer::Html;
    if (extensio == QLatin1String("txt"))
        return tRTFFormatFitxer::Text;
    return tRTFFormatFitxer::Rtf;
}
