/*
 * Connects the search dispatcher to the running application. One function captures the control
 * that has the focus, as values read at once plus callables that write back later; the other fills
 * the table of services: texts, windows, dialogs and database connections. The write-back
 * callables hold their widgets through QPointer, because a search may end after the form that
 * started it has been destroyed. The editor opener looks at the focus again when it is called, so
 * the focus must still be on the control being edited.
 */
#include "SearchServices.h"

#include "HelpHooks.h"
#include "M72.BD.h"
#include "M72.Controls.TreeCarpetes.h"
#include "M72.Defs.Missatges.h"
#include "M72.Finestres.ConstructorExpressions.Obertura.h"
#include "M72.Finestres.Busca.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "QuestionControl.h"
#include "QuestionKinds.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QFileDialog>
#include <QPointer>

namespace {

// The builder over a condition or formula edit (or an edit naming its builder's tables and result
// type), the payment-terms assistant over any edit; other controls have no editor of their own.
std::optional<QString> obreEditorDelControl(int parCodi)
{
    QWidget* focus = QApplication::focusWidget();
    if (parCodi == 10006) {
        // A condition edit brings its own table list; any other edit qualifies only if the tables
        // property has been set on it, and that property may be present but empty.
        if (auto* condicio = qobject_cast<tM72EditCondicions*>(focus))
            return ObreConstructorEdit(parCodi, condicio->text(), condicio->Taules, QString());
        auto* edit = qobject_cast<tM72Edit*>(focus);
        if (edit && edit->property(cPropietatTaulesConstructor).isValid())
            return ObreConstructorEdit(parCodi, edit->text(), edit->property(cPropietatTaulesConstructor).toString(),
                                       QString(), edit->property(cPropietatTipusResultatConstructor).toString());
        return std::nullopt;
    }
    if (parCodi == 10140) {
        if (auto* formula = qobject_cast<tM72EditFormules*>(focus))
            return ObreConstructorEdit(parCodi, formula->text(), formula->Taules, formula->Variables);
        return std::nullopt;
    }
    // Every code other than 10006 and 10140 ends here.
    auto* edit = qobject_cast<tM72Edit*>(focus);
    if (!edit)
        return std::nullopt;
    int ajuda = 0;
    // The nearest non-zero help context wins, starting with the edit itself: with 0 on the edit, 0
    // on its panel and 1200 on the form, the assistant receives 1200. It stays 0 when no ancestor
    // has one.
    for (QWidget* w = edit; w && ajuda == 0; w = w->parentWidget())
        ajuda = w->property(PropietatHelpContext).toInt();
    return ObreAssistentCobro(parCodi, edit->text(), ajuda);
}

// Returns the innermost question around the control, which may be the control itself, or null when
// it stands outside any question.
tM72Preg* preguntaDe(QWidget* parControl)
{
    for (QWidget* w = parControl; w; w = w->parentWidget())
        if (auto* preg = qobject_cast<tM72Preg*>(w))
            return preg;
    return nullptr;
}

QList<tM72Preg*> preguntesDe(QWidget* parFinestra)
{
    return parFinestra ? parFinestra->findChildren<tM72Preg*>() : QList<tM72Preg*>();
}

// A question takes the value as typed and shows what it stands for.
void escriuPregunta(const QPointer<tM72Preg>& parPreg, const QString& parText)
{
    if (!parPreg)
        return;
    // The text goes in first, since the description call takes no argument and works from what the
    // question already holds.
    parPreg->PosaText(parText);
    parPreg->PosaValorADescripcio();
}

}  // namespace

// Without focus the result keeps its defaults; with the focus on something other than an edit,
// only the form classes, the question lookup and the folder tree are filled, so callers must check
// EsEdit before using Escriu.
tM72ControlBusca ControlActiuBusca()
{
    tM72ControlBusca c;
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return c;
    QWidget* finestra = focus->window();
    c.ClasseFormulari = finestra ? QString::fromLatin1(finestra->metaObject()->className()) : QString();
    QWidget* activa = QApplication::activeWindow();
    c.ClasseFormulariActiu = activa ? QString::fromLatin1(activa->metaObject()->className()) : QString();
    QPointer<QWidget> formulariActiu(activa);
    // Reads the question when called, not when captured, so it returns the text of that moment;
    // the first question of that type wins, and a closed window gives an empty string.
    c.TextPreguntaFormulariActiu = [formulariActiu](const QString& parClasse) -> QString {
        for (tM72Preg* preg : preguntesDe(formulariActiu))
            if (NomPregTipus(preg->Tipus()).compare(parClasse, Qt::CaseInsensitive) == 0)
                return preg->Text();
        return {};
    };

    // The folder tree named "Carpeta" beside the control.
    QPointer<tM72TreeCarpetes> arbre;
    // Each step up searches the whole subtree of that ancestor, so the tree found is the one under
    // the closest common ancestor.
    for (QWidget* w = focus->parentWidget(); w && !arbre; w = w->parentWidget())
        arbre = w->findChild<tM72TreeCarpetes*>(QStringLiteral("Carpeta"));
    if (arbre) {
        c.CarpetaVeina = arbre->SelectedSubdir();
        c.MouCarpetaVeina = [arbre](const QString& parCarpeta) {
            if (arbre)
                arbre->FixaSubdirInicial(parCarpeta);
        };
    }

    auto* edit = qobject_cast<tM72Edit*>(focus);
    if (!edit)
        return c;
    c.EsEdit = true;
    c.Text = edit->text();
    c.TextSenseFormat = edit->TextSenseFormat();
    QPointer<tM72Edit> desti(edit);
    QPointer<tM72Preg> preg(preguntaDe(edit));
    if (preg) {
        c.DinsPregunta = true;
        c.Any = preg->Any();
        c.TipusPregunta = NomPregTipus(preg->Tipus());
        c.ValorPregunta = preg->Seccion_o_Departamento_o_Articulo_o_Convenio();
        // Inside a question the write goes through the question, so its description follows the
        // value; a loose edit just gets the text.
        c.Escriu = [preg](const QString& parText) { escriuPregunta(preg, parText); };
        c.EscriuEmpresa = [preg](const QString& parEmpresa, int parAny) {
            if (!preg)
                return;
            // The year is set before the company, so that the description is refreshed with the
            // new year already in place.
            preg->PosaAny(parAny);
            escriuPregunta(preg, parEmpresa);
        };
    } else {
        c.Escriu = [desti](const QString& parText) {
            if (desti)
                desti->setText(parText);
        };
    }
    c.PosaTag = [desti](int parTag) {
        if (desti)
            desti->setProperty(tM72Idioma::PropietatTag, parTag);
    };
    // Code 10325: the client question of the same panel.
    QPointer<QWidget> panell(preg ? preg->parentWidget() : edit->parentWidget());
    c.EscriuClient = [panell](const QString& parText) {
        if (!panell)
            return;
        // Only direct children of the panel are looked at, so a client question nested deeper is
        // not touched; the first match takes the value.
        for (tM72Preg* p : panell->findChildren<tM72Preg*>(Qt::FindDirectChildrenOnly))
            if (p->CampTaula() == QLatin1String("#CLIENTE#")) {
                escriuPregunta(p, parText);
                return;
            }
    };
    return c;
}

// The language number and Programa2 are read once here, while Text looks up the globals on each
// call. The connection callables keep a plain pointer to the main context, which must outlive the
// returned services.
tM72ServeisBusca ServeisBuscaAplicacio()
{
    tM72ServeisBusca s;
    tM72GLOB* glob = GLOB();
    s.Text = [](int parNumero) {
        tM72GLOB* g = GLOB();
        return g && g->Idioma ? g->Idioma->LlegeixText(parNumero) : QString();
    };
    if (glob && glob->Idioma && glob->Idioma->NumIdioma > 0)
        s.Idioma = glob->Idioma->NumIdioma;
    // The unique_ptr takes ownership, so the window is destroyed with it.
    s.CreaFinestraBuscar = [] { return std::unique_ptr<tM72FinestraBuscarB>(CreaFinestraBuscar()); };
    s.ControlActiu = ControlActiuBusca;
    s.Programa2 = glob ? glob->Programa2() : QString();
    s.EnviaAPrincipal = [](int parMissatge, qintptr parWParam, qintptr parLParam) {
        return EnviaMissatgePrincipal(parMissatge, parWParam, parLParam);
    };
    s.ObreFitxer = [](const tM72DialegObrirFitxer& d) {
        QFileDialog dialeg(QApplication::activeWindow(), d.Titol, d.CarpetaInicial);
        dialeg.setFileMode(QFileDialog::ExistingFile);
        dialeg.setDefaultSuffix(d.Extensio);
        // With Filtre "Textos" and NomFitxer "*.txt" the filter is "Textos (*.txt)"; without
        // Filtre the bare pattern serves.
        dialeg.setNameFilter(d.Filtre.isEmpty() ? d.NomFitxer : d.Filtre + QStringLiteral(" (") + d.NomFitxer + u')');
        return dialeg.exec() == QDialog::Accepted && !dialeg.selectedFiles().isEmpty() ? dialeg.selectedFiles().first()
                                                                                        : QString();
    };
    s.ObreEditorDelControl = [](int parCodi) { return obreEditorDelControl(parCodi); };
    s.Avisa = [](const QString& parText) { MissatgeDlgText(parText, mtInformation, mbOK, 0, 1800, mbdOK); };
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!context)
        return s;
    s.ConnexioComptabilitat = [context]() -> DbConnection* {
        // A blank company number means no accounting, so no opening is attempted.
        if (context->NumEmpresaComptabilitzacioPredefinida.trimmed().isEmpty())
            return nullptr;
        try {
            context->ObraBDLEDGA7SiCal();
        } catch (const EM72Error&) {
            return nullptr;  // no accounting company for this one: nothing to offer
        }
        return context->ConnexioLEDGA7().Connected() ? &context->ConnexioLEDGA7() : nullptr;
    };
    s.DefTaules = &context->DefTaules();
    s.ConnexioTextes = [context]() -> DbConnection* {
        // Opened on first need and reused while connected; a failed opening gives null, and the
        // next call tries again.
        try {
            if (!context->ConnexioTextesiAnnexes().Connected())
                context->ObraBDTextesiAnnexes();
        } catch (const EM72Error&) {
            return nullptr;
        }
        return context->ConnexioTextesiAnnexes().Connected() ? &context->ConnexioTextesiAnnexes() : nullptr;
    };
    s.ConnexioEmpresa = [context]() -> DbConnection* {
        // Unlike the other two, this connection is never opened here, only lent when already
        // connected.
        return context->ConnexioEmpresa().Connected() ? &context->ConnexioEmpresa() : nullptr;
    };
    return s;
}
