/*
 * Rebuilds the open company from a window with one action button. The button handler goes on only
 * when no run is in progress and the engine is Firebird. ExecutaReconstruccio then raises
 * fProcessant, hands the work to ReconstrueixEmpresa and shows any error; after a success the
 * handler writes the log entry and the window closes. The base class ignores closing while
 * fProcessant is up, so the flag has to be down before done is called.
 */
#include "M72.Operacions.Reconstruccio.h"

#include "DuplicatDades.h"
#include "M72.BD.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"

#include <QPlainTextEdit>

TM72FinestraReconstruccio::TM72FinestraReconstruccio(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions)
    : TM72FinestraServeiFireBird(aOwner, parOperacio, parOpcions)
{
    setObjectName(QStringLiteral("M72FinestraReconstruccio"));
    setWindowTitle(TextPrograma(1032));
    Titol->setText(TextPrograma(1032));
    PosaCapcalera(3201);
    Memo->setPlainText(TextPrograma(3206));
    connect(BotoINT, &QAbstractButton::clicked, this, &TM72FinestraReconstruccio::BotoINTClick);
}

void TM72FinestraReconstruccio::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TM72FinestraServeiFireBird::fPreparaSetPosicio(parModificacions);
    // Goes before the tBotoINT lines, so that hiding this range cannot undo them; tBotoESC itself
    // is left out of it.
    for (int i = tBotoConfig; i < tBotoESC; ++i)
        parModificacions[i].pVisible = false;
    parModificacions[tBotoINT].pVisible = true;
    parModificacions[tBotoINT].pEnabled = !fProcessant && EsFireBird();
    parModificacions[tBotoESC].pEnabled = !fProcessant;
}

bool TM72FinestraReconstruccio::ExecutaReconstruccio()
{
    tM72GLOB& glob = *GLOB();
    tM72DadesDeThread& context = *glob.ThreadPrincipal;
    fProcessant = true;
    RefrescaBotonsSegonsPosicio();
    // Copied now because the reopening callback needs them once the company has been closed.
    const QString exercici = context.Exercici();
    const QString empresa = context.NumEmpresa();
    Memo->clear();
    AfegeixLinia(TextPrograma(3203));
    // Zero means success; another value is the number of the message shown below.
    const int resultat = ReconstrueixEmpresa(
        context, [&] { glob.TancaEmpresa(false); },
        [&] { glob.ObraEmpresa(exercici, empresa, false, false); });
    fProcessant = false;
    if (resultat != 0)
        MissatgeDlgNum(resultat, mtCustom, mbOK, 0, 100, mbdOK);
    return resultat == 0;
}

void TM72FinestraReconstruccio::BotoINTClick()
{
    if (fProcessant || !EsFireBird())
        return;
    tM72DadesDeThread& context = *GLOB()->ThreadPrincipal;
    // Read before the run, which closes the company, so the log names the one that was open at the
    // click.
    const QString empresa = context.NumEmpresa();
    const QString nom = context.NomEmpresa();
    const QString exercici = context.Exercici();
    if (ExecutaReconstruccio())
        EscriuLogReconstruccio(empresa, nom, exercici);
    done(mr::Ok);
}
