#include "M61EXPDL.h"

#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "OldUtilities.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>

namespace {

// "Texto (*.txt)|*.txt|Excel (*.xls)|*.xls" as the file dialog's name filters.
QStringList FiltresDialegExportacio(const QString& parFiltre)
{
    const QStringList parts = parFiltre.split(u'|');
    QStringList filtres;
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
    return QLocale::system().language() == QLocale::Catalan;
}

// The interval panel placed under the file type row of the (non-native) file dialog.
class TPanellInterval : public QWidget {
public:
    explicit TPanellInterval(QWidget* parPare) : QWidget(parPare)
    {
        setObjectName(QStringLiteral("PanellInterval"));
        auto* fila = new QHBoxLayout(this);
        fila->setContentsMargins(0, 0, 0, 0);
        auto* rotul = new QLabel(SistemaEnCatala() ? QStringLiteral("Interval:") : QStringLiteral("Intervalo:"), this);
        Tot = new QRadioButton(QStringLiteral("Todo"), this);
        Tot->setObjectName(QStringLiteral("Tot"));
        Pagines = new QRadioButton(SistemaEnCatala() ? QStringLiteral("Pàgines") : QStringLiteral("Páginas"), this);
        Pagines->setObjectName(QStringLiteral("Pagines"));
        auto* grup = new QButtonGroup(this);
        grup->addButton(Tot);
        grup->addButton(Pagines);
        De = new QLabel(QStringLiteral("de"), this);
        PagIni = new QLineEdit(this);
        PagIni->setObjectName(QStringLiteral("PagIni"));
        A = new QLabel(QStringLiteral("a"), this);
        PagFin = new QLineEdit(this);
        PagFin->setObjectName(QStringLiteral("PagFin"));
        for (QLineEdit* edit : {PagIni, PagFin}) {
            edit->setMaxLength(4);
            edit->setFixedWidth(48);
            // Digits only (Backspace still works).
            edit->setValidator(new QIntValidator(0, 9999, edit));
        }
        fila->addWidget(rotul);
        fila->addWidget(Tot);
        fila->addWidget(Pagines);
        fila->addStretch();
        fila->addWidget(De);
        fila->addWidget(PagIni);
        fila->addWidget(A);
        fila->addWidget(PagFin);
        QObject::connect(Tot, &QRadioButton::toggled, this, [this] { ActualitzaEdits(); });
    }

    void ActualitzaEdits()
    {
        const bool actiu = isEnabled() && Pagines->isChecked();
        for (QWidget* w : {static_cast<QWidget*>(De), static_cast<QWidget*>(A), static_cast<QWidget*>(PagIni),
                           static_cast<QWidget*>(PagFin)})
            w->setEnabled(actiu);
    }

    QRadioButton* Tot;
    QRadioButton* Pagines;
    QLabel* De;
    QLabel* A;
    QLineEdit* PagIni;
    QLineEdit* PagFin;
};

// The save dialog that refuses to close on an invalid interval.
class TDialegDesaExportacio : public QFileDialog {
public:
    TDialegDesaExportacio(QWidget* parPare, TPanellInterval*& parPanell, int parMaxPag)
        : QFileDialog(parPare), fMaxPag(parMaxPag)
    {
        setOption(QFileDialog::DontUseNativeDialog);
        setAcceptMode(QFileDialog::AcceptSave);
        // The platform dialog's own labels, in the user's language.
        const bool catala = SistemaEnCatala();
        setLabelText(QFileDialog::LookIn, catala ? QStringLiteral("Cerca a:") : QStringLiteral("Buscar en:"));
        setLabelText(QFileDialog::FileName, catala ? QStringLiteral("Nom:") : QStringLiteral("Nombre:"));
        setLabelText(QFileDialog::FileType, catala ? QStringLiteral("Tipus:") : QStringLiteral("Tipo:"));
        setLabelText(QFileDialog::Accept, catala ? QStringLiteral("Desa") : QStringLiteral("Guardar"));
        setLabelText(QFileDialog::Reject, catala ? QStringLiteral("Cancel·la") : QStringLiteral("Cancelar"));
        fPanell = new TPanellInterval(this);
        if (auto* reixa = qobject_cast<QGridLayout*>(layout()))
            reixa->addWidget(fPanell, reixa->rowCount(), 0, 1, reixa->columnCount());
        parPanell = fPanell;
    }

    void accept() override
    {
        if (fPanell->Pagines->isChecked() && fPanell->isEnabled()
            && !IntervalExportacioValid(m61::TexteAEnter(fPanell->PagIni->text()),
                                        m61::TexteAEnter(fPanell->PagFin->text()), fMaxPag))
            return;
        QFileDialog::accept();
    }

private:
    TPanellInterval* fPanell = nullptr;
    int fMaxPag;
};

}  // namespace

bool IntervalExportacioValid(int parPagIni, int parPagFin, int parMaxPag)
{
    return parPagFin >= parPagIni && parPagIni <= parMaxPag && parPagFin <= parMaxPag;
}

TM61ExportDialog::TM61ExportDialog(QObject* parPare) : QObject(parPare) {}

bool TM61ExportDialog::Execute(QWidget* parPare)
{
    TPanellInterval* panell = nullptr;
    TDialegDesaExportacio dialeg(parPare ? parPare : QApplication::activeWindow(), panell, MaxPag);
    dialeg.setObjectName(QStringLiteral("TM61ExportDialog"));
    dialeg.setWindowTitle(Title);
    dialeg.setDirectory(InitialDir);
    const QStringList filtres = FiltresDialegExportacio(Filter);
    dialeg.setNameFilters(filtres);
    if (FilterIndex >= 1 && FilterIndex <= filtres.size())
        dialeg.selectNameFilter(filtres[FilterIndex - 1]);
    dialeg.selectFile(FileName);
    if (Options & ofOverwritePrompt)
        dialeg.setOption(QFileDialog::DontConfirmOverwrite, false);
    else
        dialeg.setOption(QFileDialog::DontConfirmOverwrite, true);

    panell->Tot->setChecked(SeleccioIndex != 1);
    panell->Pagines->setChecked(SeleccioIndex == 1);
    panell->PagIni->setText(QString::number(PagIni));
    panell->PagFin->setText(SeleccioIndex == 1 || PagFin != MaxPag ? QString::number(PagFin) : QStringLiteral("1"));
    auto canviTipus = [&](const QString& parFiltre) {
        panell->setEnabled(MostrarSeleccio && filtres.indexOf(parFiltre) + 1 == FilterIndexPDF);
        panell->ActualitzaEdits();
    };
    connect(&dialeg, &QFileDialog::filterSelected, &dialeg, canviTipus);
    canviTipus(dialeg.selectedNameFilter());
    if (dialeg.exec() != QDialog::Accepted || dialeg.selectedFiles().isEmpty())
        return false;

    FileName = dialeg.selectedFiles().first();
    FilterIndex = filtres.indexOf(dialeg.selectedNameFilter()) + 1;
    if (panell->Tot->isChecked() || !panell->isEnabled()) {
        SeleccioIndex = 0;
        PagIni = 1;
        PagFin = MaxPag;
    } else {
        SeleccioIndex = 1;
        PagIni = m61::TexteAEnter(panell->PagIni->text());
        PagFin = m61::TexteAEnter(panell->PagFin->text());
    }
    return true;
}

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
    FormCreate();
    Panell->resize(392, 180);
    AjustaFinestra();
    PosaIconaFinestraMenu(this, 10232);
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, QColor(0x00, 0x75, 0xEA));
    Titol->setPalette(paleta);
    Marc->PosaColorMarc(QColor(0x00, 0x75, 0xEA));
    Marc->PosaColorRelleu(QColor(0xD5, 0xEA, 0xFF));
    for (int i = 0; i < 2; ++i)
        connect(Intervalo->Boto(i), &QRadioButton::toggled, this, [this] { IntervaloClick(); });
    connect(Aceptar, &QAbstractButton::clicked, this, [this] { AceptarClick(); });
    connect(Cancelar, &QAbstractButton::clicked, this, [this] { CancelarClick(); });
    Intervalo->PosaItemIndex(0);
    IntervaloClick();
}

void TM61EXPDLF::IntervaloClick()
{
    const bool pagines = Intervalo->ItemIndex() == 1;
    for (QWidget* control : {PanellPagines, static_cast<QWidget*>(LPaginaInicial), static_cast<QWidget*>(LPaginaFinal),
                             static_cast<QWidget*>(PaginaInicial), static_cast<QWidget*>(PaginaFinal)})
        control->setEnabled(pagines);
    if (pagines && isVisible() && PaginaInicial->isEnabled())
        PaginaInicial->setFocus(Qt::OtherFocusReason);
}

void TM61EXPDLF::AceptarClick()
{
    const int primera = m61::TexteAEnter(PaginaInicial->text());
    const int darrera = m61::TexteAEnter(PaginaFinal->text());
    QWidget* enFalta = nullptr;
    if (darrera < primera)
        enFalta = PaginaFinal;
    else if (primera > NombrePagines)
        enFalta = PaginaInicial;
    else if (darrera > NombrePagines)
        enFalta = PaginaFinal;
    if (enFalta) {
        enFalta->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}

void TM61EXPDLF::CancelarClick()
{
    DemanaInterval = false;
    reject();
}

void TM61EXPDLF::showEvent(QShowEvent* event)
{
    TTM61TRAR::showEvent(event);
    if (PosicionaRelatiu)
        PosicionaFinestraActiva(this);
}
