#include "MainWindowMessages.h"

#include "M72.Defs.Funcions.Bancs.h"
#include "M72.GLOB.h"

#include <QCoreApplication>

namespace {

constexpr int cCaptionAtencio = 100;

int mostra(const tM72ServeisPrincipal& s, const QString& parText, const QString& parCaption, tM72TipusMissatge parTipus,
           tM72BotonsDlg parBotons, tM72BotoDefecteDlg parDefecte)
{
    return s.MostraMissatge ? s.MostraMissatge(parText, parCaption, parTipus, parBotons, parDefecte) : 0;
}

QString text(const tM72ServeisPrincipal& s, int parNumero)
{
    return s.Text ? s.Text(parNumero) : QString();
}

void crida(const std::function<void()>& parServei)
{
    if (parServei)
        parServei();
}

void executaComanda(const tM72ServeisPrincipal& s, int parComanda, bool& parSemafor)
{
    struct Guarda {
        bool& semafor;
        ~Guarda() { semafor = false; }
    } guarda{parSemafor};
    parSemafor = true;
    if (s.ExecutaComanda)
        s.ExecutaComanda(parComanda);
}

// The field's button checks an IBAN: the right one is reported, a plain account is refused.
void validaCompteEditActiu(const tM72ServeisPrincipal& s)
{
    const std::optional<tM72EditActiu> edit = s.EditActiu ? s.EditActiu() : std::nullopt;
    if (!edit)
        return;
    QString valor = edit->Text;
    const bool valid = ValidaCompteBancari(valor, true, true, true);
    if (edit->Escriu)
        edit->Escriu(valor, valid);
}

// Messages of windows still to come: answered 0, nothing shown.
bool esMissatgeSenseFinestra(int parNumero)
{
    switch (parNumero) {
    case M72MSG_RefrescaCuaImpressio:
    case M72MSG_RefrescaCorrespondencia:
    case M72MSG_ActualitzaPrograma:
    case M72MSG_CorrectorActiu:
    case M72MSG_CorrectorTreuControl:
    case M72MSG_CorrectorAfegeixControl:
    case M72MSG_PreguntesRTF:
    case M72MSG_AmagaHintAjuda:
        return true;
    default:
        return false;
    }
}

}  // namespace

std::function<void(QObject* parFinestraPreview)> OnObreLlistaCongeladaPreview;
std::function<void(QObject* parEdit)> OnObreCalendariPerEdit;

tM72MissatgeFix DonaMissatgeFix(int parMissatge, bool parEsMySql)
{
    switch (parMissatge) {
    case M72MSG_EmpresaNoOberta:
        return {31, cCaptionAtencio};
    case M72MSG_Missatge126:
        return {126, cCaptionAtencio};
    case M72MSG_Missatge127:
        return {127, cCaptionAtencio};
    case M72MSG_Missatge128:
        return {128, cCaptionAtencio};
    case M72MSG_ErrorCreantEmpresa:
        return {parEsMySql ? 5116 : 5115, cCaptionAtencio};
    default:
        return {};
    }
}

bool ProcessaMissatgePrincipal(tM72Missatge& parMissatge, const tM72ServeisPrincipal& parServeis, bool& parSemafor)
{
    const tM72ServeisPrincipal& s = parServeis;
    const int numero = parMissatge.Numero();
    switch (numero) {
    case M72MSG_RefrescaCapcalera:
        crida(s.RefrescaCapcalera);
        return true;
    case M72MSG_ExecutaComanda:
        executaComanda(s, static_cast<int>(parMissatge.WParam()), parSemafor);
        return true;
    case M72MSG_MissatgeNum:
        parMissatge.PosaResultat(mostra(s, text(s, static_cast<int>(parMissatge.WParam())),
                                        text(s, static_cast<int>(parMissatge.LParam())), mtInformation, mbOK, mbdOK));
        return true;
    case M72MSG_PreguntaSiNo: {
        const auto* missatge = reinterpret_cast<const QString*>(parMissatge.WParam());
        const auto* caption = reinterpret_cast<const QString*>(parMissatge.LParam());
        // The default is a button the box does not show: neither Yes nor No is preselected.
        parMissatge.PosaResultat(mostra(s, missatge ? *missatge : QString(), caption ? *caption : QString(),
                                        mtInformation, mbYes | mbNo, mbdOK));
        return true;
    }
    case M72MSG_PrimeraEmpresa:
        crida(s.PrimeraEmpresa);
        return true;
    case M72MSG_ObreFinestraPredefinida:
        crida(s.FinestraPredefinida);
        return true;
    case M72MSG_ObreAgenda:
        crida(s.ObreAgenda);
        return true;
    case M72MSG_MostraLlistaCongelada:
        crida(s.ObreLlistaCongelada);
        return true;
    case M72MSG_ObreCalendari:
        if (OnObreCalendariPerEdit)
            OnObreCalendariPerEdit(reinterpret_cast<QObject*>(parMissatge.WParam()));
        return true;
    case M72MSG_CanviPreview:
        crida(s.CanviPreview);
        return true;
    case M72MSG_EmpresaNoOberta:
    case M72MSG_Missatge126:
    case M72MSG_Missatge127:
    case M72MSG_Missatge128:
    case M72MSG_ErrorCreantEmpresa: {
        const tM72MissatgeFix fix = DonaMissatgeFix(numero, s.EsMySql && s.EsMySql());
        parMissatge.PosaResultat(
            mostra(s, text(s, fix.Text), text(s, fix.Caption), mtInformation, mbOK, mbdOK));
        return true;
    }
    case M72MSG_Correspondencia:
        crida(s.Correspondencia);
        return true;
    case M72MSG_ActualitzaCapcalera:
        crida(s.ActualitzaCapcalera);
        return true;
    case M72MSG_ObreEdicioExercici:
        if (s.ObreEdicioExercici)
            s.ObreEdicioExercici(static_cast<int>(parMissatge.WParam()), parMissatge.LParam());
        return true;
    case M72MSG_RefaMenuFinestres:
        crida(s.RefaMenuFinestres);
        return true;
    case M72MSG_MarcaFinestraActiva:
        crida(s.MarcaFinestraActiva);
        return true;
    case M72MSG_ValidaCompteBancari:
        validaCompteEditActiu(s);
        return true;
    case M72MSG_Busca:
        if (s.Busca)
            s.Busca(parMissatge);
        return true;
    case M72MSG_TeclaControl:
        return s.TeclaControl && s.TeclaControl(parMissatge.WParam(), parMissatge.LParam());
    default:
        return esMissatgeSenseFinestra(numero);
    }
}

void InstallaMissatgesPrincipal()
{
    OnEnviaMissatgePrincipal = EnviaMissatgeFormulariPrincipal;
    OnTextMissatge = [](int parNumText) { return TextPrograma(parNumText); };
}
