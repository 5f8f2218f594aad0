/*
 * Runs a restore and shows its progress: Executa builds a tM72ExecucioRecuperacio from the option
 * files and hands it a set of callbacks through which it asks questions, reports bytes and tables,
 * and polls for cancelling. The callbacks write to the window's labels and call ProcessaMissatges
 * to keep it responsive. When the run returns, its results are copied to the window's fields for
 * the caller to read.
 */
#include "M72.Operacions.CopiaSeguretatRecuperacio3.h"

#include "M72.BD.h"
#include "M72.GLOB.h"
#include "M72.Operacions.CopiaSeguretatDialegs.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "WinPaths.h"

#include <QDir>

TM72FinestraCopiaSeguretatRecuperacio3::TM72FinestraCopiaSeguretatRecuperacio3(QWidget* aOwner, int parOperacio,
                                                                               const tM72Opcions& parOpcions)
    : TM72FinestraProgresCopia(aOwner, parOperacio, parOpcions, 3369)
{
    setObjectName(QStringLiteral("M72FinestraCopiaSeguretatRecuperacio3"));
    setWindowTitle(TextPrograma(1042));
    Titol->setText(TextPrograma(1042));
}

// Reads OP0, OP1... up to the first key that is missing or empty, so the numbering must have no
// gaps: with OP0, OP1 and OP3 the list holds two files. Without "ruta" the names are taken as full
// paths.
QStringList TM72FinestraCopiaSeguretatRecuperacio3::FitxersOpcions(const tM72Opcions& parOpcions)
{
    const QString ruta = parOpcions.fBuscaValorOpcio(QStringLiteral("ruta")).toString();
    QStringList fitxers;
    for (int i = 0;; ++i) {
        const QString clau = QStringLiteral("OP%1").arg(i);
        const QString nom = parOpcions.ExisteixOpcio(clau) ? parOpcions.fBuscaValorOpcio(clau).toString() : QString();
        if (nom.isEmpty())
            break;
        fitxers << (ruta.isEmpty() ? winpaths::toLocal(nom) : QDir(winpaths::toLocal(ruta)).filePath(nom));
    }
    return fitxers;
}

// Works in thousandths and moves the bar only when that figure changes: with a total of 2,000,000
// bytes, going from 1,500 to 2,500 moves it from 0 to 1. A total of zero is left alone, as it
// would be a division by zero.
void TM72FinestraCopiaSeguretatRecuperacio3::ActualitzaProgres(quint64 parBytes)
{
    if (TotalBytes == 0)
        return;
    if (parBytes * 1000 / TotalBytes != fBytesTractats * 1000 / TotalBytes)
        PosaProgres(int(parBytes * 1000 / TotalBytes));
    fBytesTractats = parBytes;
    ProcessaMissatges();
}

int TM72FinestraCopiaSeguretatRecuperacio3::Executa()
{
    tM72GLOB& glob = *GLOB();
    tM72DadesDeThread& context = *glob.ThreadPrincipal;
    LEmpresa->setText(TextPrograma(3375));
    LTabla->clear();
    tM72OrigenRecuperacio origen;
    // Left empty when no company is open; otherwise number "12" gives "0012" followed by the name.
    if (!context.NumEmpresa().trimmed().isEmpty()) {
        origen.EmpresaActiva = context.NumEmpresa().trimmed().rightJustified(4, u'0') + u' ' + context.NomEmpresa().trimmed();
        origen.ExerciciActiu = context.Exercici();
    }
    origen.CompteCorreu = context.ValorUSU(QStringLiteral("U_POP3_U")).toString();
    tM72ExecucioRecuperacio execucio(context, FitxersOpcions(Opcions), glob.Programa2(), origen);
    tM72EntornRecuperacio entorn;
    entorn.PreguntaClau = [this](const QMap<QString, QString>& parResum, QString& parClau) {
        ImageCandau->setVisible(true);
        return PreguntaClauCopia(parResum, parClau);
    };
    entorn.PreguntaEmpresa = [this](QString& parEmpresa) {
        hide();
        const bool ok = PreguntaEmpresaDestiCopia(parEmpresa);
        show();
        ProcessaMissatges();
        return ok;
    };
    entorn.ConfirmaSubstitucio = [](const QStringList& parEmpreses) { return ConfirmaSubstitucioCopia(parEmpreses); };
    entorn.Error = [](const QString& parText) { MissatgeDlg(parText, mtError, mbOK, 0, QString(), mbdOK); };
    entorn.Arxiu = [this](const QString& parText) {
        LEmpresa->setText(parText);
        ProcessaMissatges();
    };
    entorn.Bytes = [this, &execucio](quint64 parBytes) {
        // The total is copied first because ActualitzaProgres divides by it.
        TotalBytes = execucio.TotalBytes;
        ActualitzaProgres(parBytes);
    };
    entorn.NetejaCancel = [this] {
        CancelarProces = false;
        RefrescaBotonsSegonsPosicio();
    };
    entorn.Progres.Taula = [this](const QString& parTaula) {
        LTabla->setText(TextPrograma(3372).arg(parTaula));
        ProcessaMissatges();
    };
    entorn.Progres.Cancelat = [this] {
        // Pending messages are handled before the flag is read, so a cancel click still in the
        // queue counts.
        ProcessaMissatges();
        return CancelarProces;
    };
    execucio.Executa(entorn);
    LTabla->setText(TextPrograma(3368));
    // Copied before the cancel test, so a caller can see what was restored even when the result is
    // 2.
    Recuperats = execucio.Recuperats;
    EmpresaDesti = execucio.EmpresaDesti;
    ExerciciDesti = execucio.ExerciciDesti;
    if (CancelarProces)
        return 2;
    PosaProgres(1000);
    if (!EmpresaDesti.isEmpty() && !ExerciciDesti.isEmpty() && glob.PotTancarEmpresa()) {
        glob.TancaEmpresa(false);
        glob.ObraEmpresa(ExerciciDesti, EmpresaDesti, true, true);
    }
    return 1;
}
