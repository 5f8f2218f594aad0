#include "M72.MantUsuari_B.h"

#include "M72.BD.h"
#include "M72.Defs.Configuracions.h"

namespace {

const QStringList& CampsPropis()
{
    static const QStringList camps = {
        QStringLiteral("U_CODIGO"), QStringLiteral("U_NOMBRE"), QStringLiteral("U_CLAVE"),
        QStringLiteral("U_E_MAIL"), QStringLiteral("U_SMTP_S"), QStringLiteral("U_SMTP_U"),
        QStringLiteral("U_SMTP_C"), QStringLiteral("U_POP3_S"), QStringLiteral("U_POP3_U"),
        QStringLiteral("U_POP3_C"), QStringLiteral("U_SUPER")};
    return camps;
}

void Posa(tM72Taula& parTaula, const char* parCamp, const QVariant& parValor)
{
    const QString camp = QString::fromLatin1(parCamp);
    if (parTaula.FindField(camp))
        parTaula.SetFieldByName(camp, parValor);
}

}  // namespace

void PosaValorsInicialsUsuari(tM72Taula& parTaula, TipusPestanyes parTipus)
{
    if (parTipus == etpMant || parTipus == etpTotesNoEdGlo) {
        Posa(parTaula, "U_ICONOS", QString());
        Posa(parTaula, "U_IDIOMA", 1);
        Posa(parTaula, "U_CAM_FECHA", QStringLiteral("S"));
    }
    if (parTipus == etpMant || parTipus == etpImpressio || parTipus == etpTotesNoEdGlo) {
        Posa(parTaula, "U_I_NOMBRE", QString());
        Posa(parTaula, "U_I_BANDEJA", 0);
        Posa(parTaula, "U_I_IDIOMA", 1);
        Posa(parTaula, "U_I_MEMBR", QStringLiteral("S"));
        Posa(parTaula, "U_I_PAUTA", QStringLiteral("N"));
        Posa(parTaula, "U_I_COLOR", QStringLiteral("S"));
    }
}

bool ValorUsuariAcceptat(const QString& parValor)
{
    return parValor != QLatin1String("~");
}

bool CampPropiUsuari(const QString& parCamp)
{
    return CampsPropis().contains(parCamp.trimmed(), Qt::CaseInsensitive);
}

void tM72NUSMFF_B::ObreUSUARIOS()
{
    if (Taula.Active())
        Taula.Close();
    Taula.TableName = QStringLiteral("USUARIOS");
    Taula.Connection = &Context()->ConnexioComu();
    Taula.ModeRelecturaRegAReg(true);
    Taula.Open();
}

void tM72NUSMFF_B::ObraTaules()
{
    ObreUSUARIOS();
}

QHash<QString, QVariant> tM72NUSMFF_B::ValorsRegistreActual() const
{
    QHash<QString, QVariant> valors;
    const tM72DefinicioCamps* camps = Taula.Definicio().DefCamps.get();
    if (!camps || !Taula.Active() || Taula.IsEmpty())
        return valors;
    for (int i = 0; i < camps->Count(); ++i) {
        const QString camp = camps->Items(i)->NomCamp;
        if (Taula.FindField(camp))
            valors.insert(camp, Taula.FieldByName(camp));
    }
    return valors;
}

bool tM72NUSMFF_B::Alta(const tM72LlistaObj& parLlistaObj, bool parEsAltaPerReferencia, tM72BDError& parTipusError,
                        QString& parCampError)
{
    const bool navegava = Taula.Active() && Taula.State() == dsBrowse && !Taula.IsEmpty();
    const tM72ArrayOfVariant marca = navegava ? Taula.Bookmark() : tM72ArrayOfVariant();
    const QHash<QString, QVariant> model = parEsAltaPerReferencia ? ValorsRegistreActual() : QHash<QString, QVariant>();
    if (parEsAltaPerReferencia)
        // The model's mail accounts stay with the model: the copy starts without them.
        for (tM72ControlEnllacat* control : parLlistaObj)
            if (CampPropiUsuari(control->CampTaula)
                && control->CampTaula.trimmed().compare(QLatin1String("U_CODIGO"), Qt::CaseInsensitive) != 0
                && control->CampTaula.trimmed().compare(QLatin1String("U_NOMBRE"), Qt::CaseInsensitive) != 0)
                control->Text.clear();
    if (Taula.State() != dsInsert)
        Taula.Append();
    PosaValorsInicialsUsuari(Taula, etpTotesNoEdGlo);
    if (!TM72MANTRF_B::Alta(parLlistaObj, parEsAltaPerReferencia, parTipusError, parCampError)) {
        if (!marca.isEmpty() && Taula.State() == dsBrowse)
            Taula.GotoBookmark(marca);
        return false;
    }
    const QString codi = Taula.FieldByName(QStringLiteral("U_CODIGO")).toString().trimmed();
    if (!model.isEmpty()) {
        Taula.Edit();
        for (auto it = model.cbegin(); it != model.cend(); ++it)
            if (!CampPropiUsuari(it.key()))
                Taula.SetFieldByName(it.key(), it.value());
        Taula.Post();
    }
    // A new user starts with the default placement of the main window.
    EsborraDocumentConfiguracio(tM72tc_Si_Comu_Usuari, QStringLiteral("M72MAINFORM"), codi, Context());
    return true;
}

bool tM72NUSMFF_B::EsSupervisorActual() const
{
    return Taula.Active() && !Taula.IsEmpty() && Taula.FindField(QStringLiteral("U_SUPER"))
           && Taula.FieldByName(QStringLiteral("U_SUPER")).toString().trimmed().toUpper() == QLatin1String("S");
}

bool tM72NUSMFF_B::Esborra()
{
    if (EsSupervisorActual())
        return false;
    return TM72MANTRF_B::Esborra();
}

bool tM72NUSMFF_B::Grava(const tM72LlistaObj& parLlistaObj, tM72BDError& parTipusError, QString& parCampError)
{
    const bool gravat = TM72MANTRF_B::Grava(parLlistaObj, parTipusError, parCampError);
    if (gravat)
        RecarregaUsuariSiCal(Taula.FieldByName(QStringLiteral("U_CODIGO")).toString().trimmed());
    return gravat;
}

void tM72NUSMFF_B::RecarregaUsuariSiCal(const QString& parCodi)
{
    tM72DadesDeThread* context = Context();
    if (!parCodi.isEmpty() && parCodi.compare(context->LUsuari().trimmed(), Qt::CaseInsensitive) == 0)
        context->fOmpleValorsTaulaUSU(context->LUsuari());
}
