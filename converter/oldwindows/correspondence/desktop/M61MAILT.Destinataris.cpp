// The old mail window's recipients (a split of M61MAILT): the program's recipient tables, a
// recipient loaded by its number, the source a number selects, the search window, the e-mail
// address picker, the labels of the number, and the extra recipient files of the hook.

#include "M61MAILT.h"

#include "M61ADJ.h"
#include "M61BUSCA.h"
#include "M61BOTO.h"
#include "M61BUSGR.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61MAILE.h"
#include "M61SGRID.h"

#include "AliasDef.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M61DataSource.h"
#include "CompanyOpening.h"
#include "M72.Defs.Funcions.h"
#include "OldUtilities.h"
#include "TableList.h"

#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>

namespace {

// The own recipient table's slot in the table list; -1 when the list does not hold it.
int M61MailtSlotTaula(const QString& parNom)
{
    // An unknown name comes back from the lookup as an exception; turned into -1 here, it lets
    // callers simply test for a slot below 0.
    try {
        return DonaIndexFitxer(parNom);
    } catch (const EM72Error&) {
        return -1;
    }
}

// The name the recipient rules know a table by: its component name, or its file name without
// extension for the data-exchange program.
QString M61MailtNomTaula(TM61Taula& parTaula)
{
    if (M61GLOB && M61GLOB->CodiModul == u"QL")
        return NomSenseCarpetaNiExtensio(parTaula.TableName()).toUpper();
    // The cut to five letters drops whatever follows the base name, such as the company code: a
    // table "lgsbc01" without a component name is known to the rules as "LGSBC".
    const QString nom = parTaula.Name.isEmpty() ? NomSenseCarpetaNiExtensio(parTaula.TableName()) : parTaula.Name;
    return nom.left(5).toUpper();
}

QString M61MailtValorCamp(TM61Taula& parTaula, const QString& parCamp)
{
    // A field the rules do not name, or that this table lacks, reads as empty text, so callers can
    // pass any name from the rules without checking it first.
    if (parCamp.isEmpty() || !parTaula.DonaCampMotor(parCamp))
        return QString();
    return parTaula.FieldByName(parCamp).AsString().trimmed();
}

bool M61MailtVersioPosterior03C()
{
    // True when "03.C" is earlier than the version stored in the company record. With no globals,
    // no active company table, no such field or a failing read the answer is false, which selects
    // the older rule for the notes field.
    if (!M61GLOB)
        return false;
    try {
        TM61Taula& ini = M61GLOB->TaulaEmpresa();
        if (!ini.Active() || !ini.DonaCampMotor(QStringLiteral("I_VERDAT")))
            return false;
        return EsVersioAnterior(QStringLiteral("03.C"), ini.FieldByName(QStringLiteral("I_VERDAT")).AsString());
    } catch (const EM72Error&) {
        return false;
    }
}

}  // namespace

bool TM61MAILTF::EmpresaObertaMail() const
{
    return M61GLOB && !M61GLOB->CodiEmpresa.trimmed().isEmpty();
}

bool TM61MAILTF::ClientsPotencialsMail() const
{
    // Any doubt counts as no: without globals, an active company table or the I_PRECLI field, or
    // when reading fails, potential clients are left out of the recipient tables and of the choice
    // of source by number.
    if (!M61GLOB)
        return false;
    try {
        TM61Taula& ini = M61GLOB->TaulaEmpresa();
        return ini.Active() && ini.DonaCampMotor(QStringLiteral("I_PRECLI"))
            && EsSi(ini.FieldByName(QStringLiteral("I_PRECLI")).AsString());
    } catch (const EM72Error&) {
        return false;
    }
}

void TM61MAILTF::RegistraTaulesDestinataris(TLlistaAliases& parAliases)
{
    // The slots are emptied before the company check, so with no company open every source is
    // null. The other methods take a null first slot as "no recipients" and return early.
    TaulesDestinataris.fill(nullptr);
    if (!EmpresaObertaMail())
        return;
    const int familia = DonaFamiliaPrograma(M61GLOB->NomPrograma);
    const QStringList noms = TaulesDestinatarisFamilia(familia, ClientsPotencialsMail(), M61GLOB->CodiComplement);
    // The position in the list is the source number less one. A table that is not found or cannot
    // be opened is skipped and leaves its slot null; the ones after it do not move up.
    for (int i = 0; i < noms.size() && i < int(TaulesDestinataris.size()); ++i) {
        const int slot = M61MailtSlotTaula(noms[i]);
        if (slot < 0)
            continue;
        TM61Taula* taula = nullptr;
        try {
            taula = &DonaTaulaFitxer(slot);
        } catch (const EM72Error&) {
            continue;
        }
        // The component name is what M61MailtNomTaula looks at first, so an unnamed table takes
        // the name the rules use. A name already set is respected.
        if (taula->Name.isEmpty())
            taula->Name = noms[i];
        // These tables belong to the program's table list and may arrive with a filter left on
        // them. PYTRA gets its own filter and the others have theirs switched off; a table that
        // refuses the change is still registered.
        if (noms[i] == u"PYTRA") {
            try {
                taula->SetFilter(QStringLiteral("(T_NUMVAR = 999)"));
                taula->SetFiltered(true);
            } catch (const EM72Error&) {
            }
        } else {
            try {
                taula->SetFiltered(false);
            } catch (const EM72Error&) {
            }
        }
        TaulesDestinataris[size_t(i)] = taula;
        // The alias gets a dataset of its own on the same folder and file, so it is a separate
        // object from the table the window moves through.
        auto* dataset = new NouTTableInforme(&parAliases);
        dataset->Name = noms[i];
        dataset->Subdir = taula->Subdir();
        dataset->TableName = taula->TableName();
        parAliases.AfegeixAlias(noms[i], dataset, true);
    }
}

TM61Taula* TM61MAILTF::TaulaFontActual() const
{
    if (EsFitxerExtra())
        return TaulaFitxerExtra;
    // Sources count from 1 and slots from 0: source 3 reads slot 2. Source 0, not chosen yet,
    // falls back to the first table, and a source past the array gives null.
    const int index = FontDestinataris >= 1 ? FontDestinataris - 1 : 0;
    return index < int(TaulesDestinataris.size()) ? TaulesDestinataris[size_t(index)] : nullptr;
}

bool TM61MAILTF::TeCampCorreuOFax(const QString& parTaula) const
{
    const TM61CampsDestinatari camps = CampsDestinatariTaula(parTaula);
    return !camps.EMail.isEmpty() || !camps.Fax.isEmpty();
}

TM61CampsDestinatari TM61MAILTF::DonaCampsDestinatari(TM61Taula& parTaula) const
{
    // In this module the table's name does not settle its fields, so the recipient fields are
    // worked out from the names and lengths the table really has.
    if (M61GLOB && M61GLOB->CodiModul == u"QL") {
        QList<TM61CampTaula> camps;
        for (const QString& nom : parTaula.FieldNames())
            camps.append({nom, DonaLongitudCamp(parTaula, nom)});
        return CampsDestinatariPerNom(camps);
    }
    return CampsDestinatariTaula(M61MailtNomTaula(parTaula));
}

QString TM61MAILTF::DonaCampObservacions(TM61Taula& parTaula) const
{
    if (M61GLOB && M61GLOB->CodiModul == u"QL") {
        // The first memo field in table order serves as the notes field; a table without memos has
        // none.
        for (const QString& nom : parTaula.FieldNames())
            if (DonaTipusCamp(parTaula, nom) == u'M')
                return nom;
        return QString();
    }
    return CampObservacionsTaula(M61MailtNomTaula(parTaula), M61MailtVersioPosterior03C());
}

// Fills the window from a record of the table. With a number, the record is looked up through the
// index; with an empty number, or a table without indexes, the record the table already stands on
// is taken. BuscaDestinatari relies on the second case, because the search window leaves the table
// on the chosen record.
void TM61MAILTF::CarregaDestinatari(TM61Taula* parTaula, const QString& parNumero)
{
    if (!parTaula || !parTaula->Active())
        return;
    const TM61CampsDestinatari camps = DonaCampsDestinatari(*parTaula);
    if (!parNumero.trimmed().isEmpty() && !parTaula->IndexDefs().isEmpty()) {
        bool trobat = false;
        try {
            // A lookup that throws is treated like a number that does not exist.
            trobat = BuscaRegistre(*parTaula, QStringLiteral("TAG1"), {camps.Numero}, {parNumero.trimmed()});
        } catch (const EM72Error&) {
            trobat = false;
        }
        if (!trobat) {
            // The previous recipient is wiped first and the typed number put back afterwards; in
            // the other order the wipe could take the number with it, and without the wipe the old
            // name and address would stand beside a new number.
            NetejaDestinatari();
            Numero->setText(parNumero.trimmed());
            return;
        }
    }
    // Both ends at once means an empty table: there is no record to read.
    if (parTaula->Eof() && parTaula->Bof())
        return;
    M61CTId1CambiaIdioma();
    // Outside this module the number is taken to be the table's first field. It sets the length of
    // the control, with 5 when no field is known.
    const QString campNumero = M61GLOB && M61GLOB->CodiModul == u"QL" ? camps.Numero
                                                                        : parTaula->FieldNames().value(0);
    const int longitud = campNumero.isEmpty() ? 5 : DonaLongitudCamp(*parTaula, campNumero);
    // The length goes before the text, since a line edit cuts what exceeds its maximum. The width
    // follows at 8 pixels a character plus 7: a length of 5 gives 47 pixels.
    Numero->setMaxLength(longitud);
    Numero->setText(M61MailtValorCamp(*parTaula, camps.Numero));
    Numero->resize(longitud * 8 + 7, Numero->height());
    // Here and below, a field missing from the rules or from the table leaves its control as it
    // was. The name also moves to stay 3 pixels right of the resized number; the extra 1 is there
    // because right() is the last pixel inside the rectangle.
    if (!camps.Nom.isEmpty() && parTaula->DonaCampMotor(camps.Nom)) {
        Empresa->move(Numero->geometry().right() + 1 + 3, Empresa->y());
        Empresa->setText(M61MailtValorCamp(*parTaula, camps.Nom));
    }
    if (!camps.Persona.isEmpty() && parTaula->DonaCampMotor(camps.Persona))
        Persona->setText(M61MailtValorCamp(*parTaula, camps.Persona));
    if (!camps.EMail.isEmpty() && parTaula->DonaCampMotor(camps.EMail))
        PosaAdrecaEMail(M61MailtValorCamp(*parTaula, camps.EMail));
    // The fax differs from the other fields: when the rules name no fax field the control is
    // cleared, so the number of an earlier recipient does not remain.
    if (camps.Fax.isEmpty())
        Fax->clear();
    else if (parTaula->DonaCampMotor(camps.Fax))
        Fax->setText(NomesDigitsIComes(M61MailtValorCamp(*parTaula, camps.Fax)));
    if (!camps.Domicili.isEmpty() && parTaula->DonaCampMotor(camps.Domicili))
        Domicilio->setText(M61MailtValorCamp(*parTaula, camps.Domicili));
    if (!camps.Localitat.isEmpty() && parTaula->DonaCampMotor(camps.Localitat))
        Localidad->setText(M61MailtValorCamp(*parTaula, camps.Localitat));
    if (!camps.Pais.isEmpty() && parTaula->DonaCampMotor(camps.Pais))
        NomPais->setText(M61MailtValorCamp(*parTaula, camps.Pais));
    if (!camps.Idioma.isEmpty() && parTaula->DonaCampMotor(camps.Idioma))
        IdiomaDestinatari = TexteAEnter(M61MailtValorCamp(*parTaula, camps.Idioma));
    // Left for the end, when the address and fax controls already hold this recipient.
    CanviaMitja(DonaMitjaPerDefecte());
}

// Reacts to a number typed by hand: picks the source it belongs to and loads the recipient. It
// returns true on every path, so a wrong number does not hold the user in the control.
bool TM61MAILTF::NumeroValida()
{
    if (!EmpresaObertaMail()) {
        Numero->clear();
        return true;
    }
    const QString numero = Numero->text().trimmed();
    // No reload when the user is leaving, the number is empty, or neither number nor source has
    // changed since the last load. Loading again would overwrite corrections typed over the
    // recipient's data.
    if (Sortir->hasFocus() || numero.isEmpty() || (numero == NumeroEntrada && FontDestinataris == FontEntrada))
        return true;
    TM61DadesFontNumero dades;
    dades.Programa = M61GLOB->NomPrograma;
    dades.Font = FontDestinataris;
    dades.ClientsPotencials = ClientsPotencialsMail();
    // The first potential client's number is optional: if the company record cannot supply it, the
    // choice goes on with the default value of the structure.
    try {
        TM61Taula& ini = M61GLOB->TaulaEmpresa();
        if (ini.Active() && ini.DonaCampMotor(QStringLiteral("I_NPRECLI")))
            dades.PrimerClientPotencial = ini.FieldByName(QStringLiteral("I_NPRECLI")).AsInteger();
    } catch (const EM72Error&) {
    }
    const quint8 font = FontPerNumero(numero, dades);
    // The proposed source is accepted when it lies within the array and its table was registered;
    // otherwise the current source stays and the number is looked up there.
    if (font >= 1 && font <= TaulesDestinataris.size() && TaulesDestinataris[font - 1])
        FontDestinataris = font;
    CarregaDestinatari(TaulaFontActual(), numero);
    // The source is noted after the possible change above, so the comparison at the top of this
    // method sees the pair that was really loaded, even if the number was not found.
    NumeroEntrada = numero;
    FontEntrada = FontDestinataris;
    return true;
}

void TM61MAILTF::BuscaDestinatari()
{
    if (!TaulesDestinataris[0] || !EmpresaObertaMail())
        return;
    TBuscar& finestra = Buscar();
    // This array owns the data sources while the window is shown; the window gets plain pointers,
    // null for a table that is not registered.
    std::array<std::unique_ptr<TM61DataSource>, 4> fonts;
    for (size_t i = 0; i < fonts.size(); ++i) {
        if (!TaulesDestinataris[i])
            continue;
        fonts[i] = std::make_unique<TM61DataSource>();
        fonts[i]->PosaDataSet(TaulesDestinataris[i]);
    }
    finestra.DataSourceTaula1 = fonts[0].get();
    finestra.DataSourceTaula2 = fonts[1].get();
    finestra.DataSourceTaula3 = fonts[2].get();
    finestra.DataSourceTaula4 = fonts[3].get();
    // With focus code 6 the search goes by description and starts from the company name; from any
    // other control it starts from the number.
    const bool perNom = CodiFocus == 6;
    finestra.BuscarPerDescripcio = perNom;
    finestra.TextInicial = (perNom ? Empresa : Numero)->text().trimmed();
    // The search window takes four tables, so a source beyond them opens it on the first: source 2
    // starts on table 2, source 5 on table 1.
    finestra.TaulaInicial = FontDestinataris <= 4 ? FontDestinataris : 1;
    if (TM61Taula* taula = TaulaFontActual())
        finestra.CampObservacions = DonaCampObservacions(*taula);
    if (M61GLOB->CodiModul == u"LG" && Tipus >= 2 && Tipus <= 6)
        finestra.PermetConfigurar = false;
    const int resposta = finestra.PresentarFinestraCerques();
    // The table last shown becomes the source whatever the answer; the recipient itself is
    // replaced only on answer 1.
    const int triada = finestra.TaulaActual();
    if (triada >= 1 && triada <= 4 && TaulesDestinataris[size_t(triada - 1)])
        FontDestinataris = quint8(triada);
    if (resposta == 1) {
        NetejaDestinatari();
        // The empty number means "the record the table stands on", which is the one picked in the
        // window.
        CarregaDestinatari(TaulaFontActual(), QString());
        // Recording the loaded number and source keeps NumeroValida from loading the same
        // recipient again when the control loses the focus.
        NumeroEntrada = Numero->text().trimmed();
        FontEntrada = FontDestinataris;
        PosaFocusPrimerBuit();
    }
}

// Gathers the addresses found in the recipient's record, lets the user mark several and inserts
// them at the cursor of the address control. It serves the four searchable tables; for an extra
// file it does nothing.
void TM61MAILTF::TriaAdrecaEMail()
{
    TM61Taula* taula =
        FontDestinataris >= 1 && FontDestinataris <= 4 ? TaulesDestinataris[size_t(FontDestinataris - 1)] : nullptr;
    if (!taula || !taula->Active())
        return;
    const QString nomTaula = M61MailtNomTaula(*taula);
    const int slot = M61MailtSlotTaula(nomTaula);
    if (slot < 0)
        return;
    const TM61CampsDestinatari camps = DonaCampsDestinatari(*taula);
    const QString numero = Numero->text().trimmed();
    // The table may stand on another record than the number shown, for instance after a number
    // typed by hand. It is moved first, or the list would offer someone else's addresses; if the
    // number is not found there is no list. With an empty number or no index the current record is
    // used.
    if (M61MailtValorCamp(*taula, camps.Numero) != numero && !numero.isEmpty() && !taula->IndexDefs().isEmpty()) {
        try {
            if (!BuscaRegistre(*taula, QStringLiteral("TAG1"), {camps.Numero}, {numero}))
                return;
        } catch (const EM72Error&) {
            return;
        }
    }
    // Two parallel lists: entry n of one is the address, entry n of the other the caption of its
    // field. Only the lambda below adds to them, both at once, and an address found again keeps
    // the caption of the field where it appeared first.
    AdrecesTrobades.clear();
    CampsAdreces.clear();
    auto afegeix = [this](const QString& parText, const QString& parCaption) {
        for (const QString& linia : parText.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
            for (const QString& adreca : ExtreuAdrecesEMailM61(linia).split(QLatin1Char(';'), Qt::SkipEmptyParts))
                if (!AdrecesTrobades.contains(adreca)) {
                    AdrecesTrobades << adreca;
                    CampsAdreces << parCaption;
                }
    };
    const QStringList noms = taula->FieldNames();
    const M61DefFitx& definicio = M61GLOB->Fitxers[size_t(slot)];
    auto caption = [&](const QString& parCamp) {
        // The caption texts follow the table's own text in field order, counted from 1: the third
        // field reads TextTaula + 3. A table with no text number has no captions.
        const int posicio = int(noms.indexOf(parCamp)) + 1;
        const QString text = definicio.TextTaula > 0 ? TexteSenseHintM61(definicio.TextTaula + posicio) : QString();
        // A table without field captions in the language texts shows the field's name.
        return text.trimmed().isEmpty() ? parCamp : text;
    };
    if (!camps.EMail.isEmpty() && taula->DonaCampMotor(camps.EMail))
        afegeix(M61MailtValorCamp(*taula, camps.EMail), caption(camps.EMail));
    // Fields before this index are the table's standard ones and the rest were added by the user.
    // With a count of 40, index 40 is the first added field; with no definition the count is 0 and
    // every field is treated as added.
    const int estandard = definicio.Camps ? definicio.Camps->Nombre() : 0;
    for (int i = 0; i < noms.size(); ++i) {
        // The e-mail field has been read above, and a field of fewer than 10 characters is taken
        // as too short for an address.
        if (noms[i] == camps.EMail || DonaLongitudCamp(*taula, noms[i]) < 10)
            continue;
        // Among the table's standard fields only its memos; every user-defined field after them.
        if (i < estandard && DonaTipusCamp(*taula, noms[i]) != u'M')
            continue;
        const QString valor = taula->FieldByName(noms[i]).AsString();
        if (valor.contains(u'@'))
            afegeix(valor, caption(noms[i]));
    }
    if (AdrecesTrobades.isEmpty())
        return;
    // Room left in the control, which limits the selection in the list: 80 characters typed out of
    // 100 leave 20.
    const int restant = qMax(0, AddrEMail->maxLength() - AddrEMail->text().size());
    QString codi, descripcio;
    const int resposta = MostraLlistaSeleccio(
        [this, restant](QWidget*, TM61BUSGRF* parFinestra) {
            TM61SGrid* grid = parFinestra->GridCerca;
            QPalette paleta = grid->horizontalHeader()->palette();
            paleta.setColor(QPalette::Button, QColor(221, 221, 221));
            grid->horizontalHeader()->setPalette(paleta);
            grid->PosaColumnes(2, 0);
            // The addresses are written from row 1 on, so the grid needs one row more than there
            // are addresses: three of them take four rows.
            grid->PosaRowCount(int(AdrecesTrobades.size()) + 1);
            for (int fila = 0; fila < AdrecesTrobades.size(); ++fila) {
                grid->PosaCells(0, fila + 1, CampsAdreces[fila]);
                grid->PosaCells(1, fila + 1, AdrecesTrobades[fila]);
            }
            // Field caption 14 characters wide, address 60.
            parFinestra->TipusEdit = [](TM61SGrid*, int parColumna, int, TM61TipusEdit& parTipus, int& parLongitud,
                                        int& parDecimals, bool& parFormatat) {
                parTipus = TM61TipusEdit::tCaracter;
                parLongitud = parColumna == 0 ? 14 : 60;
                parDecimals = 0;
                parFormatat = false;
            };
            // The addresses in the order they were found: the e-mail field's first.
            parFinestra->Ordenable = false;
            parFinestra->MultiSeleccio = true;
            // The address column is the one handed back in codi, not the caption.
            parFinestra->ColumnaRetorn = 1;
            parFinestra->LongitudMaxima = restant;
        },
        this, codi, descripcio);
    if (resposta != 1)
        return;
    // Several marked rows come back joined by character 2. It becomes the semicolon used between
    // addresses, and the result goes through the address extraction once more before it is
    // inserted.
    QString triat = codi;
    triat.replace(QChar(2), QLatin1Char(';'));
    triat.remove(QLatin1Char(' '));
    triat = ExtreuAdrecesEMailM61(triat);
    if (triat.isEmpty())
        return;
    const int cursor = AddrEMail->cursorPosition();
    QString text = AddrEMail->text();
    if (!text.isEmpty() && cursor > 0 && !text.endsWith(QLatin1Char(';')))
        triat.prepend(QLatin1Char(';'));
    text.insert(cursor, triat);
    // The semicolon that may be put in front is not counted in restant, so the text is held to the
    // control's length again here.
    AddrEMail->setText(text.left(AddrEMail->maxLength()));
}

// Rebuilds what depends on the language and on the source: the medium button, the controls of the
// medium, the label of the number and its length. CarregaDestinatari also calls it, since the
// table may have changed.
void TM61MAILTF::M61CTId1CambiaIdioma()
{
    // The button is refreshed even when there are no recipient tables; all the rest needs one.
    ActualitzaBotoMitja();
    if (!TaulesDestinataris[0])
        return;
    CanviaMitja(Medi);
    TM61Taula* taula = TaulaFontActual();
    if (!taula)
        return;
    const QString nom = M61MailtNomTaula(*taula);
    if (M61GLOB->CodiModul == u"QL") {
        const TM61CampsDestinatari camps = DonaCampsDestinatari(*taula);
        // This module has no label texts for its tables, so the number field's own name is shown.
        LEmpresa->setText(camps.Numero);
        if (!camps.Numero.isEmpty())
            Numero->setMaxLength(DonaLongitudCamp(*taula, camps.Numero));
        return;
    }
    QString etiqueta = TexteSenseHintM61(TextEtiquetaEmpresa(nom));
    const int slot = M61MailtSlotTaula(nom);
    if (slot >= 0) {
        const M61DefFitx& definicio = M61GLOB->Fitxers[size_t(slot)];
        // The text of the first field, the number, completes the label when it yields a name;
        // otherwise the general text stands alone.
        const QString nomTaula = NomEtiquetaTaula(TexteSenseHintM61(definicio.TextTaula + 1));
        if (!nomTaula.isEmpty())
            etiqueta += u' ' + nomTaula;
        const QStringList camps = taula->FieldNames();
        if (!camps.isEmpty())
            Numero->setMaxLength(DonaLongitudCamp(*taula, camps.first()));
    }
    LEmpresa->setText(etiqueta);
}

void TM61MAILTF::PosaTipusNumero()
{
    TM61Taula* primera = TaulesDestinataris[0];
    if (!primera)
        return;
    const QString nom = M61MailtNomTaula(*primera);
    // The first table decides for the whole window: LGSBC takes subaccounts, any other plain
    // numbers. The width uses the same measure as CarregaDestinatari, so a maximum of 10 gives 87
    // pixels.
    Numero->PosaEditTipus(nom == u"LGSBC" ? TM61TipusEdit::tSubcompte : TM61TipusEdit::tNumeric);
    Numero->resize(Numero->maxLength() * 8 + 7, Numero->height());
    Empresa->move(Numero->geometry().right() + 1 + 3, Empresa->y());
}

// Opens an extra file and the tables linked to it in the company's folder. Owners are kept in the
// members beginning with f; the plain pointers beside them are what the rest of the window reads.
void TM61MAILTF::ObreTaulesFitxerExtra(int parFitxer)
{
    if (parFitxer < 0 || parFitxer >= FitxersExtra.Nombre())
        return;
    // The previous set is closed first. A file with fewer links than the last one would otherwise
    // keep the surplus tables open. An index out of range returns before this and leaves the open
    // set alone.
    TancaTaulesFitxerExtra();
    const QString codi = FitxersExtra.Taules.value(parFitxer);
    if (!codi.trimmed().isEmpty()) {
        fTaulaFitxerExtra = std::make_unique<TM61Taula>();
        fTaulaFitxerExtra->SetSubdir(M61GLOB->CarpetaEmpresa);
        // The file name is the base name for the code and module, then the company code, then the
        // extension. The leading :: is needed because a member has the same name as the function.
        fTaulaFitxerExtra->SetTableName(::TaulaFitxerExtra(codi, M61GLOB->CodiModul) + M61GLOB->CodiEmpresa + QStringLiteral(".DBF"));
        fTaulaFitxerExtra->Obre();
        // Published after opening, so if Obre throws the plain pointer stays null.
        TaulaFitxerExtra = fTaulaFitxerExtra.get();
    }
    const QStringList enllacades = TaulesEnllacadesFitxerExtra(FitxersExtra.Enllacades.value(parFitxer));
    const QStringList definicions = DefinicionsEnllacosFitxerExtra(enllacades, FitxersExtra.Enllacos.value(parFitxer));
    for (int i = 0; i < enllacades.size(); ++i) {
        // Linked tables start at position 1 and position 0 is not filled here: the first link goes
        // to 1, the second to 2. A link without a definition gets an empty text.
        auto& taula = fTaulesEnllacades[size_t(i + 1)];
        taula = std::make_unique<TM61Taula>();
        taula->SetSubdir(M61GLOB->CarpetaEmpresa);
        taula->SetTableName(enllacades[i]);
        taula->Obre();
        TaulesEnllacades[size_t(i + 1)] = taula.get();
        EnllacosTaules[size_t(i + 1)] = definicions.value(i);
    }
}

void TM61MAILTF::TancaTaulesFitxerExtra()
{
    // The plain pointers are cleared together with their owners; one left behind would point to a
    // destroyed table.
    TaulaFitxerExtra = nullptr;
    fTaulaFitxerExtra.reset();
    for (auto& taula : fTaulesEnllacades)
        taula.reset();
    TaulesEnllacades.fill(nullptr);
    EnllacosTaules.fill(QString());
}

QString TM61MAILTF::DonaTaulaFitxerExtra(int parFitxer) const
{
    // An index outside the list reads as empty text, including the -1 that DonaFitxerExtraActual
    // gives for a normal source.
    const QString codi = FitxersExtra.Taules.value(parFitxer);
    return codi.isEmpty() || !M61GLOB ? QString() : ::TaulaFitxerExtra(codi, M61GLOB->CodiModul);
}

QString TM61MAILTF::DonaCodiFitxerExtra(int parFitxer) const
{
    const QString codi = FitxersExtra.Taules.value(parFitxer);
    return codi.isEmpty() ? QString() : CodiGrupFitxerExtra(codi);
}

QString TM61MAILTF::DonaCondicionsFitxerExtra(int parFitxer) const
{
    return FitxersExtra.Enllacades.value(parFitxer);
}

QString TM61MAILTF::DonaEnllacosFitxerExtra(int parFitxer) const
{
    return FitxersExtra.Enllacos.value(parFitxer);
}

QString TM61MAILTF::DonaAssumpteFitxerExtra(int parFitxer) const
{
    const QString text = FitxersExtra.Textos.value(parFitxer);
    // The list keeps text numbers as strings. The subject is taken through HintM61, while the file
    // combo shows the same number through TexteSenseHintM61.
    return text.isEmpty() ? QString() : HintM61(text.toInt());
}

QString TM61MAILTF::DonaTaulaCercaFitxerExtra(int parFitxer) const
{
    return FitxersExtra.TaulesCerca.value(parFitxer);
}

int TM61MAILTF::NombreFitxersDestinataris() const
{
    int nombre = 0;
    for (TM61Taula* taula : TaulesDestinataris)
        if (taula)
            ++nombre;
    // At least 1, so that source 1 does not count as an extra file when no table is registered.
    return qMax(1, nombre);
}

bool TM61MAILTF::EsFitxerExtra() const
{
    return FontDestinataris > NombreFitxersDestinataris();
}

int TM61MAILTF::DonaFitxerExtraActual() const
{
    // Extra files are numbered after the recipient tables: with three tables, source 4 is extra
    // file 0 and source 5 is extra file 1. A normal source gives -1.
    return EsFitxerExtra() ? FontDestinataris - NombreFitxersDestinataris() - 1 : -1;
}

QString TM61MAILTF::DonaNomTaulaDestinataris() const
{
    // For an extra file the name is built from its code, so the table need not be open.
    if (EsFitxerExtra() && M61GLOB)
        return DonaTaulaFitxerExtra(DonaFitxerExtraActual());
    TM61Taula* taula = TaulaFontActual();
    if (!taula)
        taula = TaulesDestinataris[0];
    return taula ? M61MailtNomTaula(*taula) : QString();
}

void TM61MAILTF::OmpleComboFichero()
{
    // Clearing and filling would otherwise emit index changes as if the user had chosen a file.
    // The block ends when the method returns.
    const QSignalBlocker bloqueig(ComboFichero);
    ComboFichero->clear();
    for (TM61Taula* taula : TaulesDestinataris) {
        if (!taula)
            continue;
        const int slot = M61MailtSlotTaula(M61MailtNomTaula(*taula));
        const QString caption = slot >= 0 ? TexteSenseHintM61(M61GLOB->Fitxers[size_t(slot)].TextTaula) : QString();
        ComboFichero->addItem(caption.isEmpty() ? M61MailtNomTaula(*taula) : caption);
    }
    // Extra files go after the recipient tables, the order in which EsFitxerExtra tells them
    // apart.
    for (const QString& text : FitxersExtra.Textos)
        ComboFichero->addItem(TexteSenseHintM61(text.toInt()));
    if (ComboFichero->count() > 0)
        ComboFichero->setCurrentIndex(0);
}

// Lists the fields that can supply the address: first the e-mail field of the rules, then the
// user's own character fields of 10 or more. With no active table the list is empty.
void TM61MAILTF::OmpleCampsEMail()
{
    TM61Taula* taula = TaulaFontActual();
    QStringList items;
    if (taula && taula->Active()) {
        const TM61CampsDestinatari camps = DonaCampsDestinatari(*taula);
        const QString nom = M61MailtNomTaula(*taula);
        const int slot = M61MailtSlotTaula(nom);
        const QStringList noms = taula->FieldNames();
        QString caption = slot >= 0 && !camps.EMail.isEmpty()
            ? TexteSenseHintM61(M61GLOB->Fitxers[size_t(slot)].TextTaula + int(noms.indexOf(camps.EMail)) + 1)
            : QString();
        if (caption.isEmpty())
            caption = camps.EMail;
        items << caption;
        // With no definition the count equals the number of fields, so the loop adds nothing.
        // TriaAdrecaEMail does the reverse and searches them all.
        const int estandard = slot >= 0 && M61GLOB->Fitxers[size_t(slot)].Camps ? M61GLOB->Fitxers[size_t(slot)].Camps->Nombre() : int(noms.size());
        for (int i = estandard; i < noms.size(); ++i)
            if (DonaTipusCamp(*taula, noms[i]) == u'C' && DonaLongitudCamp(*taula, noms[i]) >= 10)
                items << noms[i];
    }
    QStringList actuals;
    for (int i = 0; i < ComboCampoEmail->count(); ++i)
        actuals << ComboCampoEmail->itemText(i);
    // An unchanged list is left alone; refilling it would put the user's choice back to the first
    // entry.
    if (actuals == items)
        return;
    ComboCampoEmail->clear();
    ComboCampoEmail->addItems(items);
    if (!items.isEmpty())
        ComboCampoEmail->setCurrentIndex(0);
}

