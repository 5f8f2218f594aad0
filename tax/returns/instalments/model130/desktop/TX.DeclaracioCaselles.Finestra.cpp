/*
 * Turns tables of rows into editors and result panels, and fills the panels from the loaded
 * return. The box number links everything: Camp derives the field and editor key from it,
 * NomPanell the panel key, and MostraResultat works back from the panel key to the number.
 * SeccioCaselles fills both maps, so a derived window has to call it before it looks up a box.
 */
#include "TX.DeclaracioCaselles.Finestra.h"

#include "FilesCaselles.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"
#include "TypedEdit.h"

TTXMantenimentDeclaracioCasellesMF::TTXMantenimentDeclaracioCasellesMF(QWidget* aOwner, int parNumFinestra,
                                                                       const tM72Opcions& parOpcions,
                                                                       int parCasellaResultat, const QColor& parColor)
    : TTXMantenimentDeclaracioAbs(aOwner, parNumFinestra, parOpcions), fCasellaResultat(parCasellaResultat),
      fColor(parColor)
{
}

TTXMantenimentDeclaracioCasellesMF::~TTXMantenimentDeclaracioCasellesMF() = default;

QString TTXMantenimentDeclaracioCasellesMF::Camp(int parCasella)
{
    // Padded to three digits: box 7 gives "D_007".
    return QStringLiteral("D_%1").arg(parCasella, 3, 10, QLatin1Char('0'));
}

QString TTXMantenimentDeclaracioCasellesMF::NomPanell(int parCasella) const
{
    // Padded to two digits: box 4 gives "Parcial04". MostraResultat cuts off the seven letters of
    // the prefix, so a change to it must be made there too.
    return parCasella == fCasellaResultat ? QStringLiteral("Resultat")
                                          : QStringLiteral("Parcial%1").arg(parCasella, 2, 10, QLatin1Char('0'));
}

Money TTXMantenimentDeclaracioCasellesMF::ValorCamp(const QString& parCamp) const
{
    const QVariant valor = Logica()->Taula.FieldByName(parCamp);
    return valor.isNull() ? Money() : Money::fromVariant(valor);
}

void TTXMantenimentDeclaracioCasellesMF::SeccioCaselles(QWidget* parPare, const tFila* parFiles, int parNombre,
                                                        int parX, int parY, const tMidesFila& parMides)
{
    for (int i = 0; i < parNombre; ++i) {
        const tFila& f = parFiles[i];
        const int y = parY + i * 32;
        // The brackets and two digits are the form from which FilaCasella cuts the label's name.
        FilaCasella(parPare, parX, y, QStringLiteral("[%1]").arg(f.Casella, 2, 10, QLatin1Char('0')),
                    QString::fromUtf8(f.Text), parMides.Text);
        // The 36 pixels hold the box number, which FilaCasella puts 4 pixels after the caption.
        const int xCasella = parX + parMides.Text + 36;
        if (f.Editor) {
            Editors.insert(Camp(f.Casella), CreaCasella(parPare, Camp(f.Casella), tMoneda, xCasella, y, parMides.Casella));
        } else {
            auto* panell = new tM72Descripcio(parPare);
            panell->setObjectName(NomPanell(f.Casella));
            panell->setGeometry(xCasella, y - 2, parMides.Casella, 24);
            panell->PosaColorMarc(fColor);
            Panells.insert(panell->objectName(), panell);
        }
    }
}

void TTXMantenimentDeclaracioCasellesMF::MostraResultat()
{
    TTXMantenimentDeclaracioAbs::MostraResultat();
    const bool carregada = Estat() != etBuit && Logica()->Carregada();
    for (auto it = Panells.cbegin(); it != Panells.cend(); ++it) {
        if (!carregada) {
            // The caption is emptied so that the amounts of the previous return do not stay on
            // screen.
            it.value()->PosaCaption(QString());
            continue;
        }
        // "Parcial09" gives "09" and so box 9; "Resultat" has no digits and takes the number kept
        // from the constructor.
        const int casella = it.key() == QLatin1String("Resultat") ? fCasellaResultat : it.key().mid(7).toInt();
        it.value()->PosaCaption(FormataImportMoneda(casella == fCasellaResultat, ValorCamp(Camp(casella))));
    }
}
