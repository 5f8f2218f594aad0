#pragma once

// TM72CorrespondenciaEnvios: the sending page of the correspondence window: the recipient (one,
// or a selection in serial sending), the subject, the attachments and the RTF message, and the
// sending itself.

#include "M72.Operacions.Correspondencia.Pagina.h"

#include <QString>

class QLabel;
class tM72ComboBox;
class tM72Edit;
class tM72EditAdjunts;
class tM72EditorRTF;

class TM72CorrespondenciaEnvios : public tM72PaginaCorrespondencia {
    Q_OBJECT
public:
    TM72CorrespondenciaEnvios(TM72Correspondencia& parFinestra, QWidget* parPare);
    ~TM72CorrespondenciaEnvios() override;

    void Activada() override;
    void PreparaBotons(tModificacionsAFerAControls& parModificacions) override;
    void ExecutaPropietats() override;
    bool BotoPremut(tControlsAModificar parBoto) override;
    bool TeclaPremuda(int parTecla, Qt::KeyboardModifiers parMods) override;

    // Empties the message form (recipient, subject, attachments, message).
    void BuidaFormulari();
    // The page effects of switching single/serial sending.
    void PosaEnvioEnSerie(bool parEnSerie);
    // The serial fields shown and filled for the chosen recipient kind.
    void RefrescaCampsSerie();
    // The recipient table of the form (a table name, optionally followed by "," or "|" and more).
    void PosaTaulaDestinatari(const QString& parTaula);
    QString TaulaDestinatari() const;
    // The number edit shaped for the recipient table's first field.
    void FormaNumeroPerTaula();
    // Looks the recipient up by number and fills the form; false when there is none.
    bool BuscaDestinatari(const QString& parNumero);
    // Subject and attachments may be changed (not while a backup archive is sent).
    void HabilitaAssumpteiAdjunts(bool parHabilita);
    // The message editor's page shaped for the medium.
    void PosaPaginaMissatge();
    // The medium changed by the user (e-mail / letter).
    void CanviaMedi();

    tM72Edit* ENumero() const;
    tM72Edit* EEmpresa() const;
    tM72Edit* EPersona() const;
    tM72Edit* EEmail() const;
    tM72Edit* EFax() const;
    tM72Edit* EDomicili() const;
    tM72Edit* ELocalitat() const;
    tM72Edit* EPais() const;
    tM72Edit* EAsunto() const;
    tM72Edit* ENumGrup() const;
    // The serial recipient kinds and the number's label.
    tM72ComboBox* EDestinataris() const;
    QLabel* LEmpresa() const;
    tM72EditorRTF& EditorMissatge() const;
    tM72EditAdjunts& Adjunts() const;

private:
    tM72EditorRTF* fEditorMissatge = nullptr;
    tM72EditAdjunts* fAdjunts = nullptr;
};
