#include "M61IMTH.Finestra.h"

#include "M61IMTH.h"

#include "FormTranslation.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61SGRID.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "TM61FDLG.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QSystemTrayIcon>

#include <memory>

namespace {

constexpr int kTextTipCua = 5100;
constexpr int kTextTancarAmbCua = 5101;
constexpr int kTextTitolCua = 5102;
constexpr int kTextColumnaListado = 5103;
constexpr int kTextColumnaEstado = 5104;
constexpr int kTextEnCurs = 5105;
constexpr int kTextEnEspera = 5106;
constexpr quint32 kFonsFixCua = 16771797;     // $FFE9D5
constexpr quint32 kVoraCua = 15365376;        // $EA7500
constexpr int kAmpladaColumnaCua = 332;

std::unique_ptr<TM61FIMTH> gFinestraCua;
std::unique_ptr<QSystemTrayIcon> gIconaCua;

QString TexteCua(int parNumero, const char* parDefecte)
{
    const QString text = M61GLOB ? TexteSenseHintM61(parNumero) : QString();
    return text.isEmpty() ? QString::fromUtf8(parDefecte) : text;
}

// The queue's icon (resource "M61IMTH"): a printer with a sheet coming out.
QIcon IconaImpressoraCua()
{
    QPixmap imatge(32, 32);
    imatge.fill(Qt::transparent);
    QPainter p(&imatge);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(9, 3, 14, 10);
    p.setBrush(QColor(0x80, 0x80, 0x90));
    p.drawRoundedRect(3, 12, 26, 11, 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(8, 19, 16, 10);
    p.setPen(QPen(ColorDeBGR(kVoraCua), 1.5));
    p.drawLine(11, 23, 21, 23);
    p.drawLine(11, 26, 18, 26);
    return QIcon(imatge);
}

}  // namespace

TM61FIMTH::TM61FIMTH(QWidget* parPare) : QDialog(parPare)
{
    setObjectName(QStringLiteral("TM61FIMTH"));
    setWindowTitle(QStringLiteral(" Listados en Curso"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(486, 272);
    Requadre = new TM61Bevel(this);
    Requadre->setObjectName(QStringLiteral("Requadre"));
    Lista = new TM61SGrid(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->PosaColumnes(2, 0);
    Lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(Lista, &QTableWidget::currentCellChanged, this,
            [this](int parFila, int, int, int) { ListaSelectCell(parFila + 1); });
}

TM61FIMTH::~TM61FIMTH() = default;

void TM61FIMTH::FormActivate()
{
    if (fActivada)
        return;
    fActivada = true;
    Lista->Escritura = false;
    Lista->FixarRowSelect = true;
    Lista->MantenirAlcadaFila = true;
    Lista->verticalHeader()->setDefaultSectionSize(19);
    Lista->PosaColorVora(kVoraCua);
    Lista->PosaColorVoraInterior(kFonsFixCua);
    Lista->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; border: none; border-right: 1px solid %2;"
                       " border-bottom: 1px solid %2; padding-left: 3px; }")
            .arg(ColorDeBGR(kFonsFixCua).name(), ColorDeBGR(kVoraCua).name()));
    Lista->setColumnWidth(0, kAmpladaColumnaCua);
    Lista->OnObteColor = [this](int, int parFila) -> QColor {
        if (parFila == 0)
            return ColorDeBGR(kFonsFixCua);
        if (parFila == Lista->Row())
            return QApplication::palette().color(QPalette::Highlight);
        return QColor(Qt::white);
    };
    Lista->OnObteColorFont = [this](int, int parFila) -> QColor {
        return parFila == Lista->Row() ? QColor(Qt::white) : QColor(Qt::black);
    };

    BotoOK = new TM61BotoAceptar(this);
    BotoOK->setObjectName(QStringLiteral("BotoOK"));
    BotoOK->move(403, 232);
    BotoOK->show();
    connect(BotoOK, &QAbstractButton::clicked, this, &QDialog::accept);
    M61BotoDEL = new TM61BotoDEL(this);
    M61BotoDEL->setObjectName(QStringLiteral("M61BotoDEL"));
    M61BotoDEL->move(BotoOK->x() - BotoOK->width(), BotoOK->y());
    M61BotoDEL->show();
    connect(M61BotoDEL, &QAbstractButton::clicked, this, [this] { M61BotoDELClick(); });
    if (M61GLOB && M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    ColocaBotons({BotoOK, nullptr, M61BotoDEL});

    const bool temes = TemesActiusPrograma();
    Requadre->setGeometry(temes ? 4 : 5, 2, width() - (temes ? 7 : 8), height() - 40);
    int alcada = Requadre->height() - 40;
    alcada = alcada - alcada % 20 + 3;
    Lista->setGeometry(Requadre->x() + 10, Requadre->y() + 12, Requadre->width() - 20, alcada);
    Lista->setColumnWidth(1, Lista->viewport()->width() - kAmpladaColumnaCua);
    BotoOK->setFocus(Qt::OtherFocusReason);
}

void TM61FIMTH::showEvent(QShowEvent* event)
{
    FormActivate();
    Refresca();
    QDialog::showEvent(event);
}

void TM61FIMTH::Refresca()
{
    setWindowTitle(TexteCua(kTextTitolCua, " Listados en Curso"));
    const QList<TM61ImpThread*>& cua = LlistaTreballsImpressio();
    Lista->PosaRowCount(qMax(2, int(cua.size()) + 1));
    Lista->PosaCells(0, 0, TexteCua(kTextColumnaListado, "Listado"));
    Lista->PosaCells(1, 0, TexteCua(kTextColumnaEstado, "Estado"));
    if (cua.isEmpty()) {
        Lista->PosaCells(0, 1, QString());
        Lista->PosaCells(1, 1, QString());
    }
    for (int i = 0; i < cua.size(); ++i) {
        Lista->PosaCells(0, i + 1, cua.at(i)->Titol);
        Lista->PosaCells(1, i + 1, i == 0 ? TexteCua(kTextEnCurs, "Imprimiendo") : TexteCua(kTextEnEspera, "En espera"));
    }
    const int fila = qBound(1, Lista->Row(), Lista->RowCount() - 1);
    Lista->VesACella(0, fila);
    ListaSelectCell(fila);
    if (fActivada)
        Lista->setColumnWidth(1, Lista->viewport()->width() - kAmpladaColumnaCua);
}

void TM61FIMTH::ListaSelectCell(int parFila)
{
    if (M61BotoDEL)
        M61BotoDEL->setEnabled(parFila >= 2 && parFila - 1 < LlistaTreballsImpressio().size());
}

void TM61FIMTH::M61BotoDELClick()
{
    const int fila = Lista->Row();
    if (fila < 2 || !EsborraTreballCua(fila - 1))
        return;
    Refresca();
}

void TM61FIMTH::WMIconaCua()
{
    if (isVisible())
        return;
    Refresca();
    exec();
}

void TM61FIMTH::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (!Lista->hasFocus()) {
            const int fila = Lista->Row() + (event->key() == Qt::Key_Down ? 1 : -1);
            if (fila >= 1 && fila < Lista->RowCount())
                Lista->VesACella(0, fila);
            return;
        }
        break;
    case Qt::Key_Delete:
        if (M61BotoDEL && M61BotoDEL->isEnabled())
            M61BotoDEL->click();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (BotoOK)
            BotoOK->click();
        return;
    default: break;
    }
    QDialog::keyPressEvent(event);
}

TM61FIMTH* FinestraLlistatsEnCurs()
{
    return gFinestraCua.get();
}

QSystemTrayIcon* IconaSafata()
{
    return gIconaCua.get();
}

void MostraIconaCua(bool parMostra)
{
    if (!parMostra) {
        gIconaCua.reset();
        return;
    }
    if (gIconaCua)
        return;
    gIconaCua = std::make_unique<QSystemTrayIcon>(IconaImpressoraCua());
    gIconaCua->setObjectName(QStringLiteral("IconaCua"));
    gIconaCua->setToolTip(TexteCua(kTextTipCua, "Listados en curso - ") + QCoreApplication::applicationName());
    QObject::connect(gIconaCua.get(), &QSystemTrayIcon::activated, [](QSystemTrayIcon::ActivationReason parMotiu) {
        if (parMotiu == QSystemTrayIcon::Trigger && gFinestraCua)
            gFinestraCua->WMIconaCua();
    });
    gIconaCua->show();
}

bool ConfirmaTancarAmbCua()
{
    if (!HiHaTreballsImpressio())
        return true;
    if (MostraMissatgeIdioma(kTextTancarAmbCua, m61Avis, m61b::Si | m61b::No, 0, kTextTitolCua) != m61r::Si)
        return false;
    AturaCuaImpressio();
    MostraIconaCua(false);
    return true;
}

void CreaFinestraLlistatsEnCurs()
{
    gFinestraCua = std::make_unique<TM61FIMTH>();
}

void AlliberaFinestraLlistatsEnCurs()
{
    gIconaCua.reset();
    gFinestraCua.reset();
}
