/*
 * Supplies the old help viewer with pages, hint sections and pictures from the application's help
 * file. The file name is one shared value; the routines that fetch a page go through
 * ObreFitxerAjuda, which derives the archive's path from it again, so a changed name takes effect
 * at the next page. A clicked link is offered to OnClicEnllac, then its number to
 * OnAjudaAplicacioM61, and OnDemanaPagina is asked only if neither took it. Pictures come in
 * through loadResource, which answers two kinds of name itself and leaves the rest to the base
 * class.
 */
#include "W21VisorHTML.h"

#include "DataServer.h"
#include "HelpArchive.h"
#include "HelpPages.h"
#include "M61HELP3F.Regles.h"
#include "M61VGLOB.h"
#include "M72.Defs.Funcions.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QAction>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QTextDocument>
#include <QUrl>

std::function<bool(int)> OnAjudaAplicacioM61;

namespace {

QString fitxerAjudaAplicacioM61;

constexpr int kMidaIconesMenuM61 = 16;

// The main window's menu command whose Tag is the number; none for 0.
QAction* AccioMenuPerTagM61(int parTag)
{
    QWidget* principal = FinestraPrincipalM61();
    // An action without a Tag property reads as 0, so without this test 0 would match the first
    // untagged command.
    if (!principal || parTag <= 0)
        return nullptr;
    for (QAction* accio : principal->findChildren<QAction*>())
        if (accio->property("Tag").toInt() == parTag)
            return accio;
    return nullptr;
}

// A picture with its top-left pixel's colour left out.
QImage AmbTransparentM61(const QImage& parImatge)
{
    if (parImatge.isNull() || parImatge.width() == 0)
        return parImatge;
    // The format needs an alpha channel for the cleared pixels to be transparent.
    QImage imatge = parImatge.convertToFormat(QImage::Format_ARGB32);
    // Taken before the loop, because the corner is itself the first pixel cleared.
    const QRgb transparent = imatge.pixel(0, 0);
    for (int y = 0; y < imatge.height(); ++y)
        for (int x = 0; x < imatge.width(); ++x)
            if (imatge.pixel(x, y) == transparent)
                imatge.setPixel(x, y, qRgba(0, 0, 0, 0));
    return imatge;
}

}  // namespace

void PosaFitxerAjudaAplicacioM61(const QString& parFitxer)
{
    fitxerAjudaAplicacioM61 = parFitxer;
}

QString FitxerAjudaAplicacioM61()
{
    return fitxerAjudaAplicacioM61;
}

void ObreFitxerAjuda()
{
    // A blank name also clears the archive's file name, and nothing is opened.
    if (fitxerAjudaAplicacioM61.trimmed().isEmpty()) {
        PosaFitxerAjuda(QString());
        return;
    }
    // The application's help file with its extension ".chm"; an old Windows path is read at its
    // local place.
    QString fitxer = fitxerAjudaAplicacioM61;
    // A colon as second character marks a drive path. If CamiLocal finds no local place for it,
    // the name becomes empty and so does the archive's.
    if (fitxer.size() > 1 && fitxer.at(1) == u':') {
        const QString local = CamiLocal(fitxer);
        fitxer = local.isEmpty() ? QString() : local;
    }
    const QFileInfo info(fitxer);
    // Only the last extension is replaced: "/help/app.v2.hlp" becomes "/help/app.v2.chm", and a
    // bare "app.hlp" becomes "./app.chm".
    PosaFitxerAjuda(fitxer.isEmpty() ? QString() : info.path() + u'/' + info.completeBaseName() + QStringLiteral(".chm"));
    ObreArxiuAjuda();
}

void LlegeixFluxAjuda(const QString& parNom, QByteArray& parFlux)
{
    ObreFitxerAjuda();
    parFlux.clear();
    LlegeixFitxerArxiuAjuda(parNom, parFlux);
}

QString DonaFitxerPagina(int parNumero)
{
    ObreFitxerAjuda();
    return DonaPaginaIDH(parNumero);
}

QString DonaSeccioAjuda(int parNumero)
{
    QByteArray pagina;
    LlegeixFluxAjuda(DonaFitxerPagina(parNumero), pagina);
    // Latin-1 turns each byte into one character, so the conversion cannot fail on the page's
    // bytes.
    return TexteHintAjudaDePagina(QString::fromLatin1(pagina), parNumero);
}

void MostraPagina(tW21VisorHTML* parVisor, int parNumero, bool parAfegeix, bool parEnllacos)
{
    if (!parVisor)
        return;
    ObreFitxerAjuda();
    // parEnllacos has no effect when appending; it only reaches CarregaIDH.
    if (parAfegeix)
        parVisor->ConcatenaIDHs({parNumero});
    else
        parVisor->CarregaIDH(parNumero, parEnllacos);
}

void CarregaPagina(tW21VisorHTML* parVisor, int parNumero, bool parEnllacos)
{
    MostraPagina(parVisor, parNumero, false, parEnllacos);
}

void AfegeixPagina(tW21VisorHTML* parVisor, int parNumero)
{
    MostraPagina(parVisor, parNumero, true, false);
}

tW21VisorHTML::tW21VisorHTML(QWidget* parOwner)
    : TM72VisorHTML(parOwner)
{
    FitxerAjuda = fitxerAjudaAplicacioM61.isEmpty() ? QString()
                                                    : QFileInfo(fitxerAjudaAplicacioM61).completeBaseName() + QStringLiteral(".chm");
    document()->setDocumentMargin(0);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The base class's link clicks are routed to ClicAdreca. The lambda is held by the viewer it
    // captures, so the pointer lasts as long as it is needed.
    EnllacClicat = [this](const QString& parAdreca) { ClicAdreca(parAdreca); };
}

void tW21VisorHTML::ClicAdreca(const QString& parAdreca)
{
    if (OnClicEnllac && OnClicEnllac(this, parAdreca))
        return;
    CarregaFitxerEnllac(parAdreca);
}

void tW21VisorHTML::CarregaFitxerEnllac(const QString& parNom)
{
    bool contingut = false;
    const int numero = NumeroAjudaEnllac(parNom, &contingut);
    // Number 0 goes on only when NumeroAjudaEnllac has set contingut; any other link without a
    // number is ignored.
    if (numero == 0 && !contingut)
        return;
    if (OnAjudaAplicacioM61 && OnAjudaAplicacioM61(numero))
        return;
    if (OnDemanaPagina)
        OnDemanaPagina(numero);
}

QImage tW21VisorHTML::DonaImatgeAjuda(const QString& parNom) const
{
    const QString nom = parNom.toUpper();
    if (nom == u"ICONOAYUDA.BMP")
        return AmbTransparentM61(QImage(DonaRecursBitmap(QStringLiteral("SGRIDINFO"))));
    if (!nom.startsWith(QStringLiteral("IMGLST:")))
        return QImage();
    // The prefix is 7 characters long, so "IMGLST:120" gives tag 120. It was compared in upper
    // case, so its case does not matter.
    const int tag = TexteAEnter(parNom.mid(7, 10));
    QAction* accio = AccioMenuPerTagM61(tag);
    const QSize mida(kMidaIconesMenuM61, kMidaIconesMenuM61);
    if (!accio || accio->icon().isNull()) {
        // No command with the tag: an empty picture as high as the icons (one transparent
        // column, the narrowest picture there is).
        QImage buida(QSize(1, mida.height()), QImage::Format_ARGB32);
        // A new QImage holds undefined pixels until it is filled.
        buida.fill(Qt::transparent);
        return buida;
    }
    QImage imatge(mida, QImage::Format_ARGB32);
    // The background matters for the last step, which clears the corner's colour: where the icon
    // leaves the corner empty, that colour is this one and the whole background disappears.
    imatge.fill(palette().color(QPalette::Button));
    QPainter pintor(&imatge);
    accio->icon().paint(&pintor, QRect(QPoint(0, 0), mida));
    // The painter must let go of the image before its pixels are read.
    pintor.end();
    return AmbTransparentM61(imatge);
}

QVariant tW21VisorHTML::loadResource(int type, const QUrl& name)
{
    if (type == QTextDocument::ImageResource) {
        const QString nom = name.toString();
        // Compared without case, as DonaImatgeAjuda does, so a name accepted here is recognised
        // there too.
        if (nom.compare(QStringLiteral("ICONOAYUDA.BMP"), Qt::CaseInsensitive) == 0
            || nom.startsWith(QStringLiteral("IMGLST:"), Qt::CaseInsensitive))
            return DonaImatgeAjuda(nom);
    }
    return TM72VisorHTML::loadResource(type, name);
}
