#pragma once

// The mailing builder: one text of the correspondence window turned into messages, one for a
// single recipient or one per row of a recipient query. Each message is the text merged with its
// recipient's data, with the e-mail footer or the letter's letterhead, packed with its
// attachments into a SPOOLER row in state "A" (e-mail and fax, sent by the spooler); letters are
// printed at once and a preview shows the first message, both from an in-memory copy of the
// table. The merge editor below does the merge; it also merges the company's text letterhead.

#include "Llistats.Motor.Informe.h"
#include "MailMerge.h"
#include "RichTextEditor.h"
#include "SendingThread.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class DbConnection;
class DbQuery;
class tLLImpressora;
class tM72ConsultaDestinataris;
class tM72Taula;

// The RTF editor that performs the correspondence merge: every merge field of its text (body,
// headers and footers) takes the value OnMailMergeGetText gives it.
class tM72EditorRTFambFuncioMergePerCorrespondencia : public tM72EditorRTF {
    Q_OBJECT
public:
    explicit tM72EditorRTFambFuncioMergePerCorrespondencia(QWidget* parOwner = nullptr);
    ~tM72EditorRTFambFuncioMergePerCorrespondencia() override;

    // The next answer a "??" field takes.
    int IndexPreguntaGLOBAL = 0;
    // The answers given in the questions window, in question order.
    QList<PreguntesList> LlistaEditPreguntesGLOBALS;
    // The recipient row whose fields feed the merge; none.
    const DbQuery* QueryMerge = nullptr;

    // The merge callback: (editor, field name as stored, its current text) -> value.
    using tMailMergeGetText =
        std::function<QString(tM72EditorRTFambFuncioMergePerCorrespondencia& parSender, const QString& parNomCamp,
                              const QString& parContingut)>;
    tMailMergeGetText OnMailMergeGetText;

    // Replaces every merge field of the text by the callback's value (nothing without one) and
    // lays the text out again.
    void FesMailMerge();
    // The same over a text of its own (a copy not shown in any editor, laid out by no one), with
    // this editor's callback and answers.
    void FesMailMerge(rtf::RichText& parText);
    // A text without a visible character in its body.
    bool EsBuit() const;
};

// The copies a mailing's messages are merged on, one after another. A merge keeps each field's
// place, name and format, so one copy takes every recipient's values in turn: the text is copied
// again only where it has questions (answering them gives a text of its own) or where the last
// merge left other fields or paragraphs than the text has (a value with a paragraph break).
class tM72CopiesFusio {
public:
    explicit tM72CopiesFusio(const rtf::RichText& parTexte);
    // The copy for the next message; a fresh one when parNova (a message that adds a footer or a
    // letterhead to it).
    rtf::RichText& Copia(bool parNova = false);

private:
    const rtf::RichText& fTexte;
    QStringList fCamps;
    bool fReutilitzable = false;
    std::optional<rtf::RichText> fCopia;
};

// The merge callback of messages: the working date for FECHPROG, else the initial data, else the
// recipient row's field, else for a "??" field the next answer; blank values and errors give one
// space.
QString RTFMailMergeGetTextCorrespondencia(tM72EditorRTFambFuncioMergePerCorrespondencia& parSender,
                                           const QString& parNomCamp, const QString& parContingut);
// The merge callback of letterheads: the initial data only (the field's text stays otherwise).
QString RTFMailMergeGetTextMembrete(tM72EditorRTFambFuncioMergePerCorrespondencia& parSender,
                                    const QString& parNomCamp, const QString& parContingut);

// Places the company's text letterhead (I_MEMBRTXT, else the master "M72MembreteMasterTxt") as
// the editor's header and merges it with the initial data; nothing without an open company.
void AplicaMembreteTextes(tM72EditorRTF& parEditor);

// The results of the builder.
inline constexpr int cEnviamentsCreats = 1;
inline constexpr int cEnviamentsErrorCompte = 3;
inline constexpr int cEnviamentsCapMissatge = 7;
inline constexpr int cEnviamentsEnviarDesDePreview = 14;

// Builds the messages of a mailing.
// parPreview: only the first message, into memory, shown on screen.
// parMembreteActivat: print the letter's letterhead / add the e-mail footer.
// parConnexio: handed to the message report of previews and letters (unused otherwise).
// parNumEnviamentSerie: -1 single message; else the chosen recipient kind of a serial mailing.
// parCamp...: field names of the recipient query (an empty name skips that value).
// parLogClients: asked by the window; no effect in this program.
// parIdioma ... parEmpresa: the single recipient's values.
// parAdjunts: the attachment control's list (a per-recipient report may replace its first file).
// parMissatge: the editor holding the text.
// parDiaHora: S_DIAHORA of the new rows ("yyyyMMddhhmmss"; empty: as soon as possible).
// parImpressora: the caller's printer (letters print through the report's own printer choice).
// parTaulaSpooler: the open table SPOOLER of the correspondence connection (none: the builder
// appends through a table of its own on the main context's correspondence connection).
// parQuery: the recipient query (read on a connection of its own, read only): the rows of a serial
// mailing, or the single recipient's row whose fields feed the merge; none for a form addressed by
// hand.
// Result: cEnviamentsCreats, cEnviamentsErrorCompte (the recipient count failed, nothing done),
// cEnviamentsCapMissatge (no message built) or cEnviamentsEnviarDesDePreview. An attachment
// that cannot be read raises EM72Error; rows already posted stay.
int CreaEnviamentsSpooler(bool parPreview, bool parMembreteActivat, DbConnection* parConnexio, int parNumEnviamentSerie,
                          const QString& parCampIdioma, const QString& parCampPais, const QString& parCampLocalitat,
                          const QString& parCampDomicili, const QString& parCampFax, const QString& parCampEMail,
                          const QString& parCampPersona, const QString& parCampEmpresa, bool parLogClients,
                          int parIdioma, const QString& parPais, const QString& parLocalitat,
                          const QString& parDomicili, const QString& parFax, const QString& parEMail,
                          const QString& parPersona, const QString& parEmpresa,
                          tM72CorrespondenciaTipusEnviament parTipusEnviament, tM72LlistaAdjunts& parAdjunts,
                          tM72EditorRTF& parMissatge, const QString& parAsunto, const QString& parDiaHora,
                          tLLImpressora* parImpressora, tM72Taula* parTaulaSpooler,
                          tM72ConsultaDestinataris* parQuery);
