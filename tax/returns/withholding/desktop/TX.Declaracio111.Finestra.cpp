/*
 * Lays out the window of model 111 from a small table of rows and connects it to its back end and
 * its recalculation. The return window base drives it through the overrides: Recalcula works on
 * the return's table, MostraResultat then reads the computed boxes back from that table into two
 * panels, and DControlActiu decides whether an editor is open. The panels hold no amounts of their
 * own, so a changed box shows in them only after both steps.
 */
#include "TX.Declaracio111.Finestra.h"

#include "M72.Defs.Taula.h"
#include "PassiveControls.h"
#include "TX.CasellesFinestra.h"
#include "TX.Declaracio111.h"
#include "TypedEdit.h"

QPointer<TTXMantenimentDeclaracio111MF> TXMantenimentDeclaracio111MF;

namespace {

// The left edges of the three editor columns; the number of each box stands 28 pixels to the left
// of its editor.
constexpr int cXPerceptors = 262;
constexpr int cXPercepcio = 348;
constexpr int cXRetencio = 484;
constexpr int cAltFila = 27;

}  // namespace

TTXMantenimentDeclaracio111MF::TTXMantenimentDeclaracio111MF(QWidget* aOwner, int parNumFinestra,
                                                             const tM72Opcions& parOpcions)
    : TTXMantenimentDeclaracioAbs(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("TTXMantenimentDeclaracio111MF"));
    Declaracio = QStringLiteral("111");
    MarcGeneral->PosaColorMarc(QColor(0, 117, 234));
    PosaBackEnd(new tTXMantenimentDeclaracio111_B(nullptr));

    QWidget* p = PanellCaselles;
    TitolCaselles(p, QStringLiteral("Nº Perceptores"), cXPerceptors - 20, 2, false);
    TitolCaselles(p, QStringLiteral("Percepción"), cXPercepcio + 20, 2, false);
    TitolCaselles(p, QStringLiteral("Retención"), cXRetencio + 20, 2, false);
    struct tFila {
        const char* Grup;
        const char* Tipus;
        int Primera;
    };
    // Each row gives the first of three consecutive boxes: payees, amount and withholding. The
    // number is stored instead of worked out from the row, because the last row jumps from [18] to
    // [25].
    const tFila files[] = {{"TRABAJO", "Dinerarios", 1},
                           {"", "Especie", 4},
                           {"ACTIVIDADES ECONÓMICAS", "Dinerarios", 7},
                           {"", "Especie", 10},
                           {"JUEGOS", "Dinerarios", 13},
                           {"", "Especie", 16},
                           {"IMAGEN", "Contraprestaciones", 25}};
    int y = 20;
    for (const tFila& fila : files) {
        // An empty group marks the second row of the group above, which already has its title.
        if (*fila.Grup) {
            // A group's name spans its rows.
            tM72Label* grup = TitolCaselles(p, QString::fromUtf8(fila.Grup), 8, y + 4);
            grup->setWordWrap(true);
            // Replaces the position given by TitolCaselles; the wrapped title gets a height of two
            // rows less a margin, 2 * 27 - 4 = 50.
            grup->setGeometry(8, y + 2, 108, 2 * cAltFila - 4);
            grup->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        TitolCaselles(p, QString::fromUtf8(fila.Tipus), 120, y + 4, false);
        for (int c = 0; c < 3; ++c) {
            // For the row that starts at 7, column 1 gives box 8: padded to "08", it is labelled
            // "[08]" and its editor is named "D_008", in the column at x 348.
            const int numero = fila.Primera + c;
            const QString casella = QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
            const int x = c == 0 ? cXPerceptors : c == 1 ? cXPercepcio : cXRetencio;
            EtiquetaCasella(p, y, u'[' + casella + u']', QString(), x - 28);
            // Appended in box order, but the index is not always the number less one: [18] is at
            // 17 and [25] follows at 18. Column 0 takes a count, the other two an amount.
            Caselles << CreaCasella(p, QStringLiteral("D_0") + casella, c == 0 ? tNumericPositiu : tMoneda, x, y,
                                    c == 0 ? 50 : 100);
        }
        y += cAltFila;
    }
    y += 4;
    EtiquetaCasella(p, y, QStringLiteral("[28]"),
                    QStringLiteral("Suma de las retenciones e ingresos a cuenta ([03] + [06] + [09] + [12] + [15] + [18] "
                                   "+ [27] )"),
                    cXRetencio - 28, 440);
    // A panel, not an editor: [28] is computed. The boxes its caption adds up are the third column
    // of each row, Primera + 2.
    Parcial28 = PanellCalculat(p, QStringLiteral("Parcial28"), cXRetencio, y, 100);
    y += cAltFila + 2;
    EtiquetaCasella(p, y, QStringLiteral("[29]"),
                    QStringLiteral("A deducir (exclusivamente en caso de declaración complementaria)"), cXRetencio - 28, 440);
    D_029 = CreaCasella(p, QStringLiteral("D_029"), tMoneda, cXRetencio, y, 100);
    y += cAltFila + 2;
    EtiquetaCasella(p, y, QStringLiteral("[30]"), QStringLiteral("RESULTADO A INGRESAR ([28] - [29])"), cXRetencio - 28, 440);
    Resultat = PanellCalculat(p, QStringLiteral("Resultat"), cXRetencio, y, 100);

    TagLlistats = cTagLlistats111;
    TagLlistaFitxa = cTagLlistaFitxa111;
    // Kept last: the overrides below use D_029, Parcial28 and Resultat, which have no value until
    // the lines above assign them.
    ObreTaulesAmbDret();
}

TTXMantenimentDeclaracio111MF::~TTXMantenimentDeclaracio111MF() = default;

bool TTXMantenimentDeclaracio111MF::Recalcula(tM72Taula& parTaulaDeclaracio)
{
    return Recalcula111(parTaulaDeclaracio);
}

void TTXMantenimentDeclaracio111MF::MostraResultat()
{
    TTXMantenimentDeclaracioAbs::MostraResultat();
    // With no return on screen the captions are emptied and the table is not read, so the figures
    // of the previous return don't linger.
    if (Estat() == etBuit || !Logica()->Carregada()) {
        Parcial28->PosaCaption(QString());
        Resultat->PosaCaption(QString());
        return;
    }
    // The two formats differ at zero: a [28] of zero leaves its panel blank, while a [30] of zero
    // is shown as an amount, since it is the outcome of the return.
    Parcial28->PosaCaption(FormataParcial(CasellaDeclaracio(Logica()->Taula, QStringLiteral("D_028"))));
    Resultat->PosaCaption(FormataResultat(CasellaDeclaracio(Logica()->Taula, QStringLiteral("D_030"))));
}

bool TTXMantenimentDeclaracio111MF::DControlActiu(QWidget* parControl)
{
    const bool base = TTXMantenimentDeclaracioAbs::DControlActiu(parControl);
    // The condition only narrows the base's answer: a control the base holds closed stays closed
    // on a complementary return too.
    if (parControl == D_029)
        return base && EsComplementaria();
    return base;
}

void TTXMantenimentDeclaracio111MF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TTXMantenimentDeclaracioAbs::fPreparaSetPosicio(parModificacions);
    // Set after the base call, so that the base's own choice for this button can't overwrite it.
    parModificacions[tBoto2LinB].pEnabled = false;
}
