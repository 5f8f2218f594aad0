// TM61MAILTF (a split of M61MAILT): series sending, the sending groups and the hand-over of a
// series, or of a message with an RTF template, to the RTF mail merge. The widget-free rules are
// in SeriesSending.Regles.h.

#include "M61MAILT.h"

#include "AliasDef.h"
#include "Avaluador.h"
#include "ColumnSearchRules.h"
#include "FLLCAMPS.h"
#include "LanguageTexts.h"
#include "M61ADJ.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61GEF.h"
#include "M61GEFF.h"
#include "M61MAILE.h"
#include "M61MERGE.h"
#include "M61PRNDL.Regles.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "OldUtilities.h"
#include "OperationInProgress.h"
#include "PrintQueueFiles.h"
#include "RichTextControl.h"
#include "RtfOutput.h"
#include "SeriesSending.Regles.h"
#include "TableList.h"
#include "ValorAval.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QTextCursor>

namespace {

// Series sending in the mail window: it stores numbered sending groups, tries the recipients'
// condition and hands the message with its records to the RTF merge. ComboFicheroChange is the
// centre: loading a group, picking a condition field and checking a condition all pass through it,
// so the alias list in use belongs to the file now chosen. LliuraFusio takes its records from
// RegistresFusio, fills a merge object on its own stack and publishes it in Fusio until it
// returns. Groups need the table opened by ObreTaulaGrups; while M61GEF is null none can be found
// or stored.
constexpr int kTitolAvisSerie = 170;
constexpr int kFitxerEmpresaSerie = 17;
constexpr int kSlotGrupsSerie = 5;

// The component name wins and the bare file name is the fallback. Five letters in upper case
// remain, so "clien01" gives "CLIEN". Group codes, alias names and table links are all compared in
// this form, so it must be cut the same way everywhere.
QString M61MailtSerieNomTaula(const TM61Taula& parTaula)
{
    const QString nom = parTaula.Name.isEmpty() ? NomSenseCarpetaNiExtensio(parTaula.TableName()) : parTaula.Name;
    return nom.left(5).toUpper();
}

// A field the table does not have reads as empty instead of being asked for by name. The trim lets
// a value padded with spaces compare equal to plain text.
QString M61MailtSerieCamp(TM61Taula& parTaula, const char* parCamp)
{
    const QString camp = QString::fromLatin1(parCamp);
    return parTaula.DonaCampMotor(camp) ? parTaula.FieldByName(camp).AsString().trimmed() : QString();
}

// The file list's entry of recipient table parIndex: it counts the tables present before it.
int M61MailtSerieEntradaTaula(const std::array<TM61Taula*, 4>& parTaules, int parIndex)
{
    // With tables in places 0, 2 and 3 and none in 1, index 3 gives entry 2. TaulaPropiaEntrada
    // does the reverse count, so the two must skip the gaps alike.
    int entrada = 0;
    for (int j = 0; j < parIndex; ++j)
        if (parTaules[size_t(j)])
            ++entrada;
    return entrada;
}

// A table of the condition's alias list: a dataset over the table's file.
void M61MailtSerieAlias(TLlistaAliases& parAliases, const QString& parNom, const TM61Taula& parTaula, bool parVisible)
{
    auto* dataset = new NouTTableInforme(&parAliases);
    dataset->Name = parNom;
    dataset->Subdir = parTaula.Subdir();
    dataset->TableName = parTaula.TableName();
    // The alias is added before the table is opened, so its name is in the list even when Obre
    // fails.
    parAliases.AfegeixAlias(parNom, dataset, parVisible);
    // Open on its first record, so that a condition can be tried on it.
    try {
        dataset->Obre();
    } catch (const EM72Error&) {
        // A table that does not open leaves its fields unknown to the condition.
    }
}

}  // namespace

// ---- The sending groups

void TM61MAILTF::ObreTaulaGrups()
{
    // Cleared first, so that each early return and a failed open leave the groups switched off.
    M61GEF = nullptr;
    if (!M61GLOB)
        return;
    // The module's sending-groups file stands in slot 5; a program whose table list leaves the slot
    // empty keeps it under the module's name.
    M61DefFitx& slot = M61GLOB->Fitxers[kSlotGrupsSerie];
    // The slot is a reference into the program's own table list, so a name given here stays for
    // later openings. Only a blank name is filled in: module "ABC" gives "ABCGEF". The key is user
    // and then group, the same pair that BuscaGrup seeks.
    if (slot.Nom.trimmed().isEmpty() && !M61GLOB->CodiModul.isEmpty()) {
        slot.Nom = M61GLOB->CodiModul + QStringLiteral("GEF");
        slot.Claus = QStringLiteral("G_USUARIO+G_GRUPO");
    }
    try {
        fTaulaGrups = std::make_unique<TM61Taula>();
        ObreTaulaGEF(*fTaulaGrups);
        // Published only after a successful open; nobody sees a half-opened table.
        M61GEF = fTaulaGrups.get();
    } catch (const EM72Error&) {
        fTaulaGrups.reset();
    }
}

void TM61MAILTF::TancaTaulaGrups()
{
    // The shared pointer goes before its owner frees the table, so M61GEF is not left pointing at
    // a destroyed one.
    M61GEF = nullptr;
    fTaulaGrups.reset();
}

bool TM61MAILTF::BuscaGrup(int parNumero) const
{
    // Zero stands for no group. The callers convert the box with toInt, so blank or non-numeric
    // text arrives here as zero.
    if (parNumero == 0 || !M61GEF || !M61GLOB)
        return false;
    // The user's letter is part of the key: two users can hold a group with the same number
    // without meeting each other's record.
    const QString usuari(M61GLOB->LletraUsuari);
    const QString grup = QString::number(parNumero);
    // The seek may stop at the nearest key: the record found must be the user's group itself.
    return BuscaRegistre(*M61GEF, QStringLiteral("TAG1"), {QStringLiteral("G_USUARIO"), QStringLiteral("G_GRUPO")}, {usuari, grup})
        && M61MailtSerieCamp(*M61GEF, "G_USUARIO") == usuari && M61MailtSerieCamp(*M61GEF, "G_GRUPO") == grup;
}

// The walk goes from the last table to the first, so when two tables share a group code the later
// one wins. A result of -1 tells CarregaGrup to look among the extra files.
int TM61MAILTF::EntradaTaulaPropia(const QString& parCodi) const
{
    // Tables 4, 3, 2, 1 in this order; the entry counts the tables present before it.
    for (int i = int(TaulesDestinataris.size()) - 1; i >= 0; --i) {
        TM61Taula* taula = TaulesDestinataris[size_t(i)];
        if (taula && CodiGrupTaulaPropia(M61MailtSerieNomTaula(*taula)) == parCodi)
            return M61MailtSerieEntradaTaula(TaulesDestinataris, i);
    }
    return -1;
}

// An entry past the own tables, which belongs to an extra file, or a negative one gives null.
TM61Taula* TM61MAILTF::TaulaPropiaEntrada(int parEntrada) const
{
    int entrada = 0;
    for (TM61Taula* taula : TaulesDestinataris) {
        if (!taula)
            continue;
        if (entrada == parEntrada)
            return taula;
        ++entrada;
    }
    return nullptr;
}

void TM61MAILTF::SeleccionaFitxerSerie(int parEntrada)
{
    {
        // The box's index signal is connected to ComboFicheroChange. It is held back and the
        // method called by hand below, so the change runs exactly once, also when the entry was
        // already the current one and Qt would emit nothing.
        const QSignalBlocker bloqueig(ComboFichero);
        if (parEntrada >= 0 && parEntrada < ComboFichero->count())
            ComboFichero->setCurrentIndex(parEntrada);
    }
    ComboFicheroChange();
}

void TM61MAILTF::CarregaGrup()
{
    const int numero = NumGrup->text().trimmed().toInt();
    const bool trobat = BuscaGrup(numero);
    // An unknown number empties the name and the condition but keeps the chosen file, ready for a
    // new group to be filled in.
    if (!trobat) {
        NomGrup->clear();
        EditCondicion->clear();
        ComboFicheroChange();
        return;
    }
    NomGrup->setText(M61MailtSerieCamp(*M61GEF, "G_NOMBRE"));
    const QString fitxer = M61MailtSerieCamp(*M61GEF, "G_FICHERO");
    // The own tables are tried first. An extra file's entry follows them all: with three own
    // tables, extra file 1 is entry 4.
    int entrada = EntradaTaulaPropia(fitxer);
    if (entrada < 0)
        for (int i = 0; i < FitxersExtra.Nombre(); ++i)
            if (DonaCodiFitxerExtra(i) == fitxer) {
                entrada = NombreFitxersDestinataris() + i;
                break;
            }
    // A file code that matches nothing keeps the current entry. The file is chosen before the
    // e-mail field because ComboFicheroChange runs OmpleCampsEMail, and the stored field is looked
    // up only after that.
    SeleccionaFitxerSerie(entrada >= 0 ? entrada : ComboFichero->currentIndex());
    const QString camp = M61MailtSerieCamp(*M61GEF, "G_CAMPO");
    if (!camp.isEmpty()) {
        const int item = ComboCampoEmail->findText(camp);
        // Entry 0 stands for no field, the same rule GravaGrup stores by; a name not found gives
        // -1 and also leaves the box as it is.
        if (item > 0)
            ComboCampoEmail->setCurrentIndex(item);
    }
    EditCondicion->setText(M61MailtSerieCamp(*M61GEF, "G_CONDIC"));
}

// Called from ActivaControls when the focus arrives at the buttons in series, so the group is
// stored without a button of its own. Number zero stores nothing.
void TM61MAILTF::GravaGrup()
{
    const int numero = NumGrup->text().trimmed().toInt();
    if (numero == 0 || !M61GEF || !M61GLOB)
        return;
    const QString usuari(M61GLOB->LletraUsuari);
    try {
        // BuscaGrup leaves the table on the found record, which is the one Edit changes. The two
        // key fields are written only for a new record.
        if (BuscaGrup(numero)) {
            M61GEF->Edit();
        } else {
            M61GEF->Append();
            M61GEF->FieldByName(QStringLiteral("G_USUARIO")).SetAsString(usuari);
            M61GEF->FieldByName(QStringLiteral("G_GRUPO")).SetAsString(QString::number(numero));
        }
        M61GEF->FieldByName(QStringLiteral("G_NOMBRE")).SetAsString(NomGrup->text());
        // An extra file stores its own code and an own table its group code, the two forms
        // CarregaGrup looks for. If neither applies the field is stored empty.
        QString fitxer;
        if (EsFitxerExtra())
            fitxer = DonaCodiFitxerExtra(DonaFitxerExtraActual());
        else if (TM61Taula* taula = TaulaPropiaEntrada(ComboFichero->currentIndex()))
            fitxer = CodiGrupTaulaPropia(M61MailtSerieNomTaula(*taula));
        M61GEF->FieldByName(QStringLiteral("G_FICHERO")).SetAsString(fitxer);
        // The e-mail field's column is optional in the groups table, so it is written only where
        // it exists; reading goes through M61MailtSerieCamp, which allows for the same.
        if (M61GEF->DonaCampMotor(QStringLiteral("G_CAMPO")))
            M61GEF->FieldByName(QStringLiteral("G_CAMPO"))
                .SetAsString(ComboCampoEmail->currentIndex() > 0 ? ComboCampoEmail->currentText() : QString());
        M61GEF->FieldByName(QStringLiteral("G_CONDIC")).SetAsString(EditCondicion->text());
        M61GEF->Post();
    } catch (const EM72Error& error) {
        // Drops the pending Edit or Append, so that the refused record is not left open for the
        // next seek.
        M61GEF->Cancel();
        MostraMissatgeM61(error.Missatge(), m61Error, m61b::Ok, 0, TexteSenseHintM61(1300));
    }
}

// An unknown number is valid too: it names a new group, which GravaGrup appends later.
bool TM61MAILTF::NumGrupValida()
{
    CarregaGrup();
    return true;
}

void TM61MAILTF::PosaFocusSerie()
{
    // The first of the group's boxes that is blank and can take the focus gets it. An extra file
    // skips the subject, since ComboFicheroChange has already set it.
    for (TM61Edit* camp : {NumGrup, NomGrup, EditCondicion})
        if (camp->text().trimmed().isEmpty() && Enfoca(camp))
            return;
    if (!EsFitxerExtra() && Enfoca(Asunto))
        return;
    Enfoca(RTFEdit);
}

void TM61MAILTF::TriaGrupEnviament()
{
    if (!M61GEF)
        return;
    const QString codi = ::TriaGrupEnviament(*M61GEF);
    // An empty code means nothing was chosen, and the boxes keep what they had.
    if (codi.isEmpty())
        return;
    NumGrup->setText(codi.trimmed());
    // Setting the number does not load the group by itself; the box's change signal only refreshes
    // the controls.
    CarregaGrup();
    PosaFocusSerie();
}

void TM61MAILTF::TriaCampCondicio()
{
    // Rebuilds the alias list for the file now chosen. With no entry selected there may be no list
    // at all, hence the test that follows.
    ComboFicheroChange();
    if (!LlistaAliasesCondicio || !AvaluadorCondicio)
        return;
    // ComboFicheroChange replaces the list object, so the evaluator must be given the new one
    // before each use; the pointer it had belongs to a destroyed list.
    AvaluadorCondicio->SetLlistaAliases(LlistaAliasesCondicio.get());
    const TFitxerDLL* idioma = M61GLOB && M61GLOB->Idioma ? &M61GLOB->Idioma->Fitxer : nullptr;
    const QPoint lloc = mapToGlobal(QPoint(0, 0));
    QString triat;
    MostraLlistaCamps(AvaluadorCondicio.get(), idioma, lloc.x() - 100, lloc.y() + 68, false, EditCondicion->text(),
                      {16665, 16666, 16667, 0, 16668}, triat);
    if (triat.isEmpty())
        return;
    // Only the field goes into the condition: "CLIEN.NOM" has its dot at 5 and inserts "NOM".
    // Without a dot indexOf gives -1 and the whole text is kept, up to 100 characters. The
    // insertion replaces any selected text.
    const int punt = int(triat.indexOf(QLatin1Char('.')));
    EditCondicion->insert(triat.mid(punt + 1).left(100));
}

// Tries the condition on the records the aliases stand on. Only the type of the result counts: a
// logical false is as good as a true, while a number or a text is refused.
bool TM61MAILTF::AvaluaCondicioSerie()
{
    ComboFicheroChange();
    if (!AvaluadorCondicio)
        AvaluadorCondicio = std::make_unique<TAvaluadorBasic>();
    AvaluadorCondicio->SetLlistaAliases(LlistaAliasesCondicio.get());
    try {
        const TValorAval valor = AvaluadorCondicio->AvaluaFormula(ConverteixDatesCondicio(EditCondicion->text().trimmed()));
        return valor.Tipus() == TTipusVariant::Boolean;
    } catch (const EM72Error&) {
        // A formula that cannot be evaluated, by its syntax or by an unknown field, is treated
        // like one of the wrong type.
        return false;
    }
}

bool TM61MAILTF::EditCondicionValida()
{
    // A blank condition is valid and is not evaluated; it means the whole file.
    if (EditCondicion->text().trimmed().isEmpty() || AvaluaCondicioSerie())
        return true;
    MostraMissatgeIdiomaM61(346, m61Error, m61b::Ok, 0, 1300);
    return false;
}

// ---- Series on and off, the recipient file

void TM61MAILTF::EnviosSerieClick()
{
    if (!M61USU || !M61GEF)
        return;
    // Kept from before the switch, to know which box had the focus. NumGrup (0) and Numero (5)
    // stand in the same place on the form, so the focus passes from one to the other; from
    // elsewhere it goes to Aceptar. Serie already holds the new state in the tests below.
    const quint8 codi = CodiFocus;
    CanviaEnviamentSerie(!Serie);
    ActivaControls(CodiFocus);
    ActualitzaPropietari();
    if (!Serie && codi == 0)
        Enfoca(Numero);
    else if (Serie && codi == 5)
        Enfoca(NumGrup);
    else
        Enfoca(Aceptar);
    M61CTId1CambiaIdioma();
}

void TM61MAILTF::ComboFicheroChange()
{
    const int entrada = ComboFichero->currentIndex();
    if (entrada < 0)
        return;
    LlistaAliasesCondicio = std::make_unique<TLlistaAliases>(nullptr);
    TancaTaulesFitxerExtra();
    // The box lists the own tables first and the extra files after them, so subtracting this count
    // turns an entry into an extra file's index.
    const int propies = NombreFitxersDestinataris();
    const bool extra = entrada >= propies;
    if (extra) {
        try {
            ObreTaulesFitxerExtra(entrada - propies);
        } catch (const EM72Error& error) {
            // The error is shown but the method goes on, so that the attachments and the controls
            // still follow the new entry.
            MostraMissatgeM61(error.Missatge(), m61Error, m61b::Ok, 0, TexteSenseHintM61(1300));
        }
    }
    if (Serie) {
        // Counted from 1: entry 0 is stored as 1. Outside series it is left alone and keeps the
        // single recipient's source.
        FontDestinataris = quint8(entrada + 1);
        if (extra && TaulaFitxerExtra) {
            const QString principal = NomSenseCarpetaNiExtensio(TaulaFitxerExtra->TableName()).left(5).toUpper();
            M61MailtSerieAlias(*LlistaAliasesCondicio, principal, *TaulaFitxerExtra, true);
            // Place 0 is passed over, as the main table was added just above, and the first empty
            // place ends the walk. A linked table whose short name equals the main one's is added
            // as not visible.
            for (size_t i = 1; i < TaulesEnllacades.size() && TaulesEnllacades[i]; ++i) {
                const QString nom = NomSenseCarpetaNiExtensio(TaulesEnllacades[i]->TableName()).left(5).toUpper();
                M61MailtSerieAlias(*LlistaAliasesCondicio, nom, *TaulesEnllacades[i], nom != principal);
            }
        } else if (TM61Taula* taula = TaulaPropiaEntrada(entrada)) {
            M61MailtSerieAlias(*LlistaAliasesCondicio, M61MailtSerieNomTaula(*taula), *taula, true);
            const TM61EnllacTaula enllac = EnllacTaulaDestinataris(M61GLOB->CodiModul, M61MailtSerieNomTaula(*taula));
            if (!enllac.Buit()) {
                try {
                    // Held locally until it is open and has its alias; an exception on the way
                    // frees it and leaves the shared arrays untouched.
                    auto enllacada = std::make_unique<TM61Taula>();
                    enllacada->SetSubdir(M61GLOB->CarpetaEmpresa);
                    // The company code completes the file name: "CLIEN" in company "01" is
                    // "CLIEN01.DBF".
                    enllacada->SetTableName(enllac.Taula + M61GLOB->CodiEmpresa + QStringLiteral(".DBF"));
                    enllacada->Obre();
                    M61MailtSerieAlias(*LlistaAliasesCondicio, enllac.Taula, *enllacada, true);
                    // TaulesEnllacades only points and fTaulesEnllacades owns, so the pointer is
                    // taken before the move empties the local owner.
                    TaulesEnllacades[1] = enllacada.get();
                    fTaulesEnllacades[1] = std::move(enllacada);
                } catch (const EM72Error&) {
                    // A linked table that does not open leaves only the recipients' own fields.
                }
            }
        }
    }
    // The attachments: an extra file's subject names its document; its own table drops it.
    const QStringList copiades = EditAdjunts->Elements();
    const auto afegeixFitxers = [&] {
        // Only an e-mail gets its attachments back, and of them only the entries that carry one of
        // the two marks; the rest go when the file changes.
        if (Medi != kMitjaEMail)
            return;
        for (const QString& entradaAdjunt : copiades)
            if (entradaAdjunt.contains(kAdjuntNom) || entradaAdjunt.contains(kAdjuntFitxer))
                EditAdjunts->AfegeixElement(entradaAdjunt);
    };
    // The extra file's subject is added to the emptied list first, so it becomes attachment 0, the
    // one LliuraFusio takes as the template.
    if (Serie && extra) {
        EsborraTemporalsCua();
        const QString assumpte = DonaAssumpteFitxerExtra(entrada - propies);
        Asunto->setText(assumpte);
        BuidaAdjunts();
        EditAdjunts->AfegeixElement(assumpte);
        afegeixFitxers();
    } else if (!copiades.isEmpty()) {
        // The subject tells whether an extra file was chosen before: if it still equals one of
        // theirs, it and its document are removed. A subject the user has typed matches none of
        // them and stays with its attachments.
        bool assumpteExtra = false;
        for (int i = 0; i < FitxersExtra.Nombre(); ++i)
            if (!Asunto->text().isEmpty() && Asunto->text() == DonaAssumpteFitxerExtra(i))
                assumpteExtra = true;
        if (assumpteExtra) {
            BuidaAdjunts();
            afegeixFitxers();
            Asunto->clear();
        }
    }
    OmpleCampsEMail();
    // Passing the present code refreshes the controls without counting as an arrival at the
    // buttons, so no group is stored here.
    ActivaControls(CodiFocus);
}

// ---- The hand-over to the merge

namespace {

// The record table of a merge: a private table on the file of parOrigen.
std::unique_ptr<TM61Taula> M61MailtSerieTaulaRegistres(const TM61Taula& parOrigen)
{
    // Being separate from the window's table, it can be filtered and moved by the merge without
    // disturbing the record the window stands on.
    auto taula = std::make_unique<TM61Taula>();
    taula->Name = parOrigen.Name;
    taula->SetSubdir(parOrigen.Subdir());
    taula->SetTableName(parOrigen.TableName());
    taula->Obre();
    return taula;
}

// The document table of a series of a stored document, positioned on it; none when it is not
// there.
std::unique_ptr<TM61Taula> M61MailtSerieTaulaDocuments(const QString& parTaula, const QString& parTipus, const QString& parDocument,
                                                     TM61DocumentSerie& parDocumentSerie)
{
    parDocumentSerie = DocumentSerie(parTaula, M61GLOB->CodiModul);
    if (!parDocumentSerie.Valid)
        return nullptr;
    auto taula = std::make_unique<TM61Taula>();
    // A document by type is sought in the company's folder under its type, the others in the
    // program's folder under their name. In both cases a missing row returns null, and LliuraFusio
    // then stops.
    if (parDocumentSerie.PerTipus) {
        taula->SetSubdir(M61GLOB->CarpetaEmpresa);
        taula->SetTableName(NomSenseCarpetaNiExtensio(parTaula) + QStringLiteral(".DBF"));
        taula->Obre();
        if (!BuscaRegistre(*taula, QStringLiteral("TAG1"), {QStringLiteral("C_TIPO")}, {parTipus}))
            return nullptr;
    } else {
        taula->SetSubdir(M61GLOB->CarpetaPrograma);
        taula->SetTableName(parDocumentSerie.Fitxer);
        taula->Obre();
        if (!BuscaRegistre(*taula, QStringLiteral("TAG1"), {QStringLiteral("NOMBRE")}, {parDocument}))
            return nullptr;
    }
    return taula;
}

}  // namespace

// The records of a merge: in series the chosen file, filtered by its condition (which must be a
// logical expression matching some record; parFiltre gets its filter); one message the
// recipient's own table on his record, else the company settings. None, with its message, when
// they cannot be had.
std::unique_ptr<TM61Taula> TM61MAILTF::RegistresFusio(QString& parFiltre)
{
    std::unique_ptr<TM61Taula> registres;
    try {
        if (Serie) {
            if (!EditCondicion->text().trimmed().isEmpty() && !AvaluaCondicioSerie()) {
                MostraMissatgeIdiomaM61(1334, m61Avis, m61b::Ok, 0, kTitolAvisSerie);
                Enfoca(EditCondicion);
                return nullptr;
            }
            // Without a source table the result stays null and the method ends below without a
            // message.
            if (TM61Taula* font = TaulaFontActual())
                registres = M61MailtSerieTaulaRegistres(*font);
        } else if (!Numero->text().trimmed().isEmpty() && TaulaFontActual()) {
            registres = M61MailtSerieTaulaRegistres(*TaulaFontActual());
            const QStringList camps = registres->FieldNames();
            // The table's first field is taken as the key of TAG1.
            if (!camps.isEmpty())
                BuscaRegistre(*registres, QStringLiteral("TAG1"), {camps.first()}, {Numero->text().trimmed()});
        } else {
            registres = std::make_unique<TM61Taula>();
            ObreTaula(*registres, kFitxerEmpresaSerie);
        }
    } catch (const EM72Error& error) {
        MostraMissatgeM61(error.Missatge(), m61Error, m61b::Ok, 0, TexteSenseHintM61(1300));
        return nullptr;
    }
    if (!registres)
        return nullptr;
    // One message has no filter: LliuraFusio limits the merge to the current record instead.
    parFiltre = Serie ? FormulaFiltreSerie(EditCondicion->text()) : QString();
    if (Serie) {
        if (!parFiltre.isEmpty()) {
            try {
                // The table gets the normalized form, while the caller keeps parFiltre as it was
                // built for the merge object.
                registres->SetFilter(NormalitzaFiltre(parFiltre));
                registres->SetFiltered(true);
            } catch (const EM72Error&) {
                MostraMissatgeIdiomaM61(1334, m61Avis, m61b::Ok, 0, kTitolAvisSerie);
                Enfoca(EditCondicion);
                return nullptr;
            }
        }
        // With the filter on, First goes to the first matching record, so an immediate Eof means
        // that none matches. This is found out here, before any merge begins.
        registres->First();
        if (registres->Eof()) {
            MostraMissatgeIdiomaM61(1335, m61Avis, m61b::Ok, 0, kTitolAvisSerie);
            Enfoca(EditCondicion);
            return nullptr;
        }
    }
    return registres;
}

// The merge's attachments and its message text: none, the editor's RTF, or its plain text when the
// only attachment of an e-mail is an HTML page.
void TM61MAILTF::OmpleTexteFusio(tRTFMerge& parFusio)
{
    const QStringList entrades = EditAdjunts->Elements();
    // The first attachment counts as the template only when it is an RTF file; the emptiness test
    // must come first, as there may be no entry 0.
    const bool plantilla = !entrades.isEmpty() && EsRutaRTF(DonaRutaAdjunt(0));
    parFusio.Adjunts = AdjuntsFusioSerie(entrades, plantilla);
    QStringList rutes;
    for (int i = 0; i < entrades.size(); ++i)
        rutes << DonaRutaAdjunt(i);
    switch (TexteFusioSerie(EsTextBuit(), Medi, rutes)) {
    case TM61TexteFusioSerie::Buit: parFusio.TexteMissatge.clear(); break;
    // Latin-1 turns each byte into one character, so the RTF codes pass through unchanged.
    case TM61TexteFusioSerie::RTF: parFusio.TexteMissatge = QString::fromLatin1(RTFEdit->RTF()); break;
    case TM61TexteFusioSerie::TextPla: {
        QString text = RTFEdit->toPlainText();
        // Trailing blanks and line ends are cut and a single line end is put back: "Hola" followed
        // by two empty lines becomes "Hola" and one CR LF. An empty text gives just the line end.
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        parFusio.TexteMissatge = text + QStringLiteral("\r\n");
        break;
    }
    }
}

bool TM61MAILTF::EnviaFusioRTF(TM61MAILTF& parFinestra, bool parPrevisualitza)
{
    return parFinestra.LliuraFusio(parPrevisualitza);
}

bool TM61MAILTF::LliuraFusio(bool parPrevisualitza)
{
    if (!EmpresaObertaMail())
        return false;
    // Its destructor cleans up on every exit from here on, the early returns included. Declared
    // before the merge and the tables, it is destroyed after them, so the answers are still there
    // when the merge mode is worked out.
    struct TFinalFusio {
        TM61MAILTF& Finestra;
        ~TFinalFusio()
        {
            PreguntesFusio.clear();
            RespostesFusio.clear();
            EsborraTemporalsCua();
            Finestra.Fusio = nullptr;
        }
    } final {*this};
    QString filtre;
    // Must outlive the merge object, which holds only a plain pointer to it; the order of these
    // declarations guarantees that.
    const std::unique_ptr<TM61Taula> registres = RegistresFusio(filtre);
    if (!registres)
        return false;
    tRTFMerge fusio;
    // Lets ExecutaFitxerExtra reach the running merge; the guard above sets it back to null.
    Fusio = &fusio;
    fusio.FinestraCorreu = this;
    fusio.EnviaCorrespondencia = true;
    fusio.PerSeleccio = Serie;
    fusio.FormulaFiltre = filtre;
    fusio.NomesRegistreActual = !Serie;
    fusio.CodiDestinatari = Numero->text();
    fusio.NomDestinatari = Empresa->text();
    fusio.PersonaDestinatari = Persona->text();
    fusio.EMailDestinatari = AddrEMail->text();
    fusio.FaxDestinatari = Fax->text();
    fusio.DomiciliDestinatari = Domicilio->text();
    fusio.LocalitatDestinatari = Localidad->text();
    fusio.PaisDestinatari = NomPais->text();
    fusio.NomDocument = Asunto->text();
    // The program's work date is used when it is valid and today's otherwise. Name and value are
    // joined by character 2, with the date as 05/03/24 for 5 March 2024.
    const QDate dataTreball = M61GLOB && M61GLOB->DataTreball.isValid() ? M61GLOB->DataTreball.date() : QDate::currentDate();
    fusio.ValorsFixos = {QStringLiteral("FECHPROG") + QChar(2) + dataTreball.toString(QStringLiteral("dd/MM/yy"))};
    OmpleTexteFusio(fusio);
    fusio.IdiomaDestinatari = IdiomaDestinatari;
    // A hidden or disabled box may still be ticked, so all three states are asked for. isVisible
    // also depends on the parents: from a window that is not shown the answer is no.
    fusio.AmbAnotacioCRM = CheckGravar_a_CRM->isVisible() && CheckGravar_a_CRM->isEnabled() && CheckGravar_a_CRM->Checked();
    fusio.ConfirmacioLectura = CheckConfirmarLectura->Checked();
    fusio.ModeTransmissio = RadioGEnvio->ItemIndex() == 1 ? QStringLiteral("B") : QStringLiteral("A");
    fusio.Canal = Medi;
    fusio.DemanaRespostes = OpcioDocumentSerie != 0;
    fusio.Preferencia = PreferenciaSerie(!SeleccionCARTA->isHidden(), SeleccionCARTA->ItemIndex(), !SeleccionFAX->isHidden(),
                                         SeleccionFAX->ItemIndex());
    fusio.ModeFusio = ModeFusioSerie(parPrevisualitza, !RespostesFusio.isEmpty(), OpcioDocumentSerie);
    fusio.TaulaRegistres = registres.get();
    // Place 0 is left out, and empty places are copied as null.
    for (size_t i = 1; i < TaulesEnllacades.size(); ++i) {
        fusio.TaulesSecundaries[i] = TaulesEnllacades[i];
        fusio.RelacionsTaules[i] = EnllacosTaules[i];
    }
    fusio.TaulaDocuments = nullptr;
    QString plantillaFusio = DonaRutaAdjunt(0);
    if (Serie && Tipus == 1)
        fusio.ForcaFusio = true;
    fusio.PlantillaAlServidor = false;
    // A leading asterisk marks a template kept at the server; it is removed from the name and kept
    // as the flag: "*carta.rtf" becomes "carta.rtf".
    if (plantillaFusio.startsWith(QLatin1Char('*'))) {
        plantillaFusio = plantillaFusio.mid(1);
        fusio.PlantillaAlServidor = true;
    }
    fusio.Plantilla = plantillaFusio;
    ConfiguracioImpressoraM61().Assign(ConfiguracioImpressora);
    fusio.CampEMail = ComboCampoEmail->currentIndex() > 0 ? ComboCampoEmail->currentText() : QString();
    // A series of a document kept in a table: the document's row is the template.
    std::unique_ptr<TM61Taula> documents;
    if (Serie && !TaulaDocumentSerie.isEmpty()) {
        const QString document = TreuExtensio(DonaRutaAdjunt(0));
        // Replaces the file template set above: here the document's name without extension finds
        // its row.
        fusio.Plantilla = document;
        TM61DocumentSerie documentSerie;
        try {
            documents = M61MailtSerieTaulaDocuments(TaulaDocumentSerie, TipusDocumentSerie, document, documentSerie);
        } catch (const EM72Error& error) {
            MostraMissatgeM61(error.Missatge(), m61Error, m61b::Ok, 0, TexteSenseHintM61(1300));
            return false;
        }
        if (!documents)
            return false;
        fusio.CampDocument = documentSerie.CampDocument;
        fusio.TipusDocument = documentSerie.PerTipus ? TipusDocumentSerie : QString();
        fusio.TaulaDocuments = documents.get();
        fusio.DemanaRespostes = OpcioDocumentSerie != 0;
        if (OpcioDocumentSerie == 0)
            fusio.CampsConservats = {QString()};
        if (OnRegistreSerie) {
            // Captured by value, so the merge's callback keeps its own copy even if
            // OnRegistreSerie changes meanwhile. It answers true for each record.
            const std::function<void()> perRegistre = OnRegistreSerie;
            fusio.OnCanviRegistre = [perRegistre](tRTFMergeDades&) {
                perRegistre();
                return true;
            };
        }
    }
    // Pairs with TancaFiltre after the merge; both routes between them run with the filter
    // prepared.
    fusio.PreparaFiltre();
    bool resultat = false;
    if (!EsFitxerExtra()) {
        resultat = ImprimeixFusioRTF(fusio.ModeFusio, fusio.Plantilla, fusio.PlantillaAlServidor ? 1 : 0, kImpressoraRTFActual,
                                     &fusio, fusio.TaulaRegistres, fusio.TaulaDocuments);
    } else if (OnPasFitxerExtra) {
        QCoreApplication::processEvents();
        ExecutaAmbFinestraProcesTexte(ComboFichero->currentText(), TexteSenseHintM61(109), true,
                                      [this](TM61OENPRF&) { ExecutaFitxerExtra(0); });
        // The value of the extra file's step is not used: the outcome is read from the merge's
        // failure mark. An extra file without a step handler leaves the result false.
        resultat = !fusio.Fallada;
    }
    fusio.TancaFiltre();
    return resultat;
}

// Works only while LliuraFusio is running, since Fusio is null at other times.
bool TM61MAILTF::ExecutaFitxerExtra(int parPas)
{
    if (!OnPasFitxerExtra || !Fusio)
        return false;
    return OnPasFitxerExtra(parPas, DonaFitxerExtraActual(), *Fusio);
}

// ---- A series of a stored document

void TM61MAILTF::OmpleEnviamentSerie(const QString& parTaula, const QString& parTipusDocument, const QString& parAssumpte,
                                     quint8 parOpcio, const std::function<void()>& parPerRegistre,
                                     const QString& parTaulaFont, const QString& parCondicio)
{
    // The window is cleaned and switched to series before anything is filled in, so that the
    // values set below stay.
    NetejaFinestra();
    CanviaEnviamentSerie(true);
    TaulaDocumentSerie = parTaula;
    TipusDocumentSerie = parTipusDocument;
    OpcioDocumentSerie = parOpcio;
    OnRegistreSerie = parPerRegistre;
    AfegeixAdjunt(parAssumpte, {parAssumpte + kAdjuntNom + parAssumpte});
    const QString font = NomSenseCarpetaNiExtensio(parTaulaFont).left(5).toUpper();
    // Same order as EntradaTaulaPropia: of two tables with the same short name the later one is
    // chosen. Without a match the present file stays.
    for (int i = int(TaulesDestinataris.size()) - 1; i >= 0; --i) {
        TM61Taula* taula = TaulesDestinataris[size_t(i)];
        if (taula && M61MailtSerieNomTaula(*taula) == font) {
            SeleccionaFitxerSerie(M61MailtSerieEntradaTaula(TaulesDestinataris, i));
            break;
        }
    }
    if (CondicioSeriePerDefecte(parCondicio))
        EditCondicion->setText(NormalitzaCondicio(parCondicio.trimmed()));
    // Set after the file is chosen, because ComboFicheroChange may replace or clear the subject.
    Asunto->setText(parAssumpte);
    M61CTId1CambiaIdioma();
    CanviaMitja(DonaMitjaPerDefecte());
    CanviaMode(1);
    ActualitzaPropietari();
    // Aceptar has code 21, so in series this also makes ActivaControls call GravaGrup; with no
    // group number nothing is stored.
    Enfoca(Aceptar);
}
