/*
 * Asks the user to confirm or change a data folder in a modal window with a folder tree.
 * ConfirmaCarpetaDadesM61 sets the subtitle, the starting folder and the disc before exec, because
 * showing the window is what opens the tree at that folder. Resizing lays the controls out again,
 * and the button or Enter in the tree accepts.
 */
#include "TRTXImporta.h"

#include "ConverterHelp.h"
#include "M61BOTO.h"
#include "M61BOTO.Marc.h"
#include "M61CMDSK.h"
#include "M61VGLOB.h"
#include "TRMAIN.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

// Delphi colours are $BBGGRR.
const QColor cColorTitolImportacio(0x00, 0x75, 0xEA);   // $EA7500
const QColor cColorFonsArbreImportacio(0xD5, 0xE9, 0xFF);  // $FFE9D5

QString TexteImportacio(int parNumero)
{
    // Without the global object the text is empty, so the window can be built before it exists.
    return M61GLOB ? M61GLOB->Texte(parNumero) : QString();
}

}  // namespace

TTXImportaSeleccioCarpetes::TTXImportaSeleccioCarpetes(QWidget* parPare) : QDialog(parPare)
{
    setProperty("HelpContext", kAjudaCarpetesImportacio);
    setObjectName(QStringLiteral("TXImportaSeleccioCarpetes"));
    setWindowTitle(QStringLiteral("TAXORA7"));
    setModal(true);
    Requadre = new TM61Bevel(this);
    Requadre->setObjectName(QStringLiteral("Requadre"));
    Titol = new QLabel(QStringLiteral("Selección Carpeta datos ZLINE61"), this);
    Titol->setObjectName(QStringLiteral("Titol"));
    LSubtitol = new QLabel(QStringLiteral("Seleccione la carpeta en donde se encuentran los datos de SALARO7 - ZLINE61"), this);
    LSubtitol->setObjectName(QStringLiteral("LSubtitol"));
    LSubtitol->setWordWrap(true);
    TreeDir = new TM61TreeView(this);
    TreeDir->setObjectName(QStringLiteral("TreeDir"));
    // Lets the window see the tree's keys before the tree does.
    TreeDir->installEventFilter(this);
    Aceptar = new TM61BotoAceptar(this);
    Aceptar->setObjectName(QStringLiteral("Aceptar"));
    Cancelar = new TM61BotoSalir(this);
    Cancelar->setObjectName(QStringLiteral("Cancelar"));
    connect(Aceptar, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(Cancelar, &QAbstractButton::clicked, this, &QDialog::reject);
    setMinimumSize(500, 424);
    resize(500, 424);
    // Follows the sizing above, since it starts from the current geometry and the minimum size.
    FormCreate();
}

void TTXImportaSeleccioCarpetes::FormCreate()
{
    QFont font = Titol->font();
    font.setBold(true);
    Titol->setFont(font);
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, cColorTitolImportacio);
    Titol->setPalette(paleta);
    TreeDir->SetColorMarc(cColorTitolImportacio);
    TreeDir->SetColorFons(cColorFonsArbreImportacio);
    QPalette fonsArbre = TreeDir->palette();
    fonsArbre.setColor(QPalette::Base, cColorFonsArbreImportacio);
    TreeDir->setPalette(fonsArbre);
    const tTRValorsMode& valors = ValorsModeConvertidor();
    // A value of -1 means not given, and each is applied on its own. Moving keeps the size, so a
    // left of 100 shifts the window without narrowing it; a width of 300 alone keeps position and
    // height and is raised to the minimum of 500.
    if (valors.Esquerra != -1 || valors.Dalt != -1 || valors.Amplada != -1 || valors.Alcada != -1) {
        QRect lloc = geometry();
        if (valors.Esquerra != -1)
            lloc.moveLeft(valors.Esquerra);
        if (valors.Dalt != -1)
            lloc.moveTop(valors.Dalt);
        if (valors.Amplada != -1)
            lloc.setWidth(qMax(valors.Amplada, minimumWidth()));
        if (valors.Alcada != -1)
            lloc.setHeight(qMax(valors.Alcada, minimumHeight()));
        setGeometry(lloc);
    }
    Titol->setText(TexteImportacio(19850));
}

void TTXImportaSeleccioCarpetes::FormShow()
{
    // Runs at every show, so a window shown again goes back to the starting folder. The tree's
    // paths begin at the desktop, hence the prefix before the stored folder.
    TreeDir->FixaSubdirInicial(QStringLiteral("DESKTOP\\DRIVES\\") + CarpetaInicial);
    TreeDir->setFocus();
}

void TTXImportaSeleccioCarpetes::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TTXImportaSeleccioCarpetes::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Colloca();
}

// The title along the top, the frame and the tree filling the middle, the buttons at the
// bottom right, as the anchors of the form keep them.
void TTXImportaSeleccioCarpetes::Colloca()
{
    const int w = width();
    const int h = height();
    Requadre->setGeometry(8, 8, w - 16, h - 64);
    Titol->setGeometry(20, 16, w - 40, 20);
    LSubtitol->setGeometry(20, 40, w - 40, 34);
    // At 500 by 424 the tree is 460 by 278 and ends at 356, 12 above the frame's lower edge at
    // 368.
    TreeDir->setGeometry(20, 78, w - 40, h - 146);
    const QSize boto = Aceptar->sizeHint();
    // Both buttons take the size of Aceptar, and Cancelar is placed first because Aceptar is set 8
    // to its left.
    Cancelar->setGeometry(w - 12 - boto.width(), h - 12 - boto.height(), boto.width(), boto.height());
    Aceptar->setGeometry(Cancelar->x() - 8 - boto.width(), Cancelar->y(), boto.width(), boto.height());
}

bool TTXImportaSeleccioCarpetes::eventFilter(QObject* parObjecte, QEvent* event)
{
    // Return is the main key and Enter the keypad's. Answering true keeps the key from the tree,
    // which would otherwise handle it too; other keys go on as usual.
    if (parObjecte == TreeDir && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(parObjecte, event);
}

bool ConfirmaCarpetaDadesM61(QString& parCarpeta, const QString& parClau)
{
    // With no active window the parent is null and the dialog stands on its own.
    TTXImportaSeleccioCarpetes finestra(QApplication::activeWindow());
    finestra.LSubtitol->setText(TexteImportacio(parClau == QLatin1String("M61TAXORA72015SUBDIR") ? 19852 : 19851));
    finestra.CarpetaInicial = parCarpeta;
    finestra.TreeDir->PosaDiscClient_o_Servidor(TW14DiscClient_o_Servidor::t04DiscServidor);
    const bool acceptat = finestra.exec() == QDialog::Accepted;
    // Read while the window still exists, and written after a cancel too, so a caller that needs
    // the former folder must keep its own copy.
    parCarpeta = finestra.TreeDir->SelectedSubdir();
    return acceptat;
}
