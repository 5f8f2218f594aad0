/*
 * Lays out the editors of a 193 payee row and attaches the checks that run on single editors. The
 * key links them: it decides whether the accrual year is kept, which natures are accepted and
 * which search code F3 gets. The check of the row as a whole belongs to the window. The frame is
 * also registered under its model number, so it can be created without naming this class.
 */
#include "TX.Declaracio193.Detall.h"

#include "M72.Defs.Funcions.h"
#include "PassiveControls.h"
#include "PayeeFrameRegistry.h"
#include "QuestionControl.h"
#include "TX.Declaracio193.h"
#include "TX.FinestresInformatives.h"
#include "TX.Perceptors.Claus.h"
#include "TX.Valida.NIF.h"
#include "TypedEdit.h"

TDetallADeclaracio193::TDetallADeclaracio193(QWidget* parent) : tDetallDeclaracioABS(parent)
{
    setObjectName(QStringLiteral("DetallDeclaracio193"));
    setMinimumSize(564, 110);
    MarcPerceptors = MarcInformativa(this, QStringLiteral("MarcPerceptors"), QString(), 0, 0, 560, 106);
    // The label is made apart and kept in a member, and the editor gets an empty title, because
    // the window changes this text for rows of pending amounts.
    LNifPerceptor = EtiquetaInformativa(this, QStringLiteral("NIF Perceptor"), 6, 4, 150);
    NifPerceptor = EditorInformativa(this, QStringLiteral("NifPerceptor"), QStringLiteral("R_NIF_DEC"), tCaracter, 9,
                                     QString(), 6, 4, 90);
    Perceptor = EditorInformativa(this, QStringLiteral("Perceptor"), QStringLiteral("R_NOMBRE"), tCaracter, 40,
                                  QStringLiteral("&Perceptor"), 160, 4, 250);
    Clau = EditorInformativa(this, QStringLiteral("Clau"), QStringLiteral("R_CLAVE"), tCaracter, 1,
                             QStringLiteral("&Clave / "), 6, 50, 40);
    Clau->Majuscules = true;
    Naturalesa = EditorInformativa(this, QStringLiteral("Naturalesa"), QStringLiteral("R_SUBCLAVE"), tNumericPositiu, 2,
                                   QStringLiteral("Nat&uraleza"), 52, 50, 60);
    TipusPercepcio = PreguntaInformativa(this, QStringLiteral("TipusPercepcio"), QStringLiteral("R_MODALID"),
                                         tM72PregTXDeclaracio193TipusPercepcio, QStringLiteral("Tipo P&ercepción"), 118,
                                         50, 150);
    Exercici = EditorInformativa(this, QStringLiteral("Exercici"), QStringLiteral("R_EJER_DEV"), tNumericPositiu, 4,
                                 QStringLiteral("&Ejercicio"), 274, 50, 60);
    Exercici->setToolTip(QStringLiteral("Cumplimentar sólo para ejercicios anteriores"));
    NifRepresentant = EditorInformativa(this, QStringLiteral("NifRepresentant"), QStringLiteral("R_NIF_REP"), tCaracter, 9,
                                        QStringLiteral("NIF Representante"), 340, 50, 104);
    Provincia = PreguntaInformativa(this, QStringLiteral("Provincia"), QStringLiteral("R_PROVIN"), tM72PregProvincies,
                                    QStringLiteral("Provincia"), 450, 50, 104);
    // The same four values identify the row in the window's CondicionsPerceptor. The casts give
    // the list a single element type, since the editors are of two classes.
    for (QWidget* clau : {static_cast<QWidget*>(NifPerceptor), static_cast<QWidget*>(Clau),
                          static_cast<QWidget*>(Naturalesa), static_cast<QWidget*>(TipusPercepcio)})
        clau->setProperty("Tag", 1);
    // An empty NIF is refused before the confirming check is reached, whereas the representative's
    // NIF below may be left empty.
    NifPerceptor->OnValida = [](tM72Edit* parSender, QString& parText, bool) {
        return !parText.trimmed().isEmpty() && ValidaNIFAmbConfirmacio(parSender->text(), parText, false);
    };
    // The representative of pending amounts passes unchecked.
    NifRepresentant->OnValida = [](tM72Edit* parSender, QString& parText, bool) {
        const QString nif = parText.trimmed();
        if (nif.isEmpty() || nif == QLatin1String(cNifPendents193))
            return true;
        return ValidaNIFAmbConfirmacio(parSender->text(), parText, false);
    };
    // A wrong key asks for the search and is refused. A good one is written back trimmed and in
    // capitals, and the year is emptied if the key does not take one, so that no leftover year
    // stays in the row.
    Clau->OnValida = [this](tM72Edit*, QString& parText, bool) {
        const QString clau = parText.trimmed().toUpper();
        if (!EsClau193Valida(clau)) {
            DemanaCerca(10108);
            return false;
        }
        parText = clau;
        if (!Clau193AmbExerciciMeritacio(clau))
            Exercici->setText(QString());
        return true;
    };
    Naturalesa->OnValida = [this](tM72Edit*, QString& parText, bool) {
        // Passing through a number removes leading zeros, so the rule receives 2 and not 02.
        return ValidaNaturalesa193(Clau->text().trimmed(), QString::number(TexteAEnter(parText)));
    };
    Exercici->OnValida = [](tM72Edit*, QString& parText, bool) { return ValidaExerciciMeritacio(parText); };
}

int TDetallADeclaracio193::CodiCercaFocus() const
{
    if (Clau->hasFocus())
        return 10108;
    if (!Naturalesa->hasFocus())
        return 0;
    // The nature's search list depends on the key, and B and D share one. A key without a list
    // gives 0, which makes the base window disable F3.
    const QString clau = Clau->text().trimmed().toUpper();
    if (clau == QLatin1String("A"))
        return 10117;
    if (clau == QLatin1String("B") || clau == QLatin1String("D"))
        return 10118;
    if (clau == QLatin1String("C"))
        return 10119;
    return 0;
}

void InstallaMarcPerceptor193()
{
    // Only the recipe is registered here: each call makes a new frame whose Qt parent is the
    // widget passed in.
    RegistraMarcPerceptor(QStringLiteral("193"), [](QWidget* parPare) {
        auto* marc = new TDetallADeclaracio193(parPare);
        return tTXMarcPerceptor{marc, marc->MarcPerceptors, marc->NifPerceptor, marc->Perceptor, marc->Provincia};
    });
}
