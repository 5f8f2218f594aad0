#include "M72.Finestres.MantenimentR_B.h"

#include "M72.BD.Estruc.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Taula.h"

namespace {

bool EsTipusImport(tM72TipusDada parTipus)
{
    return parTipus == tNumeric || parTipus == tNumericPositiu || parTipus == tMoneda;
}

bool AdmetNullCamp(const tM72DefTaula* parDef, const QString& parCamp)
{
    if (!parDef || !parDef->DefCamps)
        return false;
    const int index = parDef->DefCamps->IndexOf(parCamp.trimmed());
    return index >= 0 && (parDef->DefCamps->Items(index)->Constraints & tcAdmetNull);
}

bool HaCanviat(const tM72ControlEnllacat& parControl, const tM72DefTaula* parDef)
{
    switch (parControl.Tipus) {
    case tM72TipusControl::Edit:
        if (!parControl.Enabled)
            return false;
        [[fallthrough]];
    case tM72TipusControl::Preg:
        if (EsTipusImport(parControl.TipusDada))
            return HaCanviatImport(parControl.vOriginal, parControl.Text, AdmetNullCamp(parDef, parControl.CampTaula));
        return parControl.vOriginal != parControl.Text;
    case tM72TipusControl::CheckBox:
        return parControl.Checked != parControl.CheckedOriginal;
    case tM72TipusControl::RadioGroup:
        return parControl.Index != parControl.IndexOriginal;
    case tM72TipusControl::ComboBox:
        return !parControl.ItemsFitxer.isEmpty() && parControl.Index != parControl.IndexOriginal;
    case tM72TipusControl::Memo:
        return parControl.Text != parControl.vOriginal;
    case tM72TipusControl::Descripcio:
        return false;
    }
    return false;
}

}  // namespace

tM72EsborraAnnexosHook OnEsborraAnnexosRegistre;
tM72MostraAnnexosHook OnMostraAnnexosRegistre;

bool HaCanviatImport(const QString& parOriginal, const QString& parText, bool parAdmetNull)
{
    const Money original = TexteAMonedaPunt(parOriginal.trimmed());
    const Money actual = ArrodoneixMoneda(4, TexteAMonedaPunt(parText.trimmed()));
    if (original != actual)
        return true;
    // For a field that admits null, a zero typed into an empty field is a value of its own.
    return actual.isZero() && parAdmetNull && (parOriginal.trimmed().isEmpty() != parText.trimmed().isEmpty());
}

tM72ControlEnllacat* PrimerControlCanviat(const tM72LlistaObj& parLlistaObj, const tM72DefTaula* parDefTaula)
{
    for (tM72ControlEnllacat* control : parLlistaObj)
        if (!control->CampTaula.trimmed().isEmpty() && HaCanviat(*control, parDefTaula))
            return control;
    return nullptr;
}

QString TreuComodinsCodi(const QString& parCodi)
{
    QString codi = parCodi;
    codi.remove(u'*');
    codi.remove(u'.');
    return codi;
}

bool TM72MANTRF_B::Alta(const tM72LlistaObj& parLlistaObj, bool parEsAltaPerReferencia, tM72BDError& parTipusError,
                        QString& parCampError)
{
    parCampError.clear();
    MissatgeError.clear();
    try {
        return GravaNou(parLlistaObj, !parEsAltaPerReferencia, parCampError, parTipusError);
    } catch (const tM72TaulaExcepcio& error) {
        parTipusError = error.TipusError == bdErr_No ? bdErr_Otro : error.TipusError;
        parCampError = error.CampError;
        MissatgeError = error.Missatge();
    } catch (const EM72Error& error) {
        parTipusError = bdErr_Otro;
        MissatgeError = error.Missatge();
    }
    if (Taula.State() == dsInsert)
        Taula.Cancel();
    return false;
}

bool TM72MANTRF_B::OrdenaPer(const QString& parCamps)
{
    if (Taula.IndexFieldNames.compare(parCamps.trimmed(), Qt::CaseInsensitive) == 0)
        return false;
    Taula.IndexFieldNames = parCamps.trimmed();
    if (Taula.Active() && Taula.State() == dsBrowse)
        Taula.Refresh();
    return true;
}

void TM72MANTRF_B::SuspenFiltreBusca()
{
    const tM72ArrayOfVariant marca = Taula.Bookmark();
    Taula.SetFiltered(false);
    Taula.GotoBookmark(marca);
}

void TM72MANTRF_B::RestableixFiltreBusca()
{
    Taula.ModeRelecturaRegAReg(false);
    Taula.SetFiltered(true);
    Taula.ModeRelecturaRegAReg(true);
}

tM72RectangleImatge AmpliaImatgeAMonitor(int parAmpladaMonitor, int parAlcadaMonitor, int parAmpladaImatge,
                                         int parAlcadaImatge)
{
    const qint64 factorX = parAmpladaImatge == 0 ? 1 : qint64(parAmpladaMonitor) * 1000 / parAmpladaImatge;
    const qint64 factorY = parAlcadaImatge == 0 ? 1 : qint64(parAlcadaMonitor) * 1000 / parAlcadaImatge;
    const qint64 factor = qMin(factorX, factorY);
    tM72RectangleImatge r;
    r.Width = int(factor * parAmpladaImatge / 1000);
    r.Height = int(factor * parAlcadaImatge / 1000);
    r.Left = (parAmpladaMonitor - r.Width) / 2;
    r.Top = (parAlcadaMonitor - r.Height) / 2;
    return r;
}
