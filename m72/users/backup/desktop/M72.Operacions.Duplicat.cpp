/*
 * Runs the Firebird backup of the open company from one button and shows the service's lines as
 * they arrive. BotoINTClick reads the drive, locks the controls, lets tM72Duplicats do the work
 * and passes its output to MostraProgresDuplicat. fProcessant and FinalitzatOK, shared with the
 * base class code, decide which buttons can be used.
 */
#include "M72.Operacions.Duplicat.h"

#include "M72.BD.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"

#include <QComboBox>
#include <QPlainTextEdit>

TM72FinestraDuplicat::TM72FinestraDuplicat(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions)
    : TM72FinestraServeiFireBird(aOwner, parOperacio, parOpcions)
{
    setObjectName(QStringLiteral("M72FinestraDuplicat"));
    setWindowTitle(TextPrograma(1030));
    Titol->setText(TextPrograma(1030));
    PosaCapcalera(3101);
    if (EsFireBird())
        MostraDisc(QStringLiteral("&Disco (del servidor) destino"), GLOB()->ThreadPrincipal->DiscDuplicatsFireBird(),
                   {Memo});
    Memo->setPlainText(TextPrograma(3106));
    connect(BotoINT, &QAbstractButton::clicked, this, &TM72FinestraDuplicat::BotoINTClick);
}

void TM72FinestraDuplicat::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TM72FinestraServeiFireBird::fPreparaSetPosicio(parModificacions);
    // The loop stops before tBotoESC, whose visibility stays as the base class left it.
    for (int i = tBotoConfig; i < tBotoESC; ++i)
        parModificacions[i].pVisible = false;
    parModificacions[tBotoINT].pVisible = true;
    parModificacions[tBotoINT].pEnabled = !fProcessant && !FinalitzatOK && EsFireBird();
    parModificacions[tBotoESC].pEnabled = !fProcessant;
}

void TM72FinestraDuplicat::MostraProgresDuplicat(const QString& parLinia)
{
    MostraLiniaServei(parLinia, QStringLiteral("writing table"), 14, 3103);
}

void TM72FinestraDuplicat::BotoINTClick()
{
    // Repeats the button's enabling conditions, so a direct call cannot start a second run.
    if (fProcessant || FinalitzatOK || !EsFireBird())
        return;
    tM72DadesDeThread& context = *GLOB()->ThreadPrincipal;
    const QString disc = DiscSeleccionat(context.DiscDuplicatsFireBird());
    ComboBoxDisc->setEnabled(false);
    // Set before the refresh, which reads it to disable both buttons during the run.
    fProcessant = true;
    RefrescaBotonsSegonsPosicio();
    Memo->clear();
    tM72Duplicats duplicats(context, GLOB()->Programa2());
    const tM72ResultatDuplicat resultat = duplicats.FesDuplicat(
        disc, Moment.isValid() ? Moment : QDateTime::currentDateTime(),
        [this](const QString& parLinia) { MostraProgresDuplicat(parLinia); });
    // Cleared before the result is examined: after a failure the refresh enables the buttons again
    // and the user can retry, as FinalitzatOK is still false.
    fProcessant = false;
    ComboBoxDisc->setEnabled(true);
    if (resultat != rdFet) {
        if (!duplicats.Error.isEmpty())
            AfegeixLinia(duplicats.Error);
        RefrescaBotonsSegonsPosicio();
        MissatgeDlgNum(3104, mtCustom, mbOK, 0, 100, mbdOK);
        return;
    }
    FinalitzatOK = true;
    RefrescaBotonsSegonsPosicio();
    if (CtrliShift())
        return;
    duplicats.ConsolidaDuplicat(disc);
    done(mr::Ok);
}
