/*
 * Offers two windows for sending a report out: a save dialog with file types and a page interval,
 * and a small window that asks for the interval alone. TM61ExportDialog is a plain holder of
 * settings: Execute copies them into a temporary dialog and copies the answers back only if the
 * user accepts. TM61EXPDLF keeps its page boxes in step with the all/pages choice and will not
 * close with OK until the interval fits the number of pages.
 */
#include "M61EXPDL.h"

#include "Llistats.Motor.Dlg.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "OldUtilities.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>

namespace {

// "Texto (*.txt)|*.txt|Excel (*.xls)|*.xls" as the file dialog's name filters.
QStringList FiltresDialegExportacio(const QString& parFiltre)
{
    const QStringList parts = parFiltre.split(u'|');
    QStringList filtres;
    // Parts are taken in pairs, description then pattern, and a last part without a partner is
    // dropped. "Excel|*.xls" becomes "Excel (*.xls)", while "Texto (*.txt)|*.txt" keeps its
    // description as it is.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString descripcio = parts[i];
        const QString patro = parts[i + 1];
        // The description already names its pattern; Qt reads the pattern in brackets.
        if (!descripcio.contains(u'('))
            descripcio += QStringLiteral(" (") + patro + u')';
        filtres << descripcio;
    }
    return filtres;
}

bool SistemaEnCatala()
{
    // This asks for the system's language, not for that of a report or its language file.
    return QLocale::system().language() == QLocale::Catalan;
}

// The report engine's save dialog with its page interval, its own labels in the user's language;
// an interval chosen under another file type than PDF (its panel disabled) is all pages.
class TDialegDesaExportacio : public tLLExportDialog {
public:
    explicit TDialegDesaExportacio(QWidget* parPare) : tLLExportDialog(parPare)
    {
        const bool catala = SistemaEnCatala();
        setLabelText(QFileDialog::LookIn, catala ? QStringLiteral("Cerca a:") : QStringLiteral("Buscar en:"));
        setLabelText(QFileDialog::FileName, catala ? QStringLiteral("Nom:") : QStringLiteral("Nombre:"));
        setLabelText(QFileDialog::FileType, catala ? QStringLiteral("Tipus:") : QStringLiteral("Tipo:"));
        setLabelText(QFileDialog::Accept, catala ? QStringLiteral("Desa") : QStringLiteral("Guardar"));
        setLabelText(QFileDialog::Reject, catala ? QStringLiteral("Cancel·la") : QStringLiteral("Cancelar"));
    }

    void accept() override
    {
        // Switched before the base class accepts, so whatever it reads of the interval already
        // says all pages.
        if (!FPanel->isEnabled())
            FRadioTot->setChecked(true);
        tLLExportDialog::accept();
    }
};

}  // namespace

TM61ExportDialog::TM61ExportDialog(QObject* parPare) : QObject(parPare) {}

bool TM61ExportDialog::Execute(QWidget* parPare)
{
    // Without a given parent the active window is used, which keeps the dialog in front of it.
    TDialegDesaExportacio dialeg(parPare ? parPare : QApplication::activeWindow());
    dialeg.setObjectName(QStringLiteral("TM61ExportDialog"));
    dialeg.setWindowTitle(Title);
    dialeg.setDirectory(InitialDir);
    const QStringList filtres = FiltresDialegExportacio(Filter);
    dialeg.setNameFilters(filtres);
    // FilterIndex counts from 1, so 2 selects filtres[1]. Zero or a number past the end selects
    // nothing, and the dialog keeps its default type.
    if (FilterIndex >= 1 && FilterIndex <= filtres.size())
        dialeg.selectNameFilter(filtres[FilterIndex - 1]);
    dialeg.selectFile(FileName);
    // Qt's option is the negative of the flag: the overwrite question is asked only when
    // ofOverwritePrompt is set.
    dialeg.setOption(QFileDialog::DontConfirmOverwrite, !(Options & ofOverwritePrompt));
    dialeg.MostrarSeleccio = MostrarSeleccio;
    dialeg.FilterIndexPDF = FilterIndexPDF;
    dialeg.SeleccioIndex = SeleccioIndex;
    dialeg.PagIni = PagIni;
    dialeg.PagFin = PagFin;
    dialeg.MaxPag = MaxPag;
    // A cancelled dialog returns before the copies below, so the caller's settings stay as they
    // were.
    if (!dialeg.Execute() || dialeg.selectedFiles().isEmpty())
        return false;

    FileName = dialeg.selectedFiles().first();
    // Back to counting from 1; a type that is not in the list gives -1 + 1 = 0.
    FilterIndex = filtres.indexOf(dialeg.selectedNameFilter()) + 1;
    SeleccioIndex = dialeg.SeleccioIndex;
    PagIni = dialeg.PagIni;
    PagFin = dialeg.PagFin;
    return true;
}

// Shared by the whole program. Cancelling the interval window sets it to false; accepting leaves
// it alone.
bool DemanaInterval = false;

TM61EXPDLF::TM61EXPDLF(QWidget* parPare) : TTM61TRAR(parPare)
{
    setObjectName(QStringLiteral("TM61EXPDLF"));
    setWindowTitle(QStringLiteral(" Correspondencia"));
    Titol->setText(QStringLiteral("Envío por Correspondencia"));
    Marc = new TM61Marc(Panell);
    Marc->setObjectName(QStringLiteral("Marc"));
    Marc->PosaCaption(QStringLiteral(" Intervalo"));
    Marc->setGeometry(16, 52, 360, 110);
    Intervalo = new TM61RadioGroup(Panell);
    Intervalo->setObjectName(QStringLiteral("Intervalo"));
    Intervalo->MostraTitol = false;
    Intervalo->PosaAmagaMarc(true);  // the frame around it is Marc
    Intervalo->PosaItems({QStringLiteral("&Todo"), QStringLiteral("Pá&ginas")});
    Intervalo->setGeometry(32, 72, 120, 70);
    Marc->PosaFocusControl(Intervalo);
    PanellPagines = new QWidget(Panell);
    PanellPagines->setObjectName(QStringLiteral("PanellPagines"));
    PanellPagines->setGeometry(160, 100, 200, 30);
    LPaginaInicial = new QLabel(QStringLiteral("&de"), PanellPagines);
    LPaginaInicial->setObjectName(QStringLiteral("LPaginaInicial"));
    LPaginaInicial->setGeometry(0, 4, 20, 20);
    PaginaInicial = new TM61Edit(PanellPagines);
    PaginaInicial->setObjectName(QStringLiteral("PaginaInicial"));
    PaginaInicial->PosaEditTipus(TM61TipusEdit::tNumericPositiu);
    PaginaInicial->setGeometry(24, 2, 60, 22);
    PaginaInicial->setText(QStringLiteral("1"));
    LPaginaInicial->setBuddy(PaginaInicial);
    LPaginaFinal = new QLabel(QStringLiteral("&a"), PanellPagines);
    LPaginaFinal->setObjectName(QStringLiteral("LPaginaFinal"));
    LPaginaFinal->setGeometry(100, 4, 16, 20);
    PaginaFinal = new TM61Edit(PanellPagines);
    PaginaFinal->setObjectName(QStringLiteral("PaginaFinal"));
    PaginaFinal->PosaEditTipus(TM61TipusEdit::tNumericPositiu);
    PaginaFinal->setGeometry(120, 2, 60, 22);
    PaginaFinal->setText(QStringLiteral("1"));
    LPaginaFinal->setBuddy(PaginaFinal);
    // Called once this window's own controls exist, and before the panel gets its final size and
    // the window is fitted to it.
    FormCreate();
    Panell->resize(392, 180);
    // The title spans the panel it is centred in.
    Titol->setGeometry(0, Titol->y(), Panell->width(), Titol->height());
    AjustaFinestra();
    PosaIconaFinestraMenu(this, 10232);
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, QColor(0x00, 0x75, 0xEA));
    Titol->setPalette(paleta);
    Marc->PosaColorMarc(QColor(0x00, 0x75, 0xEA));
    Marc->PosaColorRelleu(QColor(0xD5, 0xEA, 0xFF));
    // Changing the choice toggles both buttons, so the handler runs twice; it only reads the
    // present index, so the repeat does no harm.
    for (int i = 0; i < 2; ++i)
        connect(Intervalo->Boto(i), &QRadioButton::toggled, this, [this] { IntervaloClick(); });
    connect(Aceptar, &QAbstractButton::clicked, this, [this] { AceptarClick(); });
    connect(Cancelar, &QAbstractButton::clicked, this, [this] { CancelarClick(); });
    Intervalo->PosaItemIndex(0);
    // Called directly as well, because selecting the first item sends no signal if it was already
    // selected, and the page boxes must start disabled.
    IntervaloClick();
}

void TM61EXPDLF::IntervaloClick()
{
    const bool pagines = Intervalo->ItemIndex() == 1;
    for (QWidget* control : {PanellPagines, static_cast<QWidget*>(LPaginaInicial), static_cast<QWidget*>(LPaginaFinal),
                             static_cast<QWidget*>(PaginaInicial), static_cast<QWidget*>(PaginaFinal)})
        control->setEnabled(pagines);
    // The visibility test keeps the constructor's own call from moving the focus before the window
    // is shown.
    if (pagines && isVisible() && PaginaInicial->isEnabled())
        PaginaInicial->setFocus(Qt::OtherFocusReason);
}

// One handler for all windows of this class, empty until somebody sets it.
std::function<void(QWidget*)> TM61EXPDLF::OnAcceptaPropietari;

void TM61EXPDLF::AceptarClick()
{
    const int primera = m61::TexteAEnter(PaginaInicial->text());
    const int darrera = m61::TexteAEnter(PaginaFinal->text());
    QWidget* enFalta = nullptr;
    // The first failed test decides which box gets the focus. With 10 pages, 5 to 3 points at the
    // last page, 12 to 15 at the first and 3 to 12 at the last.
    if (darrera < primera)
        enFalta = PaginaFinal;
    else if (primera > NombrePagines)
        enFalta = PaginaInicial;
    else if (darrera > NombrePagines)
        enFalta = PaginaFinal;
    // The window stays open with the focus in the wrong box; no message is shown.
    if (enFalta) {
        enFalta->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Runs only after the interval has passed and before the window closes, so the handler still
    // finds it open. A window without a parent skips it.
    if (QWidget* propietari = parentWidget(); propietari && OnAcceptaPropietari)
        OnAcceptaPropietari(propietari);
    accept();
}

void TM61EXPDLF::CancelarClick()
{
    DemanaInterval = false;
    reject();
}

void TM61EXPDLF::showEvent(QShowEvent* event)
{
    // The base class handles the event first, so the placement below has the last word on where
    // the window goes.
    TTM61TRAR::showEvent(event);
    if (PosicionaRelatiu)
        PosicionaFinestraActiva(this);
}
