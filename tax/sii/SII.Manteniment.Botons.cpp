#include "SII.Manteniment.Botons.h"

#include "ButtonKinds.h"
#include "DbConnection.h"
#include "SII.Defs.Varini.h"
#include "SII.Manteniment.Llibres.h"

#include <algorithm>

// The pictures the bar's records name by their kind.
static_assert(tBoto_F3 == 13 && tBoto_F3_Desactivat == 14 && tBoto_F4 == 15 && tBoto_F4_Exportar == 16
              && tBoto_F4_Fitxa == 17 && tboto_F2_Corrector == 12);
static_assert(tBoto_FIN_Final == 25 && tBoto_FIN_Impres == 28 && tBoto_FIN_Ultim == 31 && tBoto_INI_Cancelar == 33
              && tBoto_INI_Primer == 35 && tBoto_INI_Rectificar == 36);

namespace {

constexpr int cSenseEmpresaExerciciSII = 2017;
constexpr int cOperacioSenseEnllac = 1044;

bool EsPosicioCodiEdicio(tM72Posicio parPosicio)
{
    return parPosicio >= poMRCodi2 && parPosicio <= poMRCodi7;
}

void PreparaComuns(const tSIIEstatBotons& e, tModificacionsAFerAControls& m)
{
    const bool carregada = e.Estat != etBuit;
    m[tBotoConfig].pVisible = false;
    m[tBotoF1].pEnabled = true;
    if (e.Posicio == poMRCodi) {
        m[tBotoF2].pEnabled = !carregada;
        m[tBotoF2].pEnllac = e.TagMantenimentEmpreses;
    } else if (e.Posicio != poMRCodi3) {
        m[tBotoF2].pEnabled = false;
        m[tBotoF2].pEnllac = cOperacioSenseEnllac;
    }
    // F3: the companies from the company field; a detail field's question elsewhere.
    m[tBotoF3].pTag = 5050;
    m[tBotoF3].pTipusImatge = tBoto_F3;
    m[tBotoF3].pEnabled = e.Posicio == poMRCodi || e.Posicio == poMRCodi6;
    m[tBotoF3].pF3BuscarATaula = e.Posicio == poMRCodi ? cBuscaEmpresesSII : 0;
    if (e.Posicio != poMRCodi && e.CodiBuscaControl != 0) {
        m[tBotoF3].pEnabled = true;
        m[tBotoF3].pF3BuscarATaula = quint16(e.CodiBuscaControl);
    }
    m[tBotoF4].pEnabled = false;
    m[tBotoF4].pTag = e.Posicio == poMRCodi ? 5008 : 5007;
    m[tBotoF4].pTipusImatge = e.Posicio == poMRCodi ? tBoto_F4 : tBoto_F4_Fitxa;
    m[tBotoINS].pEnabled = false;
    m[tBotoESC].pEnabled = true;
}

void PreparaPrincipal(const tSIIEstatBotons& e, tModificacionsAFerAControls& m)
{
    const bool carregada = e.Estat != etBuit;
    const bool botons = e.Posicio == poMRBotons;
    m[tBoto2LinA].pTag = 60013;
    m[tBoto2LinA].pEnabled = e.TeDretModificar && carregada && botons && e.EmpresaAmbSII
        && e.Exercici > cSenseEmpresaExerciciSII && e.HiHaImportacio;
    m[tBoto2LinB].pTag = 60085;
    m[tBoto2LinB].pEnabled = false;
    m[tBoto2LinC].pTag = 60015;
    m[tBoto2LinC].pEnabled = false;
    m[tBoto2LinD].pTag = 60017;
    m[tBoto2LinD].pEnabled = carregada && botons && e.HiHaEnvio;
    const bool movible = e.Posicio != poMRCodi && !EsPosicioCodiEdicio(e.Posicio);
    m[tBotoANT].pEnabled = movible && !e.BOF;
    m[tBotoSIG].pEnabled = movible && !e.EOF_;
    m[tBotoSUP].pTag = 5013;
    m[tBotoSUP].pEnabled = false;
    if (e.Posicio == poMRCodi && !carregada) {
        // The first and the last company.
        m[tBotoINI].pTag = 5017;
        m[tBotoINI].pTipusImatge = tBoto_INI_Primer;
        m[tBotoINI].pEnabled = e.CapcaleraTeFiles;
        m[tBotoFIN].pTag = 5019;
        m[tBotoFIN].pTipusImatge = tBoto_FIN_Ultim;
        m[tBotoFIN].pEnabled = e.CapcaleraTeFiles;
    } else {
        m[tBotoINI].pTag = botons ? 5014 : 5015;
        m[tBotoINI].pTipusImatge = botons ? tBoto_INI_Rectificar : tBoto_INI_Cancelar;
        m[tBotoINI].pEnabled = e.EmpresaAmbSII && e.TeDretModificar && botons;
        // No report of its own: nothing to print from the buttons.
        m[tBotoFIN].pTag = botons ? 5020 : 5018;
        m[tBotoFIN].pTipusImatge = botons ? tBoto_FIN_Impres : tBoto_FIN_Final;
        m[tBotoFIN].pEnabled = !botons;
    }
    m[tBotoINT].pEnabled = e.Posicio != poMRCodi && e.Posicio != poMRCodi5 && e.Posicio != poMRCodi7;
}

void PreparaLlibre(const tSIIEstatBotons& e, tModificacionsAFerAControls& m)
{
    const QChar llibre = e.Llibre;
    const bool reixa = EsPosicioReixaSII(e.Posicio);
    const bool files = e.ReixaTeFiles;
    const bool emesesRebudes = llibre == u'A' || llibre == u'B';
    const tSIIDefLlibre* def = LlibreSII(llibre);
    m[tBoto2LinA].pTag = 60013;
    m[tBoto2LinA].pEnabled = e.TeDretModificar
        && ((e.Posicio >= poMRReixaCol1 && e.Posicio <= poMRPeu4) || e.Posicio == poMRBotons)
        && QStringLiteral("ABCDE").contains(llibre) && e.Exercici > cSenseEmpresaExerciciSII && e.HiHaImportacio;
    m[tBoto2LinB].pTag = def ? def->BotoNou : 60085;
    m[tBoto2LinB].pEnabled = e.TeDretModificar && reixa;
    m[tBoto2LinC].pTag = 60015;
    m[tBoto2LinC].pEnabled = e.TeDretModificar && reixa && files;
    m[tBoto2LinD].pTag = 60017;
    m[tBoto2LinD].pEnabled = e.TeDretModificar && reixa && files && e.HiHaEnvio;
    if (emesesRebudes) {
        m[tBotoF2].pTag = 60178;
        m[tBotoF2].pTipusImatge = tboto_F2_Corrector;
        m[tBotoF2].pEnllac = 0;
        m[tBotoF2].pEnabled = files && e.HiHaEnvio;
    }
    if (reixa) {
        // The grid's own search, cancelled from the same button.
        m[tBotoF3].pEnabled = true;
        m[tBotoF3].pF3BuscarATaula = 0;
        m[tBotoF3].pTag = e.ReixaBuscant ? 5006 : 5005;
        m[tBotoF3].pTipusImatge = e.ReixaBuscant ? tBoto_F3_Desactivat : tBoto_F3;
    } else if (llibre == u'A' && e.FocusCausaExempcio) {
        m[tBotoF3].pEnabled = true;
        m[tBotoF3].pF3BuscarATaula = cBuscaCausesExempcioSII;
    }
    m[tBotoF4].pTag = emesesRebudes ? 5053 : 5007;
    m[tBotoF4].pTipusImatge = emesesRebudes ? tBoto_F4_Exportar : tBoto_F4_Fitxa;
    m[tBotoF4].pEnabled = e.Estat == etMostra && emesesRebudes && e.Posicio == poMRBotons && e.HiHaExportacio;
    m[tBotoANT].pEnabled = false;
    m[tBotoSIG].pEnabled = false;
    m[tBotoSUP].pTag = 60042;
    const bool acceptat = e.EstatRegistre.trimmed() == QLatin1String("C");
    m[tBotoSUP].pEnabled = e.TeDretModificar && reixa && files && !((llibre == u'C' || llibre == u'E') && acceptat);
    if (reixa) {
        m[tBotoINI].pTag = 5014;
        m[tBotoINI].pTipusImatge = tBoto_INI_Rectificar;
        m[tBotoINI].pEnabled
            = e.TeDretModificar && files && !(llibre == u'F' && acceptat) && (e.RegistreEditable || emesesRebudes);
        m[tBotoFIN].pTag = 5020;
        m[tBotoFIN].pTipusImatge = tBoto_FIN_Impres;
        m[tBotoFIN].pEnabled = false;
    } else {
        m[tBotoINI].pTag = 5015;
        m[tBotoINI].pTipusImatge = tBoto_INI_Cancelar;
        m[tBotoINI].pEnabled = true;
        m[tBotoFIN].pTag = 5018;
        m[tBotoFIN].pTipusImatge = tBoto_FIN_Final;
        m[tBotoFIN].pEnabled = true;
    }
    m[tBotoINT].pEnabled = reixa;
}

}  // namespace

bool EsPosicioReixaSII(tM72Posicio parPosicio)
{
    return (parPosicio >= poMRReixaCol1 && parPosicio <= poMRReixaCol8) || parPosicio == poMRBotons;
}

tM72Posicio PosicioReixaLlibreSII(QChar parLlibre)
{
    const int i = parLlibre.toUpper().unicode() - u'A';
    return tM72Posicio(poMRReixaCol1 + std::clamp(i, 0, 7));
}

void PreparaBotonsSII(const tSIIEstatBotons& parEstat, tModificacionsAFerAControls& parModificacions)
{
    PreparaComuns(parEstat, parModificacions);
    if (parEstat.Llibre.isNull())
        PreparaPrincipal(parEstat, parModificacions);
    else
        PreparaLlibre(parEstat, parModificacions);
}

tSIIControlsFinestra ControlsFinestraSII(const tSIIEstatBotons& e, int parEspaiLliure)
{
    tSIIControlsFinestra c;
    const bool carregada = e.Estat != etBuit;
    const QChar llibre = e.Llibre;
    const QString estat = e.EstatRegistre.trimmed();
    c.Boto2LinEVisible = !llibre.isNull() && QStringLiteral("ABDFGHI").contains(llibre) && e.TeDretModificar
        && e.ReixaTeFiles && (estat == QLatin1String("C") || estat == QLatin1String("X"));
    c.Boto2LinEActiu = c.Boto2LinEVisible && EsPosicioReixaSII(e.Posicio);
    const int activa = llibre.isNull() ? 0 : llibre.unicode() - u'A' + 1;
    // While a record is edited the user stays on its page.
    const bool editant = e.Afegint || e.Estat == etModificant;
    c.Pagines[0] = !editant || activa == 0;
    for (int i = 1; i < int(c.Pagines.size()); ++i)
        c.Pagines[std::size_t(i)] = carregada && (!editant || i == activa);
    c.EmpresaActiva = !carregada;
    c.ControlsPrincipalActius = carregada && e.TeDretModificar;
    c.ObservacionsActives = carregada && e.TeDretModificar;
    c.ObservacionsVisibles = parEspaiLliure > 79;
    return c;
}

int CodiBuscaCampSII(QChar parLlibre, const QString& parCamp)
{
    const QString camp = parCamp.toUpper();
    // The monthly VAT period of the issued and received invoices.
    if (camp == QLatin1String("R_PER_IVA") && (parLlibre == u'A' || parLlibre == u'B'))
        return 10097;
    // The countries of a foreign issuer or counterpart; the member state of an intra-community
    // operation.
    if (camp == QLatin1String("R_EF_PA") || camp == QLatin1String("R_CON_PA"))
        return 10012;
    if (camp == QLatin1String("R_ESTADO_MI") && parLlibre == u'G')
        return 10150;
    return 0;
}

tSIIAccioTecla AccioTeclaDetallSII(const tSIIEstatTeclat& e)
{
    using A = tSIIAccioTecla;
    using F = tSIIFocusDetall;
    if (e.Llibre.isNull())
        return A::Cap;
    const bool text = e.Focus == F::Edit || e.Focus == F::Memo || e.Focus == F::EditorCella;
    // A breakdown grid walks its own cells and leaves by its own rule.
    if ((e.Focus == F::Reixa || e.Focus == F::EditorCella) && (e.Tecla == VK::Retorn || e.Tecla == VK::Retroces))
        return A::Cap;
    switch (e.Tecla) {
    case cTeclaMesSII:
    case cTeclaMenysSII: return e.Focus == F::BotoRelacio ? A::ClicaBoto : A::Cap;
    case VK::Retorn:
        // The last control accepts the record; a grid's cells keep Enter for their values.
        if (e.FocusUltimControl && e.Focus != F::EditorCella && e.Focus != F::Reixa && e.Focus != F::INT)
            return e.FINActiu ? A::Accepta : A::ABotons;
        if (e.Posicio != poMRCodi2 || e.Focus == F::Memo || e.Focus == F::EditorCella || e.Focus == F::INT)
            return A::Cap;
        if (e.Focus == F::TipusNoExempt)
            return A::AReixaExempta;
        return e.ModificantTot ? A::SeguentControl : A::ABotons;
    case VK::Retroces:
        if (e.Focus == F::INT)
            return e.HiHaRegistre ? A::AUltimControl : A::Cap;
        // Inside a text Backspace deletes; at its start it goes back like in any other control.
        if (e.Posicio != poMRCodi2 || (text && !e.FocusAlInici))
            return A::Cap;
        return e.FocusPrimerCamp ? A::Consumida : A::ControlAnterior;
    default: return A::Cap;
    }
}

bool EsAlIniciDelTextSII(int parCursor, int parSeleccionats, int parLongitud)
{
    return parSeleccionats > 0 ? parSeleccionats == parLongitud : parCursor == 0;
}

tSIIMovimentReixa MovimentReixaSII(int parTecla, const tSIIPosicioReixa& p)
{
    using M = tSIIMovimentReixa;
    if (parTecla == VK::Retroces)
        return p.Fila == 0 && p.Columna == 0 && p.AlIniciDelText ? M::SurtEnrere : M::Cap;
    if (parTecla != VK::Retorn && parTecla != VK::Tab)
        return M::Cap;
    if (p.Columna == 0 && p.FilaBuida)
        return M::SurtEndavant;
    if (p.Columna < p.Columnes - 1)
        return M::SeguentCella;
    return p.Fila < p.FilesMaximes - 1 ? M::SeguentFila : M::SurtEndavant;
}

int FilesMaximesReixaSII(bool parExempta, const QString& parVersio)
{
    if (parVersio < QLatin1String("1.1"))
        return 1;
    return parExempta ? 7 : 6;
}

QString PrimerCampAEditarSII(QChar parLlibre, bool parEditable)
{
    const QString lletra(parLlibre);
    switch (parLlibre.unicode()) {
    case u'A':
    case u'B': return lletra + (parEditable ? QStringLiteral("R_EF_NIF") : QStringLiteral("FactAgrup"));
    case u'C': return QStringLiteral("CR_EF_NIF");
    case u'E':
    case u'F':
    case u'G': return lletra + QStringLiteral("R_EF_NOM");
    case u'D':
    case u'H':
    case u'I': return lletra + QStringLiteral("R_CON_NOM");
    default: return {};
    }
}

tSIIMovimentEmpresa MouEmpresaSII(const QList<int>& parEmpreses, int parActual, tSIIMantenimentMoviment parMoviment,
                                  int parBuscada)
{
    QList<int> empreses = parEmpreses;
    std::sort(empreses.begin(), empreses.end());
    tSIIMovimentEmpresa r;
    r.Empresa = parActual;
    if (empreses.isEmpty())
        return r;
    const auto a = [&](int parEmpresa) {
        r.Trobat = true;
        r.Empresa = parEmpresa;
    };
    switch (parMoviment) {
    case tSIIMov_Primer:
        a(empreses.first());
        r.BOF = true;
        break;
    case tSIIMov_Ultim:
        a(empreses.last());
        r.EOF_ = true;
        break;
    case tSIIMov_Anterior: {
        const auto it = std::lower_bound(empreses.cbegin(), empreses.cend(), parActual);
        if (it != empreses.cbegin())
            a(*(it - 1));
        break;
    }
    case tSIIMov_Seguent: {
        const auto it = std::upper_bound(empreses.cbegin(), empreses.cend(), parActual);
        if (it != empreses.cend())
            a(*it);
        break;
    }
    case tSIIMov_BuscarEmpresa:
        if (empreses.contains(parBuscada))
            a(parBuscada);
        break;
    case tSIIMov_Recarrega:
        if (empreses.contains(parActual))
            a(parActual);
        break;
    }
    return r;
}

QList<int> EmpresesCapcaleraSII(DbConnection& parConnexio)
{
    QList<int> empreses;
    auto q = parConnexio.Open(QStringLiteral("SELECT D_EMPRESA FROM ") + DonaPrefixTaulesSII()
                              + QStringLiteral("SII ORDER BY D_EMPRESA"));
    while (q->Next())
        empreses << q->Value(0).toInt();
    return empreses;
}

tSIIMovimentEmpresa MouEmpresaSII(DbConnection& parConnexio, int parActual, tSIIMantenimentMoviment parMoviment,
                                  int parBuscada)
{
    return MouEmpresaSII(EmpresesCapcaleraSII(parConnexio), parActual, parMoviment, parBuscada);
}
