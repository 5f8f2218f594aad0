/*
 * Creates the labels, editors, questions and frames that the informative return windows place by
 * pixel position, and fills the summary page they share. Each builder hangs its control on the
 * parent it is given, which then owns it by Qt's rules, and returns the pointer so that the window
 * can go on configuring it. The object name ties the pieces together: a label is called "L" plus
 * its editor's name, and a summary panel has the name of the header field it shows. The remaining
 * functions serve refused input: a NIF check, the move of the cursor and the request for a search
 * list.
 */
#include "TX.FinestresInformatives.h"

#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Regional.h"
#include "M72.Defs.Taula.h"
#include "M72.GLOB.h"
#include "M72.Defs.Missatges.h"
#include "Money.h"
#include "PassiveControls.h"
#include "QuestionControl.h"
#include "TX.Valida.NIF.h"
#include "TypedEdit.h"

#include <QCoreApplication>
#include <QFont>

namespace {

// Pixels a label may run past its editor: one 100 wide gets a label of 106. Neighbouring editors
// need at least this gap or the labels overlap.
constexpr int cEspaiEtiqueta = 6;

}  // namespace

// The hook is a local static handed out by reference, so callers assign to it through the call. It
// starts empty, and calling an empty std::function throws, so test it first.
std::function<void(const QString&, int, const QString&)>& OnTXMostraPercepcions()
{
    static std::function<void(const QString&, int, const QString&)> hook;
    return hook;
}

tM72Label* EtiquetaInformativa(QWidget* parPare, const QString& parText, int parX, int parY, int parAmplada,
                               bool parNegreta)
{
    auto* l = new tM72Label(parPare);
    // The accelerator marks of the captions are not drawn by the label.
    l->setText(QString(parText).remove(u'&'));
    if (parNegreta) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    l->move(parX, parY);
    // A width of 0 leaves the label without a fixed width.
    if (parAmplada > 0)
        l->setFixedWidth(parAmplada);
    return l;
}

tM72Edit* EditorInformativa(QWidget* parPare, const QString& parNom, const QString& parCamp, tM72TipusDada parTipus,
                            int parLongitud, const QString& parEtiqueta, int parX, int parY, int parAmplada)
{
    // The label may use the gap before the next editor.
    if (!parEtiqueta.isEmpty())
        EtiquetaInformativa(parPare, parEtiqueta, parX, parY, parAmplada + cEspaiEtiqueta)->setObjectName("L" + parNom);
    auto* e = new tM72Edit(parPare);
    e->setObjectName(parNom);
    e->CampTaula = parCamp;
    e->PosaTipus(parTipus);
    e->Longitud = parLongitud;
    if (parTipus == tMoneda) {
        e->PosaLongitudDecimals(2);
        // Room for the thousands separators of the shown value.
        e->setMaxLength(17);
    }
    e->setProperty("Tag", 0);
    // The 16 pixels above the editor are kept even without a label, so labelled and unlabelled
    // editors given the same parY line up. Together they take 36 pixels in height.
    e->setGeometry(parX, parY + 16, parAmplada, 20);
    return e;
}

tM72Preg* PreguntaInformativa(QWidget* parPare, const QString& parNom, const QString& parCamp, tM72PregTipus parTipus,
                              const QString& parEtiqueta, int parX, int parY, int parAmplada)
{
    if (!parEtiqueta.isEmpty())
        EtiquetaInformativa(parPare, parEtiqueta, parX, parY, parAmplada + cEspaiEtiqueta)->setObjectName("L" + parNom);
    auto* p = new tM72Preg(parPare);
    p->setObjectName(parNom);
    p->PosaTipus(parTipus);
    p->PosaCampTaula(parCamp);
    p->MostraValorQuanNotEnabled = true;
    p->setProperty("Tag", 0);
    p->setGeometry(parX, parY + 16, parAmplada, 20);
    return p;
}

tM72Marc* MarcInformativa(QWidget* parPare, const QString& parNom, const QString& parTitol, int parX, int parY,
                          int parAmplada, int parAlcada)
{
    auto* m = new tM72Marc(parPare);
    m->setObjectName(parNom);
    m->PosaCaption(parTitol);
    m->PosaColorMarc(cColorInformatives);
    m->setGeometry(parX, parY, parAmplada, parAlcada);
    // Behind its siblings, so that controls laid over the frame on the same parent stay visible
    // and reachable whatever the order of creation.
    m->lower();
    return m;
}

std::function<bool(tM72Edit*, QString&, bool)> ValidaNifInformativa(bool parBuitAcceptat)
{
    // The flag is captured by value because the returned check lives on in the editor after this
    // call. Blank text is settled here and never reaches the NIF check.
    return [parBuitAcceptat](tM72Edit* parSender, QString& parText, bool) {
        if (parText.trimmed().isEmpty())
            return parBuitAcceptat;
        return ValidaNIFAmbConfirmacio(parSender->text(), parText, false);
    };
}

void EnfocaEditor(QWidget* parEditor)
{
    // The question is tested first because it is a QWidget too and would otherwise get the plain
    // setFocus. A null pointer fails both tests and nothing happens.
    if (auto* pregunta = qobject_cast<tM72Preg*>(parEditor))
        pregunta->PosaFocus();
    else if (parEditor)
        parEditor->setFocus();
}

void DemanaCerca(int parCodi)
{
    // Posted: the list opens once the refusal has kept the cursor in the editor.
    if (tM72GLOB* glob = GLOB(); glob && glob->FormulariPrincipal())
        QCoreApplication::postEvent(glob->FormulariPrincipal(), new tM72Missatge(M72MSG_Busca, parCodi, 0));
}

std::array<tM72Descripcio*, 3> ResumInformativa(QWidget* parPagina)
{
    EtiquetaInformativa(parPagina, QStringLiteral("RESUMEN DE LOS DATOS DECLARADOS"), 8, 8, 0, true);
    const std::array<std::pair<const char*, const char*>, 3> caselles = {
        {{"[01]", "Número total de perceptores"},
         {"[02]", "Base de retenciones e ingresos a cuenta"},
         {"[03]", "Retenciones e ingresos a cuenta"}}};
    std::array<tM72Descripcio*, 3> panells{};
    for (int i = 0; i < 3; ++i) {
        // Rows are 32 pixels apart, at 40, 72 and 104; the labels sit 3 lower to centre on the 22
        // pixel panels.
        const int y = 40 + i * 32;
        EtiquetaInformativa(parPagina, QLatin1String(caselles[i].first), 8, y + 3, 36);
        EtiquetaInformativa(parPagina, QString::fromUtf8(caselles[i].second), 48, y + 3, 300);
        auto* d = new tM72Descripcio(parPagina);
        // Position i of the array holds D_00(i+1), the order in which MostraResumInformativa reads
        // the fields.
        d->setObjectName(QStringLiteral("D_00%1").arg(i + 1));
        d->setGeometry(356, y, 160, 22);
        d->PosaColorMarc(DonaColorClar(cColorInformatives));
        panells[std::size_t(i)] = d;
    }
    return panells;
}

void MostraResumInformativa(const std::array<tM72Descripcio*, 3>& parPanells, tM72Taula* parCapcalera)
{
    for (int i = 0; i < 3; ++i) {
        // Without a header the old captions are cleared, so the totals of the previous return do
        // not linger.
        if (!parCapcalera) {
            parPanells[std::size_t(i)]->PosaCaption(QString());
            continue;
        }
        const QVariant v = parCapcalera->FieldByName(QStringLiteral("D_00%1").arg(i + 1));
        // A null field counts as zero and therefore shows empty as well.
        const Money import = v.isNull() ? Money() : Money::fromVariant(v);
        // Also the payee count shows two decimals; zero shows empty.
        parPanells[std::size_t(i)]->PosaCaption(import.isZero() ? QString() : FormataImportMoneda(true, import));
    }
}
