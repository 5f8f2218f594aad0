/*
 * Builds the frame in which one payee of model 180 is edited, and offers it to the registry of
 * payee frames. The constructor creates the controls in three groups, each control given the name
 * of its payee field, and then attaches the validators. CodiCercaFocus later tells which search
 * belongs to the control in use. InstallaMarcPerceptor180 registers a factory that creates the
 * frame and hands out the controls its users need.
 */
#include "TX.Declaracio180.Detall.h"

#include "PassiveControls.h"
#include "PayeeFrameRegistry.h"
#include "QuestionControl.h"
#include "TX.Declaracio180.h"
#include "TX.FinestresInformatives.h"
#include "TX.Perceptors.Claus.h"
#include "TX.Valida.RefCadastral.h"
#include "TypedEdit.h"

// All coordinates count from this widget, not from the group drawn around a control. The groups
// cover heights 0 to 50, 54 to 186 and 190 to 248, inside the minimum of 250. Controls in a line
// are mostly 6 apart: NifPerceptor starts at 6 and is 86 wide, so Perceptor starts at 98. Moving
// or widening one means shifting those to its right.
TDetallADeclaracio180::TDetallADeclaracio180(QWidget* parent) : tDetallDeclaracioABS(parent)
{
    setObjectName(QStringLiteral("DetallDeclaracio180"));
    setMinimumSize(640, 250);
    // Qt's default tab order follows creation, so a control inserted among these also takes that
    // place when tabbing.
    MarcPerceptors = MarcInformativa(this, QStringLiteral("MarcPerceptors"), QString(), 0, 0, 636, 50);
    NifPerceptor = EditorInformativa(this, QStringLiteral("NifPerceptor"), QStringLiteral("R_NIF_DEC"), tCaracter, 9,
                                     QStringLiteral("NIF Perceptor"), 6, 4, 86);
    Perceptor = EditorInformativa(this, QStringLiteral("Perceptor"), QStringLiteral("R_NOMBRE"), tCaracter, 40,
                                  QStringLiteral("&Perceptor"), 98, 4, 196);
    Provincia = PreguntaInformativa(this, QStringLiteral("Provincia"), QStringLiteral("R_PROVIN"), tM72PregProvincies,
                                    QStringLiteral("Provincia"), 300, 4, 110);
    // The letter after "&" is the keyboard shortcut. P, M, E, D and A are in use in this frame, so
    // a new label needs another one.
    Modalidad = PreguntaInformativa(this, QStringLiteral("Modalidad"), QStringLiteral("R_MODALID"),
                                    tM72PregTXDeclaracio180Modalitat, QStringLiteral("&Modalidad"), 416, 4, 156);
    Exercici = EditorInformativa(this, QStringLiteral("Exercici"), QStringLiteral("R_EJER_DEV"), tNumericPositiu, 4,
                                 QStringLiteral("&Ejercicio"), 578, 4, 52);
    Exercici->setToolTip(QStringLiteral("(Cumplimentar sólo para ejercicios anteriores)"));

    MarcAdrecaImm = MarcInformativa(this, QStringLiteral("MarcAdrecaImm"), QStringLiteral("&Direccion del Inmueble"), 0,
                                    54, 636, 132);
    // The lines of this group lie 40 apart, at 68, 108 and 148.
    Situacio = PreguntaInformativa(this, QStringLiteral("Situacio"), QStringLiteral("R_SITUACIO"),
                                   tM72PregTXDeclaracio180Situacio, QStringLiteral("Situación"), 6, 68, 84);
    RefCadastral = EditorInformativa(this, QStringLiteral("RefCadastral"), QStringLiteral("R_REF_CAT"), tCaracter, 25,
                                     QStringLiteral("Ref. Catastral"), 96, 68, 170);
    TipVia = EditorInformativa(this, QStringLiteral("TipVia"), QStringLiteral("R_V_TIPO"), tCaracter, 5,
                               QStringLiteral("Tipo vía"), 272, 68, 48);
    NomVia = EditorInformativa(this, QStringLiteral("NomVia"), QStringLiteral("R_V_NOM"), tCaracter, 30,
                               QStringLiteral("Nombre de la vía pública"), 326, 68, 176);
    TipNum = EditorInformativa(this, QStringLiteral("TipNum"), QStringLiteral("R_V_TNUM"), tCaracter, 3,
                               QStringLiteral("Tipo Núm."), 508, 68, 56);
    NumCasa = EditorInformativa(this, QStringLiteral("NumCasa"), QStringLiteral("R_V_NUMERO"), tNumericPositiu, 5,
                                QStringLiteral("Núm. casa"), 570, 68, 60);
    CalifN = EditorInformativa(this, QStringLiteral("CalifN"), QStringLiteral("R_V_CNUM"), tCaracter, 3,
                               QStringLiteral("Calif.N."), 6, 108, 44);
    Bloc = EditorInformativa(this, QStringLiteral("Bloc"), QStringLiteral("R_V_BLOQUE"), tCaracter, 3,
                             QStringLiteral("Bloque"), 56, 108, 44);
    Portal = EditorInformativa(this, QStringLiteral("Portal"), QStringLiteral("R_V_PORTAL"), tCaracter, 3,
                               QStringLiteral("Portal"), 106, 108, 44);
    Escala = EditorInformativa(this, QStringLiteral("Escala"), QStringLiteral("R_V_ESCAL"), tCaracter, 3,
                               QStringLiteral("Escalera"), 156, 108, 50);
    Pis = EditorInformativa(this, QStringLiteral("Pis"), QStringLiteral("R_V_PISO"), tCaracter, 3,
                            QStringLiteral("Planta"), 212, 108, 44);
    Porta = EditorInformativa(this, QStringLiteral("Porta"), QStringLiteral("R_V_PUERTA"), tCaracter, 3,
                              QStringLiteral("Puerta"), 262, 108, 44);
    ComplDom = EditorInformativa(this, QStringLiteral("ComplDom"), QStringLiteral("R_V_COMPL"), tCaracter, 20,
                                 QStringLiteral("Complemento Domicilio"), 312, 108, 150);
    // Kept as a character field although it takes only digits, because a leading zero belongs to
    // the code, as in 08001.
    CPostal = EditorInformativa(this, QStringLiteral("CPostal"), QStringLiteral("R_CP"), tCaracter, 5,
                                QStringLiteral("C.Postal"), 468, 108, 60);
    // Limits typing to the ten digits.
    for (char c = '0'; c <= '9'; ++c)
        CPostal->CaractersValids.insert(QChar::fromLatin1(c));
    // Rewrites the text in place through CodiPostal180 and always accepts it, so this step never
    // holds the user in the field.
    CPostal->OnValida = [](tM72Edit*, QString& parText, bool) {
        parText = CodiPostal180(parText);
        return true;
    };
    // The property's province, stored in R_PROV_ALQ. It asks the same question as the payee's own
    // province in R_PROVIN, and the two must not be mixed up.
    ProviImm = PreguntaInformativa(this, QStringLiteral("ProviImm"), QStringLiteral("R_PROV_ALQ"), tM72PregProvincies,
                                   QStringLiteral("Provincia"), 534, 108, 96);
    Localitat = EditorInformativa(this, QStringLiteral("Localitat"), QStringLiteral("R_LOCALID"), tCaracter, 24,
                                  QStringLiteral("Localidad / Población (si es distinta del municipio)"), 6, 148, 290);
    Municipi = EditorInformativa(this, QStringLiteral("Municipi"), QStringLiteral("R_MUNICIP"), tCaracter, 24,
                                 QStringLiteral("Nombre/Código Municipio"), 302, 148, 200);
    // Has no label of its own: it sits right after Municipi, which ends at 502 and whose caption
    // covers both name and code.
    CodMun = EditorInformativa(this, QStringLiteral("CodMun"), QStringLiteral("R_COD_MU"), tCaracter, 5, QString(), 508,
                               148, 60);

    MarcDAddicionals = MarcInformativa(this, QStringLiteral("MarcDAddicionals"), QStringLiteral("Datos &Adicionales"), 0,
                                       190, 636, 58);
    NifRepresentant = EditorInformativa(this, QStringLiteral("NifRepresentant"), QStringLiteral("R_NIF_REP"), tCaracter,
                                        9, QStringLiteral("NIF Representante"), 6, 204, 100);

    // Key fields are typed only while a row is added; the name always.
    for (QWidget* clau : {static_cast<QWidget*>(NifPerceptor), static_cast<QWidget*>(RefCadastral),
                          static_cast<QWidget*>(Modalidad), static_cast<QWidget*>(Exercici)})
        clau->setProperty("Tag", 1);
    // Validators are attached once all the controls exist. Both NIF fields share one validator and
    // differ only in its flag.
    NifPerceptor->OnValida = ValidaNifInformativa(false);
    NifRepresentant->OnValida = ValidaNifInformativa(true);
    RefCadastral->OnValida = [](tM72Edit* parSender, QString& parText, bool parMostrar) {
        // A blank reference is accepted here and never reaches the cadastral check, so the field
        // may stay empty.
        if (parText.trimmed().isEmpty())
            return true;
        // The validator gets both the editor's present text and the text being validated, along
        // with the flag that came with the call.
        return ValidaReferenciaCadastral(parSender->text(), parText, parMostrar);
    };
    Exercici->OnValida = [](tM72Edit*, QString& parText, bool) { return ValidaExerciciMeritacio(parText); };
}

// Gives the search code of the control that has the focus, or 0 when none of the searchable ones
// has it.
int TDetallADeclaracio180::CodiCercaFocus() const
{
    // Both province questions share code 10073, so the code alone does not tell which of them
    // asked. A new searchable question needs its pair here, or it falls through to 0.
    const std::pair<tM72Preg*, int> codis[] = {
        {Modalidad, 10120}, {Provincia, 10073}, {Situacio, 10123}, {ProviImm, 10073}};
    for (const auto& [pregunta, codi] : codis)
        if (pregunta->Focused())
            return codi;
    // CodMun is an editor and not a question, so it is tested apart, with Qt's own focus check.
    if (CodMun->hasFocus())
        return 10244;
    return 0;
}

void InstallaMarcPerceptor180()
{
    RegistraMarcPerceptor(QStringLiteral("180"), [](QWidget* parPare) {
        // The frame belongs to its Qt parent, which deletes it; the pointers handed out are valid
        // only as long as it lives.
        auto* marc = new TDetallADeclaracio180(parPare);
        // The values are matched by position. The last three all come from EditorInformativa, so
        // swapping them could pass the compiler unnoticed.
        return tTXMarcPerceptor{marc, marc->MarcPerceptors, marc->NifPerceptor, marc->Perceptor, marc->CPostal};
    });
}
