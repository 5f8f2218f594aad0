/*
 * Shows a modal grid of the operations found in the main window's menu and gives back the icon
 * number of the row chosen. FormCreate asks OmpleFiles for the rows, which combines the menu's
 * tags and enabled states with the table of operation buttons, and then sizes the window by the
 * number of rows. Each row carries its icon number as text in a hidden cell, and IconaEscollida
 * reads it from there after the dialog closes. EscullOperacioBotoUsuari wraps the whole cycle and
 * turns a cancelled dialog into 0.
 */
#include "M61LISIC.h"

#include "FormTranslation.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "UserToolButtons.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QBitmap>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

constexpr int kTagFinestraLisic = 11028;
constexpr int kContextAjudaLisic = 55;
// Colours are written blue, green, red: 0xEA7500 is blue EA, green 75, red 00. They must go
// through ColorDeBGR before Qt gets them.
constexpr quint32 kBlauLisic = 0xEA7500;
constexpr quint32 kRelleuLisic = 0xFFE9D5;
constexpr int kAlcadaFilaLisic = 22;
constexpr int kMidaIconaLisic = 21;

// The main window's menu as the chooser reads it: each top-level item's sub-items.
QList<QList<TM61ItemMenuOperacio>> MenuPrincipalLisic()
{
    QList<QList<TM61ItemMenuOperacio>> menu;
    auto* principal = qobject_cast<QMainWindow*>(FinestraPrincipalM61());
    // Without a main window that has a menu bar the menu stays empty, and the chooser is built
    // from no items.
    if (!principal || !principal->menuBar())
        return menu;
    for (QAction* superior : principal->menuBar()->actions()) {
        QList<TM61ItemMenuOperacio> items;
        if (QMenu* submenu = superior->menu())
            for (QAction* item : submenu->actions())
                items.append({item->property("Tag").toInt(), item->isEnabled()});
        // A top-level item without a submenu still adds an empty list, so that positions here
        // match those of the menu bar.
        menu.append(items);
    }
    return menu;
}

// The icon's normal picture: the left half of its two side by side, its top-left pixel's colour
// made transparent.
QPixmap ImatgeIconaLisic(int parIcona)
{
    const QString cami = DonaRecursBitmap(DonaNomGlifBoto(parIcona));
    if (cami.isEmpty())
        return QPixmap();
    QImage doble(cami);
    if (doble.isNull())
        return QPixmap();
    // The copy is limited to the bitmap's own size, because QImage::copy would fill the area
    // beyond it with extra pixels.
    const QImage imatge = doble.copy(0, 0, std::min(kMidaIconaLisic, doble.width()), std::min(kMidaIconaLisic, doble.height()));
    QPixmap icona = QPixmap::fromImage(imatge);
    // The colour is taken from the cropped image before any mask exists; every pixel of that same
    // colour becomes transparent, also inside the drawing.
    icona.setMask(icona.createMaskFromColor(QColor::fromRgb(imatge.pixel(0, 0)), Qt::MaskInColor));
    return icona;
}

// Column 0 draws the row's icon at the cell's left + 4 and top - 2.
class tDibuixIconaLisic : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* parPintor, const QStyleOptionViewItem& parOpcio, const QModelIndex& parIndex) const override
    {
        QStyleOptionViewItem opcio = parOpcio;
        initStyleOption(&opcio, parIndex);
        // Icon and text are emptied so that the base class paints just the background and the
        // selection; the picture is then drawn over them at its own position.
        opcio.icon = QIcon();
        opcio.text.clear();
        QStyledItemDelegate::paint(parPintor, opcio, parIndex);
        const QPixmap icona = parIndex.data(Qt::DecorationRole).value<QPixmap>();
        // The centring term is (22 - 21) / 2, which is 0 in whole numbers, so the picture starts 2
        // pixels above the cell's top.
        if (!icona.isNull())
            parPintor->drawPixmap(parOpcio.rect.left() + 4, parOpcio.rect.top() - 2 + (kAlcadaFilaLisic - kMidaIconaLisic) / 2, icona);
    }
};

}  // namespace

TM61LISICF::TM61LISICF(QWidget* parPare) : QDialog(parPare)
{
    setObjectName(QStringLiteral("M61LISIC"));
    setProperty("Tag", kTagFinestraLisic);
    setProperty("HelpContext", kContextAjudaLisic);
    setWindowTitle(QStringLiteral(" Selección Operaciones"));
    QFont font(QStringLiteral("VeltronaPR9"));
    font.setPointSize(9);
    setFont(font);

    Requadre = new TM61Bevel(this);
    Requadre->setObjectName(QStringLiteral("Requadre"));
    Marc = new TM61Marc(this);
    Marc->setObjectName(QStringLiteral("Marc"));
    MatriuIcons = new QTableWidget(0, 3, this);
    MatriuIcons->setObjectName(QStringLiteral("MatriuIcons"));
    MatriuIcons->horizontalHeader()->hide();
    MatriuIcons->verticalHeader()->hide();
    MatriuIcons->setSelectionBehavior(QAbstractItemView::SelectRows);
    MatriuIcons->setSelectionMode(QAbstractItemView::SingleSelection);
    MatriuIcons->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MatriuIcons->setShowGrid(false);
    MatriuIcons->setColumnWidth(0, 32);
    MatriuIcons->setColumnWidth(1, 220);
    MatriuIcons->setColumnHidden(2, true);
    MatriuIcons->verticalHeader()->setDefaultSectionSize(kAlcadaFilaLisic);
    MatriuIcons->verticalHeader()->setMinimumSectionSize(kAlcadaFilaLisic);
    MatriuIcons->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view does not take ownership of a delegate, so the grid is made its parent to have it
    // freed.
    MatriuIcons->setItemDelegateForColumn(0, new tDibuixIconaLisic(MatriuIcons));
    MatriuIcons->installEventFilter(this);
    connect(MatriuIcons, &QTableWidget::cellDoubleClicked, this, [this] { MatriuIconsDblClick(); });

    BotoF1 = new TM61BotoF1(this);
    BotoF1->setObjectName(QStringLiteral("M61BotoF1"));
    BotoF1->setProperty("Tag", 157);
    BotoF3 = new TM61BotoF3(this);
    BotoF3->setObjectName(QStringLiteral("M61BotoF3"));
    BotoF3->setProperty("Tag", 162);
    BotoOK = new TM61BotoAceptar(this);
    BotoOK->setObjectName(QStringLiteral("BotoOK"));
    BotoOK->setProperty("Tag", 100);
    connect(BotoOK, &QAbstractButton::clicked, this, &QDialog::accept);
    BotoSalir = new TM61BotoSalir(this);
    BotoSalir->setObjectName(QStringLiteral("BotoSalir"));
    BotoSalir->setProperty("Tag", 166);
    connect(BotoSalir, &QAbstractButton::clicked, this, &QDialog::reject);
    // Comes last because FormCreate and the FormResize it calls use the controls made above
    // without checking them.
    FormCreate();
}

void TM61LISICF::FormCreate()
{
    if (M61GLOB && M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    BotoF3->setEnabled(false);
    Marc->PosaColorMarc(ColorDeBGR(kBlauLisic));
    Marc->PosaColorRelleu(ColorDeBGR(kRelleuLisic));
    OmpleFiles();

    // As wide as the old window (334 with themes, 326 without), never wider or narrower.
    const int amplada = TemesActius() ? 334 : 326;
    const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    const int alcadaPantalla = pantalla ? pantalla->geometry().height() : 768;
    const int visibles = FilesVisiblesOperacionsBoto(int(fFiles.size()), alcadaPantalla);
    setMinimumSize(amplada, 296);
    setMaximumWidth(amplada);
    // The height follows the visible rows but does not go below 296, the same minimum set above.
    resize(amplada, std::max(296, AlcadaClientOperacionsBoto(visibles)));
    PosicionaFinestra(this);
    // A resize of a window still hidden delivers its event later, so the controls are placed here
    // at once.
    FormResize();
}

// Rebuilds fFiles and the grid together; row n of the grid is fFiles[n], and both start at 0.
void TM61LISICF::OmpleFiles()
{
    const std::function<QString(int)> nom = [](int parTexte) {
        return M61GLOB && M61GLOB->Idioma ? M61GLOB->Idioma->LlegeixHint(parTexte) : QString();
    };
    fFiles = M61GLOB ? FilesOperacionsBoto(MenuPrincipalLisic(), M61GLOB->BotonsOperacio.data(), kNombreBotonsOperacio, nom)
                     : QList<TM61FilaOperacioBoto>();
    // The grid keeps one (empty) row when no operation is offered.
    MatriuIcons->setRowCount(std::max<int>(1, int(fFiles.size())));
    for (int fila = 0; fila < fFiles.size(); ++fila) {
        auto* icona = new QTableWidgetItem();
        icona->setData(Qt::DecorationRole, ImatgeIconaLisic(fFiles[fila].Icona));
        MatriuIcons->setItem(fila, 0, icona);
        MatriuIcons->setItem(fila, 1, new QTableWidgetItem(fFiles[fila].Nom));
        MatriuIcons->setItem(fila, 2, new QTableWidgetItem(QString::number(fFiles[fila].Icona)));
    }
    // With no operations the single row has no cells at all, so nothing is made current here.
    if (!fFiles.isEmpty())
        MatriuIcons->setCurrentCell(0, 1);
}

int TM61LISICF::IconaEscollida() const
{
    const int fila = MatriuIcons->currentRow();
    // The cell is null for the empty placeholder row, which then yields 0 like having no current
    // row.
    const QTableWidgetItem* numero = fila >= 0 ? MatriuIcons->item(fila, 2) : nullptr;
    return numero ? numero->text().toInt() : 0;
}

void TM61LISICF::FormResize()
{
    ColocaBotons({BotoSalir, BotoOK, nullptr, BotoF3, BotoF1});
    const int client = height();
    Requadre->setGeometry(4, 3, width() - 8, client - 41);
    const int marcTop = 6;
    // The grid height is cut down to whole rows. For a client height of 296 the box is 255 high at
    // y 3, so 255 - 3 - 40 = 212 gives 9 rows, 198 pixels, and the frame around it takes 210.
    const int graella = std::max(kAlcadaFilaLisic, (Requadre->height() - Requadre->y() - 40) / kAlcadaFilaLisic * kAlcadaFilaLisic);
    Marc->setGeometry(Requadre->x() + 10, Requadre->y() + marcTop, Requadre->width() - 20, graella + 12);
    MatriuIcons->setGeometry(Marc->x() + 6, Marc->y() + 6, Marc->width() - 12, graella);
    // The name takes what the icon and the scroll bar leave, at least its 220 pixels.
    const int barra = MatriuIcons->verticalScrollBar()->sizeHint().width();
    // In a window 334 wide the grid is 294 wide, so the name gets 262 less the scroll bar and the
    // grid's frame, or 220 if that is more. The bar's room is reserved even when it is not
    // showing.
    MatriuIcons->setColumnWidth(1, std::max(220, MatriuIcons->width() - 32 - barra - 2 * MatriuIcons->frameWidth()));
}

void TM61LISICF::MatriuIconsDblClick()
{
    // The placeholder row can be double-clicked too, and must not close the dialog as a choice.
    if (!fFiles.isEmpty())
        accept();
}

void TM61LISICF::resizeEvent(QResizeEvent* parEvent)
{
    QDialog::resizeEvent(parEvent);
    FormResize();
}

bool TM61LISICF::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    if (parObjecte == MatriuIcons && parEvent->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(parEvent)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            MatriuIconsDblClick();
            // Enter is consumed here even when there are no rows; passed on, it could reach the
            // dialog's default button and close it.
            return true;
        }
    }
    return QDialog::eventFilter(parObjecte, parEvent);
}

int EscullOperacioBotoUsuari(QWidget* parPare)
{
    TM61LISICF finestra(parPare);
    // The icon is read while the dialog still exists. Callers get 0 both for Cancel and for OK on
    // an empty list.
    return finestra.exec() == QDialog::Accepted ? finestra.IconaEscollida() : 0;
}
