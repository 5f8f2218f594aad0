/*
 * Builds the sending page around two controls, the attachments edit and the RTF message editor,
 * and lends them to the window by reference. The other methods change nothing and give a neutral
 * result: false, an empty text or a null pointer.
 */
#include "M72.Operacions.Correspondencia.Envios.h"

#include "M72.Controls.EditAdjunts.h"
#include "M72.Operacions.Correspondencia.h"
#include "RichTextEditor.h"

TM72CorrespondenciaEnvios::TM72CorrespondenciaEnvios(TM72Correspondencia& parFinestra, QWidget* parPare)
    : tM72PaginaCorrespondencia(parFinestra, parPare)
{
    setObjectName(QStringLiteral("TabEnvios"));
    // Both controls are children of the page, so Qt deletes them with it and the destructor has
    // nothing to free.
    fAdjunts = new tM72EditAdjunts(this);
    fAdjunts->setObjectName(QStringLiteral("EAdjuntar"));
    fEditorMissatge = new tM72EditorRTF(this);
    fEditorMissatge->setObjectName(QStringLiteral("EMissatge"));
}

TM72CorrespondenciaEnvios::~TM72CorrespondenciaEnvios() = default;

void TM72CorrespondenciaEnvios::Activada() {}

void TM72CorrespondenciaEnvios::PreparaBotons(tModificacionsAFerAControls& parModificacions)
{
    Q_UNUSED(parModificacions);
}

void TM72CorrespondenciaEnvios::ExecutaPropietats() {}

// False whatever the button, and the same goes for keys in TeclaPremuda.
bool TM72CorrespondenciaEnvios::BotoPremut(tControlsAModificar parBoto)
{
    Q_UNUSED(parBoto);
    return false;
}

bool TM72CorrespondenciaEnvios::TeclaPremuda(int parTecla, Qt::KeyboardModifiers parMods)
{
    Q_UNUSED(parTecla);
    Q_UNUSED(parMods);
    return false;
}

void TM72CorrespondenciaEnvios::BuidaFormulari() {}

void TM72CorrespondenciaEnvios::PosaEnvioEnSerie(bool parEnSerie)
{
    Q_UNUSED(parEnSerie);
}

void TM72CorrespondenciaEnvios::RefrescaCampsSerie() {}

void TM72CorrespondenciaEnvios::PosaTaulaDestinatari(const QString& parTaula)
{
    Q_UNUSED(parTaula);
}

// Empty even after PosaTaulaDestinatari, which stores nothing.
QString TM72CorrespondenciaEnvios::TaulaDestinatari() const
{
    return QString();
}

void TM72CorrespondenciaEnvios::FormaNumeroPerTaula() {}

// False for any number, which callers read as no such recipient; the form stays as it was.
bool TM72CorrespondenciaEnvios::BuscaDestinatari(const QString& parNumero)
{
    Q_UNUSED(parNumero);
    return false;
}

void TM72CorrespondenciaEnvios::HabilitaAssumpteiAdjunts(bool parHabilita)
{
    Q_UNUSED(parHabilita);
}

void TM72CorrespondenciaEnvios::PosaPaginaMissatge() {}

void TM72CorrespondenciaEnvios::CanviaMedi() {}

// This accessor and the ones down to LEmpresa return null, so a caller must test the pointer
// before using it.
tM72Edit* TM72CorrespondenciaEnvios::ENumero() const { return nullptr; }
tM72Edit* TM72CorrespondenciaEnvios::EEmpresa() const { return nullptr; }
tM72Edit* TM72CorrespondenciaEnvios::EPersona() const { return nullptr; }
tM72Edit* TM72CorrespondenciaEnvios::EEmail() const { return nullptr; }
tM72Edit* TM72CorrespondenciaEnvios::EFax() const { return nullptr; }
tM72Edit* TM72CorrespondenciaEnvios::EDomicili() const { return nullptr; }
tM72Edit* TM72CorrespondenciaEnvios::ELocalitat() const { return nullptr; }
tM72Edit* TM72CorrespondenciaEnvios::EPais() const { return nullptr; }
tM72Edit* TM72CorrespondenciaEnvios::EAsunto() const { return nullptr; }
tM72Edit* TM72CorrespondenciaEnvios::ENumGrup() const { return nullptr; }
tM72ComboBox* TM72CorrespondenciaEnvios::EDestinataris() const { return nullptr; }
QLabel* TM72CorrespondenciaEnvios::LEmpresa() const { return nullptr; }

// Unlike the pointers above, this reference and that of Adjunts are valid from construction on,
// but no longer than the page lives; callers must not delete or keep them beyond it.
tM72EditorRTF& TM72CorrespondenciaEnvios::EditorMissatge() const
{
    return *fEditorMissatge;
}

tM72EditAdjunts& TM72CorrespondenciaEnvios::Adjunts() const
{
    return *fAdjunts;
}
