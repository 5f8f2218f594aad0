#pragma once

// Banks, bank accounts and IBAN: a part of the unit M72.Defs.Funcions kept apart. The built-in
// list of Spanish banks with their BIC and bank code, the two control digits of a 20-digit
// account (CCC) and the Spanish IBAN (ISO 13616). None of these routines raises for ordinary
// input: a wrong value gives false or an empty result.

#include "M72.Defs.Tipus.h"

#include <QString>

// The 171 Spanish banks, each BIC, name, four-digit bank code and short name joined by the
// character of code 1.
const tM72ArrayOfString& DonaLlistaBancs();
// The BIC of the first bank whose code reads as the same number ("49", " 0049"); empty when none.
QString DonaBICDeCodiBanc(const QString& parCodiBanc);
// Whether some bank has that BIC, both upper-cased.
bool ExisteixBIC(const QString& parBIC);
// The short name or the name of the first bank with that BIC (upper-cased); empty when none.
QString DonaNomBancDeBIC(const QString& parBIC, bool parCurt);

// Exactly 20 digits whose two control digits (positions 9 and 10) are right. Not trimmed.
bool EsCompteBancariValid(const QString& parCompte);
// Every character a digit, where positions 9 and 10 may also be "*".
bool NomesDigitsCompte(const QString& parText);
// "ES", the two check digits and the trimmed account; empty when the account is not valid.
QString CalculaIBAN(const QString& parCompte);
// The 20-character account of a 24-character IBAN starting with "ES" (any case); other text unchanged.
QString TreuPrefixIBAN(const QString& parText);
// ISO 13616 for any country: two letters, two check digits and up to 30 capitals or digits whose
// number, moved to the end with letters as 10 to 35, is 1 modulo 97. No blanks. Shows nothing.
bool EsIBANValid(const QString& parIban);
// The four-digit bank code of an account or Spanish IBAN; empty when there is none (or it is 0000).
QString DonaCodiBancDeCompte(const QString& parCompteOIBAN);
// The remainder modulo parModul of the number the digits write; every character must be a digit.
int DonaModulTexteNumeric(const QString& parDigits, int parModul);
QString InverteixTexte(const QString& parText);

// The interactive checks of a typed account or IBAN. They ask the user through the main window
// (messages 1126 and 1127, M72.Defs.Missatges.h) and may rewrite the value: upper-cased, or
// corrected when the user agrees. The result says whether the value is accepted as it stands.

// A 20-digit account (CCC): blank is accepted; a value that is no account is refused when the
// user says so; wrong control digits are proposed and, unless refused, written in (false).
bool ValidaCompte20Digits(QString& parCompte, bool parInformaCorrecte);
// A Spanish IBAN (upper-cased) is checked; a foreign one (15 characters or more, two letters
// first) is accepted unchecked; any other length is accepted unless an IBAN is required.
bool ValidaCompteBancari(QString& parValor, bool parMostrarMissatges, bool parInformaCorrecte, bool parObligaIBAN);
// A field that takes either form: a 20-digit account becomes its IBAN when right; a foreign
// IBAN is accepted unchecked (parEspanyol false); anything else is checked as an IBAN.
bool ValidaCompteOIBAN(QString& parValor, bool& parEspanyol, bool parObligaIBAN);
