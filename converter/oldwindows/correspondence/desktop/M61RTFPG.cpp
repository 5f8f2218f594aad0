// M61RTFPG: the old RTF editor's page design dialog TM61RTFPGF.

#include "M61RTFPG.h"

#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "LanguageTexts.h"
#include "M61Descr.h"
#include "M61VGLOB.h"
#include "TM61FDLG.h"

#include <QLabel>

namespace m61rtfpg {

constexpr int kTextPaginaExcessiva = 4395;

// Looks the text up by its number and falls back to the Spanish literal, read as UTF-8, when the
// lookup gives an empty string, so a missing translation still leaves a readable caption.
QString TextPaginaRTF(int parNumero, const char* parDefecte)
{
    const QString text = TexteSenseHintM61(parNumero);
    return text.isEmpty() ? QString::fromUtf8(parDefecte) : text;
}

}  // namespace m61rtfpg
using namespace m61rtfpg;

// The two added controls are created as children of Panell before FormCreate runs, because
// FormCreate places them and has to tell them apart from the inherited ones.
TM61RTFPGF::TM61RTFPGF(QWidget* parPare) : TDiaOps(parPare)
{
    setObjectName(QStringLiteral("TM61RTFPGF"));
    LNumeracion = new QLabel(Panell);
    LNumeracion->setObjectName(QStringLiteral("LNumeracion"));
    MostrarNumPag = new TM61CheckBox(Panell);
    MostrarNumPag->setObjectName(QStringLiteral("MostrarNumPag"));
    FormCreate();
}

TM61RTFPGF::~TM61RTFPGF() = default;

void TM61RTFPGF::FormCreate()
{
    // Done before the first text is asked for; without globals or without a language the step is
    // skipped.
    if (M61GLOB && M61GLOB->Idioma)
        SetFitxerIdioma(&M61GLOB->Idioma->Fitxer);
    setWindowTitle(TextPaginaRTF(4105, " Diseño del Texto"));
    Titol->setText(TextPaginaRTF(40310, "Definir Página"));
    // The page-number row goes between the size and the margins; what follows moves down.
    const int alcada = 30;
    // Direct children only: a nested control travels with its parent and would otherwise be
    // shifted twice. A control at y 120 goes to 150, one at 119 stays. The two new controls are
    // left out because they get fixed coordinates below.
    for (QWidget* control : Panell->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (control->y() >= 120 && control != LNumeracion && control != MostrarNumPag)
            control->move(control->x(), control->y() + alcada);
    LNumeracion->setText(TextPaginaRTF(40389, "Numeración"));
    LNumeracion->move(16, 125);
    LNumeracion->adjustSize();
    MostrarNumPag->setText(TextPaginaRTF(40390, " Mostrar Número de Página en el Pié del Documento"));
    MostrarNumPag->setGeometry(110, 123, 380, 19);
    ComboPapel->clear();
    // The order is a contract: the index travels as Paper in MostraValors and Valors, so 0 is the
    // custom size, 1 A4 and 2 letter.
    ComboPapel->addItems({TextPaginaRTF(40313, "Personalizado"), TextPaginaRTF(40314, "A4 (210 x 297 mm)"),
                          TextPaginaRTF(40316, "Carta (216 x 279 mm)")});
    ValoresIniciales->PosaCaption2Lin(TextPaginaRTF(40046, "Valores#Iniciales"));
    AplicaCanvis->PosaCaption2Lin(TextPaginaRTF(40032, "Aplicar#Cambios"));
    // Paper and orientation are always the text's own here; the printer is never forced.
    ForzarPapel->SetChecked(true);
    ForzarPapel->setEnabled(false);
    ForzarOrientacion->SetChecked(true);
    ForzarOrientacion->setEnabled(false);
    ForzarImpresora->setEnabled(false);
    LCopias->setEnabled(false);
    ECopias->setEnabled(false);
    ComboPapel->setEnabled(true);
    ComboPapel->show();
    DPapelNoForzado->hide();
    RadioOrientacion->PosaEnabled(true);
    // Measured after the loop above has moved the controls, so that the panel ends 15 pixels below
    // the copies field where it now stands.
    Panell->resize(Panell->width(), ECopias->y() + ECopias->height() + 15);
    AjustaFinestra({BCancelar, BAceptar, BOTOFIN, BotoINI, nullptr, M61BotoF3, M61BotoF1, nullptr, AplicaCanvis,
                    ValoresIniciales});
    // Anything of this dialog already connected to the click is removed first; otherwise one click
    // would run it as well as the handler connected next.
    disconnect(ValoresIniciales, &QAbstractButton::clicked, this, nullptr);
    connect(ValoresIniciales, &QAbstractButton::clicked, this, [this] { ValoresInicialesClick(); });
}

void TM61RTFPGF::MostraValors(const TM61ValorsPaginaRTF& parValors)
{
    MostrarNumPag->SetChecked(parValors.MostrarNumPag);
    ComboPapel->setCurrentIndex(parValors.Paper);
    EAlto->setText(parValors.Alt);
    EAncho->setText(parValors.Ample);
    // Called once the paper index and both sides are in place, so that the handler finds the new
    // values together.
    ComboPapelChange();
    EMargenIz->setText(parValors.MargeEsquerre);
    EMargenDe->setText(parValors.MargeDret);
    EMargenSup->setText(parValors.MargeSuperior);
    EMargenInf->setText(parValors.MargeInferior);
    RadioOrientacion->PosaItemIndex(parValors.Orientacio);
    ForzarImpresora->SetChecked(parValors.ForcarImpressora);
    ECopias->setText(QString::number(parValors.Copies));
    // Kept apart from the field so that ValoresInicialesClick can hand the same number of copies
    // to the initial values.
    fCopies = parValors.Copies;
}

// Reads back what MostraValors wrote. Sides and margins stay as trimmed text and are not checked
// here; done does that before it lets the dialog close.
TM61ValorsPaginaRTF TM61RTFPGF::Valors() const
{
    TM61ValorsPaginaRTF valors;
    valors.MostrarNumPag = MostrarNumPag->Checked();
    // A list without a selection gives -1, which becomes 0, the custom size.
    valors.Paper = qMax(0, ComboPapel->currentIndex());
    valors.Alt = EAlto->text().trimmed();
    valors.Ample = EAncho->text().trimmed();
    valors.MargeEsquerre = EMargenIz->text().trimmed();
    valors.MargeDret = EMargenDe->text().trimmed();
    valors.MargeSuperior = EMargenSup->text().trimmed();
    valors.MargeInferior = EMargenInf->text().trimmed();
    valors.Orientacio = qMax(0, RadioOrientacion->ItemIndex());
    valors.ForcarImpressora = ForzarImpresora->Checked();
    // Empty or non-numeric text gives 0.
    valors.Copies = ECopias->text().trimmed().toInt();
    return valors;
}

// Overwrites the controls only; the caller's values change when the dialog is accepted, in
// DemanaPaginaRTF.
void TM61RTFPGF::ValoresInicialesClick()
{
    MostraValors(ValorsInicialsPaginaM61(fCopies));
}

void TM61RTFPGF::BotoINIClick()
{
    // Names TFPareDia's version directly, so no handling of TDiaOps comes between; the paper list
    // takes the focus afterwards.
    TFPareDia::BotoINIClick();
    ComboPapel->setFocus(Qt::OtherFocusReason);
}

// Only results 1 and 4 are checked. The others pass straight on, so unacceptable values do not
// keep the user from cancelling.
void TM61RTFPGF::done(int parResultat)
{
    // A side the printer configuration cannot hold is refused; the dialog stays open.
    if ((parResultat == 1 || parResultat == 4) && !ValorsPaginaRTFAcceptables(Valors())) {
        MostraMissatge(TextPaginaRTF(kTextPaginaExcessiva,
                                     "El tamaño del papel y los márgenes deben ser menores de 6553,6 mm."),
                       m61Avis, m61b::Ok, 0, windowTitle());
        return;
    }
    TDiaOps::done(parResultat);
}

// parValors is written only after a result of 1 or 4, so a cancelled dialog leaves the caller's
// values as they were.
bool DemanaPaginaRTF(TM61ValorsPaginaRTF& parValors, QWidget* parPare)
{
    TM61RTFPGF dialeg(parPare);
    dialeg.MostraValors(parValors);
    const int resultat = dialeg.exec();
    if (resultat != 1 && resultat != 4)
        return false;
    parValors = dialeg.Valors();
    return true;
}
