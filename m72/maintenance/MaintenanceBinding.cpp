// tM72MantMDI_B, second file: the copying of field values into the bound controls and back,
// the default values of a new record, and which controls are enabled.

#include "MaintenanceLogic.h"

#include "DbConnection.h"
#include "M72.BD.ValorsPerDefecte.h"
#include "M72.BD.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.GLOB.h"
#include "Money.h"
#include "WindowRights.h"
#include "PasswordHash.h"

#include <QDate>

namespace {

const QString cFormatData = QStringLiteral("dd/MM/yyyy");
constexpr int cTextNoEsNumero = 46401;

bool EsBuit(const QString& parText)
{
    return parText.trimmed().isEmpty();
}

QString TextDeValorVinculat(const QVariant& parValor)
{
    if (parValor.isNull())
        return QString();
    if (parValor.metaType().id() == QMetaType::QDate)
        return parValor.toDate().toString(cFormatData);
    if (parValor.metaType() == QMetaType::fromType<Money>())
        return parValor.value<Money>().toString();
    return parValor.toString();
}

}  // namespace

QString tM72MantMDI_B::TextDeValorCamp(const QVariant& parValor)
{
    return TextDeValorVinculat(parValor);
}

const tM72DefinicioCamp* tM72MantMDI_B::DefinicioCamp(const QString& parNomCamp) const
{
    const tM72DefTaula& def = Taula.Definicio();
    if (!def.DefCamps)
        return nullptr;
    const int index = def.DefCamps->IndexOf(parNomCamp.trimmed());
    return index < 0 ? nullptr : def.DefCamps->Items(index);
}

bool tM72MantMDI_B::AdmetNull(const QString& parNomCamp) const
{
    const tM72DefinicioCamp* def = DefinicioCamp(parNomCamp);
    return def && def->Constraints == tcAdmetNull;
}

bool tM72MantMDI_B::AdmetNull(const QString& parNomCamp, const tM72Taula& parTaula)
{
    const tM72DefTaula& def = parTaula.Definicio();
    const int index = def.DefCamps ? def.DefCamps->IndexOf(parNomCamp.trimmed()) : -1;
    return index >= 0 && def.DefCamps->Items(index)->Constraints == tcAdmetNull;
}

void tM72MantMDI_B::AdoptaTipusCamp(tM72ControlEnllacat& parControl, const tM72Taula& parTaula)
{
    if (parControl.Tipus == tM72TipusControl::Edit || parControl.Tipus == tM72TipusControl::Preg)
        parControl.TipusDada = TipusDadaSegonsCamp(parControl, parTaula.Definicio());
}

QString tM72MantMDI_B::DonaCampTaulaControl(const tM72ControlEnllacat& parControl)
{
    return parControl.CampTaula;
}

QString tM72MantMDI_B::ValorClauPerGuardar(const QString& parNomCamp, const QString& parText) const
{
    // Log-in passwords are kept as salted hashes; other stored passwords in the program's
    // reversible form, which their readers decode.
    if (Taula.TableName.trimmed().compare(QLatin1String("USUARIOS"), Qt::CaseInsensitive) == 0
        && parNomCamp.trimmed().compare(QLatin1String("U_CLAVE"), Qt::CaseInsensitive) == 0)
        return DonaHashClauUsuari(parText);
    return DesxifraClau(parText);
}

void tM72MantMDI_B::PosaCampsAControls(const tM72LlistaObj& parLlistaObj, tM72Taula* parTaula)
{
    tM72Taula& taula = parTaula ? *parTaula : Taula;
    for (tM72ControlEnllacat* control : parLlistaObj)
        PosaCampAControl(*control, taula);
}

void tM72MantMDI_B::PosaCampAControl(tM72ControlEnllacat& parControl, tM72Taula& parTaula)
{
    const QString camp = parControl.CampTaula.trimmed();
    if (camp.isEmpty() || !parTaula.FindField(camp))
        return;
    const QVariant valor = parTaula.FieldByName(camp);
    const QString text = TextDeValorVinculat(valor);
    AdoptaTipusCamp(parControl, parTaula);
    switch (parControl.Tipus) {
    case tM72TipusControl::Edit:
        if (parControl.AmbCaracterClau) {
            // A stored password is never shown, not even as dots.
            parControl.Text.clear();
            parControl.vOriginal.clear();
            return;
        }
        if (EsTipusDadaNumeric(parControl.TipusDada) && !parControl.EsCodi()) {
            const bool buit = valor.isNull() || (Money::fromVariant(valor).isZero() && !AdmetNull(camp, parTaula));
            parControl.Text = buit ? QString() : Money::fromVariant(valor).toString();
        } else if (parControl.TipusDada == tHora) {
            parControl.Text = text.isEmpty() ? QString() : text.left(2) + u':' + text.mid(2, 2);
        } else if (EsTipusDadaNumeric(parControl.TipusDada)) {
            parControl.Text = valor.isNull() ? QString() : Money::fromVariant(valor).toString();
        } else {
            parControl.Text = text;
        }
        parControl.vOriginal = text;
        break;
    case tM72TipusControl::Preg:
        parControl.Text = text;
        parControl.PosaValorADescripcio();
        parControl.vOriginal = text;
        break;
    case tM72TipusControl::CheckBox:
        parControl.Checked = text == parControl.ValorChecked;
        parControl.CheckedOriginal = parControl.Checked;
        break;
    case tM72TipusControl::RadioGroup:
    case tM72TipusControl::ComboBox:
        parControl.Index = int(parControl.ItemsFitxer.indexOf(text));
        parControl.IndexOriginal = parControl.Index;
        break;
    case tM72TipusControl::Descripcio:
        parControl.Text = text;
        break;
    case tM72TipusControl::Memo:
        parControl.Text = text;
        parControl.vOriginal = text;
        break;
    }
}

void tM72MantMDI_B::PosaControlsACamps(const tM72LlistaObj& parLlistaObj, tM72Taula* parTaula)
{
    tM72Taula& taula = parTaula ? *parTaula : Taula;
    for (tM72ControlEnllacat* control : parLlistaObj)
        PosaControlACamp(*control, taula, fIgnoraVOriginal);
}

void tM72MantMDI_B::PosaControlACamp(tM72ControlEnllacat& parControl, tM72Taula& parTaula, bool parForcat)
{
    const QString camp = parControl.CampTaula.trimmed();
    if (camp.isEmpty() || !parTaula.FindField(camp))
        return;
    AdoptaTipusCamp(parControl, parTaula);
    switch (parControl.Tipus) {
    case tM72TipusControl::Edit:
    case tM72TipusControl::Preg:
        if (parControl.AmbCaracterClau) {
            // Blank means "unchanged": a forced write must not wipe the password.
            if (!EsBuit(parControl.Text))
                parTaula.SetFieldByName(camp, ValorClauPerGuardar(camp, parControl.Text));
            return;
        }
        if (!parForcat && parControl.Text == parControl.vOriginal)
            return;
        // A hidden editor left blank leaves the field its default (or the value stored).
        if (!parControl.Visible && EsBuit(parControl.Text))
            return;
        parTaula.SetFieldByName(camp, ValorPerCamp(parControl, parTaula));
        break;
    case tM72TipusControl::CheckBox:
        if (parForcat || parControl.Checked != parControl.CheckedOriginal)
            parTaula.SetFieldByName(camp, parControl.ValorFitxerActual());
        break;
    case tM72TipusControl::RadioGroup:
    case tM72TipusControl::ComboBox:
        if (parForcat || parControl.Index != parControl.IndexOriginal)
            parTaula.SetFieldByName(camp, parControl.ValorFitxerActual());
        break;
    case tM72TipusControl::Descripcio:
        break;
    case tM72TipusControl::Memo:
        if (parForcat || parControl.Text != parControl.vOriginal)
            parTaula.SetFieldByName(camp, parControl.Text);
        break;
    }
}

QVariant tM72MantMDI_B::ValorPerCamp(const tM72ControlEnllacat& parControl, const tM72Taula& parTaula) const
{
    const QString camp = parControl.CampTaula.trimmed();
    const QString text = parControl.Text.trimmed();
    if (text.isEmpty() && AdmetNull(camp, parTaula))
        return QVariant();
    switch (parControl.TipusDada) {
    case tNumeric:
    case tNumericPositiu:
    case tMoneda:
    case tSubcompte: {
        if (text.isEmpty())
            return Money().toVariant();
        const std::optional<Money> import = Money::tryFromString(text);
        if (!import)
            throw EM72Error(TextProgramaODefecte(cTextNoEsNumero, QStringLiteral("El valor «%1» no es un número."))
                                .section(u'|', 0, 0)
                                .arg(text));
        return import->toVariant();
    }
    case tData:
    case tDataHora:
        // A question's date travels as its text.
        if (parControl.Tipus != tM72TipusControl::Edit)
            return parControl.Text;
        return text.isEmpty() ? QVariant() : QVariant(QDate::fromString(text, cFormatData));
    case tHora:
        if (parControl.Tipus != tM72TipusControl::Edit)
            return parControl.Text;
        return QString(parControl.Text).remove(u':');
    default:
        return parControl.Text;
    }
}

void tM72MantMDI_B::AssignaValorsPerDefecteRegistre(const tM72LlistaObj& parLlistaObj, const QString& parCodi)
{
    DbConnection* connexio = Taula.Connection ? Taula.Connection : &Context()->GetConnexioEmpresa();
    const tM72Opcions valors = CalculaValorsPerDefecteiPredefinits(Taula.Definicio(), parCodi, *connexio,
                                                                   TeControlsCampsExtra, Context());
    for (tM72ControlEnllacat* control : parLlistaObj) {
        const QString camp = control->CampTaula.trimmed();
        if (camp.isEmpty() || !valors.ExisteixOpcio(camp))
            continue;
        const QVariant valor = valors.fBuscaValorOpcio(camp);
        const QString text = TextDeValorVinculat(valor);
        AdoptaTipusCamp(*control, Taula);
        switch (control->Tipus) {
        case tM72TipusControl::Edit: {
            if (!DefinicioCamp(camp))
                break;
            const bool nul = text == QLatin1String("null_value")
                             || (EsTipusDadaNumeric(control->TipusDada) && AdmetNull(camp)
                                 && Money::tryFromString(text.trimmed()).value_or(Money::fromUnits(1)).isZero());
            control->Text = EsTipusDadaNumeric(control->TipusDada) && nul ? QString() : text;
            control->vOriginal = control->Text;
            break;
        }
        case tM72TipusControl::Preg:
            control->Text = text;
            control->PosaValorADescripcio();
            control->vOriginal = text;
            break;
        case tM72TipusControl::CheckBox:
            control->Checked = text == control->ValorChecked;
            control->CheckedOriginal = control->Checked;
            break;
        case tM72TipusControl::RadioGroup:
        case tM72TipusControl::ComboBox:
            control->Index = int(control->ItemsFitxer.indexOf(text));
            control->IndexOriginal = control->Index;
            break;
        case tM72TipusControl::Memo:
            control->Text = text;
            control->vOriginal = text;
            break;
        case tM72TipusControl::Descripcio:
            break;
        }
    }
}

bool tM72MantMDI_B::EsCampActiu(const QString& parNomCamp, const QStringList& parNoms,
                                const tM72ArrayOfVariant& parValors)
{
    const tM72DefinicioCamp* def = DefinicioCamp(parNomCamp);
    if (!def && Taula.TableName.trimmed().compare(QLatin1String("LGASS"), Qt::CaseInsensitive) == 0
        && (parNomCamp.trimmed().compare(QLatin1String("FECH_CON"), Qt::CaseInsensitive) == 0
            || parNomCamp.trimmed().compare(QLatin1String("FECH_FAC"), Qt::CaseInsensitive) == 0)) {
        for (const tM72DefTaula& taula : Context()->Taules)
            if (!def && taula.DefCamps && taula.Nom.compare(QLatin1String("LGASC"), Qt::CaseInsensitive) == 0) {
                const int i = taula.DefCamps->IndexOf(parNomCamp.trimmed());
                def = i < 0 ? nullptr : taula.DefCamps->Items(i);
            }
    }
    if (!def || !def->FnActiva)
        return true;
    QString expressio;
    return def->FnActiva(parNomCamp, false, expressio, parNoms, parValors);
}

bool tM72MantMDI_B::TeDretModificar() const
{
    const auto* finestra = dynamic_cast<const tM72DretsFinestra*>(parent());
    return !finestra || finestra->TeDretModificar();
}

bool tM72MantMDI_B::TeDretAlta() const
{
    const auto* finestra = dynamic_cast<const tM72DretsFinestra*>(parent());
    return !finestra || finestra->TeDretAlta();
}

void tM72MantMDI_B::ActivaControls(const tM72LlistaObj& parLlistaObj, bool parInsertant)
{
    QStringList noms;
    tM72ArrayOfVariant valors;
    for (const tM72ControlEnllacat* control : parLlistaObj) {
        if (control->CampTaula.trimmed().isEmpty() || control->Tipus == tM72TipusControl::Descripcio)
            continue;
        noms << control->CampTaula.trimmed();
        valors << control->ValorFitxerActual();
    }
    const bool dret = TeDretModificar() || (parInsertant && TeDretAlta());

    for (tM72ControlEnllacat* control : parLlistaObj) {
        const QString camp = control->CampTaula.trimmed();
        if (camp.isEmpty())
            continue;
        switch (control->Tipus) {
        case tM72TipusControl::Edit: {
            if (control->EsCodi()) {
                control->vOriginal = control->Text;
                break;
            }
            const bool actiu = control->OnActiva ? control->OnActiva(control->Nom, Taula)
                                                 : EsCampActiu(camp, noms, valors);
            control->Enabled = actiu && dret;
            if (!actiu)
                control->Text.clear();
            control->vOriginal = control->Text;
            break;
        }
        case tM72TipusControl::Preg:
            control->Enabled = EsCampActiu(camp, noms, valors) && dret;
            if (!control->Enabled && !control->MostraValorQuanNotEnabled)
                control->Text.clear();
            control->vOriginal = control->Text;
            break;
        case tM72TipusControl::CheckBox:
            if (!Taula.FindField(camp))
                break;
            control->Enabled =
                (control->OnActiva ? control->OnActiva(control->Nom, Taula) : EsCampActiu(camp, noms, valors)) && dret;
            control->CheckedOriginal = control->Checked;
            break;
        case tM72TipusControl::RadioGroup:
            control->Enabled = EsCampActiu(camp, noms, valors) && dret;
            if (!control->Enabled)
                control->Index = -1;
            control->IndexOriginal = control->Index;
            break;
        case tM72TipusControl::ComboBox:
            control->Enabled = EsCampActiu(camp, noms, valors) && dret;
            control->IndexOriginal = control->Index;
            break;
        case tM72TipusControl::Memo: {
            const bool actiu = EsCampActiu(camp, noms, valors);
            control->Enabled = actiu && dret;
            if (!actiu)
                control->Text.clear();
            control->vOriginal = control->Text;
            break;
        }
        case tM72TipusControl::Descripcio:
            break;
        }
    }
}

namespace {

// Leading blanks, an optional sign and the leading digits; 0 when there are none.
qint64 EnterTolerant(const QString& parText)
{
    const QString text = parText.trimmed();
    qsizetype i = 0;
    const bool negatiu = i < text.size() && text.at(i) == u'-';
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        ++i;
    qint64 valor = 0;
    for (; i < text.size() && text.at(i).isDigit() && valor < 100000000000000000LL; ++i)
        valor = valor * 10 + text.at(i).digitValue();
    return negatiu ? -valor : valor;
}

}  // namespace

void tM72MantMDI_B::PosaControlsAParametres(const tM72LlistaObj& parLlistaObj, QList<tM72ParametreFiles>& parParametres,
                                            int parNumTaula, int parFila)
{
    if (parFila < 0)
        return;
    const tM72DefTaula* def = parNumTaula >= 0 && parNumTaula < Context()->Taules.size()
                                  ? &Context()->Taules.at(parNumTaula)
                                  : &Taula.Definicio();
    for (const tM72ControlEnllacat* control : parLlistaObj) {
        if (control->Tipus != tM72TipusControl::Edit || control->CampTaula.trimmed().isEmpty())
            continue;
        const QString camp = control->CampTaula.trimmed();
        tM72ParametreFiles* parametre = nullptr;
        for (tM72ParametreFiles& p : parParametres)
            if (p.Nom.compare(camp, Qt::CaseInsensitive) == 0)
                parametre = &p;
        if (!parametre)
            continue;
        if (!fIgnoraVOriginal && control->Text == control->vOriginal)
            continue;
        while (parametre->Valors.size() <= parFila)
            parametre->Valors.append(QVariant());
        QVariant& valor = parametre->Valors[parFila];
        const int index = def->DefCamps ? def->DefCamps->IndexOf(camp) : -1;
        const bool admetNull = index >= 0 && def->DefCamps->Items(index)->Constraints == tcAdmetNull;
        if (control->AmbCaracterClau) {
            // As in a save: a blank password is never written.
            if (!EsBuit(control->Text))
                valor = ValorClauPerGuardar(camp, control->Text);
            continue;
        }
        if (EsBuit(control->Text) && admetNull) {
            valor = QVariant();
            continue;
        }
        switch (parametre->Tipus) {
        case tM72TipusParametre::Enter:
            valor = EnterTolerant(control->Text);
            break;
        case tM72TipusParametre::Moneda:
            valor = Money::tryFromString(control->Text.trimmed()).value_or(Money()).toVariant();
            break;
        case tM72TipusParametre::DataHora: {
            const QDate data = QDate::fromString(control->Text.trimmed(), cFormatData);
            valor = QDateTime(data.isValid() ? data : Context()->DataUsuari().date(), QTime(0, 0));
            break;
        }
        case tM72TipusParametre::Text:
            valor = control->Text;
            break;
        }
    }
}

void tM72MantMDI_B::CarregaImatge(tM72Taula& parTaula, QByteArray& parImatge, bool& parHiHaAnnex)
{
    parImatge.clear();
    parHiHaAnnex = false;
    const tM72DefTaula& def = parTaula.Definicio();
    if (!OnCarregaImatgeAnnex || !parTaula.Active() || parTaula.IsEmpty() || !def.DefCamps || def.DefCamps->Count() == 0)
        return;
    const QString clau = TextDeValorVinculat(parTaula.FieldByName(def.DefCamps->Items(0)->NomCamp));
    parHiHaAnnex = OnCarregaImatgeAnnex(parTaula.TableName, clau, parImatge);
}
