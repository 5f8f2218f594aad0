// E-mailing a spool entry, and the text conversions of the correspondence's e-mails.
#include "SpoolEmail.h"

#include "CodePages.h"
#include "DataServer.h"
#include "InformeExportacio.h"
#include "M61SMTP.Regles.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "MailSending.Regles.h"
#include "MailSpool.h"
#include "OldUtilities.h"
#include "Rtf.h"

#include "Llistats.Motor.Canvas.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include <cmath>
#include <optional>

namespace {

constexpr qint64 kMaximTextCorreuSpool = 128000;
constexpr qint64 kBlocCopiaCorreuSpool = 61440;
constexpr qint64 kBlocAdjuntCorreuSpool = 128000;
constexpr int kPrimeraImatgePaginaCorreu = 99;
const QString kNomPDFDefecteCorreu = QStringLiteral("Documento.PDF");

QString CodiProgramaCorreu()
{
    const QString codi = M61GLOB ? M61GLOB->CodiModul.trimmed() : QString();
    return codi.isEmpty() ? QStringLiteral("TR") : codi;
}

QString LletraUsuariCorreu()
{
    return M61GLOB ? QString(M61GLOB->LletraUsuari).trimmed() : QString();
}

// Texts of the message file are Windows-1252, as the mail and fax product reads them.
QString TextSpool(const QByteArray& parBytes)
{
    return DescodificaCodePage(parBytes, CodePage::Windows1252);
}

// The zero-terminated text at the start of a part's content (the name of an attachment or of
// the PDF); the bytes read are counted in parLlegits.
QString TextZeroSpool(QIODevice& parFitxer, qint64 parMida, qint64& parLlegits)
{
    QByteArray bytes;
    char caracter = 0;
    parLlegits = 0;
    while (parLlegits < parMida && parFitxer.getChar(&caracter)) {
        ++parLlegits;
        if (caracter == 0)
            break;
        bytes.append(caracter);
    }
    return TextSpool(bytes);
}

bool CopiaPartAFitxerSpool(QIODevice& parOrigen, qint64 parMida, const QString& parDesti)
{
    QFile desti(parDesti);
    if (!desti.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    desti.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    for (qint64 resta = parMida; resta > 0;) {
        const QByteArray bloc = parOrigen.read(qMin(resta, kBlocAdjuntCorreuSpool));
        if (bloc.isEmpty() || desti.write(bloc) != bloc.size())
            return false;
        resta -= bloc.size();
    }
    return desti.flush();
}

// The body of a merged document after its "<body ...>" tag.
QString DespresObertura(const QString& parHTML)
{
    const int inici = int(parHTML.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive));
    if (inici < 0)
        return parHTML;
    const int fi = int(parHTML.indexOf(u'>', inici));
    return fi < 0 ? QString() : parHTML.mid(fi + 1);
}

QString FinsTancament(const QString& parHTML)
{
    const int fi = int(parHTML.indexOf(QLatin1String("</body>"), 0, Qt::CaseInsensitive));
    return fi < 0 ? parHTML : parHTML.left(fi);
}

// The paper of a recorded page: A4 (the export's default) or, when the drawing reaches
// beyond it, the drawing's own extent; landscape when it is wider than high.
QPoint MidaPaginaGravadaTwips(const tLLPaginaGravada& parPagina, double parDpi)
{
    QRect abast;
    for (const tLLDrawRecord& registre : parPagina)
        abast |= registre.Rect.normalized();
    const auto twips = [parDpi](int parPixels) { return int(std::lround(parPixels * 1440.0 / parDpi)); };
    int ample = 11906, alt = 16838;
    if (twips(abast.right()) > ample && twips(abast.right()) <= alt && twips(abast.bottom()) <= ample)
        std::swap(ample, alt);
    ample = qMax(ample, twips(abast.right() + 1));
    alt = qMax(alt, twips(abast.bottom() + 1));
    return QPoint(ample, -alt);
}

// The files a send leaves behind.
void EsborraFitxersTreballCorreu(const QStringList& parFitxers)
{
    for (const QString& fitxer : parFitxers)
        if (!fitxer.isEmpty() && QFileInfo::exists(fitxer))
            QFile::remove(fitxer);
}

bool TotMinuscules(const QString& parText)
{
    return parText == parText.toLower();
}

}  // namespace

QString CarpetaTreballCorreu()
{
    return CarpetaAdjuntsUsuari();
}

bool LlegeixPaginaGravadaSpool(const QByteArray& parBytes, tLLPaginaGravada& parPagina, double& parDpi)
{
    QDataStream stream(parBytes);
    PreparaStreamPagina(stream);
    return LlegeixPaginaBytes(stream, parPagina, parDpi) && !parPagina.empty();
}

void ReprodueixPaginaGravadaSpool(const tLLPaginaGravada& parPagina, double parDpi, tLLCanvas& parCanvas)
{
    const double ex = parCanvas.DpiX() / parDpi;
    const double ey = parCanvas.DpiY() / parDpi;
    const auto punt = [&](QPoint p) { return QPoint(int(std::lround(p.x() * ex)), int(std::lround(p.y() * ey))); };
    const auto rect = [&](const QRect& r) {
        return QRect(punt(r.topLeft()), punt(r.bottomRight() + QPoint(1, 1)) - QPoint(1, 1));
    };
    for (const tLLDrawRecord& r : parPagina) {
        switch (r.Type) {
        case tLLDrawRecord::Fill: parCanvas.FillRect(rect(r.Rect), r.Color); break;
        case tLLDrawRecord::Text: parCanvas.DrawText(rect(r.Rect), r.Texte, r.Font, r.Flags); break;
        case tLLDrawRecord::RotatedText:
            parCanvas.DrawTextRotated(punt(r.Rect.topLeft()), r.Texte, r.Font, r.Angle);
            break;
        case tLLDrawRecord::Line:
            parCanvas.DrawLine(punt(r.Rect.topLeft()), punt(r.Rect.bottomRight()), r.Ploma);
            break;
        case tLLDrawRecord::Shape:
            parCanvas.DrawShape(r.Forma, rect(r.Rect),
                                QSize(int(r.Cantonada.width() * ex), int(r.Cantonada.height() * ey)), r.Ploma,
                                r.Pinzell);
            break;
        case tLLDrawRecord::Polygon: {
            QPolygon punts;
            for (const QPoint& p : r.Punts)
                punts << punt(p);
            parCanvas.DrawPolygon(punts, r.Ploma, r.Pinzell);
            break;
        }
        case tLLDrawRecord::Image: parCanvas.DrawImage(rect(r.Rect), r.Imatge); break;
        }
    }
}

int PixelsATwips(int parPixels)
{
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    const double dpi = pantalla ? pantalla->logicalDotsPerInchX() : 96.0;
    return int(std::lround(parPixels * 1440.0 / (dpi > 0 ? dpi : 96.0)));
}

int DonaAmplada80ColumnesPixels()
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(11);
    // GDI measures whole pixels a letter: 80 times the letter's advance.
    const int lletra = QFontMetrics(font).horizontalAdvance(QLatin1Char('A'));
    return 80 * (lletra > 0 ? lletra : 9) + 8;
}

int DonaAmplada80ColumnesTwips()
{
    return PixelsATwips(DonaAmplada80ColumnesPixels());
}

bool CopiaBlocsAStream(QIODevice& parOrigen, qint64 parMida, QByteArray& parDesti)
{
    parDesti.clear();
    for (qint64 resta = parMida; resta > 0;) {
        const QByteArray bloc = parOrigen.read(qMin(resta, kBlocCopiaCorreuSpool));
        if (bloc.isEmpty())
            return false;
        parDesti += bloc;
        resta -= bloc.size();
    }
    return true;
}

void PartirLinia(QString& parText, bool parHTML, QString& parLinia)
{
    constexpr int kColumnes = 80;
    const int retorn = int(parText.left(kColumnes + 1).indexOf(u'\r'));
    if (retorn >= 0) {
        parLinia = parText.left(retorn);
        parText = parText.mid(retorn + 1);
    } else if (parText.size() > kColumnes) {
        const int espai = int(parText.left(kColumnes).lastIndexOf(u' '));
        if (espai >= 0) {
            parLinia = parText.left(espai);
            parText = parText.mid(espai + 1);
        } else {
            parLinia = parText.left(kColumnes);
            parText = parText.mid(kColumnes);
        }
    } else {
        parLinia = parText;
        parText.clear();
    }
    if (parHTML) {
        while (!parLinia.isEmpty() && parLinia.back().isSpace())
            parLinia.chop(1);
        parLinia += QStringLiteral("<br>\r\n");
    } else if (parLinia.isEmpty()) {
        parLinia = QStringLiteral(" ");
    }
}

QString ConverteixTextaHTML(const QString& parText)
{
    const bool ambEnllacos = parText.contains(QLatin1String("href=\"http://"));
    QString text = parText;
    text.remove(u'\n');
    QString cos;
    if (!ambEnllacos) {
        // A plain text: its "<" and "&" are text, not markup.
        while (!text.isEmpty()) {
            QString linia;
            PartirLinia(text, true, linia);
            const int salt = int(linia.lastIndexOf(QLatin1String("<br>")));
            cos += linia.left(salt).toHtmlEscaped() + linia.mid(salt);
        }
    } else {
        cos = text.replace(u'\r', QStringLiteral("<br>\r"));
    }
    cos.replace(QLatin1String("  "), QLatin1String("&nbsp;&nbsp;"));
    return QStringLiteral("<html><head>\r\n<basefont face=\"Courier New\" SIZE=\"2\" COLOR=\"#000000\">\r\n</head>\r\n"
                          "<body>")
           + cos + QStringLiteral("\r\n</body></html>\r\n");
}

namespace {

// The last body without pictures converted on this thread: a group mailing converts the same
// body for each of its recipients. A body with pictures is converted every time, since each
// conversion writes its pictures' files.
struct tDarreraConversioRTF {
    bool Valida = false;
    QByteArray RTF;
    QFont Font;
    QString HTML;
};

tDarreraConversioRTF& DarreraConversioRTF()
{
    thread_local tDarreraConversioRTF darrera;
    return darrera;
}

}  // namespace

void ConverteixRTFaHTML(const QByteArray& parRTF, QStringList& parImatges, QStringList& parNoms, QString& parHTML,
                        int parTipusPart)
{
    parHTML.clear();
    tDarreraConversioRTF& darrera = DarreraConversioRTF();
    // The document's default font, which its HTML names, is the application's: compared as a
    // font, which is cheaper for every message of a mailing than making its key.
    const QFont font;
    if (darrera.Valida && darrera.RTF == parRTF && darrera.Font == font) {
        parHTML = darrera.HTML;
        return;
    }
    QTextDocument document;
    if (!rtf::Read(parRTF, document))
        return;
    tExportaIMG exporta(parImatges, parNoms, parTipusPart == kPartSpoolPagina ? kPrimeraImatgePaginaCorreu : 0);
    // The work folder is made ready only for a body with pictures.
    std::optional<QString> carpetaTreball;
    bool ambImatges = false;
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            ambImatges = true;
            if (!carpetaTreball)
                carpetaTreball = CarpetaTreballCorreu();
            const QString& carpeta = *carpetaTreball;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QByteArray bytes = format.property(rtf::PictureBytesProperty).toByteArray();
            const QString tipus = format.property(rtf::PictureKindProperty).toString().toLower();
            ++exporta.Comptador;
            const QString numero = QString::number(exporta.Comptador);
            const QString extensio = tipus == u"jpg" ? QStringLiteral(".jpg") : QStringLiteral(".jpeg");
            if (carpeta.isEmpty())
                continue;
            const QString cami = carpeta + CodiProgramaCorreu() + QStringLiteral("IMG") + LletraUsuariCorreu() + numero
                                 + extensio;
            bool escrit = false;
            if (tipus == u"jpeg" || tipus == u"jpg") {
                QFile fitxer(cami);
                escrit = fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate) && fitxer.write(bytes) == bytes.size()
                         && fitxer.flush();
            } else {
                QImage imatge = QImage::fromData(bytes);
                // A picture with transparency on white, as a JPEG has none.
                if (!imatge.isNull() && imatge.hasAlphaChannel()) {
                    QImage fons(imatge.size(), QImage::Format_RGB32);
                    fons.fill(Qt::white);
                    QPainter(&fons).drawImage(0, 0, imatge);
                    imatge = fons;
                }
                escrit = !imatge.isNull() && imatge.save(cami, "JPEG", 90);
            }
            if (!escrit) {
                QFile::remove(cami);
                continue;
            }
            const QString id = QStringLiteral("Imagen") + numero + QStringLiteral("@Q9");
            exporta.Imatges << cami;
            exporta.Noms << u'<' + id + u'>' + QChar(2) + QStringLiteral("Imagen") + numero + extensio;
            format.setName(QStringLiteral("cid:") + id);
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    parHTML = document.toHtml();
    darrera.Valida = !ambImatges;
    if (darrera.Valida) {
        darrera.RTF = parRTF;
        darrera.Font = font;
        darrera.HTML = parHTML;
    }
}

void DonaDadesSMTPUsuari(QString& parServidor, bool& parAutenticar, QString& parUsuari, QString& parClau,
                         QString& parAdreca)
{
    parServidor.clear();
    parAutenticar = false;
    parUsuari.clear();
    parClau.clear();
    parAdreca.clear();
    try {
        TM61Taula usuaris;
        ObreTaula(usuaris, 0);
        if (M61GLOB && BuscaRegistre(usuaris, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")},
                                     {QString(M61GLOB->LletraUsuari)})) {
            parAdreca = usuaris.FieldByName(QStringLiteral("U_E_MAIL")).AsString().trimmed();
            parServidor = usuaris.FieldByName(QStringLiteral("U_S_SMTP")).AsString().trimmed();
            if (usuaris.DonaCampMotor(QStringLiteral("U_U_SMTP")) && usuaris.DonaCampMotor(QStringLiteral("U_CL_SMTP"))) {
                parUsuari = usuaris.FieldByName(QStringLiteral("U_U_SMTP")).AsString().trimmed();
                parClau = m61::DesxifraClau(usuaris.FieldByName(QStringLiteral("U_CL_SMTP")).AsString()).trimmed();
            }
        }
        usuaris.Close();
    } catch (const EM72Error&) {
        // Without the users table there are no settings.
    }
    parAutenticar = !parClau.trimmed().isEmpty();
    if (parAdreca.isEmpty() && M61GLOB) {
        TM61Taula& empresa = M61GLOB->TaulaEmpresa();
        if (empresa.Active() && empresa.DonaCampMotor(QStringLiteral("I_E_MAIL")))
            parAdreca = empresa.FieldByName(QStringLiteral("I_E_MAIL")).AsString().trimmed();
    }
    if (parAdreca.isEmpty())
        parAdreca = RemitentSenseEspecificar();
}

namespace {

// The e-mail a message file makes: its HTML body and the files that go with it (paths, and the
// names they go under).
struct tCorreuSpool {
    QString Cos;
    QStringList Camins;
    QStringList Noms;
    // The file held at least one part from the start part on.
    bool AlgunaPart = false;
    // The report pages became their PDF (or there were none).
    bool PDFCorrecte = true;
};

// The PDF work file the report pages of a message are drawn on, page by page.
struct tPDFCorreuSpool {
    QString Fitxer;
    QString Nom = kNomPDFDefecteCorreu;
    bool Protegit = false;
    std::unique_ptr<TDocumentPDFExportacio> Document;
    int Pagines = 0;
};

// Whether the first attachment of the file is an HTML page: the body is then its plain text.
bool PrimerAdjuntHTMLSpool(QIODevice& parFitxer)
{
    TCapcaleraPartSpool capcalera;
    for (int i = 0;; ++i) {
        const qint64 mida = DonaPartSpool(parFitxer, i, capcalera);
        if (mida < 0)
            return false;
        if (capcalera.Tipus != kPartSpoolAdjunt)
            continue;
        if (mida <= 0)
            return false;
        qint64 llegits = 0;
        return TextZeroSpool(parFitxer, mida, llegits).toLower().contains(QLatin1String(".htm"));
    }
}

// A report page (kind 3) as one more page of the PDF, which goes once among the attachments.
void AfegeixPaginaInformeSpool(QIODevice& parFitxer, qint64 parMida, tPDFCorreuSpool& parPDF, tCorreuSpool& parCorreu)
{
    QByteArray contingut;
    tLLPaginaGravada pagina;
    double dpi = 96;
    if (!CopiaBlocsAStream(parFitxer, parMida, contingut) || !LlegeixPaginaGravadaSpool(contingut, pagina, dpi))
        return;
    try {
        if (!parPDF.Document)
            parPDF.Document = std::make_unique<TDocumentPDFExportacio>(parPDF.Fitxer, parPDF.Protegit);
        if (parCorreu.Camins.isEmpty() || parCorreu.Camins.last() != parPDF.Fitxer) {
            parCorreu.Camins << parPDF.Fitxer;
            parCorreu.Noms << parPDF.Nom;
        }
        tLLCanvas* canvas = parPDF.Document->ComencaPlana(MidaPaginaGravadaTwips(pagina, dpi));
        ReprodueixPaginaGravadaSpool(pagina, dpi, *canvas);
        parPDF.Document->AcabaPlana();
        ++parPDF.Pagines;
    } catch (const EM72Error&) {
        parCorreu.PDFCorrecte = false;
    }
}

// An attachment (kind 5): its zero-terminated name, then its bytes, copied to a work file.
void AfegeixAdjuntSpool(QIODevice& parFitxer, qint64 parMida, const QString& parPatro, tCorreuSpool& parCorreu)
{
    qint64 llegits = 0;
    const QString nom = TextZeroSpool(parFitxer, parMida, llegits);
    const QString desti = parPatro.arg(parCorreu.Camins.size() + 1);
    if (CopiaPartAFitxerSpool(parFitxer, parMida - llegits, desti)) {
        parCorreu.Camins << desti;
        parCorreu.Noms << nom;
    } else {
        QFile::remove(desti);
    }
}

// Reads the parts of the message file from its start part on into the e-mail; false when the
// file cannot be opened.
// A message file up to this size is read into memory at once.
constexpr qint64 kMidaMissatgeEnMemoriaSpool = 4 * 1024 * 1024;

bool LlegeixCorreuSpool(const QString& parCami, const QString& parPatroAdjunt, tPDFCorreuSpool& parPDF,
                        tCorreuSpool& parCorreu)
{
    QFile disc(parCami);
    if (!disc.open(QIODevice::ReadOnly))
        return false;
    // The parts are looked for from the file's start again and again: a message file of a usual
    // size is read once and walked in memory.
    QBuffer memoria;
    if (disc.size() <= kMidaMissatgeEnMemoriaSpool) {
        QByteArray bytes = disc.readAll();
        if (bytes.size() == disc.size()) {
            memoria.setData(std::move(bytes));
            memoria.open(QIODevice::ReadOnly);
        }
    }
    QIODevice& fitxer = memoria.isOpen() ? static_cast<QIODevice&>(memoria) : disc;
    const int primeraPart = qMax(0, DonaIndexPartHTML(fitxer));
    const bool ambAdjuntHTML = PrimerAdjuntHTMLSpool(fitxer);
    TCapcaleraPartSpool capcalera;
    bool partHTML = false;
    bool ampladaFixa = false;
    bool paginesFusionades = false;
    for (int part = primeraPart;; ++part) {
        const qint64 mida = DonaPartSpool(fitxer, part, capcalera);
        if (mida < 0)
            break;
        parCorreu.AlgunaPart = true;
        switch (capcalera.Tipus) {
        case kPartSpoolHTMLFont:
        case kPartSpoolHTML:
        case kPartSpoolRTF: {
            const QByteArray contingut = fitxer.read(qMin(mida, kMaximTextCorreuSpool));
            if (capcalera.Tipus == kPartSpoolRTF) {
                ampladaFixa = true;
                ConverteixRTFaHTML(contingut, parCorreu.Camins, parCorreu.Noms, parCorreu.Cos, kPartSpoolRTF);
            } else {
                parCorreu.Cos = TextSpool(contingut);
                if (capcalera.Tipus == kPartSpoolHTMLFont && !ambAdjuntHTML)
                    parCorreu.Cos = ConverteixTextaHTML(parCorreu.Cos);
                else if (capcalera.Tipus == kPartSpoolHTML)
                    partHTML = true;
            }
            break;
        }
        case kPartSpoolPagina: {
            if (partHTML)
                break;
            QByteArray contingut;
            if (!CopiaBlocsAStream(fitxer, mida, contingut) || !contingut.startsWith("{\\rtf"))
                break;
            QString convertit;
            ConverteixRTFaHTML(contingut, parCorreu.Camins, parCorreu.Noms, convertit, kPartSpoolPagina);
            if (convertit.isEmpty())
                break;
            parCorreu.Cos = FinsTancament(parCorreu.Cos) + DespresObertura(convertit);
            paginesFusionades = true;
            break;
        }
        case kPartSpoolInforme: AfegeixPaginaInformeSpool(fitxer, mida, parPDF, parCorreu); break;
        case kPartSpoolAdjunt: AfegeixAdjuntSpool(fitxer, mida, parPatroAdjunt, parCorreu); break;
        case kPartSpoolNomPDF: {
            qint64 llegits = 0;
            const QString nom = TextZeroSpool(fitxer, mida, llegits).trimmed();
            if (!nom.isEmpty())
                parPDF.Nom = nom;
            break;
        }
        default:
            // Pages printed after a text (kind 4) travel in the message file only.
            break;
        }
    }
    // One fixed-width table around the whole body, however many pages were merged into it.
    if (paginesFusionades && ampladaFixa)
        parCorreu.Cos = EmbolcallaCosAmpladaFixa(parCorreu.Cos, DonaAmplada80ColumnesPixels());
    return true;
}

// Writes the PDF of the report pages once they are all drawn.
void AcabaPDFCorreuSpool(tPDFCorreuSpool& parPDF, tCorreuSpool& parCorreu)
{
    try {
        if (parPDF.Document && parPDF.Pagines > 0)
            parPDF.Document->Acaba();
    } catch (const EM72Error&) {
        parCorreu.PDFCorrecte = false;
    }
    parPDF.Document.reset();
}

// A group mailing's entries share their message file: within one mailing its old path is
// looked up in the folders' cases once, not for every entry.
QString CamiSpoolDelMailing(const QString& parCami)
{
    struct tResolt {
        quint64 Lot = 0;
        QString Cami, Local;
    };
    thread_local tResolt darrer;
    const quint64 lot = LotEnviamentSMTPObert();
    if (lot == 0)
        return CamiSpool(parCami);
    if (darrer.Lot != lot || darrer.Cami != parCami)
        darrer = {lot, parCami, CamiSpool(parCami)};
    return darrer.Local;
}

// With a read receipt asked for by the entry (S_EMAILC "E"), the Message-ID is kept in it.
void GuardaMessageIDSpool(TM61Taula& parSpool, const QString& parMessageID)
{
    if (!parSpool.DonaCampMotor(QStringLiteral("S_EMAILC")) || !parSpool.DonaCampMotor(QStringLiteral("S_EMAILD"))
        || parSpool.FieldByName(QStringLiteral("S_EMAILC")).AsString().trimmed() != u"E")
        return;
    parSpool.Edit();
    parSpool.FieldByName(QStringLiteral("S_EMAILD")).SetAsString(parMessageID);
    parSpool.Post();
}

}  // namespace

void EnviaEntradaSpoolPerCorreu(const QString& parServidor, bool parAutenticar, const QString& parUsuari,
                                const QString& parClau, bool parAvisRecepcio, const QString& parBustiaRecepcio,
                                TM61Taula& parSpool, QString& parEstat)
{
    parEstat = QStringLiteral("O");
    const QString carpeta = CarpetaTreballCorreu();
    if (carpeta.isEmpty())
        return;
    const QString codi = CodiProgramaCorreu();
    const QString lletra = LletraUsuariCorreu();
    const QString nomFitxer = parSpool.FieldByName(QStringLiteral("S_FICH")).AsString().trimmed();
    tPDFCorreuSpool pdf;
    pdf.Fitxer = carpeta + codi + QStringLiteral("_FXTM") + lletra + QStringLiteral(".PDF");
    pdf.Protegit = TotMinuscules(nomFitxer);
    tCorreuSpool correu;
    QString copiaLocal;
    // No work file stays behind, also when the send or the entry's update fails.
    const auto esborra = qScopeGuard([&] {
        pdf.Document.reset();
        EsborraFitxersTreballCorreu(correu.Camins);
        EsborraFitxersTreballCorreu({pdf.Fitxer, copiaLocal});
    });
    if (nomFitxer.isEmpty())
        return;

    // The message file, copied here first when the data are on a server.
    QString cami = CamiSpoolDelMailing(NormalitzaCarpetaSpool(M61GLOB ? M61GLOB->CarpetaSpooler : QString()) + nomFitxer);
    if (DadesClientServidor) {
        copiaLocal = carpeta + codi + QStringLiteral("_FXSP") + lletra + QStringLiteral(".TMP");
        if (!CopiaFitxer(NormalitzaCarpetaSpool(M61GLOB->CarpetaSpooler) + nomFitxer, true, copiaLocal, false))
            return;
        cami = copiaLocal;
    }
    const QString patroAdjunt = carpeta + codi + QStringLiteral("_FXTM%1") + lletra + QStringLiteral(".TMP");
    if (!LlegeixCorreuSpool(cami, patroAdjunt, pdf, correu))
        return;
    AcabaPDFCorreuSpool(pdf, correu);

    // A report that could not become its PDF is not sent without it.
    if (!correu.AlgunaPart || !correu.PDFCorrecte)
        return;
    QString messageID;
    const bool enviat = EnviaCorreuSMTP(parServidor, parAutenticar, parUsuari, parClau, parAvisRecepcio, messageID,
                                        parSpool.FieldByName(QStringLiteral("S_ORIGEN")).AsString().trimmed(),
                                        parSpool.FieldByName(QStringLiteral("S_TELFAX")).AsString().trimmed(),
                                        parBustiaRecepcio,
                                        parSpool.FieldByName(QStringLiteral("S_ASUNTO")).AsString().trimmed(),
                                        correu.Camins, correu.Noms, correu.Cos)
                        == 1;
    if (enviat && parAvisRecepcio)
        GuardaMessageIDSpool(parSpool, messageID);
    parEstat = enviat ? QStringLiteral("S") : QStringLiteral("O");
}

QString EnviaEntradaSpoolDesDeCua(TM61Taula& parSpool)
{
    QString servidor, usuari, clau, adreca, estat;
    bool autenticar = false;
    DonaDadesSMTPUsuari(servidor, autenticar, usuari, clau, adreca);
    const bool abans = EnviamentDesDeCua;
    EnviamentDesDeCua = true;
    // Lowered again also when the entry cannot be read or updated: a later send from the mail
    // window would otherwise close its window by itself.
    const auto restaura = qScopeGuard([abans] { EnviamentDesDeCua = abans; });
    const bool avis = parSpool.DonaCampMotor(QStringLiteral("S_EMAILC"))
                      && parSpool.FieldByName(QStringLiteral("S_EMAILC")).AsString().trimmed() == u"E"
                      && !EsRemitentSenseEspecificar(adreca);
    EnviaEntradaSpoolPerCorreu(servidor, autenticar, usuari, clau, avis, avis ? adreca : QString(), parSpool, estat);
    return estat;
}
