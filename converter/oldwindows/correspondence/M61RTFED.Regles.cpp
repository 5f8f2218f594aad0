// The widget-free rules of the old RTF editor window.

#include "M61RTFED.Regles.h"

#include "OldUtilities.h"
#include "StoredRtf.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

namespace {

// Attribute n of the word-processor pack lives at property id base + n, so attribute 29 is
// UserProperty + 329. The table name takes the id just below the base, where no attribute of zero
// or more can reach it.
constexpr int kBasePropietatsWP = QTextFormat::UserProperty + 300;
constexpr int kPropietatNomTaulaWP = QTextFormat::UserProperty + 299;

// A negative width counts as 0; shorter numbers are padded on the left, so 12 gives "0012", the
// prefix that every field name built here starts with.
QString AmpladaQuatreXifresRTF(int parAmplada)
{
    return m61::OmpleEsquerra(QString::number(qMax(0, parAmplada)), 4, QStringLiteral("0"));
}

bool TextNomesMarcaMembrete(const QTextDocument& parDocument)
{
    // Trimming lets blank lines or spaces around the marker pass; any other text in the header, or
    // another letter case, makes this false.
    return parDocument.toPlainText().trimmed() == kMarcaMembreteRTF;
}

}  // namespace

TM61InsercioCampRTF InterpretaRespostaLlistaCampsRTF(const QString& parResposta, bool parPlexora)
{
    TM61InsercioCampRTF insercio;
    const QString resposta = parResposta;
    if (resposta.isEmpty())
        return insercio;
    // The size test keeps a lone "#", which both starts and ends with "#", from being taken as a
    // delimited name.
    if (resposta.size() > 1 && resposta.startsWith('#') && resposta.endsWith('#')) {
        const int coma = resposta.indexOf(',');
        if (coma > 0) {
            // "#IMPORTE,12#" has its comma at 8 and a size of 12: the name becomes "#IMPORTE#",
            // the two characters after the comma give width 12, and NomCamp ends as
            // "0012#IMPORTE#".
            const QString nom = QLatin1Char('#') + resposta.mid(1, coma - 1) + QLatin1Char('#');
            const int amplada = m61::TexteAEnter(resposta.mid(coma + 1, resposta.size() - coma - 2));
            insercio.Tipus = TM61TipusInsercioRTF::Camp;
            insercio.NomCamp = AmpladaQuatreXifresRTF(amplada) + nom;
            // Width 4 would show "#IMP"; a width beyond the name's length shows the whole name,
            // without padding.
            insercio.Text = nom.left(amplada);
            return insercio;
        }
        insercio.Tipus = TM61TipusInsercioRTF::TaulaCamp;
        insercio.NomTaula = resposta;
        // The width counts both "#" signs: "#DETALLE#" is declared as "0009#DETALLE#".
        insercio.NomCamp = AmpladaQuatreXifresRTF(int(resposta.size())) + resposta;
        insercio.Text = resposta;
        return insercio;
    }
    // Four digits of width, an optional "?" or "??", then the name.
    const int amplada = m61::TexteAEnter(resposta.left(4));
    QString nom = resposta.mid(4);
    QString sufix;
    if (nom.startsWith(QLatin1String("??")))
        sufix = QStringLiteral("??");
    else if (nom.startsWith('?'))
        sufix = QStringLiteral("?");
    nom = nom.mid(sufix.size());
    const QString text = TextCampFusio(AmpladaQuatreXifresRTF(amplada) + nom + sufix);
    insercio.Tipus = TM61TipusInsercioRTF::Camp;
    // The declared width is taken again from the placeholder's real length, so that name and shown
    // text agree even when TextCampFusio returns a length other than the answer's four digits.
    insercio.NomCamp = AmpladaQuatreXifresRTF(int(text.size())) + nom + sufix;
    // The fraction is dropped: a placeholder of 5 characters gives 12 blanks. NomCamp keeps the
    // unscaled width, 5 here.
    insercio.Text = parPlexora ? QString(int(text.size() * 2.5), QLatin1Char(' ')) : text;
    insercio.Pregunta = !sufix.isEmpty();
    return insercio;
}

bool TeMembreteRTF(const rtf::RichText& parText)
{
    const rtf::HeaderFooter* capcalera = parText.First(rtf::HeaderFooterKind::Header);
    return capcalera && !capcalera->Empty();
}

bool TePeuPaginaRTF(const rtf::RichText& parText)
{
    const rtf::HeaderFooter* peu = parText.First(rtf::HeaderFooterKind::Footer);
    return peu && !peu->Empty();
}

void PosaMarcaMembreteRTF(rtf::RichText& parText)
{
    // Each page range gets a document of its own, so a later change to one header's text cannot
    // show up in the other. Footers are not touched.
    for (const rtf::PageRange abast : {rtf::PageRange::FirstPage, rtf::PageRange::AllPages}) {
        auto marca = std::make_shared<QTextDocument>();
        marca->setPlainText(kMarcaMembreteRTF);
        parText.SetHeaderFooter(rtf::HeaderFooterKind::Header, abast, marca);
    }
}

// Looks through every header block, not just the first as TeMembreteRTF does, and passes over
// blocks that have no document.
bool TeMarcaMembreteRTF(const rtf::RichText& parText)
{
    for (const rtf::HeaderFooter& bloc : parText.HeadersFooters)
        if (bloc.Kind == rtf::HeaderFooterKind::Header && bloc.Text && TextNomesMarcaMembrete(*bloc.Text))
            return true;
    return false;
}

int PropietatAtributWP(int parAtribut)
{
    return kBasePropietatsWP + parAtribut;
}

bool TeAtributWP(const QTextFormat& parFormat, int parAtribut)
{
    return parFormat.hasProperty(PropietatAtributWP(parAtribut));
}

int AtributWP(const QTextFormat& parFormat, int parAtribut, int parDefecte)
{
    // The presence test is needed because intProperty gives 0 for a missing property, which would
    // hide parDefecte. A stored 0 is returned as 0.
    return TeAtributWP(parFormat, parAtribut) ? parFormat.intProperty(PropietatAtributWP(parAtribut)) : parDefecte;
}

void PosaAtributWP(QTextFormat& parFormat, int parAtribut, int parValor)
{
    parFormat.setProperty(PropietatAtributWP(parAtribut), parValor);
}

// Clearing differs from storing 0: afterwards TeAtributWP is false and AtributWP falls back to its
// default.
void TreuAtributWP(QTextFormat& parFormat, int parAtribut)
{
    parFormat.clearProperty(PropietatAtributWP(parAtribut));
}

QString NomTaulaWP(const QTextFormat& parFormatTaula)
{
    return parFormatTaula.stringProperty(kPropietatNomTaulaWP);
}

void PosaNomTaulaWP(QTextFormat& parFormatTaula, const QString& parNom)
{
    // An empty name removes the property instead of storing an empty string, so the format carries
    // no trace of a name; NomTaulaWP reads both cases as empty.
    if (parNom.isEmpty())
        parFormatTaula.clearProperty(kPropietatNomTaulaWP);
    else
        parFormatTaula.setProperty(kPropietatNomTaulaWP, parNom);
}

TM61EstatZoomRTF EstatBotonsZoomRTF(TM61ZoomAutoRTF parAuto, int parPercentatge)
{
    TM61EstatZoomRTF estat;
    const bool altreMode = parAuto == TM61ZoomAutoRTF::Altre;
    // The percentage counts only with the automatic zoom off: at Cap and 66 only Ampliar stays on,
    // while in page width or full page both stay on at any percentage.
    estat.Reduir = !((parAuto == TM61ZoomAutoRTF::Cap && parPercentatge <= 66) || altreMode);
    estat.Ampliar = !((parAuto == TM61ZoomAutoRTF::Cap && parPercentatge >= 400) || altreMode);
    return estat;
}

int InterlineatItemRTF(int parItem)
{
    static constexpr int kInterlineats[] = {0, 300, 360, 420, 480};
    // Any index outside the table, such as -1 for no selection, gives single spacing.
    return parItem >= 0 && parItem < 5 ? kInterlineats[parItem] : 0;
}

int ItemInterlineatRTF(int parInterlineat)
{
    // Starts at 1 because item 0 is also the answer for an unknown value: 360 gives item 2, 240
    // gives 0.
    for (int item = 1; item < 5; ++item)
        if (InterlineatItemRTF(item) == parInterlineat)
            return item;
    return 0;
}

QString TextItemInterlineatRTF(const QString& parItem)
{
    // Only the first ";" splits: "360;1,5" draws "1,5", and "a;b;c" draws "b;c".
    const int puntComa = parItem.indexOf(';');
    return puntComa >= 0 ? parItem.mid(puntComa + 1) : parItem;
}

bool ImportacioRTFRefusada(const QString& parNomFitxer, QChar parLletraUsuari, bool parSupervisor)
{
    // The folder is stripped first, so only the file's own name decides. For user "a",
    // "A_CARTA.RTF" is accepted and "B_CARTA.RTF" refused; a supervisor is refused both. Names
    // under two characters are accepted, which also keeps at(1) within range.
    const QString nom = QFileInfo(parNomFitxer).fileName();
    if (nom.size() < 2 || (nom.at(1) != '_' && nom.at(1) != '!'))
        return false;
    return !(nom.at(0).toUpper() == parLletraUsuari.toUpper() && !parSupervisor);
}

int IndexFiltreImportacioRTF(const QString& parFormat)
{
    const QString format = parFormat.trimmed().toUpper();
    if (format.startsWith(QLatin1String("HTML")))
        return 2;
    if (format.startsWith(QLatin1String("ANSI")))
        return 3;
    return 1;
}

QString FiltresFitxersRTF(bool parCatala)
{
    // The order of the three filters must stay the same in both languages, since
    // IndexFiltreImportacioRTF answers with their position counted from 1: RTF, HTML, text.
    return parCatala ? QStringLiteral("Document RTF (*.rtf)|*.RTF|Document HTML (*.htm,*.html)|*.HTM;*.HTML|"
                                      "Document de Text (*.txt)|*.TXT")
                     : QStringLiteral("Documento RTF (*.rtf)|*.RTF|Documento HTML (*.htm,*.html)|*.HTM;*.HTML|"
                                      "Documento de Texto (*.txt)|*.TXT");
}

bool EsCartaFusioRTF(const QString& parNomTaula, const QString& parNomRegistre)
{
    // mid counts from 0, so "01LRU" matches. The table's name is compared in any letter case, but
    // the "T" must be a capital.
    return parNomTaula.mid(2, 3).toUpper() == QLatin1String("LRU") && parNomRegistre.startsWith('T');
}

QString NomFitxerPreviewRTF(const QString& parCarpeta, const QString& parNomDocument)
{
    QString base;
    // Letters and digits of any alphabet are kept, besides "-" and "."; "CARTA 1/2" becomes
    // "CARTA_1_2".
    for (const QChar c : parNomDocument.trimmed())
        base += (c.isLetterOrNumber() || c == '-' || c == '.') ? c : QChar('_');
    // Dots at the end would run into the extension's own dot. A name made only of dots is emptied
    // here and so takes the default name below.
    while (base.endsWith('.'))
        base.chop(1);
    if (base.isEmpty())
        base = QStringLiteral("DOCUMENTO");
    const QDir carpeta(parCarpeta);
    QString nom = carpeta.filePath(base + QStringLiteral(".RTF"));
    // Tries BASE.RTF, then BASE_1.RTF, BASE_2.RTF and so on, until no file of that name exists.
    for (int n = 1; QFileInfo::exists(nom); ++n)
        nom = carpeta.filePath(base + QLatin1Char('_') + QString::number(n) + QStringLiteral(".RTF"));
    return nom;
}

int TextErrorGravacioRTF(const QString& parFitxer)
{
    // The folder is tested, not the file, which need not exist. A missing folder fails isDir and
    // gives 1445.
    const QFileInfo carpeta(QFileInfo(parFitxer).absolutePath());
    return carpeta.isDir() && carpeta.isWritable() ? 1444 : 1445;
}
