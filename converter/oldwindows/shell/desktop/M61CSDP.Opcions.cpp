// TM61CSDPF's backup options (a split of unit M61CSDP): the copy sets built from them, the
// controls kept consistent, the disks needed, and the options and restore unit remembered per
// user.

#include "M61CSDP.h"

#include "BackupDestinations.h"
#include "BackupOptions.h"
#include "DataServer.h"
#include "DriveListLogic.h"
#include "M61CMDSK.h"
#include "M61Controls.h"
#include "M61VGLOB.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

// Numbers of the two language captions that take turns in LDiscNecess: one goes with a count of
// diskettes, the other with a plain size.
constexpr int kTextDiscsNecessarisOpcions = 522;
constexpr int kTextMidaCopiaOpcions = 544;

// The letter of a drive item ("iiii020X:\;caption": character 8), else a null character.
QChar LletraItemOpcions(const QString& parItem)
{
    // The size test comes first so that positions 7 and 8 exist when they are read. Item numbers
    // from 9990 up belong to the cloud folders and the e-mail item, which carry no drive letter.
    if (parItem.size() < 10 || parItem.left(4).toInt() >= 9990 || parItem.at(8) != u':')
        return {};
    return parItem.at(7).toUpper();
}

// The e-mail item is recognised by its place as well as its "9999;" prefix: it must be the last
// one of a combo that shows e-mail. Whoever adds items has to keep it last.
bool EsItemCorreuOpcions(const TRmvDskComboDlg* parCombo, int parIndex)
{
    return parCombo->MostraCorreuElectronic && parIndex == parCombo->count() - 1 && parIndex >= 0
           && parCombo->TextItem(parIndex).startsWith(QStringLiteral("9999;"));
}

// The item of a unit code ('@', '0'-'2' the cloud folders, else a letter); -1 when none.
int ItemUnitatOpcions(const TRmvDskComboDlg* parCombo, QChar parUnitat)
{
    // Without this test a null code would equal the null letter of the first item that has no
    // drive, and that item would be chosen.
    if (parUnitat.isNull())
        return -1;
    // The last item is taken unread here; in an empty combo count() - 1 is already -1, the answer
    // for none.
    if (parUnitat == u'@')
        return parCombo->MostraCorreuElectronic ? parCombo->count() - 1 : -1;
    static const char* const nuvols[] = {"9994;", "9995;", "9996;"};
    // A digit is an index into nuvols: '1' - '0' is 1, so the search is for an item starting with
    // "9995;". Other codes are compared as upper-case drive letters.
    const bool nuvol = parUnitat >= u'0' && parUnitat <= u'2';
    for (int i = 0; i < parCombo->count(); ++i) {
        const QString item = parCombo->TextItem(i);
        if (nuvol ? item.startsWith(QLatin1String(nuvols[parUnitat.unicode() - '0'])) : LletraItemOpcions(item) == parUnitat.toUpper())
            return i;
    }
    return -1;
}

// The reverse of ItemUnitatOpcions: the code it gives can be stored and later turned back into an
// item. Null means that nothing is selected or that the item has no letter.
QChar UnitatItemOpcions(const TRmvDskComboDlg* parCombo)
{
    const int index = parCombo->currentIndex();
    if (index < 0)
        return {};
    if (EsItemCorreuOpcions(parCombo, index))
        return u'@';
    const QString item = parCombo->TextItem(index);
    if (item.startsWith(QStringLiteral("9994;")))
        return u'0';
    if (item.startsWith(QStringLiteral("9995;")))
        return u'1';
    if (item.startsWith(QStringLiteral("9996;")))
        return u'2';
    return LletraItemOpcions(item);
}

QString CamiConfiguracio(const QString& parNom)
{
    return CamiLocal(M61GLOB->CarpetaArrel + parNom);
}

}  // namespace

void TM61CSDPF::ConstrueixEntrades()
{
    // The controls are read into one value, so the sets reflect the window at this moment. A later
    // click changes nothing in Entrades until the estimate asks for them again.
    tM61OrigenConjunts origen;
    origen.Mode = Dades().Mode;
    origen.Opcions.Abast = RadioGrupCopia->ItemIndex();
    origen.Opcions.Dades = CheckDatos->Checked();
    origen.Opcions.Index = Orden->Checked();
    origen.Opcions.ImatgesTotes = CheckImagenesTODASLASEMPRESAS->Checked();
    origen.Opcions.ImatgesEmpresa = CheckImagenesEMPRESASELECCIONADA->Checked();
    origen.Opcions.DissenyDocuments = CheckDissDoc->Checked();
    origen.Opcions.Terminals = CheckTerminales->Checked();
    origen.Opcions.Incidencies = CheckIncidenciasBorka7->Checked();
    // isHidden looks at the box's own state, so the answer does not change when its whole panel is
    // out of sight.
    origen.IncidenciesVisibles = !CheckIncidenciasBorka7->isHidden();
    origen.CodiModul = M61GLOB->CodiModul;
    origen.CodiModulFitxers = M61GLOB->CodiModulFitxers;
    origen.Empresa = M61GLOB->CodiEmpresa;
    origen.CarpetaEmpresa = M61GLOB->CarpetaEmpresa;
    origen.CarpetaArrel = M61GLOB->CarpetaArrel;
    Dades().Entrades = ::OmpleConjuntsCopia(origen);
}

void TM61CSDPF::ActualitzaOpcionsDades()
{
    const bool dades = CheckDatos->Checked();
    // Only the first scope is left to choose in this program; the other three are disabled and
    // both path labels dimmed.
    if (M61GLOB->NomPrograma == QLatin1String("QUELDA7")) {
        RadioGrupCopia->PosaItemIndex(0);
        for (int i = 1; i < 4; ++i)
            RadioGrupCopia->HabilitaBoto(i, false);
        LRutaDadesPrg->setEnabled(false);
        LRutaDadesTots->setEnabled(false);
    } else {
        // Scopes 0 and 2, those of the selected company, can be chosen only while the data files
        // are included; 1 and 3 keep their state.
        RadioGrupCopia->HabilitaBoto(0, dades);
        RadioGrupCopia->HabilitaBoto(2, dades);
    }
    Orden->setEnabled(dades);
    // Indexes go only with data. The mark is removed as well as the box disabled, since
    // ConstrueixEntrades reads the mark and not the enabled state.
    if (!dades)
        Orden->SetChecked(false);
}

void TM61CSDPF::ActualitzaBorrarPreviament()
{
    const int index = DiscDesti->currentIndex();
    const QChar lletra = index >= 0 ? LletraItemOpcions(DiscDesti->TextItem(index)) : QChar();
    // With no selection the letter is null and the test ends there, so DonaTipusUnitat is asked
    // only about a real drive letter.
    const bool removible = !lletra.isNull() && !EsItemCorreuOpcions(DiscDesti, index)
                           && DonaTipusUnitat(lletra) == tM72TipusUnitat::Removible;
    CheckBoxBorrarDiskette->setEnabled(removible);
    if (!removible)
        CheckBoxBorrarDiskette->SetChecked(false);
}

void TM61CSDPF::MostraDiscsNecessaris()
{
    // While an estimate is asked for or running, TotalBytes is not a finished total, so the labels
    // are left alone. CalculaDiscsNecessaris calls back here once it has ended.
    if (PeticioCalcul != 0 || CalculantDiscs)
        return;
    const int index = DiscDesti->currentIndex();
    const QChar lletra = index >= 0 ? LletraItemOpcions(DiscDesti->TextItem(index)) : QChar();
    if (lletra == u'A' || lletra == u'B') {
        LDiscNecess->setText(TexteCSDP(kTextDiscsNecessarisOpcions));
        LNdiscs->setText(TexteDisquetsNecessaris(Dades().TotalBytes));
    } else {
        LDiscNecess->setText(TexteCSDP(kTextMidaCopiaOpcions));
        LNdiscs->setText(FormataMida(Dades().TotalBytes));
    }
}

void TM61CSDPF::RadioGrupCopiaClick()
{
    // Clicks that arrive before the window is shown are ignored; IniciaCopia posts the first
    // estimate itself.
    if (!isVisible())
        return;
    if (M61GLOB->NomPrograma == QLatin1String("LEDGA7")) {
        // Image boxes are open only for scopes 2 and 3 in this program. Going back to 0 or 1 also
        // unmarks them, so no image set stays requested behind a disabled box.
        const bool tots = RadioGrupCopia->ItemIndex() >= 2;
        for (TM61CheckBox* imatges : {CheckImagenesEMPRESASELECCIONADA, CheckImagenesTODASLASEMPRESAS}) {
            imatges->setEnabled(tots);
            if (!tots)
                imatges->SetChecked(false);
        }
    }
    PosaMissatgeActualitzaOpcions();
}

void TM61CSDPF::CheckCanviat()
{
    PosaMissatgeActualitzaOpcions();
}

void TM61CSDPF::CompresionClick()
{
    // If an estimate is already running, the call below returns at once and the running loop picks
    // up the 2, drops its partial total and starts over.
    PeticioCalcul = 2;
    CalculaDiscsNecessaris();
}

void TM61CSDPF::DiscDestiChange()
{
    // The size of the copy does not depend on the destination, so only the erase box and the way
    // the size is shown are renewed.
    ActualitzaBorrarPreviament();
    MostraDiscsNecessaris();
}

void TM61CSDPF::Button3Click()
{
    // The request is set before the test: a running estimate finds the 1 and closes the window
    // itself, otherwise reject does it now.
    PeticioCalcul = 1;
    if (!CalculantDiscs)
        reject();
}

void TM61CSDPF::GravaConfiguracioCopia(quint8 parMode)
{
    const QChar usuari = M61GLOB->LletraUsuari;
    if (parMode == kModeCopia) {
        tM61OpcionsCopia o;
        // No chosen scope (-1) is stored as 0, the first one.
        o.Abast = RadioGrupCopia->ItemIndex() < 0 ? 0 : RadioGrupCopia->ItemIndex();
        o.Dades = CheckDatos->Checked();
        o.Index = Orden->Checked();
        o.ImatgesTotes = CheckImagenesTODASLASEMPRESAS->Checked();
        o.DissenyDocuments = CheckDissDoc->Checked();
        o.Terminals = CheckTerminales->Checked();
        o.Unitat = UnitatItemOpcions(DiscDesti);
        o.BorrarPreviament = CheckBoxBorrarDiskette->Checked();
        o.Incidencies = CheckIncidenciasBorka7->Checked();
        o.ImatgesEmpresa = CheckImagenesEMPRESASELECCIONADA->Checked();
        // A settings file that cannot be written is left as it was.
        GravaStreamAFitxer(CamiConfiguracio(FitxerOpcionsCopia(usuari)), TexteOpcionsCopia(o));
    } else if (parMode == kModeRecuperaCopia && DiscOrg) {
        const QChar unitat = UnitatItemOpcions(DiscOrg);
        // An e-mail origin is not stored, so the unit remembered from an earlier restore stays in
        // the file.
        if (unitat != u'@')
            GravaStreamAFitxer(CamiConfiguracio(FitxerUnitatRecuperacio(usuari)), TexteUnitatRecuperacio(unitat));
    }
}

void TM61CSDPF::LlegeixConfiguracioCopia(quint8 parMode)
{
    const QChar usuari = M61GLOB->LletraUsuari;
    QByteArray text;
    if (parMode == kModeCopia) {
        tM61OpcionsCopia o;
        // Only the first 100 bytes are parsed. When the file cannot be loaded or is refused, the
        // controls keep the values they had.
        if (CarregaFitxerAStream(CamiConfiguracio(FitxerOpcionsCopia(usuari)), text) && LlegeixOpcionsCopia(text.left(100), o)) {
            RadioGrupCopia->PosaItemIndex(o.Abast);
            CheckDatos->SetChecked(o.Dades);
            Orden->SetChecked(o.Index);
            CheckImagenesTODASLASEMPRESAS->SetChecked(o.ImatgesTotes);
            CheckDissDoc->SetChecked(o.DissenyDocuments);
            CheckTerminales->SetChecked(o.Terminals);
            // A remembered cloud folder that was not found on this machine counts as no item, and
            // the combo keeps its present selection.
            const bool nuvolAbsent = (o.Unitat == u'0' && !HiHaDropBox) || (o.Unitat == u'1' && !HiHaGoogleDrive)
                                     || (o.Unitat == u'2' && !HiHaSkyDrive);
            const int item = nuvolAbsent ? -1 : ItemUnitatOpcions(DiscDesti, o.Unitat);
            if (item >= 0)
                DiscDesti->setCurrentIndex(item);
            // Set after the destination, because changing the index runs DiscDestiChange, which
            // can clear this mark. The call at the end clears it again if the drive is not
            // removable.
            CheckBoxBorrarDiskette->SetChecked(o.BorrarPreviament);
            CheckIncidenciasBorka7->SetChecked(o.Incidencies && !CheckIncidenciasBorka7->isHidden());
            CheckImagenesEMPRESASELECCIONADA->SetChecked(o.ImatgesEmpresa);
            const QChar lletra = UnitatItemOpcions(DiscDesti);
            // The caption is set directly here, as MostraDiscsNecessaris does nothing while the
            // first estimate is pending.
            LDiscNecess->setText(TexteCSDP(lletra == u'A' || lletra == u'B' ? kTextDiscsNecessarisOpcions : kTextMidaCopiaOpcions));
        }
    } else if (parMode == kModeRecuperaCopia && DiscOrg) {
        if (CarregaFitxerAStream(CamiConfiguracio(FitxerUnitatRecuperacio(usuari)), text)) {
            const QChar unitat = LlegeixUnitatRecuperacio(text.left(100));
            const int item = ItemUnitatOpcions(DiscOrg, unitat);
            if (item >= 0)
                DiscOrg->setCurrentIndex(item);
        }
    }
    // Both run whatever was read, so the dependent controls also agree when there was no file.
    ActualitzaOpcionsDades();
    DiscDestiChange();
}
