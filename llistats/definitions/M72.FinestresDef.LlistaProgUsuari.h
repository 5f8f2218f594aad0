#pragma once

// User lists: the report definition that turns the marks of a list's condition into questions
// and, before each part prints, into SQL on the answers ("Expresion_Preguntas"); and the
// properties dialog that stores a list (name, access, condition) in DOCUMENTOS.

#include "M72.FinestresDef.Llista.h"
#include "M72.TrarDef.h"

enum tM72LISRDefProgramablesUsuari_TipusPregunta : quint8 {
    tM72PROGtp_Igual,
    tM72PROGtp_DesdeHasta,
    tM72PROGtp_NumeroEtiquetes,
    tM72PROGtp_FilaColumnaInicialEtiquetes,
    tM72PROGtp_NumeroCopies,
    tM72PROGtp_PreguntaUsuari
};

struct tM72MarcaCondicio {
    tM72LISRDefProgramablesUsuari_TipusPregunta Tipus = tM72PROGtp_Igual;
    QString Taula;
    QString Camp;  // the field, or the identifier of a free question
    int Inici = 0;
    int Final = 0;
};

class tM72LISRDefProgramablesUsuari : public tM72LISRDef {
public:
    using tM72LISRDef::tM72LISRDef;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;

    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                      const tM72Opcions& parOpcionsConstants) override;
    bool Previ(QObject* parPart) const override;

    // The parNumero-th mark (from 1) of the condition; false when there is none.
    static bool BuscaPreguntaCondicions(tM72DadesDeThread* parThread, const QString& parCondicio, int parNumero,
                                        tM72MarcaCondicio& parMarca);
    // The condition with each mark replaced by SQL on the answers "_PREGUSUn_" of parOpcions;
    // label, copy and free-question answers go into parOpcions as the marks ask.
    static QString ReescriuCondicio(tM72DadesDeThread* parThread, const QString& parCondicio, tM72Opcions& parOpcions,
                                    int* parEtiquetes = nullptr, int* parCopies = nullptr);
};

// The question kind of the key and name fields of subaccounts and commercial tables.
bool DonaTipusPregSegonsCamp(const QString& parTaula, const QString& parCamp, tM72PregTipus& parTipus);

class tM72DefDialegProgramablesUsuari : public tM72TrarDef {
public:
    using tM72TrarDef::tM72TrarDef;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                      const tM72Opcions& parOpcionsConstants) override;
    void ExecutaProces(tM72ParemetresProces& parParametres) override;

    // Messages of the process (an information or error text number, or the engine's text).
    std::function<void(int parText)> MissatgeText;
    std::function<void(const QString& parText)> MissatgeError;
    // The constant options the dialog was opened with.
    tM72Opcions OpcionsConstants;
};

// What the properties dialog of a stored user list or chart asks on: the tables its query reads
// (for a chart without them, those of its first chart item that has some) and the filter
// condition stored in it. Both empty for a text that is no document.
void DadesConsultaDocumentUsuari(const QByteArray& parText, QString& parTaules, QString& parCondicio);
