// The old mail reader window: the message grid over the preview of the downloaded message, the
// status line and progress bar, and the buttons DEL, F1, OK and ANT.

#include "M61MAILR.h"

#include "DataServer.h"
#include "FormTranslation.h"
#include "M61BOTO.h"
#include "M61MERGE.h"
#include "M61SGRID.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "OldMessages.h"
#include "RichTextControl.h"
#include "RtfOutput.h"
#include "TM61FDLG.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QScrollBar>
#include <QTemporaryFile>
#include <QTimer>
#include <QWheelEvent>

namespace {

constexpr int kAmpladaLectorCorreu = 814;
constexpr int kAlcadaMinimaLectorCorreu = 500;
constexpr int kLeftPreviewLector = 24;
constexpr int kAmpladaPreviewLector = 747;
constexpr int kPasDesplacamentLector = 18;
constexpr int kTextCaptionLector = 1200;
constexpr int kTextTitolsLector = 1210;
constexpr int kTextEmpresaDiferentLector = 36032;
constexpr int kTextTitolConfirmacioLector = 175;

// The grid's titles: text 1210 holds them separated by ";".
QStringList TitolsLectorCorreu()
{
    QStringList titols = TexteSenseHintM61(kTextTitolsLector).split(u';');
    const QStringList propis {QStringLiteral("Fecha"), QStringLiteral("Hora"), QStringLiteral("Remitente"),
                              QStringLiteral("Mensaje")};
    while (titols.size() < propis.size())
        titols << propis.at(titols.size());
    for (int i = 0; i < propis.size(); ++i)
        if (titols.at(i).trimmed().isEmpty())
            titols[i] = propis.at(i);
    return titols;
}

}  // namespace

TM61MAILRF::TM61MAILRF(QWidget* parPare) : QDialog(parPare)
{
    setObjectName(QStringLiteral("TM61MAILRF"));
    setProperty("Tag", kTextCaptionLector);
    setWindowTitle(QStringLiteral("Correo Electrónico"));

    Missatges = new TM61SGrid(this);
    Missatges->setObjectName(QStringLiteral("Missatges"));
    Missatges->PosaColumnes(4, 1);
    Missatges->PosaRowCount(2);
    Missatges->Escritura = false;
    Missatges->FixarRowSelect = true;
    Missatges->MantenirAlcadaFila = true;
    Missatges->PermetSeleccioRang = false;
    Missatges->PermetCreixer = false;
    Missatges->verticalHeader()->setDefaultSectionSize(19);
    Missatges->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Missatges->setSelectionBehavior(QAbstractItemView::SelectRows);
    Missatges->PosaColorVora(0xEA7500);
    Missatges->PosaColorVoraInterior(0xFFE9D5);
    Missatges->OnGetEditType = [](TM61SGrid*, int, int, TSTipusCella& parTipus) {
        parTipus.Tipus = TM61TipusEdit::tCaracter;
        parTipus.Longitud = 100;
    };
    Missatges->OnObteColor = [this](int, int parFila) -> QColor {
        if (parFila != Missatges->Row())
            return palette().color(QPalette::Base);
        return Missatges->hasFocus() ? palette().color(QPalette::Highlight) : Missatges->palette().color(QPalette::Inactive, QPalette::Highlight);
    };

    MTexte = new TM61WPRichText(this);
    MTexte->setObjectName(QStringLiteral("MTexte"));
    MTexte->setReadOnly(true);
    MTexte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MTexte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont lletra(QStringLiteral("Arial"), 11);
    MTexte->document()->setDefaultFont(lletra);
    MTexte->document()->setDocumentMargin(0);
    MTexte->viewport()->installEventFilter(this);

    LStatus = new QLabel(this);
    LStatus->setObjectName(QStringLiteral("LStatus"));
    Progres = new QProgressBar(this);
    Progres->setObjectName(QStringLiteral("Progres"));
    Progres->setTextVisible(false);
    Progres->setRange(0, 100);
    Progres->setValue(0);

    BotoDEL = new TM61BotoDEL(this);
    BotoDEL->setObjectName(QStringLiteral("BotoDEL"));
    BotoF1 = new TM61BotoF1(this);
    BotoF1->setObjectName(QStringLiteral("BotoF1"));
    Aceptar = new TM61BotoAceptar(this);
    Aceptar->setObjectName(QStringLiteral("Aceptar"));
    Sortir = new TM61BotoAnterior(this);
    Sortir->setObjectName(QStringLiteral("Sortir"));
    connect(Aceptar, &QAbstractButton::clicked, this, &TM61MAILRF::AceptarClick);
    connect(BotoDEL, &QAbstractButton::clicked, this, &TM61MAILRF::BotoDELClick);
    connect(Sortir, &QAbstractButton::clicked, this, &TM61MAILRF::SortirClick);
    for (QWidget* control : {static_cast<QWidget*>(Missatges), static_cast<QWidget*>(Aceptar)})
        control->installEventFilter(this);

    if (M61GLOB && M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    const QStringList titols = TitolsLectorCorreu();
    for (int columna = 0; columna < 4; ++columna)
        Missatges->PosaCells(columna, 0, titols.at(columna));

    PreparaLector();

    fActivacio = new QTimer(this);
    fActivacio->setSingleShot(true);
    connect(fActivacio, &QTimer::timeout, this, &TM61MAILRF::FormActivate);

    setFixedWidth(kAmpladaLectorCorreu);
    setMinimumHeight(kAlcadaMinimaLectorCorreu);
    resize(kAmpladaLectorCorreu, 560);
    PosicionaFinestra(this);
    ActualitzaBotons(0);
}

// The current user's account from the users file, and the reader's hooks on this window.
void TM61MAILRF::PreparaLector()
{
    if (M61GLOB)
        fLector = TM61LectorCorreu::DelUsuari(M61GLOB->LletraUsuari);
    if (fLector) {
        fLector->Programa = M61GLOB->NomPrograma;
        fLector->EmpresaOberta = M61GLOB->CodiEmpresa.trimmed();
        fLector->PrefixosDirectes = PrefixosEsborraDirecte(CamiLocal(M61GLOB->CarpetaArrel));
        TM61EntornLectorCorreu& entorn = fLector->Entorn;
        entorn.Missatge = [](int parTexte, bool parAvis) {
            MostraMissatgeIdiomaM61(parTexte, parAvis ? m61Avis : m61Informacio, m61b::Ok, 0, kTextCaptionLector);
        };
        entorn.Pregunta = [](int parTexte) {
            return MostraMissatgeIdiomaM61(parTexte, m61Avis, m61b::Si | m61b::No, 0, kTextCaptionLector) == m61r::Si;
        };
        entorn.ConfirmaEmpresa = [](const QString& parMissatge, const QString& parOberta) {
            // The second "%s" is looked for after the first number: a subject may hold "%s" too.
            QString text = TexteSenseHintM61(kTextEmpresaDiferentLector);
            const qsizetype primer = text.indexOf(QLatin1String("%s"));
            if (primer >= 0) {
                text.replace(primer, 2, parMissatge);
                const qsizetype segon = text.indexOf(QLatin1String("%s"), primer + parMissatge.size());
                if (segon >= 0)
                    text.replace(segon, 2, parOberta);
            }
            return MostraMissatgeM61(text, m61Informacio, m61b::Ok | m61b::Cancel, 0, TexteSenseHintM61(kTextTitolConfirmacioLector))
                   == m61r::Ok;
        };
        entorn.Status = [this](const QString& parText) { LStatus->setText(parText); };
        entorn.Progres = [this](qint64 parMaxim, qint64 parPosicio) {
            // The bar counts in hundredths of its maximum: a message's size fits no int.
            Progres->setValue(parMaxim > 0 ? int(parPosicio * 100 / parMaxim) : 0);
        };
        entorn.Processa = [] { QCoreApplication::processEvents(); };
    }
}

TM61MAILRF::~TM61MAILRF()
{
    if (!fTancat && fLector)
        fLector->Tanca(result() == QDialog::Accepted);
}

QStringList TM61MAILRF::FitxersAdjunts() const
{
    return fLector ? fLector->FitxersAdjunts : QStringList();
}

QString TM61MAILRF::PrimerFitxerAdjunt() const
{
    const QStringList fitxers = FitxersAdjunts();
    return fitxers.isEmpty() ? QString() : fitxers.first();
}

void TM61MAILRF::resizeEvent(QResizeEvent* parEvent)
{
    QDialog::resizeEvent(parEvent);
    const int baseBotons = height() - 46;
    const int alcadaGraella = std::max(19 * 6, (height() - 120) * 2 / 5);
    Missatges->setGeometry(kLeftPreviewLector - 1, 12, kAmpladaPreviewLector + 2, alcadaGraella);
    Missatges->setColumnWidth(0, 68);
    Missatges->setColumnWidth(1, 45);
    Missatges->setColumnWidth(2, 238);
    // The message's text fills what the three first columns leave.
    const int util = Missatges->width() - 2 * Missatges->frameWidth()
                     - (Missatges->verticalScrollBar()->isVisible() ? Missatges->verticalScrollBar()->width() : 0);
    Missatges->setColumnWidth(3, std::max(60, util - 68 - 45 - 238 - 3));
    const int topPreview = Missatges->geometry().bottom() + 8;
    MTexte->setGeometry(kLeftPreviewLector, topPreview, kAmpladaPreviewLector, baseBotons - 34 - topPreview);
    LStatus->setGeometry(kLeftPreviewLector, baseBotons - 26, 420, 18);
    Progres->setGeometry(kLeftPreviewLector + 430, baseBotons - 24, kAmpladaPreviewLector - 430, 14);
    int x = width() - 12;
    for (QWidget* boto : {static_cast<QWidget*>(Sortir), static_cast<QWidget*>(Aceptar)}) {
        x -= boto->width();
        boto->move(x, baseBotons);
        x -= 4;
    }
    x = 12;
    for (QWidget* boto : {static_cast<QWidget*>(BotoDEL), static_cast<QWidget*>(BotoF1)}) {
        boto->move(x, baseBotons);
        x += boto->width() + 4;
    }
}

void TM61MAILRF::showEvent(QShowEvent* parEvent)
{
    QDialog::showEvent(parEvent);
    // Each activation, the first showing included, reads the mailbox once the window is up (a
    // timer of the window's own, which also runs inside loops of whoever opened it).
    fActivacio->start(0);
}

void TM61MAILRF::FormActivate()
{
    if (fActivant || !fLector || fLector->Estat != elcIniciant)
        return;
    fActivant = true;
    fLector->Mode = Mode;
    ActualitzaBotons(0);
    fLector->Activa();
    OmpleGraella();
    fActivant = false;
    ActualitzaBotons(0);
    if (Missatges->isEnabled())
        Missatges->setFocus();
}

void TM61MAILRF::OmpleGraella()
{
    const QList<QStringList>& files = fLector ? fLector->Files : QList<QStringList>();
    // Row 1 stays (empty) when nothing is listed.
    Missatges->PosaRowCount(std::max(2, int(files.size()) + 1));
    for (int fila = 1; fila < Missatges->RowCount(); ++fila)
        for (int columna = 0; columna < 5; ++columna)
            Missatges->PosaCells(columna, fila, fila - 1 < files.size() ? files.at(fila - 1).at(columna) : QString());
    Missatges->VesACella(0, 1);
    Missatges->AjustaUltimaColumna();
}

void TM61MAILRF::ActualitzaBotons(int parZona)
{
    fZona = parZona;
    const int estat = fLector ? fLector->Estat : elcLlista;
    const bool fila1 = !Missatges->Cells(4, 1).trimmed().isEmpty();
    const TM61BotonsLectorCorreu botons = BotonsLectorCorreu(estat, Mode, fila1);
    Missatges->setEnabled(botons.Graella);
    BotoDEL->setEnabled(botons.Esborra);
    PosaHintIdioma(BotoDEL, botons.HintEsborra);
    Aceptar->setEnabled(botons.Accepta);
    Sortir->setEnabled(botons.Surt || !fLector);
}

void TM61MAILRF::MostraMissatge()
{
    MTexte->clear();
    if (!fLector)
        return;
    QStringList linies = fLector->TextMissatge.split(u'\n');
    // The notice of a multi-part message says nothing to the user.
    const QString avis = QStringLiteral("This is a multi-part message in MIME format");
    for (int i = 0; i < std::min<int>(2, int(linies.size())); ++i)
        if (linies.at(i).trimmed() == avis) {
            linies.removeAt(i);
            break;
        }
    MTexte->setPlainText(linies.join(u'\n').trimmed());
    MTexte->moveCursor(QTextCursor::Start);
}

void TM61MAILRF::AceptarClick()
{
    if (!fLector || !Aceptar->isEnabled())
        return;
    const int fila = Missatges->Row();
    if (fLector->Estat == elcLlista && Missatges->Cells(4, fila).trimmed().isEmpty()) {
        SoAvis(48);
        Missatges->setFocus();
        return;
    }
    Aceptar->setEnabled(false);
    const bool tanca = fLector->Accepta(fila);
    if (fLector->Estat == elcMissatge || tanca)
        MostraMissatge();
    ActualitzaBotons(fZona);
    if (tanca) {
        done(QDialog::Accepted);
        return;
    }
    if (fLector->Estat == elcMissatge)
        Aceptar->setFocus();
    else if (Missatges->isEnabled())
        Missatges->setFocus();
}

void TM61MAILRF::BotoDELClick()
{
    if (!fLector || !BotoDEL->isEnabled())
        return;
    const int fila = Missatges->Row();
    const int estat = fLector->Estat;
    fLector->Estat = elcEsborrant;
    ActualitzaBotons(fZona);
    fLector->Estat = estat;
    if (!fLector->Esborra(fila).isEmpty())
        OmpleGraella();
    ActualitzaBotons(fZona);
    if (Missatges->isEnabled())
        Missatges->setFocus();
}

void TM61MAILRF::SortirClick()
{
    if (Sortir->isEnabled())
        done(QDialog::Rejected);
}

void TM61MAILRF::MTexteClick()
{
    if (MTexte->document()->isEmpty())
        return;
    // The shown text on an ordinary A4 page, printed through a merge with the caption as title.
    TM61WPRichText editor;
    editor.Pagina = tM72EditorRTF::PaginaPerDefecte();
    editor.setDocument(MTexte->document()->clone(&editor));
    QTemporaryFile fitxer(QDir::temp().filePath(QStringLiteral("M61MAILR-XXXXXX.RTF")));
    if (!fitxer.open())
        return;
    fitxer.close();
    if (!editor.GravaFitxer(fitxer.fileName()))
        return;
    tRTFMerge fusio;
    fusio.ModeFusio = 2;
    fusio.Plantilla = fitxer.fileName();
    fusio.PlantillaAlServidor = false;
    fusio.NomDocument = windowTitle().trimmed();
    ImprimeixFusioRTF(kDestiRTFPantalla, fitxer.fileName(), 0, 0, &fusio, nullptr, nullptr);
}

void TM61MAILRF::DesplacaTexte(bool parAmunt)
{
    QScrollBar* barra = MTexte->verticalScrollBar();
    barra->setValue(barra->value() + (parAmunt ? -kPasDesplacamentLector : kPasDesplacamentLector));
}

void TM61MAILRF::keyPressEvent(QKeyEvent* parEvent)
{
    if ((parEvent->modifiers() & Qt::ShiftModifier) && (parEvent->key() == Qt::Key_Up || parEvent->key() == Qt::Key_Down)) {
        DesplacaTexte(parEvent->key() == Qt::Key_Up);
        return;
    }
    if (parEvent->key() == Qt::Key_Escape) {
        SortirClick();
        return;
    }
    QDialog::keyPressEvent(parEvent);
}

bool TM61MAILRF::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    if (parEvent->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(parEvent);
        if ((tecla->modifiers() & Qt::ShiftModifier) && (tecla->key() == Qt::Key_Up || tecla->key() == Qt::Key_Down)) {
            keyPressEvent(tecla);
            return true;
        }
        if (parObjecte == Missatges) {
            if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter || tecla->key() == Qt::Key_Tab)
                && Aceptar->isEnabled()) {
                Aceptar->setFocus();
                ActualitzaBotons(2);
                return true;
            }
            if (tecla->key() == Qt::Key_Delete) {
                if (BotoDEL->isEnabled())
                    BotoDEL->click();
                return true;
            }
        } else if (parObjecte == Aceptar && tecla->key() == Qt::Key_Backspace && Missatges->isEnabled()) {
            Missatges->setFocus();
            ActualitzaBotons(1);
            return true;
        }
    } else if (parEvent->type() == QEvent::FocusIn && parObjecte == Missatges) {
        ActualitzaBotons(1);
        Missatges->viewport()->update();
    } else if (parEvent->type() == QEvent::FocusOut && parObjecte == Missatges) {
        Missatges->viewport()->update();
    } else if (parEvent->type() == QEvent::Wheel && parObjecte == MTexte->viewport()) {
        auto* roda = static_cast<QWheelEvent*>(parEvent);
        if (roda->modifiers() & Qt::ShiftModifier) {
            DesplacaTexte(roda->angleDelta().y() > 0);
            return true;
        }
    } else if (parEvent->type() == QEvent::MouseButtonRelease && parObjecte == MTexte->viewport()) {
        MTexteClick();
    }
    return QDialog::eventFilter(parObjecte, parEvent);
}

void TM61MAILRF::closeEvent(QCloseEvent* parEvent)
{
    if (fLector && !LectorCorreuPotTancar(fLector->Estat)) {
        parEvent->ignore();
        return;
    }
    QDialog::closeEvent(parEvent);
}

void TM61MAILRF::done(int parResultat)
{
    if (fLector && !LectorCorreuPotTancar(fLector->Estat))
        return;
    if (fLector && !fTancat) {
        fTancat = true;
        fLector->Tanca(parResultat == QDialog::Accepted);
    }
    QDialog::done(parResultat);
}
