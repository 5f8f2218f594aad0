/*
 * Runs a backup from its progress window and burns the result when the destination is the CD's
 * staging folder. Executa hands the execution object a set of callbacks that update the labels and
 * progress, and process pending messages so that the window can respond during the work. A
 * cancellation travels back through CancelarProces, which a failed burn also sets.
 */
#include "M72.Operacions.CopiaSeguretat2.h"

#include "CopiaSeguretatEnviament.h"
#include "M72.Defs.CDRW.h"
#include "M72.BD.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"

#include <QDir>
#include <QEventLoop>

TM72FinestraCopiaSeguretat2::TM72FinestraCopiaSeguretat2(QWidget* aOwner, int parOperacio,
                                                         const tM72Opcions& parOpcions)
    : TM72FinestraProgresCopia(aOwner, parOperacio, parOpcions, 3311)
{
    setObjectName(QStringLiteral("M72FinestraCopiaSeguretat2"));
    setWindowTitle(TextPrograma(46362));
    Titol->setText(TextPrograma(46362));
}

// Progress is counted in thousandths and passed on only when it changes. With 20,000 records in
// total, going from 39 to 40 moves it from 1 to 2, while 40 to 41 leaves it at 2.
void TM72FinestraCopiaSeguretat2::PosaRegistresTractats(qint64 parRegistres)
{
    const qint64 abans = fRegistresTractats;
    fRegistresTractats = parRegistres;
    // With no total there is nothing to divide by; the count is still stored.
    if (TotalRegistres == 0)
        return;
    const int nou = int(parRegistres * 1000 / TotalRegistres);
    if (nou != int(abans * 1000 / TotalRegistres))
        PosaProgres(nou);
}

void TM72FinestraCopiaSeguretat2::GravaCD()
{
    BotoESCEnabled = false;
    RefrescaBotonsSegonsPosicio();
    LTabla->clear();
    try {
        TCDBurner burner(this);
        QEventLoop espera;
        // Set before the burn starts, so that its end cannot go unnoticed.
        burner.OnBurnDone = [&espera](int) { espera.quit(); };
        burner.StartBurn();
        // The loop is entered only while a burn is running. If it had already ended, its quit()
        // would have come before exec() and the wait would never finish.
        if (burner.IsBurning())
            espera.exec();
        // A burn that did not end well cancels the backup: the archives are not on the disc.
        if (!burner.OkResultat()) {
            CancelarProces = true;
            if (!Directe)
                MissatgeDlg(burner.LastError(), mtError, mbOK, 0, QString(), mbdOK);
        }
    } catch (const EM72Error& error) {
        CancelarProces = true;
        if (!Directe)
            MissatgeDlg(error.Missatge(), mtError, mbOK, 0, QString(), mbdOK);
    }
}

int TM72FinestraCopiaSeguretat2::Executa()
{
    tM72GLOB& glob = *GLOB();
    tM72DadesDeThread& context = *glob.ThreadPrincipal;
    // The key image shows only when the key option holds more than blanks.
    ImageCandau->setVisible(!Opcions.fBuscaValorOpcio(copia::Clau).toString().trimmed().isEmpty());
    LEmpresa->setText(TextPrograma(3308));
    LTabla->clear();
    tM72ExecucioCopia execucio(context, Opcions, glob.Programa2(), glob.Programa2B(), context.Exercici(),
                               context.NumEmpresa());
    tM72EntornExecucioCopia entorn;
    entorn.Arxiu = [this](const QString& parText) { LEmpresa->setText(parText); };
    entorn.Progres.Taula = [this](const QString& parTaula) {
        LTabla->setText(TextPrograma(3316).arg(parTaula));
        ProcessaMissatges();
    };
    // The total belongs to the execution object, so it is copied before the progress is worked
    // out. Messages are processed every 100 rows to limit the cost per row.
    entorn.Progres.Registres = [this, &execucio](qint64 parFiles) {
        TotalRegistres = execucio.TotalRegistres;
        PosaRegistresTractats(parFiles);
        if (parFiles % 100 == 0)
            ProcessaMissatges();
    };
    // Pending messages go first, so a cancel already clicked can set the flag before it is read.
    entorn.Progres.Cancelat = [this] {
        ProcessaMissatges();
        return CancelarProces;
    };
    entorn.Error = [](const QString& parText) { MissatgeDlg(parText, mtError, mbOK, 0, QString(), mbdOK); };
    // E-mail: the archive goes to the correspondence window's form, addressed to the "email"
    // option's address when the caller gives one; the spooler sends it from there.
    entorn.EnviaCorreu = [this](const QString& parFitxer, const QString& parAssumpte, tM72TipusCopiaSeguretat parTipus,
                                QString& parError) {
        if (!OnLliuraCopiaCorrespondencia()) {
            parError = TextCopia(3309);
            return false;
        }
        const tM72CopiaPerEnviar copia{parFitxer, parAssumpte, parTipus,
                                       Opcions.fBuscaValorOpcio(QStringLiteral("email")).toString().trimmed()};
        return OnLliuraCopiaCorrespondencia()(copia, parError);
    };
    const int resultat = execucio.Executa(entorn);
    // The destination on the CD burner's drive ("R:\..." or its folder) is its staging folder: burnt now.
    const QChar lletraCD = cdrw::DonaUnitatGravadorCD();
    const QString desti = Opcions.fBuscaValorOpcio(copia::Desti).toString();
    const QString carpetaCD = QDir::cleanPath(cdrw::DonaCarpetaGravacioCD());
    // The drive letter is compared without case, so "r:\COPIES" matches R. The added slash keeps a
    // sibling such as "/x/cd2" from matching "/x/cd".
    if (resultat == rcFeta && !CancelarProces && lletraCD != u' '
        && (desti.left(2).compare(QString(lletraCD) + u':', Qt::CaseInsensitive) == 0
            || QDir::cleanPath(desti) == carpetaCD || QDir::cleanPath(desti).startsWith(carpetaCD + u'/')))
        GravaCD();
    ArxiusEscrits = execucio.ArxiusEscrits;
    ArxiusEnviats = execucio.ArxiusEnviats;
    if (resultat == rcFeta)
        PosaProgres(1000);
    // The flag outranks the result: a backup that was written but failed to burn returns
    // rcCancelada, with the archive lists still filled in.
    return CancelarProces ? rcCancelada : resultat;
}
