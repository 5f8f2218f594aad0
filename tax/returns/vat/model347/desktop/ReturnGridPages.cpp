/*
 * Builds and fills the pieces a return window puts on its pages: labels, numbered summary boxes,
 * read-only grid columns and a snapshot of a detail panel's values. CreaResumCaselles files each
 * box it makes in the caller's map under its field, and MostraResumCaselles later walks that same
 * map, so the boxes must be created first. PosaTipusCamp completes a column description from the
 * table definitions before PosaColumnesReixa hands the finished list to the grid's callback.
 * Nothing is kept here between calls.
 */
#include "ReturnGridPages.h"

#include "ChoiceFields.h"
#include "DBGrid.h"
#include "GridCellProperties.h"
#include "M72.BD.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Regional.h"
#include "M72.Defs.Taula.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"
#include "QuestionControl.h"
#include "TypedEdit.h"

#include <QFont>
#include <QGridLayout>

tM72Label* EtiquetaDetall(QWidget* parPare, const QString& parText, bool parNegreta, QWidget* parBuddy)
{
    auto* l = new tM72Label(parPare);
    // Without a buddy there is no control for a shortcut to focus, so every ampersand is dropped
    // from the text, even a doubled one.
    l->setText(parBuddy ? parText : QString(parText).remove(u'&'));
    if (parBuddy)
        l->setBuddy(parBuddy);
    if (parNegreta) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

void CreaResumCaselles(QWidget* parPanell, const QColor& parColor, int parTitol,
                       const std::vector<std::pair<const char*, int>>& parCaselles,
                       std::map<QString, tM72Descripcio*>& parResum)
{
    auto* graella = new QGridLayout(parPanell);
    graella->setContentsMargins(8, 8, 8, 8);
    graella->setHorizontalSpacing(8);
    graella->addWidget(EtiquetaDetall(parPanell, TextPrograma(parTitol), true), 0, 0, 1, 3);
    int fila = 1;
    for (const auto& [camp, texte] : parCaselles) {
        // The box number is the row, padded to two digits: row 1 gives [01], row 12 gives [12].
        // The order of parCaselles therefore decides the numbering.
        graella->addWidget(EtiquetaDetall(parPanell, QStringLiteral("[%1]").arg(fila, 2, 10, QChar(u'0'))), fila, 0);
        graella->addWidget(EtiquetaDetall(parPanell, TextPrograma(texte)), fila, 1);
        auto* d = new tM72Descripcio(parPanell);
        d->setObjectName(QLatin1String(camp));
        d->setFixedSize(130, 20);
        d->PosaColorMarc(DonaColorClar(parColor));
        graella->addWidget(d, fila, 2);
        parResum[QLatin1String(camp)] = d;
        ++fila;
    }
    // The empty column 3 and the empty row after the last box take the spare space, which keeps
    // the boxes together at the top left.
    graella->setColumnStretch(3, 1);
    graella->setRowStretch(fila, 1);
}

void MostraResumCaselles(std::map<QString, tM72Descripcio*>& parResum, const tM72Taula* parDeclaracio)
{
    for (auto& [camp, panell] : parResum) {
        if (!parDeclaracio) {
            panell->PosaCaption(QString());
            continue;
        }
        const QVariant valor = parDeclaracio->FieldByName(camp);
        // The counts pass through the money formatter and keep only what precedes the decimal
        // separator, so 12 formatted as 12,00 shows as 12. A null count converts to 0.
        if (camp == QLatin1String("D_001") || camp == QLatin1String("D_003"))
            panell->PosaCaption(FormataImportMoneda(false, Money(valor.toLongLong()))
                                    .section(FormatRegionalActual().SeparadorDecimal, 0, 0));
        else
            panell->PosaCaption(FormataImportMoneda(true, valor.isNull() ? Money() : Money::fromVariant(valor)));
    }
}

void PosaTipusCamp(tM72GridPropietatsCelda& parColumna, const QString& parTaula)
{
    const int index = ThreadPrincipal()->QuinaTaulaEs(parTaula);
    const tM72DefinicioCamps* def = index >= 0 ? ThreadPrincipal()->Taules[index].DefCamps.get() : nullptr;
    // An unknown table or field leaves type, length and decimals as the caller set them.
    if (!def || def->IndexOf(parColumna.CampTaula) < 0)
        return;
    const tM72DefinicioCamp* camp = def->Items(def->IndexOf(parColumna.CampTaula));
    parColumna.Tipus = camp->Tipus;
    parColumna.Longitud = camp->Longitud;
    parColumna.Decimals = camp->Decimals;
}

void PosaColumnesReixa(tM72DBGrid* parReixa, const std::vector<tM72GridPropietatsCelda>& parColumnes)
{
    // The callback owns a copy of the list, so the caller may pass a local vector that is gone
    // when the grid asks. A column index outside the list leaves the properties untouched.
    parReixa->OnObtePropietatsDBCelda = [parColumnes](tM72DBGrid*, tM72GridPropietatsCelda& parPropietats, int parCol,
                                                      const QVariantList&, const QVariantList&) {
        if (parCol < 0 || parCol >= int(parColumnes.size()))
            return;
        const tM72GridPropietatsCelda& c = parColumnes[std::size_t(parCol)];
        parPropietats.CampTaula = c.CampTaula;
        parPropietats.Visible = c.Visible;
        parPropietats.Editable = false;
        parPropietats.TitolNumIdioma = c.TitolNumIdioma;
        parPropietats.AmpladaPixelsForcada = c.AmpladaPixelsForcada;
        parPropietats.AmpladaAutomatica = c.AmpladaAutomatica;
        parPropietats.Ordenable = c.Ordenable;
        parPropietats.Tipus = c.Tipus;
        parPropietats.Longitud = c.Longitud;
        parPropietats.Decimals = c.Decimals;
    };
}

QVariantMap ValorsEditorsDetall(const QWidget* parPanell)
{
    QVariantMap valors;
    if (!parPanell)
        return valors;
    // findChildren searches the whole depth and so also finds an edit nested in a question. Such
    // edits are skipped here because the question itself supplies the value below.
    const auto dinsPregunta = [](const QWidget* w) {
        for (const QWidget* pare = w->parentWidget(); pare; pare = pare->parentWidget())
            if (qobject_cast<const tM72Preg*>(pare))
                return true;
        return false;
    };
    for (const tM72Edit* e : parPanell->findChildren<tM72Edit*>())
        if (!e->objectName().isEmpty() && !dinsPregunta(e))
            valors.insert(e->objectName(), e->text());
    for (const tM72Preg* p : parPanell->findChildren<tM72Preg*>())
        valors.insert(p->objectName(), p->Text());
    for (const tM72CheckBox* c : parPanell->findChildren<tM72CheckBox*>())
        valors.insert(c->objectName(), c->Checked() ? c->ItemFitxerValorChecked : c->ItemFitxerValorNoChecked);
    return valors;
}
