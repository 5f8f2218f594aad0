/*
 * Adapts the current model 303 window to the 2017 return by changing its controls after the base
 * constructor has built them, and by overriding two rules. DControlActiu decides whether the
 * annual summary boxes are open from the live state of the checkboxes, and passes other controls
 * to the base window. A typed presentation date is accepted at once, while its effect on the next
 * period's return waits for the event loop, when the date can be read back from the return's
 * table.
 */
#include "TX.Processos.Declaracio303Finestra2017.h"

#include "ChoiceFields.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.Funcions.h"
#include "TX.Processos.Declaracio303.Calcul.h"
#include "TX.Processos.Declaracio303.Importacio2017.h"
#include "TypedEdit.h"

#include <QTimer>

namespace ed2017 {

// A QPointer turns null by itself when the window is destroyed, so it never dangles after a close.
QPointer<TTXMantenimentDeclaracio303MF> TXMantenimentDeclaracio303MF2017;

namespace {

// The annual summary's boxes that the exemption from 390 opens; [81] also needs cash criterion.
const QStringList& CasellesResumAnual()
{
    static const QStringList caselles = {QStringLiteral("D_079"), QStringLiteral("D_080"), QStringLiteral("D_083"),
                                         QStringLiteral("D_084"), QStringLiteral("D_085"), QStringLiteral("D_086"),
                                         QStringLiteral("D_093"), QStringLiteral("D_094"), QStringLiteral("D_095"),
                                         QStringLiteral("D_096"), QStringLiteral("D_097"), QStringLiteral("D_098"),
                                         QStringLiteral("D_099")};
    return caselles;
}

}  // namespace

TTXMantenimentDeclaracio303MF::TTXMantenimentDeclaracio303MF(QWidget* aOwner, int parNumFinestra,
                                                             const tM72Opcions& parOpcions)
    : TTXMantenimentDeclaracioAbs<::TTXMantenimentDeclaracio303MF>(aOwner, parNumFinestra, parOpcions)
{
    // The 2017 return has neither field: the flags stay out of sight and hold nothing.
    for (const char* camp : {"D_SII_VOL", "D_EX_VO"})
        if (tM72CheckBox* marca = Check(QLatin1String(camp)))
            marca->hide();
    // Check may find no control of that name, so the result is tested before use here and in the
    // loop above.
    if (tM72CheckBox* exonerats = Check(QStringLiteral("D_EXO_390"))) {
        exonerats->PosaCaption(QStringLiteral("Exonerados 390. Existe volumen operaciones"));
        // The longer caption on two lines, over the row the voluntary-SII flag leaves free.
        exonerats->resize(exonerats->width(), 2 * exonerats->height() + 10);
    }
    // The handler captures this window, so it must not be called once the window is gone.
    FechaPresentacion->OnValida = [this](tM72Edit* parSender, QString& parText, bool parMostrar) {
        return FechaPresentacionValida2017(parSender, parText, parMostrar);
    };
}

// A null control has an empty name, matches no summary box and goes to the base window. With
// D_EXO_390 checked and the activities open, D_080 is open at once, while D_081 also needs
// D_IVA_CAJ or D_DIVA_CAJ.
bool TTXMantenimentDeclaracio303MF::DControlActiu(QWidget* parControl)
{
    const QString camp = parControl ? parControl->objectName() : QString();
    const bool resumAnual = CasellesResumAnual().contains(camp) || camp == QLatin1String("D_081");
    if (!resumAnual)
        return ::TTXMantenimentDeclaracio303MF::DControlActiu(parControl);
    // The activity editors' condition, and the one flag that stands for both statements.
    tM72Edit* activitat = Edit(QStringLiteral("D_AC00"));
    // D_AC00 stands for all the activity editors. The qualified call asks the base rule directly,
    // without coming back through this override.
    const bool comActivitats = activitat && ::TTXMantenimentDeclaracio303MF::DControlActiu(activitat);
    tM72CheckBox* exonerats = Check(QStringLiteral("D_EXO_390"));
    if (!comActivitats || !exonerats || !exonerats->Checked())
        return false;
    if (camp != QLatin1String("D_081"))
        return true;
    const auto marcat = [&](const char* parCamp) {
        tM72CheckBox* marca = Check(QLatin1String(parCamp));
        return marca && marca->Checked();
    };
    return marcat("D_IVA_CAJ") || marcat("D_DIVA_CAJ");
}

// Returns true on both paths, so this check never rejects a date; it only decides whether the
// transfer to the next period is queued. An empty date, or a window or return not loaded yet,
// queues nothing.
bool TTXMantenimentDeclaracio303MF::FechaPresentacionValida2017(tM72Edit*, QString& parText, bool)
{
    if (parText.trimmed().isEmpty() || !Carregada() || !Logica()->Carregada())
        return true;
    // Stored first, so the next period's return is written only once the date is kept.
    QPointer<TTXMantenimentDeclaracio303MF> finestra(this);
    // The window may close before the timer fires. Passing it as context drops the call in that
    // case, and the QPointer is tested again inside.
    QTimer::singleShot(0, this, [finestra] {
        if (!finestra || !finestra->Logica()->Carregada()
            || finestra->Logica()->Taula.FieldByName(QStringLiteral("D_FECHA")).isNull())
            return;
        const bool mensual =
            EsPresentadorMensual340(finestra->DonaValorCampEmpresa(QStringLiteral("E_340")).toString(),
                                    finestra->DonaValorCampEmpresa(QStringLiteral("E_340_PER")).toString());
        // The transfer reports failure in two ways: false, with the text in the connection's last
        // error, or an EM72Error. Both end in a message box, and the catch keeps the error from
        // escaping into the event loop.
        try {
            if (!TraspassaPeriodeSeguent303Devolucio(*ThreadPrincipal(), finestra->Logica()->Taula, mensual))
                MissatgeDlgText(ThreadPrincipal()->GetConnexioEmpresa().LastError().Message, mtError, mbOK, 0, 100, mbdOK);
        } catch (const EM72Error& error) {
            MissatgeDlg(error.Missatge(), mtError, mbOK, 0, QString(), mbdOK);
        }
    });
    return true;
}

}  // namespace ed2017
