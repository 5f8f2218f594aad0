#include "MessagePreview.h"

#include "DbConnection.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.PDF.h"
#include "Llistats.Motor.Rtf.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "MailMerge.h"
#include "MessagePackage.h"
#include "Spooler.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace previewEnviament {

constexpr int cTextFitxerAdjunt = 1368;

QString textIdioma(int parNumero)
{
    tM72GLOB* glob = GLOB();
    return glob && glob->Idioma ? glob->Idioma->LlegeixSenseHint(parNumero) : QString();
}

// "dd/MM/yy hh:mm:ss" of a stamp "yyyyMMddhhmmss"; today's date without one.
QString dataEnviament(const QString& parDiaHora)
{
    if (parDiaHora.trimmed().isEmpty())
        return QDate::currentDate().toString(QStringLiteral("dd/MM/yy"));
    return parDiaHora.mid(6, 2) + u'/' + parDiaHora.mid(4, 2) + u'/' + parDiaHora.mid(2, 2) + u' ' + parDiaHora.mid(8, 2)
           + u':' + parDiaHora.mid(10, 2) + u':' + parDiaHora.mid(12, 2);
}

// A note is written in the pieces the preview joins into an attachment link ("(Fichero",
// " adjunto", " :" and the name with its parenthesis): its first three words, then the rest.
// Pieces of one format would be drawn as one text, so each carries its number; their blanks are
// laid out a little wider than drawn, so that no piece is drawn word by word (which would lose
// the blank it starts with).
constexpr int cPecaNotaAdjunt = QTextFormat::UserProperty + 172;
constexpr qreal cEspaiPecaNota = 3;

QStringList pecesNota(const QString& parLinia)
{
    QStringList peces;
    int inici = 0;
    while (peces.size() < 3) {
        const int blanc = parLinia.indexOf(u' ', inici + 1);
        if (blanc < 0)
            break;
        peces << parLinia.mid(inici, blanc - inici);
        inici = blanc;
    }
    peces << parLinia.mid(inici);
    return peces;
}

// Lines at the start of the text, each in Courier New 11, blue, bold and underlined, then an
// empty line.
void posaLiniesAdjunts(rtf::RichText& parText, const QStringList& parLinies)
{
    if (parLinies.isEmpty() || !parText.Body)
        return;
    QTextCursor cursor(parText.Body.get());
    cursor.movePosition(QTextCursor::Start);
    const QTextCharFormat original = cursor.charFormat();
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Courier New")});
    format.setFontPointSize(11);
    format.setForeground(QColor(Qt::blue));
    format.setFontWeight(QFont::Bold);
    format.setFontUnderline(true);
    format.setFontWordSpacing(cEspaiPecaNota);
    for (const QString& linia : parLinies) {
        int numero = 0;
        for (const QString& peca : pecesNota(linia)) {
            format.setProperty(cPecaNotaAdjunt, ++numero);
            cursor.insertText(peca, format);
        }
        cursor.insertBlock();
    }
    cursor.insertBlock();
    cursor.setCharFormat(original);
}

// The one row of the program's initial data. No limit of its own: the engine reads a merge's
// first row with a limit it adds.
QString sqlInicials()
{
    const QString modul = GLOB() ? GLOB()->Programa2() : QStringLiteral("TX");
    return QStringLiteral("SELECT * FROM ") + modul + QStringLiteral("INI");
}

}  // namespace previewEnviament
using namespace previewEnviament;

bool tM72Envio::Previ(QObject* parPart) const
{
    const bool resposta = tM72LISRDef::Previ(parPart);
    auto* document = dynamic_cast<tLLDocument*>(parPart);
    if (!resposta || !document)
        return resposta;
    const QList<tLLPartDocument*> parts = document->PartsDocument();
    auto* fusio = parts.isEmpty() ? nullptr : dynamic_cast<tLLFusionRTF*>(parts.first());
    if (!fusio)
        return resposta;

    // The message's row: the in-memory table's current one (a preview or a letter of a mailing),
    // else the SPOOLER row.
    tM72DadesDeThread* context = document->ThreadM72Ptr ? document->ThreadM72Ptr : ThreadPrincipal();
    std::optional<tM72FilaSpooler> fila = FilaSpoolerTemporal(document->Opcions);
    if (!fila) {
        if (!context)
            return false;
        context->ObraBDCorrespondencia();
        const qint64 id = document->Opcions.fBuscaValorOpcio(QStringLiteral("S_ID")).toLongLong();
        fila = LlegeixFilaSpooler(context->ConnexioCorrespondencia(), id);
    }
    if (!fila)
        return false;
    tM72Opcions& o = document->Opcions;
    o.fPosaValorOpcio(QStringLiteral("{RTF_SoloMergeCabecera}"), QStringLiteral("S"));
    const std::pair<const char*, QString> variables[] = {
        {"S_ASUNTO", fila->S_ASUNTO},       {"S_DEMPRESA", fila->S_DEMPRESA}, {"S_DPERSONA", fila->S_DPERSONA},
        {"S_DDOMICILIO", QString()},        {"S_DLOCALIDAD", QString()},     {"S_DPAIS", QString()},
        {"S_DADDR", fila->S_DADDR},         {"S_DTIPO", fila->S_DTIPO},       {"U_NOMBRE", fila->S_RPERSONA},
        {"U_E_MAIL", fila->S_DADDR},        {"S_REFERENCIA", fila->S_RPERSONA}, {"S_RPERSONA", fila->S_RPERSONA},
        {"S_FECHA", dataEnviament(fila->S_DIAHORA)}, {"FECHENVI", dataEnviament(fila->S_DIAHORA)}};
    for (const auto& [nom, valor] : variables)
        o.fPosaValorOpcio(QString::fromLatin1(nom), valor);

    // The layout's four texts.
    const QList<tLLRTF*> textos = fusio->Textos();
    if (textos.size() < 4)
        return false;
    fusio->SQL = sqlInicials();

    tM72LlistaAdjunts adjunts;
    QByteArray missatge;
    DesempaquetaMissatge(fila->S_MENSAJE, &adjunts, missatge, NomMissatgeSpooler(fila->S_ID, fila->S_ASUNTO));
    const bool ambMissatge = !missatge.isEmpty();
    if (!ambMissatge) {
        fusio->FormulaCondicionImpresion = QStringLiteral("(1=2)");
    } else {
        for (int i = 0; i < 4; ++i)
            if (!textos[i]->CarregaTexte(missatge))
                return false;
        // The mail's body: its text and its last page's footer, never the letter's letterhead.
        for (int i = 0; i < 2; ++i) {
            QList<rtf::HeaderFooter>& blocs = textos[i]->RTF.HeadersFooters;
            blocs.erase(std::remove_if(blocs.begin(), blocs.end(),
                                       [](const rtf::HeaderFooter& parBloc) {
                                           return parBloc.Kind != rtf::HeaderFooterKind::Footer
                                                  || parBloc.Range != rtf::PageRange::LastPage;
                                       }),
                        blocs.end());
        }
        for (int i = 2; i < 4; ++i) {
            rtf::PageSetup& pagina = textos[i]->RTF.Page;
            pagina.MarginLeft = rtf::CmToTwips(0.7);
            pagina.MarginRight = rtf::CmToTwips(0.7);
            pagina.MarginTop = rtf::CmToTwips(1);
            pagina.MarginBottom = rtf::CmToTwips(1.5);
        }
    }

    const bool unaPlana = document->TipusDestiImpressio == tLLTDIPreview1SolaFulla;
    const bool membreteEnBlanc = o.fBuscaValorOpcio(QStringLiteral("{MembreteEnBlanco}")).toString() == QLatin1String("S");
    QStringList llistats;
    for (int a = 0; a < adjunts.Count(); ++a) {
        const tM72Adjunt adjunt = adjunts.GetAdjunt(a);
        for (const tM72FitxerAdjunt& fitxer : adjunt.FitxersAdjunts) {
            const QString extensio = QFileInfo(fitxer.NomOutlook).suffix().toLower();
            if (extensio == QLatin1String("rtf") && !unaPlana) {
                QFile f(fitxer.NomDisc);
                if (!f.open(QIODevice::ReadOnly))
                    continue;
                auto* part = new tLLFusionRTF(document);
                part->SQL = sqlInicials();
                auto* texte = new tLLRTF(part);
                texte->CarregaTexte(f.readAll());
                if (membreteEnBlanc)
                    BuidaLiniesCapcaleres(texte->RTF);
            } else if (extensio == QLatin1String("pdf") && !unaPlana) {
                auto* part = new tLLPDF(document);
                QString error;
                // One the part cannot hold is still carried by the mail: named like any other file.
                if (!part->ImportarPDF(fitxer.NomDisc, &error)) {
                    delete part;
                    llistats << fitxer.NomOutlook;
                }
            } else if (extensio != QLatin1String("rtf") && extensio != QLatin1String("pdf")) {
                llistats << fitxer.NomOutlook;
            }
        }
        // A single page without a message looks at the first entry only.
        if (unaPlana && !ambMissatge)
            break;
    }
    if (!llistats.isEmpty()) {
        if (ambMissatge) {
            QStringList castella, catala;
            for (const QString& nom : llistats) {
                castella << QStringLiteral("(Fichero adjunto : ") + nom + u')';
                // Written as the preview's links read it ("(Fitxer adjunt :").
                catala << QStringLiteral("(Fitxer adjunt : ") + nom + u')';
            }
            posaLiniesAdjunts(textos[0]->RTF, castella);
            posaLiniesAdjunts(textos[1]->RTF, catala);
        } else {
            auto* part = new tLLFusionRTF(document);
            part->SQL = sqlInicials();
            auto* texte = new tLLRTF(part);
            QStringList linies;
            const QString plantilla = textIdioma(cTextFitxerAdjunt);
            for (const QString& nom : llistats)
                linies << QString(plantilla.isEmpty() ? QStringLiteral("(Fichero adjunto : %s)") : plantilla)
                              .replace(QLatin1String("%s"), nom);
            posaLiniesAdjunts(texte->RTF, linies);
        }
    }
    // The temporary files go with the list: every part holds its own copy by now.
    return resposta;
}

tM72Opcions ExecutaLlistatEnviament(tM72Opcions parOpcions, tM72DestiLlista parDesti, tLLCanvas* parCanvas,
                                    tLLImpressora* parImpressora)
{
    parOpcions.fPosaValorOpcio(QStringLiteral("NombreDocumento"), cDocumentPreviewEnviament);
    parOpcions.fPosaValorOpcio(QStringLiteral("{NoSubstituirCabeceraRTF}"), QStringLiteral("S"));
    if (parDesti == tM72DestiLlistaPrimeraPlanaACanvas)
        parOpcions.fPosaValorOpcio(QStringLiteral("{MostrarOperacionEnProceso}"), QStringLiteral("N"));
    parOpcions.fPosaValorOpcio(QStringLiteral("{PreviewBotonDefinirListaDesactivado}"), QStringLiteral("S"));
    if (parOpcions.fBuscaValorOpcio(QStringLiteral("S_ID")).toLongLong() == -1)
        parOpcions.fPosaValorOpcio(QStringLiteral("{No_Threaded}"), QStringLiteral("S"));
    const tM72Envio definicio;
    definicio.ExecutaDocument(parDesti, parOpcions, parImpressora, nullptr, nullptr, parCanvas);
    return parOpcions;
}

namespace detallenviament {

double ZoomMesGran(double parZoom)
{
    return std::min(parZoom + 10, 200.0);
}

double ZoomMesPetit(double parZoom)
{
    return std::max(parZoom - 10, 10.0);
}

QSize MidaPlana(const QSize& parPlana, double parZoom)
{
    return {int(std::lround(parPlana.width() * parZoom / 100)), int(std::lround(parPlana.height() * parZoom / 100))};
}

int DesplacamentCentrat(int parCaixa, int parPlana)
{
    const int desplacament = parPlana < parCaixa ? (parCaixa - parPlana) / 2 : 0;
    return desplacament < 18 ? 0 : desplacament;
}

bool CalBarraHoritzontal(int parPlana, int parCaixaClient)
{
    return parPlana > parCaixaClient + 32;
}

}  // namespace detallenviament
