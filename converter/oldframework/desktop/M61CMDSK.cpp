/*
 * Builds the folder tree with its own branch glyphs, frame and new-folder window, and a drive
 * combo that refills itself when volumes come or go. Choosing the menu item runs the modal window,
 * creates the folder through CreaCarpetaNovaArbre, then moves the tree to it and signals the
 * change. The combo copies its public options into a plain structure, gets item strings back and
 * turns each into an icon, a caption and stored data. Texts come from M61GLOB by number.
 */
#include "M61CMDSK.h"

#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61Edit.h"
#include "M61VGLOB.h"
#include "M61CDRW.h"
#include "OldMessages.h"
#include "TM61FDLG.Regles.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int cTextFinestraCarpeta = 1220;
constexpr int cTextNomCarpeta = 1221;
constexpr int cAjudaFinestraCarpeta = 22466;
constexpr int cTextComptabilitzacio = 1202;
constexpr int cTextCorreuCombo = 1200;
const QColor cColorTitolCMDSK(0x00, 0x75, 0xEA);

// Without M61GLOB the answer is an empty string, which callers treat as "no text" instead of
// failing.
QString texteCMDSK(int parNumero)
{
    return M61GLOB ? M61GLOB->Texte(parNumero) : QString();
}

// The window can be built before the language texts are there: an empty text gives way to the
// Spanish one passed in.
QString texteDissenyCMDSK(int parNumero, const QString& parDisseny)
{
    const QString text = texteCMDSK(parNumero);
    return text.isEmpty() ? parDisseny : text;
}

}  // namespace

TM61FinestraCMDSK::TM61FinestraCMDSK(QWidget* parPare) : TTM61TRAR(parPare)
{
    setObjectName(QStringLiteral("TM61FinestraCMDSK"));
    setProperty("Tag", cTextFinestraCarpeta);
    setProperty("HelpContext", cAjudaFinestraCarpeta);
    const QString caption = texteDissenyCMDSK(cTextFinestraCarpeta, QStringLiteral(" Crear Nueva Carpeta"));
    setWindowTitle(caption);
    Titol->setText(caption.trimmed());
    Titol->setProperty("Tag", cTextFinestraCarpeta);
    LCarpeta = new QLabel(texteDissenyCMDSK(cTextNomCarpeta, QStringLiteral("&Nombre de la Carpeta")), Panell);
    LCarpeta->setObjectName(QStringLiteral("LCarpeta"));
    LCarpeta->setProperty("Tag", cTextNomCarpeta);
    LCarpeta->setGeometry(24, 62, 170, 21);
    Carpeta = new TM61Edit(Panell);
    Carpeta->setObjectName(QStringLiteral("Carpeta"));
    Carpeta->setMaxLength(60);
    Carpeta->setGeometry(196, 60, 288, 22);
    // The "&" in the label's built-in text makes Alt+N a shortcut, and a QLabel passes it on to an
    // edit only when that edit is its buddy.
    LCarpeta->setBuddy(Carpeta);
    FormCreate();
    Panell->resize(508, 104);
    AjustaFinestra();
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, cColorTitolCMDSK);
    Titol->setPalette(paleta);
    connect(Aceptar, &QAbstractButton::clicked, this,
            [this] { BotoAceptarClick(); });
    Carpeta->setFocus(Qt::OtherFocusReason);
}

// A name of blanks counts as empty and keeps the window open. Other checks on the name wait until
// the window has closed, in CreaCarpetaNovaArbre.
void TM61FinestraCMDSK::BotoAceptarClick()
{
    if (Carpeta->text().trimmed().isEmpty()) {
        Carpeta->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}

TM61TreeView::TM61TreeView(QWidget* parPare) : tM72TreeCarpetes(parPare)
{
    setObjectName(QStringLiteral("TM61TreeView"));
    B.MostraCarpetesNuvol = false;
    B.MostraCorreuElectronic = false;
    ColorMarc = QColor(0x80, 0x40, 0x00);
    PosaMostrarPopUpMenuCarpeta(EsUsuariSupervisor());
    // The same text serves as window caption and may start with a blank, hence the trim.
    MenuItemNuevaCarpeta()->setText(texteCMDSK(cTextFinestraCarpeta).trimmed());
    // The old tree asks for the name in its window instead of editing a new node's label.
    disconnect(MenuItemNuevaCarpeta(), &QAction::triggered, this, nullptr);
    connect(MenuItemNuevaCarpeta(), &QAction::triggered, this, [this] {
        if (MostrarPopUpMenuCarpeta())
            NovaCarpetaClick();
    });
    // A partly listed folder may not close: it is completed and stays open.
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* parItem) { CompletaParcial(parItem); });
}

// Runs after each collapse. A wholly listed node returns at once and stays closed; a partly listed
// one gets its folders read and its name without the mark before the tree is redrawn.
void TM61TreeView::CompletaParcial(QTreeWidgetItem* parItem)
{
    tM72NodeCarpeta* node = parItem ? parItem->data(0, Qt::UserRole).value<tM72NodeCarpeta*>() : nullptr;
    if (!node || !node->Parcial())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    B.LlegeixCarpetes(node);
    node->Nom = node->NomSenseMarca();
    // The selected node is held across Refresca and set again, so completing a folder does not
    // move the selection.
    tM72NodeCarpeta* seleccionat = B.Seleccionat;
    Refresca();
    B.Seleccionat = seleccionat;
    QApplication::restoreOverrideCursor();
}

void TM61TreeView::SetColorMarc(const QColor& parColor)
{
    ColorMarc = parColor;
    viewport()->update();
}

void TM61TreeView::SetColorFons(const QColor& parColor)
{
    ColorFons = parColor;
    viewport()->update();
}

void TM61TreeView::showEvent(QShowEvent* event)
{
    // Shown without nodes: the roots are loaded.
    if (!B.Arrel()) {
        // Loading waits for the first show, so a tree that is never shown reads no folders. Later
        // shows find a root and skip this.
        B.CarregaArrels();
        Refresca();
    }
    tM72TreeCarpetes::showEvent(event);
}

void TM61TreeView::drawBranches(QPainter* parCanvas, const QRect& parRect, const QModelIndex& parIndex) const
{
    QTreeWidgetItem* item = itemFromIndex(parIndex);
    // A folder whose children are not loaded yet has a child count of 0, so the indicator policy
    // is needed to give it a box too.
    const bool teFills = item && (item->childCount() > 0
                                  || item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator);
    if (!teFills) {
        tM72TreeCarpetes::drawBranches(parCanvas, parRect, parIndex);
        return;
    }
    const tM72NodeCarpeta* node = item->data(0, Qt::UserRole).value<tM72NodeCarpeta*>();
    // A partly listed folder shows "+" even while expanded; collapsing it is what makes
    // CompletaParcial read the rest.
    const bool menys = item->isExpanded() && !(node && node->Parcial());
    // Centres a 9-pixel box in the last indentation step. With an indentation of 20, a right edge
    // of 19 and a centre at y 8, x is 19 - 20 + 5 = 4 and y is 4, so the box covers 4 to 12 both
    // ways and the strokes run from 6 to 10.
    const QRect caixa(parRect.right() - indentation() + (indentation() - 9) / 2, parRect.center().y() - 4, 9, 9);
    parCanvas->save();
    parCanvas->setPen(QColor(0x80, 0x80, 0x80));
    parCanvas->setBrush(Qt::white);
    parCanvas->drawRect(caixa.adjusted(0, 0, -1, -1));
    parCanvas->setPen(Qt::black);
    parCanvas->drawLine(caixa.left() + 2, caixa.center().y(), caixa.right() - 2, caixa.center().y());
    if (!menys)
        parCanvas->drawLine(caixa.center().x(), caixa.top() + 2, caixa.center().x(), caixa.bottom() - 2);
    parCanvas->restore();
}

void TM61TreeView::paintEvent(QPaintEvent* event)
{
    tM72TreeCarpetes::paintEvent(event);
    // The frame goes on after the base class has painted, otherwise the rows would cover it.
    QPainter canvas(viewport());
    const QRect vora = viewport()->rect();
    canvas.setPen(ColorFons);
    canvas.drawRect(vora.adjusted(0, 0, -1, -1));
    canvas.drawRect(vora.adjusted(1, 1, -2, -2));
    canvas.setPen(ColorMarc);
    // In a viewport of 100 by 50 the rings lie at 0 and 1 pixels from the edge. The dark lines
    // then cover the outer ring at x 0 and y 0 and the inner one at x 98 and y 48, leaving the
    // outer right and bottom edges light.
    canvas.drawLine(vora.topLeft(), vora.topRight() - QPoint(1, 0));
    canvas.drawLine(vora.topLeft(), vora.bottomLeft() - QPoint(0, 1));
    canvas.drawLine(vora.bottomLeft() + QPoint(1, -1), vora.bottomRight() - QPoint(1, 1));
    canvas.drawLine(vora.topRight() + QPoint(-1, 1), vora.bottomRight() - QPoint(1, 1));
}

void TM61TreeView::keyPressEvent(QKeyEvent* event)
{
    const bool altAmuntAvall =
        (event->modifiers() & Qt::AltModifier) && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down);
    if (event->key() == Qt::Key_Backspace || altAmuntAvall) {
        // Accepting the event without calling the base class ends it here: neither the tree nor a
        // parent widget acts on these keys.
        event->accept();
        return;
    }
    tM72TreeCarpetes::keyPressEvent(event);
}

void TM61TreeView::NovaCarpetaClick()
{
    // exec() runs its own event loop, so this can be called again while the window is open;
    // fFinestra then stops a second window.
    if (!B.PotCrearCarpeta() || fFinestra)
        return;
    TM61FinestraCMDSK finestra(window());
    fFinestra = &finestra;
    const int resultat = finestra.exec();
    // The window is a local object, so the pointer is cleared on every way out of exec(), cancel
    // included.
    fFinestra = nullptr;
    if (resultat != QDialog::Accepted)
        return;
    const QString nom = finestra.Carpeta->text().trimmed();
    const bool servidor = fDiscGuardat == TW14DiscClient_o_Servidor::t04DiscServidor && DadesClientServidor;
    // Two forms of the same place are used: SelectedSubdir() for making the folder and this tree
    // path for selecting it. The name is appended directly, so the path must bring its own final
    // backslash: "C:\Dades\" and "Nou" give "C:\Dades\Nou\".
    const QString cami = B.TreeNodeAPath(B.Seleccionat, false);
    const int error = CreaCarpetaNovaArbre(SelectedSubdir(), nom, servidor);
    if (error != 0) {
        MostraMissatgeIdiomaM61(error, error == kTextCarpetaJaExisteix ? m61Avis : m61Error, m61b::Ok, 0,
                                cTextFinestraCarpeta);
        return;
    }
    FixaSubdirInicial((servidor ? QStringLiteral("DESKTOP\\") : QString()) + cami + nom + QStringLiteral("\\"));
    emit OnCanviSeleccio();
}

TRmvDskComboDlg::TRmvDskComboDlg(QWidget* parPare) : TM61ComboBox(parPare), USBNotify(new TW16ComponentUSB(this))
{
    setObjectName(QStringLiteral("TRmvDskComboDlg"));
    setIconSize(QSize(16, 16));
    connect(USBNotify, &TW16ComponentUSB::OnUSBArrival, this, [this] { RefrescaPerDispositiu(); });
    connect(USBNotify, &TW16ComponentUSB::OnUSBRemove, this, [this] { RefrescaPerDispositiu(); });
}

// Filling waits for the first show because the options are public fields set after construction,
// and because a virtual call from the constructor would not reach an override of OmpleUnitats.
void TRmvDskComboDlg::showEvent(QShowEvent* event)
{
    if (fPrimeraVegada) {
        fPrimeraVegada = false;
        OmpleUnitats();
    }
    TM61ComboBox::showEvent(event);
}

void TRmvDskComboDlg::RefrescaPerDispositiu()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    OmpleUnitats();
    QApplication::restoreOverrideCursor();
}

QString TRmvDskComboDlg::TextItem(int parIndex) const
{
    return itemData(parIndex).toString();
}

void TRmvDskComboDlg::OmpleUnitats()
{
    tM61OpcionsComboDiscs opcions;
    opcions.MostraNomesRemovibles = MostraNomesRemovibles;
    opcions.MostraCDRW = MostraCDRW;
    opcions.MostraCD = MostraCD;
    opcions.MostraElsQueShiPotEscriure = MostraElsQueShiPotEscriure;
    opcions.MostraCorreuElectronic = MostraCorreuElectronic;
    opcions.MostraComptabilitzacioM72 = MostraComptabilitzacioM72;
    // A number of 0 means no special entry. A number whose text is empty also gives none, since
    // ItemsComboDiscsAntic skips empty texts.
    if (NumTextPrimeraOpcioEspecial > 0)
        opcions.TextPrimeraOpcioEspecial = texteCMDSK(NumTextPrimeraOpcioEspecial);
    if (NumTextUltimaOpcioEspecial > 0)
        opcions.TextUltimaOpcioEspecial = texteCMDSK(NumTextUltimaOpcioEspecial);
    opcions.TextComptabilitzacio = texteCMDSK(cTextComptabilitzacio);
    opcions.TextCorreu = texteCMDSK(cTextCorreuCombo);
    const QChar gravadora = MostraCDRW ? DonaLletraGravadora() : QChar(u' ');
    const QStringList items = ItemsComboDiscsAntic(opcions, DonaUnitats(EsRemovible), gravadora);
    // Clearing and refilling would otherwise signal index changes to the owner. The previous state
    // is restored at the end, so a caller that had already blocked signals keeps them blocked.
    const bool bloquejat = blockSignals(true);
    clear();
    for (const QString& item : items) {
        const int codi = item.left(4).toInt();
        QStyle::StandardPixmap dibuix = QStyle::SP_DriveHDIcon;
        // The order of the tests matters: 9999 is also above 9990, so it must be tested first to
        // get its own icon.
        if (codi == 9999)
            dibuix = QStyle::SP_DialogApplyButton;
        else if (codi >= 9990)
            dibuix = QStyle::SP_DirIcon;
        else if (item.contains(QLatin1String(";CD-RW (")))
            dibuix = QStyle::SP_DriveCDIcon;
        else if (codi == 7)
            dibuix = QStyle::SP_DriveFDIcon;
        // The caption is everything after the first semicolon, so "9998;a;b" shows "a;b". The
        // whole item is stored as data for TextItem.
        addItem(style()->standardIcon(dibuix), item.section(u';', 1), item);
    }
    setCurrentIndex(items.isEmpty() ? -1 : 0);
    blockSignals(bloquejat);
}
