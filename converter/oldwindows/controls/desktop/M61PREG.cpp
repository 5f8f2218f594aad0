/*
 * Implements a question field: a code edit with a description beside it, validated against the
 * table that belongs to the kind of data asked for. PosaTipusDades opens the tables and chooses
 * which of the two edits is the active one, EditCodi; the other methods work through that pointer.
 * On validation ValidaCodi looks the code up with BuscaCodi, which normally leaves Taula on the
 * record that PosaDescripcio then reads. A refused code brings the focus back and opens the search
 * of BuscaValorPregunta. The last functions fill the department list used by that search.
 */
#include "M61PREG.h"

#include "CompanyOpening.h"
#include "M61BOTO.h"
#include "M61BUSCA.h"
#include "M61BUSGR.h"
#include "M61Complements.h"
#include "M61DataSource.h"
#include "M61Descr.h"
#include "M61Edit.h"
#include "M61SGRID.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"
#include "TableList.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QTimer>

namespace {

// An empty name, an unknown table or a failed opening all end as false, not as an error. The
// callers can then go on with a closed table and test Active() before using it.
bool ObreTaulaPregunta(TM61Taula& parTaula, const QString& parNom)
{
    if (parNom.isEmpty())
        return false;
    try {
        const int slot = DonaIndexFitxer(parNom);
        parTaula.Name = parNom;
        ObreTaula(parTaula, slot);
        return parTaula.Active();
    } catch (const EM72Error&) {
        return false;
    }
}

// When the company table is closed or lacks the version field, the data count as old.
bool VersioDadesAntigaPregunta()
{
    if (!M61GLOB)
        return true;
    TM61Taula& empresa = M61GLOB->TaulaEmpresa();
    if (!empresa.Active() || !empresa.DonaCampMotor(QStringLiteral("I_VERDAT")))
        return true;
    return EsVersioAnterior(empresa.FieldByName(QStringLiteral("I_VERDAT")).AsString(), QStringLiteral("03.D"));
}

bool UsaTallesColorsPregunta()
{
    if (!M61GLOB)
        return false;
    TM61Taula& empresa = M61GLOB->TaulaEmpresa();
    return empresa.Active() && empresa.DonaCampMotor(QStringLiteral("I_TALL_COL")) &&
           EsSi(empresa.FieldByName(QStringLiteral("I_TALL_COL")).AsString());
}

QFont FontPregunta()
{
    QFont font(QStringLiteral("VeltronaFX8"));
    font.setPointSize(9);
    return font;
}

}  // namespace

TGcPreg::TGcPreg(QWidget* parPare) : QWidget(parPare)
{
    setObjectName(QStringLiteral("GcPreg"));
    setFocusPolicy(Qt::StrongFocus);
    EditText = new TM61Edit(this);
    EditText->setObjectName(QStringLiteral("EditText"));
    EditNumeric = new TM61Edit(this);
    EditNumeric->setObjectName(QStringLiteral("EditNumeric"));
    EditNumeric->PosaEditTipus(TM61TipusEdit::tNumeric);
    for (TM61Edit* edit : {EditText, EditNumeric}) {
        edit->setFont(FontPregunta());
        edit->resize(98, 21);
        // Only the edit that PosaTipusDades makes active receives strong focus, and with it the
        // Tab key.
        edit->setFocusPolicy(Qt::ClickFocus);
        edit->OnValida = [this](const QString& parSender, QString& parText) { return ValidaCodi(parSender, parText); };
        edit->OnPulsaBusca = [this](TM61Edit*) { BuscaValorPregunta(); };
        edit->installEventFilter(this);
    }
    EditCodi = EditText;
    Descripcio = new TM61Descripcio(this);
    Descripcio->setObjectName(QStringLiteral("Descripcio"));
    Descripcio->setFont(FontPregunta());
    Descripcio->Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    Descripcio->setGeometry(100, 0, 172, 21);
    DataSource = new TM61DataSource(this);
    DataSource->PosaDataSet(&Taula);
    resize(365, 21);
    // This comes last because it configures the edits, the description and the tables prepared
    // above.
    PosaTipusDades(TTipusDades::tdArticle);
}

TGcPreg::~TGcPreg()
{
    // The data source lets go of Taula before the table is closed, so nothing linked to it follows
    // a table that is going away.
    DataSource->PosaDataSet(nullptr);
    if (Taula.Active())
        Taula.Close();
    if (TaulaAux.Active())
        TaulaAux.Close();
}

void TGcPreg::PosaNomesPositius(bool parValor)
{
    fNomesPositius = parValor;
    EditNumeric->PosaEditTipus(parValor ? TM61TipusEdit::tNumericPositiu : TM61TipusEdit::tNumeric);
    // The permitted length depends on the sign rule, so it is read again; ColocaEdits then
    // recalculates the width from it.
    if (EditCodi == EditNumeric)
        EditCodi->setMaxLength(DefinicioPregunta(fTipusDades, fNomesPositius).LongitudMaxima);
    ColocaEdits();
}

void TGcPreg::PosaEnabled(bool parValor)
{
    if (parValor != isEnabled())
        update();
    setEnabled(parValor);
    EditCodi->setEnabled(parValor);
    EditText->setEnabled(parValor);
}

// Both tables are closed first because another kind of data may need other ones. A kind without a
// table or an auxiliary table leaves that object closed.
void TGcPreg::ObreTaules()
{
    if (Taula.Active())
        Taula.Close();
    if (TaulaAux.Active())
        TaulaAux.Close();
    const TDefinicioPregunta definicio = DefinicioPregunta(fTipusDades, fNomesPositius);
    ObreTaulaPregunta(Taula, definicio.Taula);
    ObreTaulaPregunta(TaulaAux, definicio.TaulaAuxiliar);
}

void TGcPreg::PosaTipusDades(TTipusDades parValor)
{
    // The kind is stored before ObreTaules runs, since that method reads fTipusDades to know what
    // to open.
    fTipusDades = NormalitzaTipusDades(parValor);
    ObreTaules();
    const TDefinicioPregunta definicio = DefinicioPregunta(fTipusDades, fNomesPositius);
    const bool descripcio = EsTipusDescripcio(fTipusDades);
    EditCodi = definicio.EditText ? EditText : EditNumeric;
    TM61Edit* altre = EditCodi == EditText ? EditNumeric : EditText;
    altre->hide();
    altre->setGeometry(0, 0, 0, 0);
    EditText->PosaEditTipus(TM61TipusEdit::tCaracter);
    EditText->PosaMajuscules(!descripcio);
    // This kind uses the numeric edit switched to upper-case characters, whatever edit the
    // definition names, so the choice made above is overridden.
    if (fTipusDades == TTipusDades::tdM61Usuari) {
        EditNumeric->PosaEditTipus(TM61TipusEdit::tCaracter);
        EditNumeric->PosaMajuscules(true);
        EditCodi = EditNumeric;
        EditText->hide();
        EditText->setGeometry(0, 0, 0, 0);
    } else if (!definicio.EditText) {
        // Puts the numeric type back, because EditNumeric may still accept letters from an earlier
        // tdM61Usuari.
        EditNumeric->PosaEditTipus(fNomesPositius ? TM61TipusEdit::tNumericPositiu : TM61TipusEdit::tNumeric);
        EditNumeric->PosaMajuscules(false);
    }
    EditCodi->setMaxLength(definicio.LongitudMaxima);
    Descripcio->setVisible(!descripcio);
    EditCodi->setEnabled(true);
    EditCodi->setVisible(true);
    EditCodi->setFocusPolicy(Qt::StrongFocus);
    EditCodi->ManualIntroRetro = true;
    for (TM61Edit* edit : {EditText, EditNumeric})
        edit->setFont(FontPregunta());
    Descripcio->setFont(FontPregunta());
    ColocaEdits();
}

void TGcPreg::ColocaEdits()
{
    const TDefinicioPregunta definicio = DefinicioPregunta(fTipusDades, fNomesPositius);
    // isVisibleTo answers whether the description would show once this widget does, so the layout
    // also works before the window is visible.
    if (Descripcio->isVisibleTo(this)) {
        EditCodi->setGeometry(0, 0, AmpladaEditPregunta(definicio.LongitudMaxima), 21);
        resize(365, height());
        // Edit, gap of 3 and description add up to 365: an edit 60 wide puts the description at 63
        // with a width of 302.
        Descripcio->setGeometry(EditCodi->width() + 3, 0, 365 - EditCodi->width() - 3, 21);
    } else {
        EditCodi->setGeometry(0, 0, 365, 21);
    }
}

// Checked before moving the focus to the edit, since a validation can run while the window is
// hidden or the field disabled.
bool TGcPreg::PotPrendreFocus() const
{
    return EditCodi->isVisible() && EditCodi->isEnabled() && window()->isVisible();
}

// Answers whether the code exists. Errors from the table count as not found. The article search
// receives parText by reference and may change it, so the text found is also written to the edit.
bool TGcPreg::BuscaCodi(QString& parText)
{
    if (!Taula.Active())
        return false;
    const TDefinicioPregunta definicio = DefinicioPregunta(fTipusDades, fNomesPositius);
    try {
        switch (fTipusDades) {
        case TTipusDades::tdArticle: {
            const bool trobat = BuscaCodiArticle(parText, Taula, TaulaAux, nullptr, 0);
            if (trobat) {
                // A failure while writing the edit does not alter the answer, because the article
                // has already been found.
                try {
                    EditCodi->PosaValor(parText);
                } catch (const EM72Error&) {
                }
            }
            return trobat;
        }
        case TTipusDades::tdDepartament:
            return EsDepartamentValid(parText);
        default: {
            // Some kinds need the typed number converted to the form in which the key is searched.
            const QString valor = definicio.CercaNumerica ? TextCercaNumerica(parText) : parText;
            return BuscaRegistre(Taula, definicio.TagCerca, {definicio.CampCerca}, {valor});
        }
        }
    } catch (const EM72Error&) {
        return false;
    }
}

void TGcPreg::BuscaDesDeValidacio()
{
    // The search window opens once the refused edit has the focus back.
    QTimer::singleShot(0, this, [this] {
        // The focus conditions are tested again because the window may have been hidden or the
        // edit disabled before the timer fires.
        if (PotPrendreFocus())
            BuscaValorPregunta();
    });
}

// Answers true to let the user leave the edit. The cases go in order: no data to check against,
// blank code, number out of range, and finally the search. A refusal returns the focus and
// schedules the search window when the edit can take the focus.
bool TGcPreg::ValidaCodi(const QString&, QString& parText)
{
    // Starts as true so that an error while asking the table counts as empty. Any code is then
    // cleared and accepted, which keeps the user from being held in a field that no code could
    // satisfy.
    bool buida = true;
    try {
        buida = !Taula.Active() || Taula.IsEmpty();
    } catch (const EM72Error&) {
    }
    if (buida) {
        parText.clear();
        return true;
    }
    if (parText.trimmed().isEmpty()) {
        // Where a blank means all, it is accepted, and PosaDescripcio clears the old description.
        if (AceptaTots) {
            PosaDescripcio();
            return true;
        }
        // The focus has already moved to the exit button here, so the user wants to leave: the
        // window closes and no code is demanded.
        if (qobject_cast<TM61BotoSalir*>(QApplication::focusWidget())) {
            window()->close();
            return true;
        }
        if (PotPrendreFocus()) {
            EditCodi->setFocus();
            BuscaDesDeValidacio();
        }
        return false;
    }
    if (ComprovaRangCodi(fTipusDades, fNomesPositius)) {
        // The limit comes from the edit's maximum length and applies on both sides of zero. An
        // excessive number is cleared; it is refused at once only if the edit can take the focus,
        // otherwise the blank text goes on to the search.
        const qint32 limit = LimitCodiNumeric(EditCodi->maxLength());
        const qint64 numero = m61::TexteAEnter(parText);
        if (numero < -limit || numero > limit) {
            parText.clear();
            EditCodi->clear();
            if (PotPrendreFocus()) {
                EditCodi->setFocus();
                BuscaDesDeValidacio();
                return false;
            }
        }
    }
    if (BuscaCodi(parText)) {
        // BuscaCodi wrote the article to the edit, so the caller's text is taken from there to
        // keep both equal.
        if (fTipusDades == TTipusDades::tdArticle)
            parText = EditCodi->Valor();
        PosaDescripcio();
        return true;
    }
    if (PotPrendreFocus()) {
        EditCodi->setFocus();
        BuscaDesDeValidacio();
    }
    return false;
}

// Except for departments, this does no search: it reads the record on which Taula stands, so it
// must follow a successful search. A blank code clears the description, and a kind without a
// description field leaves it unchanged.
void TGcPreg::PosaDescripcio()
{
    if (EditCodi->text().trimmed().isEmpty()) {
        Descripcio->PosaCaption(QString());
        return;
    }
    const TDefinicioPregunta definicio = DefinicioPregunta(fTipusDades, fNomesPositius);
    if (definicio.CampDescripcio.isEmpty() || !Taula.Active())
        return;
    try {
        if (fTipusDades == TTipusDades::tdDepartament) {
            // A department has no record of its own here; its name is that of the section derived
            // from its number.
            const QString seccio = SeccioDeDepartament(m61::TexteAEnter(EditCodi->text()));
            const bool trobada = BuscaRegistre(Taula, QStringLiteral("TAG1"), {QStringLiteral("S_NUMERO")}, {seccio});
            Descripcio->PosaCaption(trobada ? Taula.FieldByName(QStringLiteral("S_NOMBRE")).AsString() : QString());
            return;
        }
        Descripcio->PosaCaption(Taula.Eof() ? QString() : Taula.FieldByName(definicio.CampDescripcio).AsString());
    } catch (const EM72Error&) {
        Descripcio->PosaCaption(QString());
    }
}

// Departments are chosen from a list filled in memory, the other kinds from the search window over
// Taula. A confirmed choice is written to the edit and its description refreshed. The focus
// returns to the edit after the search window, whether or not something was chosen.
void TGcPreg::BuscaValorPregunta()
{
    if (fTipusDades == TTipusDades::tdDepartament) {
        QString codi = EditCodi->text().trimmed();
        QString descripcio;
        if (MostraLlistaSeleccio(OmpleLlistaDepartaments, this, codi, descripcio) == 1) {
            EditCodi->setText(codi);
            Descripcio->PosaCaption(descripcio);
            if (PotPrendreFocus())
                EditCodi->setFocus();
        }
        return;
    }
    if (!Taula.Active())
        return;
    TBuscar& finestra = Buscar();
    if (M61GLOB && !M61GLOB->CodiComplement.isEmpty()) {
        finestra.PermetConfigurar = false;
        finestra.M61BotoF1->setEnabled(false);
    }
    const TCercaPregunta cerca = CercaPregunta(fTipusDades, UsaTallesColorsPregunta());
    finestra.DataSourceTaula1 = DataSource;
    // An index that cannot be selected does not stop the search; the window opens with the order
    // the table already has.
    try {
        Taula.SetIndexName(cerca.Tag);
    } catch (const EM72Error&) {
    }
    finestra.ColumnaInicial = cerca.ColumnaInicial;
    finestra.BuscarPerDescripcio = EsTipusDescripcio(fTipusDades);
    const QString text = EditCodi->text();
    // For a typed " ab ", TextMajuscules gives "AB", TextComEsTeclejat keeps " ab " with its
    // spaces, and otherwise it becomes "ab".
    finestra.TextInicial = cerca.TextMajuscules ? text.trimmed().toUpper() : cerca.TextComEsTeclejat ? text : text.trimmed();
    QStringList camps = cerca.Camps;
    QStringList tags = cerca.Tags;
    if (fTipusDades == TTipusDades::tdArticleDesc) {
        // The description is the third of the articles' columns.
        camps = CercaPregunta(TTipusDades::tdArticle, UsaTallesColorsPregunta()).Camps;
        tags = {QStringLiteral("TAG1"), QStringLiteral("TAG4"), QStringLiteral("TAG2")};
    }
    finestra.LlistaCamps = camps;
    finestra.LlistaTags = tags;
    // The fields and tags must already be in the window, since PreparaTags is called on them; with
    // no fields there is nothing to prepare.
    if (!camps.isEmpty())
        finestra.PreparaTags(DataSource);
    finestra.CampObservacions = CampObservacionsPregunta(fTipusDades, VersioDadesAntigaPregunta());
    if (finestra.PresentarFinestraCerques() == 1) {
        try {
            // The window works on Taula through DataSource, so the chosen record is the table's
            // current one, and CampRetorn names the field that holds its code.
            const QString camp = DefinicioPregunta(fTipusDades, fNomesPositius).CampRetorn;
            EditCodi->PosaValor(Taula.FieldByName(camp).AsString());
        } catch (const EM72Error&) {
        }
        PosaDescripcio();
    }
    if (PotPrendreFocus())
        EditCodi->setFocus();
}

void TGcPreg::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The widget takes the focus only to hand it to the active edit, with the same reason, so Tab
    // and mouse arrivals remain distinguishable.
    if (EditCodi->isVisible() && EditCodi->isEnabled())
        EditCodi->setFocus(event->reason());
}

void TGcPreg::ActivaBotoF3Propietari(bool parActiva)
{
    QWidget* propietari = window();
    // Only windows of these two classes have their F3 button follow the focus; in others nothing
    // is touched.
    if (!propietari || !(propietari->inherits("TTM61TRAR") || propietari->inherits("TTM61LISR")))
        return;
    if (auto* boto = propietari->findChild<QWidget*>(QStringLiteral("M61BotoF3")))
        boto->setEnabled(parActiva);
}

bool TGcPreg::eventFilter(QObject* parObjecte, QEvent* event)
{
    // The focus events are only observed and still reach the edit.
    if (parObjecte == EditText || parObjecte == EditNumeric) {
        if (event->type() == QEvent::FocusIn)
            ActivaBotoF3Propietari(true);
        else if (event->type() == QEvent::FocusOut)
            ActivaBotoF3Propietari(false);
    }
    return QWidget::eventFilter(parObjecte, event);
}

void TipusEditDepartaments(TM61SGrid*, int parColumna, int, TM61TipusEdit& parTipus, int& parLongitud, int& parDecimals,
                           bool& parFormatat)
{
    parTipus = parColumna == 0 ? TM61TipusEdit::tNumericPositiu : TM61TipusEdit::tCaracter;
    // The department is a single digit, 0 to 9, and its name has up to 30 characters.
    parLongitud = parColumna == 0 ? 1 : 30;
    parDecimals = 0;
    parFormatat = true;
}

void OmpleLlistaDepartaments(QWidget*, TM61BUSGRF* parFinestra)
{
    parFinestra->Ordenable = false;
    parFinestra->setProperty("HelpContext", 0);
    parFinestra->TipusEdit = TipusEditDepartaments;
    TM61SGrid* grid = parFinestra->GridCerca;
    QPalette paleta = grid->horizontalHeader()->palette();
    paleta.setColor(QPalette::Button, QColor(0xFF, 0xE4, 0xCA));
    grid->horizontalHeader()->setPalette(paleta);
    grid->PosaColorVora(0x004080);
    // The grid's colours carry red in the lowest byte, so 0xCAE4FF is the same colour as the
    // header's QColor(0xFF, 0xE4, 0xCA).
    grid->PosaColorVoraInterior(0xCAE4FF);
    grid->setProperty("Tag", 0);
    grid->PosaColumnes(2, 0);
    // Starts with the title row and one blank row, which the first section found will fill.
    grid->PosaRowCount(2);
    // Only the part of the text before the first bar is used as the title.
    grid->PosaCells(0, 0, M61GLOB ? M61GLOB->Texte(259).section(u'|', 0, 0) : QString());
    grid->PosaCells(1, 0, M61GLOB ? M61GLOB->Texte(260).section(u'|', 0, 0) : QString());
    TM61Taula seccions;
    int trobats = 0;
    if (ObreTaulaPregunta(seccions, QStringLiteral("KVSEC"))) {
        for (int d = 0; d <= 9; ++d) {
            try {
                // The section key is three characters wide: department 0 searches "  0" and
                // department 3 searches "300".
                const QString seccio = d == 0 ? QStringLiteral("  0") : QString::number(d) + QStringLiteral("00");
                if (!BuscaRegistre(seccions, QStringLiteral("TAG1"), {QStringLiteral("S_NUMERO")}, {seccio}))
                    continue;
                // The last row is the blank one; it is filled and a new blank is added. If only
                // sections 0 and 3 exist, the count goes from 2 to 3 and then 4.
                const int fila = grid->RowCount() - 1;
                grid->PosaCells(0, fila, QString::number(d));
                grid->PosaCells(1, fila, seccions.FieldByName(QStringLiteral("S_NOMBRE")).AsString());
                grid->PosaRowCount(grid->RowCount() + 1);
                ++trobats;
            } catch (const EM72Error&) {
            }
        }
        seccions.Close();
    }
    // Removes the blank row left over, so two sections end with 3 rows, title included. When none
    // was found the blank row stays, and the grid keeps a row under its title.
    if (trobats > 0 && grid->FilaEnBlanc(grid->RowCount() - 1))
        grid->PosaRowCount(grid->RowCount() - 1);
}
