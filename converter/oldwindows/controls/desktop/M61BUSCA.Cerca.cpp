// The searching half of the record search window: the working columns and tags, entering and
// typing in a search edit (seek or pattern scan), the first focus and order, the second cursor of
// the scans, the navigation keys and the temporary indexes.

#include "M61BUSCA.h"

#include "DataServer.h"
#include "M61DataSource.h"
#include "M61Edit.h"
#include "M61VGLOB.h"
#include "TableList.h"

#include <QApplication>
#include <QDate>

namespace {

// Cuts after the last backslash. A name without one comes back whole, since lastIndexOf gives -1
// and mid then starts at 0.
QString FitxerSenseCarpetaCerca(const QString& parFitxer)
{
    return parFitxer.mid(parFitxer.lastIndexOf(u'\\') + 1);
}

}  // namespace

// Fills fCampsCerca and fTagsCerca, two parallel lists in which position n is search column n. The
// caller's LlistaCamps and LlistaTags go first. When the caller named no fields, the table's first
// two take their place, the second with TAG2 only for a description search on a table with more
// than one index. A table known to the global list then adds a column for each further index that
// begins with one of its fields.
void TBuscar::PreparaTags(TM61DataSource* parDataSource)
{
    if (!parDataSource || !parDataSource->DataSet())
        return;
    TM61Taula& taula = *parDataSource->DataSet();
    const QStringList camps = taula.FieldNames();
    const QList<TIndexDef> index = taula.IndexDefs();
    if (LlistaCamps.isEmpty() && !camps.isEmpty()) {
        LlistaCamps << camps.at(0);
        LlistaTags << QStringLiteral("TAG1");
        if (camps.size() > 1) {
            LlistaCamps << camps.at(1);
            LlistaTags << (BuscarPerDescripcio && index.size() > 1 ? QStringLiteral("TAG2") : QString());
        }
    }
    fCampsCerca = LlistaCamps;
    fTagsCerca = LlistaTags;
    // The caller may give fewer tags than fields. Empty tags fill the gap, so both lists can be
    // read with the same position.
    while (fTagsCerca.size() < fCampsCerca.size())
        fTagsCerca << QString();
    const int slot = SlotTaula(taula);
    if (slot < 0)
        return;
    // Indexes up to the declared count are left to the lists above, and those after it become
    // extra columns. With 2 declared expressions and 4 indexes, t runs over 2 and 3 and gives TAG3
    // and TAG4. The loop stops at five columns, one for each search edit.
    const int declarats = ComptaExpressions(M61GLOB->Fitxers[size_t(slot)].Claus);
    for (int t = declarats; t < index.size() && fCampsCerca.size() < 5; ++t)
        for (const QString& camp : camps)
            if (ExpressioComencaPerCamp(index.at(t).Expression, camp)) {
                fCampsCerca << camp;
                fTagsCerca << QStringLiteral("TAG%1").arg(t + 1);
                // Leaves the field loop alone: the first field in table order that begins the
                // expression wins, and the next index is tried.
                break;
            }
}

// Makes a column the one being searched: empties the other edits, puts the table in the column's
// order and lays out the key that CercaColumna seeks with. It runs on each FocusIn of an edit and
// is also called directly where the focus event may not have come yet.
void TBuscar::EditEnter(int parColumna)
{
    TM61Edit* edit = EditColumna(parColumna);
    TM61Taula* taula = TaulaLlista();
    if (!edit || !taula || !taula->Active() || parColumna >= fTagsCerca.size())
        return;
    for (TM61Edit* altre : Edits())
        if (altre != edit && altre->isVisible()) {
            // Blocked, so that emptying an edit does not run EditChange through textChanged.
            QSignalBlocker bloqueig(altre);
            altre->clear();
        }
    // Coming back to an edit that still holds the pattern being scanned keeps the pattern mode.
    // With a different text the mode and the list's highlighted text are dropped.
    if (edit->text() != Lista->TexteCerca) {
        fCercaPerPatro = false;
        Lista->TexteCerca.clear();
        Lista->ColumnaTexteCerca = -1;
    }
    QString entrada = fTagsCerca.at(parColumna);
    TDefinicioIndexTemporal definicio = LlegeixEntradaTag(entrada);
    // An entry may define a temporary index instead of naming a tag. It is built at the first
    // visit, and the entry is rewritten with the tag built, so later visits find TagConstruit
    // filled. If the build throws, the entry stays as it was and the next visit tries again.
    if (definicio.EsDefinicio && definicio.TagConstruit.isEmpty()) {
        try {
            CreaIndexTemporal(*taula, definicio.Expressio);
            entrada = EntradaIndexTemporal(definicio.Expressio, taula->OrdreTemporal, DonaTagTemporal(*taula));
            fTagsCerca[parColumna] = entrada;
        } catch (const EM72Error&) {
        }
    }
    const QString tag = TagDeEntrada(entrada);
    // The order is changed only when it differs. A column without a tag leaves the table in the
    // order it had.
    if (!tag.isEmpty() && taula->IndexName().compare(tag, Qt::CaseInsensitive) != 0) {
        try {
            taula->SetIndexName(tag);
        } catch (const EM72Error&) {
        }
    }
    // Six slots hold the fixed leading parts of the key and, after them, the field being typed.
    // fNumCampsClau ends as the slot of the typed value: with two fixed parts these take slots 0
    // and 1, the typed field slot 2, and the seek uses the first three.
    fCampsClau = QStringList(6, QString());
    fValorsClau = QStringList(6, QString());
    fNumCampsClau = 0;
    // Looks up the order in force, not parColumna: when the column has no tag of its own, the
    // fixed parts come from the column whose tag is active.
    const int posicio = int(fTagsCerca.indexOf(taula->IndexName()));
    if (posicio >= 0) {
        const auto parts = PartsClauEntradaCerca(fCampsCerca.value(posicio));
        for (const auto& [camp, valor] : parts) {
            fCampsClau[fNumCampsClau] = camp;
            fValorsClau[fNumCampsClau] = valor;
            ++fNumCampsClau;
        }
    }
    if (fNumCampsClau < 6)
        fCampsClau[fNumCampsClau] = CampDeEntradaCerca(fCampsCerca.value(parColumna));
    else
        fNumCampsClau = 5;
}

// Reacts to typing only: a text set in an edit without the focus starts no search. PosaFocusIOrdre
// therefore calls CercaColumna itself after placing the initial text.
void TBuscar::EditChange(int parColumna)
{
    TM61Edit* edit = EditColumna(parColumna);
    if (edit && edit->isVisible() && (edit->hasFocus() || QApplication::focusWidget() == edit))
        CercaColumna(parColumna);
}

// Searches the list's table for the text of one edit. A pattern goes to the sequential scan of
// BuscaSeqPatro. Any other text is turned into a value of the field's type and sought in the
// index, behind the fixed key parts left by EditEnter. The data source is then told, so the list
// follows the record.
void TBuscar::CercaColumna(int parColumna)
{
    TM61Edit* edit = EditColumna(parColumna);
    TM61Taula* taula = TaulaLlista();
    if (!edit || !taula || !taula->Active() || parColumna >= fCampsCerca.size())
        return;
    // The key slots do not exist until EditEnter has run once, and fValorsClau is written by
    // position below.
    if (fCampsClau.size() < 6)
        EditEnter(parColumna);
    const QString text = edit->Valor().trimmed();
    const QString tag = TagDeEntrada(fTagsCerca.value(parColumna));
    if (!tag.isEmpty() && taula->IndexName().compare(tag, Qt::CaseInsensitive) != 0) {
        try {
            taula->SetIndexName(tag);
        } catch (const EM72Error&) {
        }
    }
    const QString camp = CampDeEntradaCerca(fCampsCerca.at(parColumna));
    const QString valor = ValorCercaTeclejat(DonaTipusCamp(*taula, camp), text, QDate::currentDate());
    fValorsClau[fNumCampsClau] = valor;
    if (EsTextPatroCerca(text)) {
        Lista->TexteCerca = text;
        Lista->ColumnaTexteCerca = parColumna;
        fCercaPerPatro = true;
        // The scan processes events, so typing can arrive here while it is still running. It must
        // not be started inside itself: the flag makes the running loop go round again with the
        // new text.
        if (fCercantPatro)
            fRepetirCerca = true;
        else
            BuscaSeqPatro(text, 1, true);
    } else {
        fCercaPerPatro = false;
        Lista->TexteCerca.clear();
        Lista->ColumnaTexteCerca = -1;
        try {
            // A length of fNumCampsClau + 1 takes in the typed field as well as the fixed parts
            // before it.
            BuscaRegistreAproximat(*taula, taula->IndexName(), fCampsClau.mid(0, fNumCampsClau + 1),
                                   fValorsClau.mid(0, fNumCampsClau + 1));
        } catch (const EM72Error&) {
        }
    }
    if (Lista->DataSource())
        Lista->DataSource()->NotificaCanvi();
    Lista->Refresca();
}

// Chooses the edit that starts with the focus, the order of the table and the first record shown.
// The cases are, in turn: a description column asked for by the caller, an initial text for the
// code edit, and neither. parAlPrimer moves to the first record where no initial text is going to
// be sought.
void TBuscar::PosaFocusIOrdre(TM61DataSource* parDataSource, bool parAlPrimer)
{
    TM61Taula* taula = parDataSource ? parDataSource->DataSet() : nullptr;
    if (!taula || !taula->Active())
        return;
    auto posaTag = [&](int parColumna) {
        const QString tag = TagDeEntrada(fTagsCerca.value(parColumna));
        if (tag.isEmpty())
            return;
        try {
            taula->SetIndexName(tag);
        } catch (const EM72Error&) {
        }
    };
    auto alPrimer = [&] {
        taula->First();
        parDataSource->NotificaCanvi();
    };
    if (ColumnaInicial != 0 && BuscarPerDescripcio && EditColumna(ColumnaInicial)) {
        TM61Edit* edit = EditColumna(ColumnaInicial);
        edit->setFocus();
        // Called directly because a window not yet active may not get the FocusIn event that would
        // run it.
        EditEnter(ColumnaInicial);
        posaTag(ColumnaInicial);
        if (parAlPrimer && TextInicial.isEmpty())
            alPrimer();
        {
            // The text is set silently and sought once, by the call to CercaColumna below.
            QSignalBlocker bloqueig(edit);
            edit->setText(TextInicial);
        }
        edit->setCursorPosition(int(edit->text().size()));
        if (!TextInicial.isEmpty())
            CercaColumna(ColumnaInicial);
    } else if (!TextInicial.isEmpty()) {
        CodiBusca->setFocus();
        EditEnter(0);
        {
            QSignalBlocker bloqueig(CodiBusca);
            CodiBusca->clear();
        }
        posaTag(0);
        // The initial text belongs to ColumnaInicial. If that is another column but the search is
        // not by description, the code edit stays empty and nothing is sought.
        if (ColumnaInicial == 0) {
            QString text = TextInicial;
            const int tipus = int(CodiBusca->EditTipus());
            // For edit types 1 to 12 the hyphens are taken out before the seek: "12-3" is searched
            // as "123".
            if (tipus >= 1 && tipus <= 12)
                text.remove(u'-');
            {
                QSignalBlocker bloqueig(CodiBusca);
                CodiBusca->setText(text);
            }
            CodiBusca->setCursorPosition(int(text.size()));
            // The edit's change starts the seek as typing does, even before the window is active.
            CercaColumna(0);
        }
    } else {
        // A description search starts in the column tagged TAG2. Position 0, or no such tag, falls
        // to the code edit.
        const int columna = BuscarPerDescripcio ? int(LlistaTags.indexOf(QStringLiteral("TAG2"))) : -1;
        if (columna >= 1 && columna <= 4) {
            EditColumna(columna)->setFocus();
            EditEnter(columna);
            posaTag(columna);
        } else {
            CodiBusca->setFocus();
            EditEnter(0);
        }
        if (parAlPrimer)
            alPrimer();
    }
    Lista->Refresca();
}

void TBuscar::TancaTaulaCercaSeq()
{
    if (TaulaCercaSeq.Active()) {
        // The range must go before the cursor is used again: PreparaTaulaCercaSeq copies one only
        // when the list's table has it, and would not remove an old one.
        TaulaCercaSeq.SetFilter(QString());
        TaulaCercaSeq.SetFiltered(false);
        TreuRang(TaulaCercaSeq);
        TaulaCercaSeq.Close();
    }
}

// Opens a second cursor on the list's table with the same filter, index files, order and range, so
// a pattern scan can run through records while the list stays where it is. If the list has no open
// table, the cursor is left closed.
void TBuscar::PreparaTaulaCercaSeq()
{
    TM61Taula* taula = TaulaLlista();
    TancaTaulaCercaSeq();
    if (!taula || !taula->Active())
        return;
    const int slot = SlotTaula(*taula);
    if (slot >= 0) {
        AssignaTaula(TaulaCercaSeq, slot);
        TaulaCercaSeq.SetReadOnly(false);
    } else {
        TaulaCercaSeq.AssignaServidor(taula->ServidorDades);
        TaulaCercaSeq.SetSubdir(taula->Subdir());
        TaulaCercaSeq.SetTableName(taula->TableName());
        TaulaCercaSeq.SetReadOnly(taula->ReadOnly());
    }
    TaulaCercaSeq.Obre();
    TaulaCercaSeq.SetFilter(taula->Filter());
    TaulaCercaSeq.SetFiltered(taula->Filtered());
    const QStringList propis = TaulaCercaSeq.IndexFiles();
    for (const QString& fitxer : taula->IndexFiles()) {
        bool hiEs = false;
        // Compared by file name without folder or case, so that an index the cursor opened by
        // itself is not added again under another path.
        for (const QString& propi : propis)
            hiEs = hiEs || FitxerSenseCarpetaCerca(propi).compare(FitxerSenseCarpetaCerca(fitxer), Qt::CaseInsensitive) == 0;
        if (!hiEs)
            TaulaCercaSeq.AfegeixFitxerIndex(fitxer);
    }
    ActualitzaIndexDefs(TaulaCercaSeq);
    if (taula->RangActiu) {
        // The order goes first, because the range is one on that index.
        TaulaCercaSeq.SetIndexName(taula->IndexName());
        CopiaRang(TaulaCercaSeq, *taula);
    }
    TaulaCercaSeq.First();
}

// Moves the scan cursor to where the scan begins and returns the record it stood on before, or 0
// at the end of the table. Direction 1 steps forward, 2 steps back and 3 jumps to the last record,
// while parDesDelPrincipi overrides them with the first. Stepping before comparing keeps a
// repeated Down from finding the same record again.
long TBuscar::PosicionaTaulaCercaSeq(TM61Taula& parTaula, int parDireccio, bool parDesDelPrincipi)
{
    bool teTag = false;
    for (const TIndexDef& definicio : TaulaCercaSeq.Active() ? TaulaCercaSeq.IndexDefs() : QList<TIndexDef>())
        teTag = teTag || definicio.Name.compare(parTaula.IndexName(), Qt::CaseInsensitive) == 0;
    // A temporary index built after the cursor was opened is unknown to it. The cursor is then
    // opened again to pick it up before the order is set.
    if (!TaulaCercaSeq.Active() || !teTag)
        PreparaTaulaCercaSeq();
    if (!parTaula.IndexName().isEmpty())
        TaulaCercaSeq.SetIndexName(parTaula.IndexName());
    const long recordat = TaulaCercaSeq.Eof() ? 0 : DonaRecNo(TaulaCercaSeq);
    if (parDesDelPrincipi)
        TaulaCercaSeq.First();
    else if (parDireccio == 3)
        TaulaCercaSeq.Last();
    else if (parDireccio == 1)
        TaulaCercaSeq.Next();
    else
        TaulaCercaSeq.Prior();
    return recordat;
}

// Walks the scan cursor until a record matches and leaves it there, returning true. It returns
// false at the end of the table, for a non-numeric pattern, or when the pattern of a character
// field has changed in the edit.
bool TBuscar::RecorreTaulaCercaSeq(const QString& parCamp, QChar parTipus, const QString& parPatro, bool parEndavant,
                                   const TM61Edit& parEdit)
{
    const QString forma = FormaComparacioPatro(parPatro);
    quint8 comptador = 0;
    while (!(parEndavant ? TaulaCercaSeq.Eof() : TaulaCercaSeq.Bof()) && !TaulaCercaSeq.Eof()) {
        bool noNumeric = false;
        if (RegistreCoincidentPatro(parTipus, TaulaCercaSeq.FieldByName(parCamp).AsString(), parPatro, &noNumeric))
            return true;
        // A pattern that is not a number, or an edit typed into meanwhile, ends the scan.
        if (noNumeric || (parTipus == u'C' && FormaComparacioPatro(parEdit.Valor()) != forma))
            return false;
        // Every tenth record lets pending events through, so the edit goes on taking keys during a
        // long scan. This is how CercaColumna and TeclaNavegacio can be entered in the middle of
        // it.
        if (++comptador >= 10) {
            comptador = 0;
            QCoreApplication::processEvents();
        }
        if (parEndavant)
            TaulaCercaSeq.Next();
        else
            TaulaCercaSeq.Prior();
    }
    return false;
}

// Runs the pattern scan for the edit with the focus and moves the list's table to the record
// found. Directions are those of PosicionaTaulaCercaSeq, and anything but 1 scans backwards. While
// one scan runs, further calls return at once.
void TBuscar::BuscaSeqPatro(const QString& parPatro, int parDireccio, bool parDesDelPrincipi)
{
    TM61Taula* taula = TaulaLlista();
    const int columna = int(Edits().indexOf(qobject_cast<TM61Edit*>(QApplication::focusWidget())));
    if (fCercantPatro || columna < 0 || !taula || !taula->Active() || columna >= fCampsCerca.size())
        return;
    fCercantPatro = true;
    fRepetirCerca = true;
    QString patro = parPatro;
    bool desDelPrincipi = parDesDelPrincipi;
    TM61Edit* edit = EditColumna(columna);
    const QString camp = CampDeEntradaCerca(fCampsCerca.at(columna));
    while (fRepetirCerca) {
        fRepetirCerca = false;
        try {
            const long recordat = PosicionaTaulaCercaSeq(*taula, parDireccio, desDelPrincipi);
            const QChar tipus = DonaTipusCamp(TaulaCercaSeq, camp);
            const QString forma = FormaComparacioPatro(patro);
            const bool trobat = RecorreTaulaCercaSeq(camp, tipus, patro, parDireccio == 1, *edit);
            if (trobat && (tipus != u'C' || FormaComparacioPatro(edit->Valor()) == forma)) {
                // The cursors share no position, so the match is carried to the list's table by
                // record number. With no match, both return to the record remembered before the
                // scan.
                VesARegistre(*taula, DonaRecNo(TaulaCercaSeq));
            } else if (recordat > 0) {
                VesARegistre(TaulaCercaSeq, recordat);
                VesARegistre(*taula, recordat);
            }
            if (Lista->DataSource())
                Lista->DataSource()->NotificaCanvi();
            Lista->Refresca();
        } catch (const EM72Error&) {
        }
        if (fRepetirCerca) {
            const QString nou = FormaComparacioPatro(edit->Valor());
            // A pattern that only lengthens the old one goes on from the cursor's position, and
            // one that begins differently restarts at the first record. Once a scan has started
            // from the beginning, its repeats do too.
            desDelPrincipi = !nou.startsWith(FormaComparacioPatro(patro)) || desDelPrincipi;
            patro = nou;
        }
    }
    fCercantPatro = false;
}

// Returns whether the key was used. In pattern mode the arrows, page keys, Home and End look for
// the next or previous match; otherwise they move the list by record, page or end. Alt with Up or
// Down is passed on.
bool TBuscar::TeclaNavegacio(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    auto* edit = qobject_cast<TM61Edit*>(QApplication::focusWidget());
    const bool enEdit = edit && Edits().contains(edit);
    const bool nomesAlt = parModificadors == Qt::AltModifier;
    if ((parTecla == Qt::Key_Up || parTecla == Qt::Key_Down) && nomesAlt)
        return false;
    if (fCercaPerPatro && enEdit) {
        const QString patro = edit->Valor().trimmed();
        switch (parTecla) {
        case Qt::Key_PageUp:
        case Qt::Key_Up:
            BuscaSeqPatro(patro, 2, false);
            return true;
        case Qt::Key_PageDown:
        case Qt::Key_Down:
            BuscaSeqPatro(patro, 1, false);
            return true;
        case Qt::Key_End:
            BuscaSeqPatro(patro, 3, false);
            return true;
        case Qt::Key_Home:
            BuscaSeqPatro(patro, 1, true);
            return true;
        default:
            return false;
        }
    }
    TM61Taula* taula = TaulaLlista();
    switch (parTecla) {
    case Qt::Key_PageUp:
        Lista->PaginaAnterior();
        return true;
    case Qt::Key_PageDown:
        Lista->PaginaSeguent();
        return true;
    case Qt::Key_Up:
        Lista->RegistreAnterior();
        return true;
    case Qt::Key_Down:
        Lista->RegistreSeguent();
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (taula && taula->Active()) {
            if (parTecla == Qt::Key_Home)
                taula->First();
            else
                taula->Last();
            if (Lista->DataSource())
                Lista->DataSource()->NotificaCanvi();
            Lista->Refresca();
        }
        return true;
    default:
        return false;
    }
}

void TBuscar::TreuIndexsTemporals()
{
    TM61Taula* taula = TaulaLlista();
    bool treta = false;
    // Runs backwards because removeAt shifts the entries that follow.
    for (int i = int(fTagsCerca.size()) - 1; i >= 0; --i)
        if (fTagsCerca.at(i).contains(kMarcaIndexTemporal)) {
            fTagsCerca.removeAt(i);
            treta = true;
        }
    if (!treta || !taula)
        return;
    // The framework's temporary index files ("Q9...") come off both cursors and are deleted.
    for (TM61Taula* cursor : {&TaulaCercaSeq, taula})
        if (cursor->Active())
            for (const QString& fitxer : cursor->IndexFiles())
                if (FitxerSenseCarpetaCerca(fitxer).startsWith(QLatin1String("Q9"), Qt::CaseInsensitive)) {
                    // The order is released before its file is closed when it is the one in use.
                    if (cursor->IndexName().compare(NomSenseCarpetaNiExtensio(fitxer), Qt::CaseInsensitive) == 0)
                        cursor->SetIndexName(QString());
                    cursor->TancaIndex(fitxer);
                }
    // Deleting comes last, once neither cursor holds the file open.
    try {
        EsborraIndexTemporal(*taula);
    } catch (const EM72Error&) {
    }
}
