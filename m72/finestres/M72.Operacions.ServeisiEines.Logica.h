#pragma once

// The rules of the program information and services windows: the maker's addresses (settings,
// empty by default: their links stay disabled), the language folder of its pages, when a
// suggestion may still be sent, the update interval, the server version line and which links
// a document may open.

#include "M72.Defs.Tipus.h"

#include <QDate>
#include <QString>
#include <QVariantList>

// The maker's hosts and addresses, read from the installation's settings "FABRICANTE.INI"
// (section [Fabricante]); what is missing stays empty.
struct tM72AdrecesFabricant {
    QString Web;            // "Web": the maker's web site, e.g. "https://host"
    QString WebCatala;      // "WebCatalan"
    QString EMail;          // "EMail": general address
    QString EMailCatala;    // "EMailCatalan"
    QString EMailSuport;    // "EMailSoporte"
    QString EMailSuport48;  // "EMailSoporte48"
    QString EMailSuggeriments;  // "EMailSugerencias"
    QString XarxaSocial;    // "RedSocial"
    QString Direccio, TelefonFax, NomFabricant;

    static tM72AdrecesFabricant Llegeix(const QString& parFitxer);
};

// "/cat/" for Catalan (language 2), "/esp/" otherwise.
QString DonaCarpetaIdiomaWeb(int parIdioma);
// A suggestion is accepted while today is at most 124 days after the build date ("dd/mm/yy").
bool SuggerimentsPermesos(const QString& parDataCompilacio, const QDate& parAvui);
// The typed interval of the automatic update search: 1 to 365, anything else not positive 1.
int LimitaIntervalDies(const QString& parText);
// The web page of a service link: the site + language folder + page.
QString AdrecaPagina(const QString& parWeb, int parIdioma, const QString& parPagina);
// The customer area: "/intraweb" in Spanish, "/intraweb/indexcat.php" in Catalan.
QString AdrecaIntraWeb(const QString& parWeb, int parIdioma);
// The server version line: "MY" or "FB" alone, or with the engine's version; on Firebird
// " / UDF" and the server functions' version when the server gave one; "-SSL" over TLS.
QString TextVersioServidor(bool parMySql, const tM72ArrayOfVariant& parValors, const QString& parXifratSsl);
// A link of the improvements document opens only as a web address (http or https).
bool EnllacObrible(const QString& parAdreca);
