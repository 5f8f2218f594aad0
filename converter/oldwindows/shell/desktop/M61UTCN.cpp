// TM61UTCNF: the company number change.

#include "M61UTCN.h"

#include "CompanyFiles.h"
#include "DataServer.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61Edit.h"
#include "M61FEMPL.h"
#include "M61TAULA.h"
#include "M61UTCN.Regles.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Errors.h"
#include "NtxConversion.h"
#include "OldMessages.h"
#include "OldUtilities.h"
#include "OperationsLog.h"
#include "TM61FDLG.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace {

// Drives the dialog that moves a company from one number to another. Typing in Actual shows the
// company's name, and leaving a number field runs its check through eventFilter, which sends the
// focus back when the check fails. AceptarClick repeats the checks that matter, locks the settings
// table, has the files renamed, logs the change and updates the session's company code if needed.
// All the lookups go through CarpetaTriada, which starts as the session's folder and can change
// with a pick from the company list.
constexpr int kTextFaltaNumeroUTCN = 605;
constexpr int kTextActualInexistentUTCN = 603;
constexpr int kTextNouExistentUTCN = 604;
constexpr int kTextEnUsUTCN = 550;
constexpr int kTextNoRenombratUTCN = 11170;
constexpr int kRegistreCanviNumero = 19;

void AvisUTCN(int parText)
{
    MostraMissatgeIdiomaM61(parText, m61Informacio, m61b::Ok, 0, 0);
}

}  // namespace

TM61UTCNF::TM61UTCNF(QWidget* parPare) : TTM61TRAR(parPare)
{
    setObjectName(QStringLiteral("M61UTCNF"));
    setWindowTitle(QStringLiteral(" Utilidades"));
    Titol->setText(QStringLiteral("Cambiar Número de Empresa"));
    Marc = new TM61Marc(Panell);
    Marc->setObjectName(QStringLiteral("Marc"));
    Marc->setGeometry(16, 56, 440, 110);
    LActual = new QLabel(QStringLiteral("&Número actual"), Panell);
    LActual->setGeometry(36, 78, 110, 17);
    Actual = new TM61Edit(Panell);
    Actual->setObjectName(QStringLiteral("Actual"));
    Actual->PosaEditTipus(TM61TipusEdit::tNumericPositiu);
    Actual->setMaxLength(3);
    Actual->setGeometry(150, 76, 40, 21);
    LActual->setBuddy(Actual);
    NomEmp = new QLabel(Panell);
    NomEmp->setObjectName(QStringLiteral("NomEmp"));
    NomEmp->setGeometry(200, 78, 246, 17);
    LNou = new QLabel(QStringLiteral("N&uevo número"), Panell);
    LNou->setGeometry(36, 118, 110, 17);
    Nou = new TM61Edit(Panell);
    Nou->setObjectName(QStringLiteral("Nou"));
    Nou->PosaEditTipus(TM61TipusEdit::tNumericPositiu);
    Nou->setMaxLength(3);
    Nou->setGeometry(150, 116, 40, 21);
    Nou->OnPulsaBusca = [this](TM61Edit*) { BotoF3Click(); };
    LNou->setBuddy(Nou);
    for (TM61Edit* edit : {Actual, Nou})
        edit->installEventFilter(this);
    // textChanged also fires on setText, so a company picked from the list gets its name shown
    // just like a typed one.
    connect(Actual, &QLineEdit::textChanged, this, [this] { ActualChange(); });
    // Drops whatever the base class connected from this button to the dialog; otherwise a click
    // would run that handler as well as BotoF3Click. The same goes for Aceptar below.
    disconnect(M61BotoF3, nullptr, this, nullptr);
    connect(M61BotoF3, &QAbstractButton::clicked, this, [this] { BotoF3Click(); });
    disconnect(Aceptar, nullptr, this, nullptr);
    connect(Aceptar, &QAbstractButton::clicked, this, [this] { AceptarClick(); });
    // Comes last because it works on Marc, Panell and Actual, which must exist by then.
    FormCreate();
}

void TM61UTCNF::FormCreate()
{
    TTM61TRAR::FormCreate();
    CarpetaTriada = M61GLOB->CarpetaEmpresa;
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, ColorDeBGR(0xEA7500));
    Titol->setPalette(paleta);
    Marc->PosaColorMarc(ColorDeBGR(0xEA7500));
    Marc->PosaColorRelleu(ColorDeBGR(0xFFE9D5));
    if (M61GLOB->NomPrograma == QLatin1String("QUELDA7"))
        setWindowTitle(windowTitle() + QLatin1Char(' ') + M61GLOB->NomPrograma);
    // The search button stays off until a number field gets the focus, since BotoF3Click acts for
    // the field last entered.
    M61BotoF3->setEnabled(false);
    Panell->resize(472, 184);
    AjustaFinestra();
    Actual->setFocus(Qt::OtherFocusReason);
}

bool TM61UTCNF::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    if (parObjecte == Actual || parObjecte == Nou) {
        if (parEvent->type() == QEvent::FocusIn) {
            // Clicking the search button takes the focus away from the field, so the field is
            // remembered here for BotoF3Click to know which one asked.
            fDarrerCampNumero = parObjecte;
            M61BotoF3->setEnabled(true);
        } else if (parEvent->type() == QEvent::FocusOut) {
            // The check runs once the focus has moved, so that a message never comes up inside
            // the focus change itself.
            QTimer::singleShot(0, this, [this, camp = parObjecte] {
                QWidget* focus = QApplication::focusWidget();
                // Going to the search button skips the check, so the list can be opened with the
                // field still empty or wrong. A dialog already hidden raises no message either.
                if (focus == M61BotoF3 || !isVisible())
                    return;
                if (camp == Actual ? !ActualExit() : !NouExit())
                    static_cast<QWidget*>(camp)->setFocus(Qt::OtherFocusReason);
                else if (focus != Actual && focus != Nou)
                    M61BotoF3->setEnabled(false);
            });
        }
    }
    return TTM61TRAR::eventFilter(parObjecte, parEvent);
}

bool TM61UTCNF::ActualExit()
{
    // Cancel must stay reachable with an empty or unknown number, so going there passes unchecked.
    if (QApplication::focusWidget() == Cancelar)
        return true;
    if (Actual->text().trimmed().isEmpty()) {
        AvisUTCN(kTextFaltaNumeroUTCN);
        return false;
    }
    const QString numero = m61::NormalitzaCodiEmpresa(Actual->text());
    if (!ExisteixEmpresa(CarpetaTriada, numero)) {
        AvisUTCN(kTextActualInexistentUTCN);
        return false;
    }
    return true;
}

bool TM61UTCNF::NouExit()
{
    QWidget* focus = QApplication::focusWidget();
    // Going back to Actual passes too. When Actual fails its check after the user moved to Nou,
    // the focus is returned to Actual, which makes Nou lose it; without this exception an empty
    // Nou would then raise a second message.
    if (focus == Cancelar || focus == Actual)
        return true;
    if (Nou->text().trimmed().isEmpty()) {
        AvisUTCN(kTextFaltaNumeroUTCN);
        return false;
    }
    if (ExisteixEmpresa(CarpetaTriada, m61::NormalitzaCodiEmpresa(Nou->text()))) {
        AvisUTCN(kTextNouExistentUTCN);
        return false;
    }
    return true;
}

void TM61UTCNF::ActualChange()
{
    // Cleared first, so that an empty or unknown number never keeps the name of the company typed
    // before.
    NomEmp->clear();
    if (Actual->text().trimmed().isEmpty())
        return;
    const QString numero = m61::NormalitzaCodiEmpresa(Actual->text());
    if (!ExisteixEmpresa(CarpetaTriada, numero))
        return;
    // The table name is the first company file's prefix, the number and .DBF. It is joined
    // straight onto CarpetaTriada further down, so the folder must end in a separator.
    const QString taula = M61GLOB->Fitxers[PrimerFitxerEmpresa()].Nom + numero + QStringLiteral(".DBF");
    TM61Taula ini;
    ini.SenseReintents = true;
    ini.SetReadOnly(true);
    ini.SetSubdir(CarpetaTriada);
    ini.SetTableName(taula);
    try {
        ini.Obre();
        ini.First();
        NomEmp->setText(ini.FieldByName(QStringLiteral("I_EMPRESA")).AsString().trimmed());
        ini.Close();
    } catch (const EM72Error&) {
        // A table that can't be opened or read this way is tried with the NTX reader. If that
        // fails as well, nom stays empty and no name is shown, without a message while the user
        // types.
        QString nom, any;
        try {
            LlegeixEmpresaNTX(CarpetaTriada + taula, nom, any);
        } catch (const EM72Error&) {
        }
        NomEmp->setText(nom.trimmed());
    }
}

void TM61UTCNF::BotoF3Click()
{
    // Read before the list opens. From Nou the list only serves to look up which numbers are
    // taken: its number box is disabled and its result is ignored.
    const bool desDeNou = fDarrerCampNumero == Nou;
    // The hosting tax program's company search is not part of this program: the company list
    // serves.
    TM61FEMPL llista(this);
    llista.PosaCarpeta(M61GLOB->CarpetaEmpresa);
    llista.PosaCanviCarpeta(false);
    llista.LCarpeta->setEnabled(false);
    if (desDeNou) {
        llista.TexteNumeroEmpresa->setEnabled(false);
        llista.NumeroEmpresa->setEnabled(false);
    }
    if (llista.exec() == m61r::Ok && !desDeNou) {
        Actual->setText(llista.DonaResultat());
        CarpetaTriada = llista.Carpeta;
    }
    (desDeNou ? Nou : Actual)->setFocus(Qt::OtherFocusReason);
}

void TM61UTCNF::AceptarClick()
{
    // OK checks again by itself instead of relying on the fields' exit checks, which run later
    // from a timer.
    if (Nou->text().trimmed().isEmpty()) {
        AvisUTCN(kTextFaltaNumeroUTCN);
        Nou->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString actual = m61::NormalitzaCodiEmpresa(Actual->text());
    const QString nou = m61::NormalitzaCodiEmpresa(Nou->text());
    if (!ExisteixEmpresa(CarpetaTriada, actual)) {
        AvisUTCN(kTextActualInexistentUTCN);
        Actual->setFocus(Qt::OtherFocusReason);
        return;
    }
    // This also refuses a new number equal to the current one: with 12 in both fields, the company
    // found as current is found here too.
    if (ExisteixEmpresa(CarpetaTriada, nou)) {
        AvisUTCN(kTextNouExistentUTCN);
        Nou->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString nomTaula = M61GLOB->Fitxers[PrimerFitxerEmpresa()].Nom + actual;
    TM61Taula ini;
    // Opening exclusively fails while another program has the table open, which is how a company
    // in use is noticed before any file is renamed.
    ini.Exclusive = true;
    ini.SenseReintents = true;
    ini.SetSubdir(CarpetaTriada);
    ini.SetTableName(nomTaula + QStringLiteral(".DBF"));
    try {
        ini.Obre();
    } catch (const EM72Error&) {
        // The failed open is reported as in use unless the table is in the old format, in which
        // case the change goes on.
        if (!EsTaulaFormatAntic(CarpetaTriada, nomTaula)) {
            AvisUTCN(kTextEnUsUTCN);
            return;
        }
    }
    // The settings table stays open exclusively while its company's files change names: the
    // lock goes with the file, so nobody opens the company meanwhile.
    const TM61ResultatCanviNumero resultat =
        CanviaNumeroFitxersEmpresa({CarpetaTriada, actual, nou, [] { QCoreApplication::processEvents(); }});
    // Closed before the result is looked at, so the table is released whether the renaming worked
    // or not.
    ini.Close();
    if (!resultat.Fet) {
        QString text = TexteSenseHintM61(kTextNoRenombratUTCN);
        // The message text carries a %s where the name of the file that couldn't be renamed goes.
        text.replace(QStringLiteral("%s"), resultat.FitxerFallat);
        MostraMissatge(text, m61Informacio, m61b::Ok, 0, windowTitle());
        done(m61r::Cancel);
        return;
    }
    const QStringList linies = LiniesRegistreCanviNumero(CarpetaTriada, actual, nou, NomEmp->text());
    try {
        // The files already have their new names here, so a log that can't be written is reported
        // but doesn't undo the change.
        EscriuRegistreOperacions(kRegistreCanviNumero, &linies);
    } catch (const EM72Error& error) {
        MostraMissatge(error.Missatge(), m61Error, m61b::Ok, 0, windowTitle());
    }
    // If the renamed company is the session's own, the session must follow it, or it would keep a
    // number whose files are gone. The folder is compared too, because another folder can hold a
    // company with the same number.
    if (M61GLOB->CodiEmpresa.trimmed() == actual && CarpetaTriada.compare(M61GLOB->CarpetaEmpresa, Qt::CaseInsensitive) == 0)
        M61GLOB->CodiEmpresa = nou;
    // The dialog ends with Cancel after a successful change as well, so the result code doesn't
    // tell the caller whether the number changed.
    done(m61r::Cancel);
}
