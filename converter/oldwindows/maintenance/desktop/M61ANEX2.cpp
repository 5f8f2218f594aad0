/*
 * Edits a record's fixed background and text colour in a modal dialog and stores them under a file
 * name that also tells which companies they serve. DemanaColorFix fills the dialog from the
 * caller's values, draws the first sample and copies the results back on acceptance. The colour
 * buttons and the F and T keys change a colour in memory and repaint the sample. Nothing reaches
 * the disk until OK, which rebuilds the name for the chosen localisation, writes the colours and
 * then removes a superseded company file.
 */
#include "M61ANEX2.h"

#include "DataServer.h"
#include "FormTranslation.h"
#include "M61ANEX.Fitxers.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "OldMessages.h"
#include "OldUtilities.h"
#include "TM61FDLG.Regles.h"
#include "TableList.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QColorDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int kTextCaptionANEX2 = 308;
constexpr int kTextTriaFonsANEX2 = 1963, kTextTriaTextANEX2 = 1964;
constexpr int kTextJaHiHaColorFixANEX2 = 1975, kTextNoColorFixANEX2 = 1976;
constexpr int kTextAvisANEX2 = 170;

QString TexteANEX2(int parNumero)
{
    return M61GLOB->Texte(parNumero);
}

// The file part of a full name (after the last "\").
QString PartFitxerANEX2(const QString& parNom)
{
    // Without a "\" lastIndexOf gives -1, so mid starts at 0 and the whole name comes back.
    return parNom.mid(parNom.lastIndexOf(QLatin1Char('\\')) + 1);
}

}  // namespace

QLabel* TitolDialegANEX(QWidget* parRequadre, const QString& parText)
{
    auto* titol = new QLabel(parText, parRequadre);
    titol->setObjectName(QStringLiteral("Titol"));
    titol->setAlignment(Qt::AlignCenter);
    QFont lletraTitol(QStringLiteral("Arial"));
    lletraTitol.setPixelSize(17);
    titol->setFont(lletraTitol);
    // The width is read from the frame once, so the frame needs its geometry before this call.
    titol->setGeometry(8, 6, parRequadre->width() - 16, 26);
    return titol;
}

TM61Boto2Lin* BotoDosLiniesANEX(QWidget* parPare, const char* parNom, const char* parCaption)
{
    auto* boto = new TM61Boto2Lin(parPare);
    boto->setObjectName(QString::fromLatin1(parNom));
    boto->PosaCaption2Lin(QString::fromUtf8(parCaption));
    boto->resize(boto->sizeHint());
    return boto;
}

// Builds the controls with Spanish captions, has them translated when a language is loaded, and
// lays them out last. The sample stays blank here, as its text and colours arrive later from
// DemanaColorFix.
TM61ANEX2F::TM61ANEX2F(QWidget* parPare)
    : QDialog(parPare)
{
    setObjectName(QStringLiteral("M61ANEX2F"));
    Requadre = new TM61Bevel(this);
    Requadre->setGeometry(8, 5, 380, 200);
    Titol = TitolDialegANEX(Requadre, QStringLiteral("Configuración del Color Fijo"));
    Localizacion = new TM61RadioGroup(Requadre);
    Localizacion->setObjectName(QStringLiteral("Localizacion"));
    Localizacion->setTitle(QStringLiteral("Localización"));
    Localizacion->Columns = 2;
    Localizacion->PosaItems({QStringLiteral("Todas las Empresas"), QStringLiteral("Sólo esta Empresa")});
    PanellPreview = new QFrame(Requadre);
    PanellPreview->setObjectName(QStringLiteral("PanellPreview"));
    PanellPreview->setFrameShape(QFrame::StyledPanel);
    Preview = new QLabel(PanellPreview);
    Preview->setObjectName(QStringLiteral("Preview"));
    BotoColorFons = BotoDosLiniesANEX(this, "BotoColorFons", "Color del #Fondo");
    BotoColorText = BotoDosLiniesANEX(this, "BotoColorText", "Color del#Texto");
    Aceptar = new TM61BotoAceptar(this);
    Sortir = new TM61BotoSalir(this);
    BotoF1 = new TM61BotoF1(this);
    BotoF3 = new TM61BotoF3(this);
    BotoF3->setEnabled(false);
    connect(BotoColorFons, &QAbstractButton::clicked, this, [this] { BotoColorFonsClick(); });
    connect(BotoColorText, &QAbstractButton::clicked, this, [this] { BotoColorTextClick(); });
    connect(Aceptar, &QAbstractButton::clicked, this, [this] { M61BotoAceptarClick(); });
    connect(Sortir, &QAbstractButton::clicked, this, &QDialog::reject);
    if (M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    AjustaFinestra();
}

// Places everything from the frame's size. With 380 x 200 the radio group starts at y 140,
// alcadaClient is 117, and the panel is 98 high from y 38, ending 4 pixels above the group. The
// sample's size is set here too, so this must run before DibuixaMostra.
void TM61ANEX2F::AjustaFinestra()
{
    const QRect marc = Requadre->geometry();
    Localizacion->setGeometry(8, marc.height() - 60, marc.width() - 16, 52);
    const int alcadaClient = Localizacion->y() - 19 - 4;
    PanellPreview->setGeometry((marc.width() - 200) / 2, 19 + 19, 200, qMax(40, alcadaClient - 19));
    Preview->setGeometry(0, 0, PanellPreview->width(), PanellPreview->height() - 33 + 27);
    resize(marc.width() + 16, marc.bottom() + 50);
    ColocaBotons({Sortir, Aceptar, nullptr, BotoF3, BotoF1, nullptr, BotoColorText, BotoColorFons});
}

void TM61ANEX2F::DibuixaMostra()
{
    QPixmap mostra(Preview->size());
    mostra.fill(ColorDeBGR(ColorFons));
    QPainter canvas(&mostra);
    canvas.setPen(Qt::black);
    // The outline reaches one pixel past the given width and height, so the rectangle is shrunk by
    // one to keep its right and bottom edges inside the pixmap.
    canvas.drawRect(mostra.rect().adjusted(0, 0, -1, -1));
    QFont lletra(QStringLiteral("Tahoma"));
    lletra.setPointSize(8);
    canvas.setFont(lletra);
    canvas.setPen(ColorDeBGR(ColorText));
    canvas.drawText(mostra.rect(), Qt::AlignCenter, QString(TextMostra).remove(DonaMarcaEmpresa()));
    canvas.end();
    Preview->setPixmap(mostra);
}

// True just when parColor has changed: cancelling or picking the same colour leaves it alone and
// spares the caller a repaint.
bool TM61ANEX2F::TriaColorANEX2(int parCaption, quint32& parColor)
{
    setWindowTitle(TexteANEX2(parCaption));
    QColorDialog dialeg(ColorDeBGR(parColor), this);
    dialeg.setObjectName(QStringLiteral("ColorDialog"));
    dialeg.setOption(QColorDialog::DontUseNativeDialog);
    if (dialeg.exec() != QDialog::Accepted)
        return false;
    const quint32 triat = BGRDeColor(dialeg.selectedColor());
    if (triat == parColor)
        return false;
    parColor = triat;
    return true;
}

void TM61ANEX2F::BotoColorFonsClick()
{
    if (TriaColorANEX2(kTextTriaFonsANEX2, ColorFons))
        DibuixaMostra();
}

void TM61ANEX2F::BotoColorTextClick()
{
    if (TriaColorANEX2(kTextTriaTextANEX2, ColorText) && !TextMostra.isEmpty())
        DibuixaMostra();
}

void TM61ANEX2F::keyPressEvent(QKeyEvent* event)
{
    // F and T work without a modifier. Enter moves the focus on instead of reaching QDialog, which
    // would press its default button.
    switch (event->key()) {
    case Qt::Key_F:
        if (BotoColorFons->isEnabled())
            BotoColorFonsClick();
        return;
    case Qt::Key_T:
        if (BotoColorText->isEnabled())
            BotoColorTextClick();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

// Takes the stored name apart and rebuilds it with or without the company mark, which sits between
// the five-letter table and the key. Were the folder "D\" and the mark "_1_", "D\ARTIC_1_12" would
// split into ARTIC and 12 and become "D\ARTIC12" for every company. The split counts characters,
// so Fitxer must start with the folder from DonaCarpetaAnnexos.
void TM61ANEX2F::M61BotoAceptarClick()
{
    const QString anterior = Fitxer;
    const QString marca = DonaMarcaEmpresa();
    const QString carpeta = DonaCarpetaAnnexos();
    const QString sense = QString(Fitxer).remove(marca);
    const QString taula = sense.mid(carpeta.size(), 5);
    const QString clau = sense.mid(carpeta.size() + 5);
    Fitxer = carpeta + taula + (Localizacion->ItemIndex() == 1 ? marca : QString()) + clau;
    auto avisa = [](int parText, int parTipus, int parBotons) {
        return MostraMissatgeM61(TexteANEX2(parText), parTipus, parBotons, 0, TexteANEX2(kTextAvisANEX2));
    };
    // Checked before writing, as afterwards the new file itself could be found. Saving in the same
    // place overwrites without asking; a move onto an existing picture needs a yes, and any other
    // answer restores the name.
    const bool existia = ExisteixFitxer(Fitxer + QStringLiteral(".BMP"), true) || ExisteixFitxer(Fitxer + QStringLiteral(".JPG"), true);
    if (Fitxer != anterior && existia && avisa(kTextJaHiHaColorFixANEX2, m61Confirmacio, m61b::Si | m61b::No) != m61r::Si) {
        Fitxer = anterior;
        Localizacion->setFocus();
        return;
    }
    // The new colours are written first; then this company's old picture, which would hide
    // them, gives way.
    if (!GravaColorFix(Fitxer, ColorFons, ColorText)) {
        Fitxer = anterior;
        avisa(kTextNoColorFixANEX2, m61Avis, m61b::Ok);
        return;
    }
    // Applies when going from this company to every company. The other way round the shared file
    // stays, since it serves the other companies.
    if (Fitxer != anterior && anterior.contains(marca) && !EsborraImatgesBase(anterior)) {
        avisa(kTextNoColorFixANEX2, m61Avis, m61b::Ok);
        return;
    }
    accept();
}

bool DemanaColorFix(QString& parNom, quint32& parColorFons, quint32& parColorText)
{
    TM61ANEX2F dialeg(QApplication::activeWindow());
    const QString part = PartFitxerANEX2(parNom);
    const int index = DonaIndexFitxer(part.left(5));
    // An unknown table keeps the title as built; the test also stops a negative index from turning
    // into a huge size_t.
    if (index >= 0 && index < kNombreFitxers) {
        const M61DefFitx& slot = M61GLOB->Fitxers[size_t(index)];
        dialeg.setWindowTitle(m61::UneixAmbApostrof(M61GLOB->CodiIdioma == 2, TexteANEX2(kTextCaptionANEX2), TexteANEX2(slot.TextTaula)));
        QPalette paleta = dialeg.Titol->palette();
        paleta.setColor(QPalette::WindowText, ColorDeBGR(slot.ColorVora));
        dialeg.Titol->setPalette(paleta);
    }
    dialeg.Fitxer = parNom;
    // With the mark removed, ARTIC12 loses its five table letters and the sample shows 12.
    dialeg.TextMostra = QString(part).remove(DonaMarcaEmpresa()).mid(5);
    dialeg.ColorFons = parColorFons;
    dialeg.ColorText = parColorText;
    dialeg.Localizacion->PosaItemIndex(parNom.contains(DonaMarcaEmpresa()) ? 1 : 0);
    dialeg.DibuixaMostra();
    PosicionaFinestra(&dialeg);
    // On cancel the caller's name and colours stay untouched.
    if (dialeg.exec() != QDialog::Accepted)
        return false;
    parNom = dialeg.Fitxer;
    parColorFons = dialeg.ColorFons;
    parColorText = dialeg.ColorText;
    return true;
}
