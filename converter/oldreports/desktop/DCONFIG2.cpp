// TFDconfig2: the data order and conditions dialog of the old designer.

#include "DCONFIG2.h"

#include "AliasDef.h"
#include "Avaluador.h"
#include "FLLCAMPS.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61VGLOB.h"
#include "LanguageTexts.h"
#include "ResourceLibrary.h"
#include "StdDialog.h"

#include <QApplication>
#include <QLabel>

namespace {

QLabel* EtiquetaOrdre(QWidget* parPare, const char* parNom, const QString& parText, int parY)
{
    auto* etiqueta = new QLabel(parText, parPare);
    etiqueta->setObjectName(QString::fromLatin1(parNom));
    etiqueta->move(16, parY + 3);
    etiqueta->adjustSize();
    return etiqueta;
}

TM61Edit* EditOrdre(QWidget* parPare, const char* parNom, int parY)
{
    auto* edit = new TM61Edit(parPare);
    edit->setObjectName(QString::fromLatin1(parNom));
    edit->setGeometry(150, parY, 340, 21);
    edit->setMaxLength(250);
    edit->ManualIntroRetro = true;
    return edit;
}

}  // namespace

TFDconfig2::TFDconfig2(QWidget* parPare) : TFPareDia(parPare)
{
    setObjectName(QStringLiteral("TFDconfig2"));
    Titol->setText(QStringLiteral("Orden y Selección"));
    LOrden = EtiquetaOrdre(Panell, "LOrden", QStringLiteral("Orden Registros"), 60);
    ComboOrdre = new TM61ComboBox(Panell);
    ComboOrdre->setObjectName(QStringLiteral("ComboOrdre"));
    ComboOrdre->setGeometry(150, 60, 340, 22);
    LExpr = EtiquetaOrdre(Panell, "LExpr", QStringLiteral("Expresión Orden"), 94);
    Expr = EditOrdre(Panell, "Expr", 94);
    LCond = EtiquetaOrdre(Panell, "LCond", QStringLiteral("Condiciones"), 128);
    Condic = EditOrdre(Panell, "Condic", 128);
    Panell->resize(Panell->width(), 166);
    Expr->OnPulsaBusca = [this](TM61Edit*) { MostraLlista(*Expr, true); };
    Condic->OnPulsaBusca = [this](TM61Edit*) { MostraLlista(*Condic, false); };
    connect(ComboOrdre, qOverload<int>(&QComboBox::activated), this, [this] { ComboOrdreChange(); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* parAra) {
        if (parAra && parAra->window() == this)
            M61BotoF3->setEnabled(parAra == Expr || parAra == Condic);
    });
    InfCompl->hide();
    AplicaCanvis->hide();
    AjustaFinestra({BCancelar, BAceptar, BOTOFIN, BotoINI, nullptr, M61BotoF3, M61BotoF1});

    fAvaluador = std::make_unique<TAvaluadorBasic>();
    fAvaluador->RefusaNomsAmbPunt = true;
    fAliases = std::make_unique<TLlistaAliases>(nullptr);
    fAvaluador->SetLlistaAliases(fAliases.get());
}

TFDconfig2::~TFDconfig2() { fAvaluador->SetLlistaAliases(nullptr); }

void TFDconfig2::PreparaOrdre(TAliasDef& parAlias, TAvaluadorBasic& parAvaluador, TFInforme* parDissenyador,
                              TLlistaAliases* parAliases, int parPosicio)
{
    Q_UNUSED(parAliases);
    Q_UNUSED(parPosicio);
    fAlias = &parAlias;
    fAvaluadorInforme = &parAvaluador;
    fDissenyador = parDissenyador;
    Valors().Avaluador = &parAvaluador;
    Condic->setText(parAlias.Filtre.value(0));
    fOrdre = PreparaOrdreFitxer(parAlias, DonaTitolORecurs(FitxerIdioma(), 44049), DonaTitolORecurs(FitxerIdioma(), 44050));
    // The dialog's own evaluator knows the main file under its report alias name.
    fAliases->Lista.clear();
    fAliases->AfegeixAlias(parAlias.Alias, parAlias.Taula(), true);
    ComboOrdre->clear();
    for (const TEntradaOrdre& entrada : std::as_const(fOrdre.Entrades))
        ComboOrdre->addItem(entrada.Text);
    ComboOrdre->setCurrentIndex(fOrdre.Seleccio);
    fExprHabilitada = fOrdre.EsExpressio(fOrdre.Seleccio);
    fDarreraExpressio = fOrdre.Expressio;
    Expr->setText(fExprHabilitada ? fOrdre.Expressio : QString());
    Expr->setEnabled(fExprHabilitada);
    LExpr->setEnabled(fExprHabilitada);
}

void TFDconfig2::SetFitxerIdioma(TFitxerDLL* parFitxer)
{
    TFPareDia::SetFitxerIdioma(parFitxer);
    Titol->setText(DonaTitolORecurs(parFitxer, 44010));
    LOrden->setText(DonaTitolORecurs(parFitxer, 44011));
    LExpr->setText(DonaTitolORecurs(parFitxer, 44012));
    LCond->setText(DonaTitolORecurs(parFitxer, 44013));
    for (QLabel* etiqueta : {LOrden, LExpr, LCond})
        etiqueta->adjustSize();
}

void TFDconfig2::ComboOrdreChange()
{
    if (Expr->isEnabled())
        fDarreraExpressio = Expr->text();
    const bool expressio = fOrdre.EsExpressio(ComboOrdre->currentIndex());
    Expr->setEnabled(expressio);
    LExpr->setEnabled(expressio);
    Expr->setText(expressio ? fDarreraExpressio : QString());
}

void TFDconfig2::MostraLlista(TM61Edit& parEdit, bool parOrdre)
{
    const std::array<int, 5> ajudes = parOrdre ? std::array<int, 5>{39022, 39360, 39361, 0, 39385}
                                               : std::array<int, 5>{39023, 39362, 39363, 0, 39384};
    QString resultat;
    MostraLlistaCamps(fAvaluadorInforme, M61GLOB && M61GLOB->Idioma ? &M61GLOB->Idioma->Fitxer : nullptr,
                      x() + width() - 100, y() + 68, false, parEdit.text(), ajudes, resultat);
    if (!resultat.isEmpty())
        parEdit.insert(resultat);
    parEdit.setFocus(Qt::OtherFocusReason);
}

bool TFDconfig2::RefusaEdit(TM61Edit& parEdit)
{
    MostraMissatgeStd(DonaTitolORecurs(FitxerIdioma(), 40002), DonaTitolORecurs(FitxerIdioma(), 40445), FitxerIdioma());
    parEdit.setFocus(Qt::OtherFocusReason);
    BAceptar->ModalResult = 0;
    return false;
}

void TFDconfig2::BAceptarClick()
{
    TFPareDia::BAceptarClick();
    BAceptar->ModalResult = mrOk;
    if (!fAlias)
        return;
    const int entrada = ComboOrdre->currentIndex();
    if (fOrdre.EsExpressio(entrada)) {
        // A condition is not an order; names with a full stop are refused.
        try {
            const TValorAval valor = fAvaluador->AvaluaFormula(Expr->text());
            if ((valor.Tipus() == TTipusVariant::Boolean)) {
                RefusaEdit(*Expr);
                return;
            }
        } catch (const EM72Error&) {
            RefusaEdit(*Expr);
            return;
        }
    }
    bool condicioBona = false;
    fAvaluador->RefusaNomsAmbPunt = false;
    try {
        condicioBona = Condic->text().trimmed().isEmpty() || fAvaluador->AvaluaFormula(Condic->text()).Tipus() == TTipusVariant::Boolean;
    } catch (const EM72Error&) {
        condicioBona = false;
    }
    fAvaluador->RefusaNomsAmbPunt = true;
    if (!condicioBona) {
        RefusaEdit(*Condic);
        return;
    }
    // Both accepted: the alias takes the order and the condition (a refusal changed nothing).
    if (fOrdre.EsExpressio(entrada)) {
        fAlias->IndexName.clear();
        fAlias->OrdreTemporal = Expr->text();
    } else {
        AplicaEntradaOrdre(*fAlias, fOrdre, entrada);
    }
    fAlias->Filtre.clear();
    if (!Condic->text().trimmed().isEmpty())
        fAlias->Filtre.append(Condic->text());
}

void TFDconfig2::BotoINIClick()
{
    TFPareDia::BotoINIClick();
    ComboOrdre->setFocus(Qt::OtherFocusReason);
}
