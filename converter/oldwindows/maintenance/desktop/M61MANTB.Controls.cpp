// TM61MantBotons: the Owner's data controls as the bar sees them (enabling, marks, emptying and
// the criteria of a search by typed values), and what those controls ask of the bar.

#include "M61MANTB.h"

#include "M61BOTO.h"
#include "M61DCHECK.h"
#include "M61DEDIT.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"

#include <QApplication>

namespace {

// The key edit is known by its object name in any case; a null control answers false.
bool EsCodiMantb(const QWidget* parControl)
{
    return parControl && parControl->objectName().toUpper() == QLatin1String("CODI");
}

// The control's OnActiva answer for its name and the table; true without a handler.
bool PermesMantb(const TM61ActivaEvent& parActiva, const QWidget* parControl, TM61Taula* parTaula)
{
    return !parActiva || parActiva(parControl->objectName(), parTaula);
}

}  // namespace

// Returns true when the focused control has been disabled, so that the caller can move the focus;
// the code edit never counts. Each control needs both a permission, from its own OnActiva, and one
// of the two parameters. A current table is required, as its state is read at once.
bool TM61MantBotons::HabilitaControlsDades(bool parEditable, bool parNoBrowse)
{
    TM61Taula* taula = DataSet();
    const bool inserint = taula->State() == TDataSetState::dsInsert;
    const bool habilita = parEditable || parNoBrowse;
    // The focus is noted before the loop because Qt takes it away from a widget that becomes
    // disabled.
    QWidget* focus = QApplication::focusWidget();
    bool focusPerdut = false;
    for (QWidget* control : fOwner->findChildren<QWidget*>()) {
        if (auto* edit = qobject_cast<TM61DEdit*>(control)) {
            bool permes = PermesMantb(edit->OnActiva(), edit, taula);
            // The code edit has its own rule when it has no handler or a record is being inserted.
            // While browsing without a handler it opens only with AltaPendent or OnCanviarCodi
            // set; during an insertion it is permitted whatever its handler said. A handler's
            // answer stands in the remaining case.
            if (EsCodiMantb(edit) && (!edit->OnActiva() || inserint))
                permes = AltaPendent || bool(OnCanviarCodi) || inserint;
            edit->setEnabled(permes && habilita);
            edit->PosaBloquejat(false);
            focusPerdut = focusPerdut || (edit == focus && !edit->isEnabled() && !EsCodiMantb(edit));
        } else if (auto* combo = qobject_cast<TM61DCombo*>(control)) {
            combo->setEnabled(PermesMantb(combo->OnActiva(), combo, taula) && habilita);
            if (!combo->isEnabled())
                combo->update();
            focusPerdut = focusPerdut || (combo == focus && !combo->isEnabled());
        } else if (auto* memo = qobject_cast<TM61DMemo*>(control)) {
            const bool actiu = PermesMantb(memo->OnActiva(), memo, taula) && habilita;
            // A memo is judged by the computed value rather than by isEnabled, and loses its focus
            // policy when inactive so that neither Tab nor a click enters it.
            memo->PosaEnabled(actiu);
            memo->setFocusPolicy(actiu ? Qt::StrongFocus : Qt::NoFocus);
            if (!actiu)
                memo->viewport()->update();
            focusPerdut = focusPerdut || (memo == focus && !actiu);
        } else if (auto* marca = qobject_cast<TM61DCheckBox*>(control)) {
            marca->setEnabled(PermesMantb(marca->OnActiva, marca, taula) && habilita);
            focusPerdut = focusPerdut || (marca == focus && !marca->isEnabled());
        }
    }
    // Any other focused control of the window counts by its own enabled state.
    if (focus && fOwner->isAncestorOf(focus) && !focus->isEnabled() && !EsCodiMantb(focus))
        focusPerdut = true;
    return focusPerdut;
}

void TM61MantBotons::TreuMarquesCerca()
{
    // An empty value takes the mark off.
    for (TM61DEdit* edit : fOwner->findChildren<TM61DEdit*>())
        edit->PosaMarcaCerca(QString());
    for (TM61DCombo* combo : fOwner->findChildren<TM61DCombo*>())
        combo->PosaMarcaCerca(QString());
}

void TM61MantBotons::TreuMarquesValidat()
{
    for (TM61DEdit* edit : fOwner->findChildren<TM61DEdit*>())
        edit->CodiValidat = false;
}

// The emptied controls are what RecullCriterisCerca reads as no criterion: empty edits, combos
// without a selection and unchecked boxes. Index -1 leaves nothing selected.
void TM61MantBotons::BuidaControls()
{
    if (!fOwner)
        return;
    for (QWidget* control : fOwner->findChildren<QWidget*>()) {
        if (auto* memo = qobject_cast<TM61DMemo*>(control))
            memo->clear();
        else if (auto* edit = qobject_cast<TM61DEdit*>(control))
            edit->PosaValor(QString());
        else if (auto* grup = qobject_cast<TMD61RadioGroup*>(control))
            grup->PosaItemIndex(-1);
        else if (auto* combo = qobject_cast<TM61DCombo*>(control))
            combo->setCurrentIndex(-1);
        else if (auto* marca = qobject_cast<TM61DCheckBox*>(control))
            marca->SetChecked(false);
    }
}

// The place of a control among the owner's children decides its role, and combos and check boxes
// count too. An edit in place 0 gives the code and one in place 1 the description; further edits
// become field and value pairs. CampsCerca and ValorsCerca grow together, so equal positions
// belong together, and the caller empties them beforehand.
TM61MantBotons::TCriterisCerca TM61MantBotons::RecullCriterisCerca()
{
    TCriterisCerca criteris;
    int n = 0;
    for (QWidget* control : fOwner->findChildren<QWidget*>()) {
        if (auto* edit = qobject_cast<TM61DEdit*>(control)) {
            edit->PosaMarcaCerca(QString());
            if (criteris.TextInicial.isEmpty())
                criteris.TextInicial = edit->text();
            const QString text = edit->text();
            if (!text.isEmpty()) {
                const bool comodins = text.contains(u'*') || text.contains(u'?');
                if (n == 0) {
                    criteris.Codi = text;
                } else if (n == 1 && !comodins && criteris.Codi.isEmpty()) {
                    criteris.TextInicial = text;
                    criteris.Descripcio = text;
                } else if (criteris.Codi.isEmpty()) {
                    // The value passes through the field's write adaptation, so that it is
                    // compared in the form in which it is stored.
                    QString valor = edit->Valor();
                    if (edit->OnAdaptaCamp)
                        valor = edit->OnAdaptaCamp(TDireccioTransformaDades::tddEscritura, valor);
                    CampsCerca.append(edit->DataField());
                    ValorsCerca.append(valor);
                    edit->PosaMarcaCerca(valor);
                }
            }
            ++n;
        } else if (auto* combo = qobject_cast<TM61DCombo*>(control)) {
            combo->PosaMarcaCerca(QString());
            if (!combo->currentText().isEmpty()) {
                const QStringList fitxer = combo->ItemsFitxer();
                // A combo searches by the stored item that matches its selection or, without such
                // a list, by the first letter shown: "S - Yes" gives "S".
                const QString valor = fitxer.isEmpty() ? combo->currentText().left(1) : fitxer.value(combo->currentIndex());
                CampsCerca.append(combo->DataField());
                ValorsCerca.append(valor);
                combo->PosaMarcaCerca(valor);
            }
            ++n;
        } else if (auto* marca = qobject_cast<TM61DCheckBox*>(control)) {
            marca->PosaMarcaCerca(QString());
            // An unchecked box means no criterion, so a search cannot ask for records with the box
            // off.
            if (marca->Checked()) {
                CampsCerca.append(marca->DataField());
                ValorsCerca.append(marca->ValueChecked);
                marca->PosaMarcaCerca(marca->ValueChecked);
            }
            ++n;
        }
    }
    return criteris;
}

// ---- What the data controls ask of the bar

TM61DretsRegistre TM61MantBotons::DretsUsuariRegistre() const
{
    // Full access wins when both flags are set; with neither there are no rights.
    if (AccesComplet)
        return TM61DretsRegistre::Complet;
    return AccesLimitat ? TM61DretsRegistre::LimitatEnCreacio : TM61DretsRegistre::Cap;
}

bool TM61MantBotons::EsImatgesAmbMarcaEmpresa() const
{
    return M61GLOB && ImatgeActual.contains(QStringLiteral("$Z"));
}

void TM61MantBotons::PosaEditActual(QWidget* parEdit)
{
    // A widget of another type, or null, leaves EditActual empty, which is why its users test it
    // first.
    EditActual = qobject_cast<TM61Edit*>(parEdit);
}

bool TM61MantBotons::PosicionaPerCodi(const QString& parCodi)
{
    // The code edit's new code: the record is created as a copy of the one the auxiliary table
    // stands on.
    fPosicionant = true;
    // The destructor lowers the flag on every way out, exceptions included, so fPosicionant cannot
    // stay raised after a failed creation.
    struct TFi {
        bool& Posicionant;
        ~TFi() { Posicionant = false; }
    } fi{fPosicionant};
    return CreaPerReferencia(parCodi);
}

QAbstractButton* TM61MantBotons::Boto(TM61BotoBarra parBoto) const
{
    // INI gives the cancel button and FIN the last-record one. A value outside the list gives
    // null.
    switch (parBoto) {
    case TM61BotoBarra::OK: return BtnAceptar;
    case TM61BotoBarra::SAL: return BtnSalir;
    case TM61BotoBarra::INS: return BotoINS;
    case TM61BotoBarra::INI: return BtnCancelar;
    case TM61BotoBarra::FIN: return BtnUltimo;
    }
    return nullptr;
}

void TM61MantBotons::PosaImatgesMemo(bool parMemoEnfocat)
{
    // Enter and Escape belong to the memo while it has the focus: OK and exit say so by their
    // hint-free pictures; the buttons take their own back afterwards.
    if (fImatgesMemo == parMemoEnfocat)
        return;
    fImatgesMemo = parMemoEnfocat;
    // Setting the property does not repaint a button by itself, hence the update calls below.
    BtnAceptar->setProperty("SenseTecla", parMemoEnfocat);
    BtnSalir->setProperty("SenseTecla", parMemoEnfocat);
    BtnAceptar->update();
    BtnSalir->update();
}
