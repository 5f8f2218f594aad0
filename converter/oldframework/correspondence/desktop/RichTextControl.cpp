/*
 * Extends the framework's RTF editor with loading from streams, files and table fields. The
 * loaders report through a bool, which is false here, and keys go to the base editor.
 */
#include "RichTextControl.h"

#include <QIODevice>
#include <QKeyEvent>

TM61WPRichText::TM61WPRichText(QWidget* parent) : tM72EditorRTF(parent) {}
void TM61WPRichText::NotificaFinestraPrincipal(bool) {}
void TM61WPRichText::AjustaCampsFusio() {}
bool TM61WPRichText::CarregaDeStream(QIODevice&, const QString&, bool) { return false; }
bool TM61WPRichText::CarregaDeFitxer(const QString&, bool, const QString&) { return false; }
void TM61WPRichText::keyPressEvent(QKeyEvent* event) { tM72EditorRTF::keyPressEvent(event); }
bool TM61WPRichText::LlegeixBytes(const QByteArray&, const QString&, bool) { return false; }
// Gives a default page set-up by value, so changing the result affects no one else.
rtf::PageSetup PaginaRTFM61() { return {}; }
bool CarregaEditorRTFDeCamp(TM61WPRichText&, TM61Taula&, const QString&) { return false; }
