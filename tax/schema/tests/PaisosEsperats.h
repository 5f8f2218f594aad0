#pragma once

// Every row of the country table as the agency's and the program's lists give it: own code,
// name, ISO code, VAT prefix and number, without their padding; empty where the row has none.

struct PaisEsperat {
    const char* Codi;
    const char* Nom;
    const char* ISO;
    const char* PrefixIVA;
    const char* Numero;
};

inline constexpr PaisEsperat PaisosEsperats[] = {
    {"", "BANCO CENTR. EUROPEO", "XB", "", "0"},  // 1
    {"", "INSTITUC. U. EUROPEA", "XU", "", "0"},  // 2
    {"", "LUXEMBURGO (RENTAS)", "XG", "", "0"},  // 3
    {"", "ORG.INST. NO UN.EUR.", "XN", "", "0"},  // 4
    {"", "APATRIDA", "", "", "952"},  // 5
    {"", "FRANCIA METROPOLIT.", "", "", "249"},  // 6
    {"", "GUAYANA FRANCESA", "", "", "254"},  // 7
    {"", "MARTINICA", "", "", "474"},  // 8
    {"", "PUERTO RICO", "", "", "630"},  // 9
    {"", "REUNION", "", "", "638"},  // 10
    {"", "SAHARA OCCIDENTAL", "", "", "732"},  // 11
    {"", "SVALVARD Y JUAN MAY.", "", "", "744"},  // 12
    {"A", "AUSTRIA", "AT", "AT", "40"},  // 13
    {"ADN", "ADEM", "", "", "0"},  // 14
    {"AFG", "AFGANISTAN", "AF", "", "4"},  // 15
    {"AG", "ANTIGUA Y BARBUDA", "AG", "", "28"},  // 16
    {"AI", "ANGUILA", "AI", "", "660"},  // 17
    {"AL", "ALBANIA", "AL", "", "8"},  // 18
    {"AND", "ANDORRA", "AD", "", "20"},  // 19
    {"ANG", "ANGOLA", "AO", "", "24"},  // 20
    {"AQ", "ANTARTIDA", "AQ", "", "10"},  // 21
    {"ARM", "ARMENIA", "AM", "", "51"},  // 22
    {"AS", "SAMOA AMERICANA", "AS", "", "16"},  // 23
    {"AUS", "AUSTRALIA", "AU", "", "36"},  // 24
    {"AW", "ARUBA", "AW", "", "533"},  // 25
    {"AZ", "AZERBAIYAN", "AZ", "", "31"},  // 26
    {"B", "BELGICA", "BE", "BE", "56"},  // 27
    {"BD", "BANGLADESH", "BD", "", "50"},  // 28
    {"BDS", "BARBADOS", "BB", "", "52"},  // 29
    {"BES", "BONAIRE, S.EUSTAQUIO", "BQ", "", "535"},  // 30
    {"BF", "BURKINA FASSO", "BF", "", "854"},  // 31
    {"BG", "BULGARIA", "BG", "BG", "100"},  // 32
    {"BH", "BELIZE", "BZ", "", "84"},  // 33
    {"BHT", "BHUTAN", "BT", "", "64"},  // 34
    {"BIH", "BOSNIA-HERZEGOVINA", "BA", "", "70"},  // 35
    {"BM", "BERMUDAS", "BM", "", "60"},  // 36
    {"BOL", "BOLIVIA", "BO", "", "68"},  // 37
    {"BR", "BRASIL", "BR", "", "76"},  // 38
    {"BRN", "BAHREIN", "BH", "", "48"},  // 39
    {"BRU", "BRUNEI", "BN", "", "96"},  // 40
    {"BS", "BAHAMAS", "BS", "", "44"},  // 41
    {"BU", "BURUNDI", "BI", "", "108"},  // 42
    {"BV", "BOUVET, ISLA", "BV", "", "74"},  // 43
    {"BY", "BIELORRUSIA", "BY", "", "112"},  // 44
    {"C", "CUBA", "CU", "", "192"},  // 45
    {"CAM", "CAMERUN", "CM", "", "120"},  // 46
    {"CC", "COCOS, ISLA DE", "CC", "", "166"},  // 47
    {"CD", "CONGO, REP. DEMOC.", "CD", "", "80"},  // 48
    {"CDN", "CANADA", "CA", "", "124"},  // 49
    {"CH", "SUIZA", "CH", "", "756"},  // 50
    {"CI", "COSTA DE MARFIL", "CI", "", "384"},  // 51
    {"CK", "COOK, ISLAS", "CK", "", "184"},  // 52
    {"CO", "COLOMBIA", "CO", "", "170"},  // 53
    {"COM", "COMORES", "KM", "", "174"},  // 54
    {"CP", "CHIPRE", "CY", "CY", "196"},  // 55
    {"CR", "COSTA RICA", "CR", "", "188"},  // 56
    {"CUW", "CURAÇAO", "CW", "", "531"},  // 57
    {"CV", "CABO VERDE", "CV", "", "132"},  // 58
    {"CX", "NAVIDAD, ISLA", "CX", "", "162"},  // 59
    {"CY", "SRI LANKA", "LK", "", "144"},  // 60
    {"CZ", "CHECA, REPUBLICA", "CZ", "CZ", "203"},  // 61
    {"D", "ALEMANIA", "DE", "DE", "276"},  // 62
    {"DJI", "DJIBUTI", "DJ", "", "262"},  // 63
    {"DK", "DINAMARCA", "DK", "DK", "208"},  // 64
    {"DOM", "DOMINICANA, REPUBL.", "DO", "", "214"},  // 65
    {"DVR", "COREA DEL NORTE", "KP", "", "408"},  // 66
    {"DY", "BENIN", "BJ", "", "204"},  // 67
    {"DZ", "ARGELIA", "DZ", "", "12"},  // 68
    {"E", "ESPAÑA", "ES", "ES", "724"},  // 69
    {"EAK", "KENYA", "KE", "", "404"},  // 70
    {"EAT", "TANZANIA", "TZ", "", "834"},  // 71
    {"EAU", "UGANDA", "UG", "", "800"},  // 72
    {"EC", "ECUADOR", "EC", "", "218"},  // 73
    {"ER", "ERITREA", "ER", "", "232"},  // 74
    {"ES", "SALVADOR, EL", "SV", "", "222"},  // 75
    {"EST", "ESTONIA", "EE", "EE", "233"},  // 76
    {"ET", "EGIPTO", "EG", "", "818"},  // 77
    {"ETH", "ETIOPIA", "ET", "", "231"},  // 78
    {"F", "FRANCIA", "FR", "FR", "250"},  // 79
    {"FIN", "FINLANDIA", "FI", "FI", "246"},  // 80
    {"FJI", "FIDJI", "FJ", "", "242"},  // 81
    {"FK", "MALVINAS, ISLAS", "FK", "", "238"},  // 82
    {"FL", "LIECHTENSTEIN", "LI", "", "438"},  // 83
    {"FR", "FEROE, ISLAS", "FO", "", "234"},  // 84
    {"FSM", "MICRONESIA", "FM", "", "583"},  // 85
    {"G", "GABON", "GA", "", "266"},  // 86
    {"GB", "REINO UNIDO", "GB", "GB", "826"},  // 87
    {"GBA", "ALDERNEY", "", "", "0"},  // 88
    {"GBG", "GUERNESEY", "GG", "", "0"},  // 89
    {"GBJ", "JERSEY", "JE", "", "0"},  // 90
    {"GBM", "ISLA DE MAN", "IM", "", "0"},  // 91
    {"GBZ", "GIBRALTAR", "GI", "", "292"},  // 92
    {"GCA", "GUATEMALA", "GT", "", "320"},  // 93
    {"GE", "GEORGIA", "GE", "", "268"},  // 94
    {"GH", "GHANA", "GH", "", "288"},  // 95
    {"GL", "GROENLANDIA", "GL", "", "304"},  // 96
    {"GNB", "GUINEA-BISSAU", "GW", "", "624"},  // 97
    {"GQ", "GUINEA ECUATORIAL", "GQ", "", "226"},  // 98
    {"GR", "GRECIA", "GR", "EL", "300"},  // 99
    {"GS", "G. SUR Y I. SANDWICH", "GS", "", "239"},  // 100
    {"GU", "GUAM", "GU", "", "316"},  // 101
    {"GUY", "GUYANA", "GY", "", "328"},  // 102
    {"H", "HUNGRIA", "HU", "HU", "348"},  // 103
    {"HK", "HONG-KONG", "HK", "", "344"},  // 104
    {"HM", "HEARD&McDONALD, I.", "HM", "", "334"},  // 105
    {"HN", "HONDURAS", "HN", "", "340"},  // 106
    {"HR", "CROACIA", "HR", "HR", "191"},  // 107
    {"I", "ITALIA", "IT", "IT", "380"},  // 108
    {"IL", "ISRAEL", "IL", "", "376"},  // 109
    {"IND", "INDIA", "IN", "", "356"},  // 110
    {"IO", "O.INDICO, TERR.BRIT.", "IO", "", "86"},  // 111
    {"IR", "IRAN", "IR", "", "364"},  // 112
    {"IRL", "IRLANDA", "IE", "IE", "372"},  // 113
    {"IRQ", "IRAQ", "IQ", "", "368"},  // 114
    {"ISL", "ISLANDIA", "IS", "", "352"},  // 115
    {"J", "JAPON", "JP", "", "392"},  // 116
    {"JA", "JAMAICA", "JM", "", "388"},  // 117
    {"JOR", "JORDANIA", "JO", "", "400"},  // 118
    {"K", "CAMBOYA", "KH", "", "116"},  // 119
    {"KIR", "KIRIBATI", "KI", "", "296"},  // 120
    {"KN", "SAINT KITTS Y NEVIS", "KN", "", "659"},  // 121
    {"KS", "KYRGYZSTAN", "KG", "", "417"},  // 122
    {"KSA", "ARABIA SAUDITA", "SA", "", "682"},  // 123
    {"KWT", "KUWAIT", "KW", "", "414"},  // 124
    {"KY", "CAIMAN, ISLAS", "KY", "", "136"},  // 125
    {"KZ", "KAZAJSTAN", "KZ", "", "398"},  // 126
    {"L", "LUXEMBURGO", "LU", "LU", "442"},  // 127
    {"LAO", "LAOS (REPUB. DEMOC.)", "LA", "", "418"},  // 128
    {"LB", "LIBERIA", "LR", "", "430"},  // 129
    {"LS", "LESOTHO", "LS", "", "426"},  // 130
    {"LT", "LITUANIA", "LT", "LT", "440"},  // 131
    {"LV", "LETONIA", "LV", "LV", "428"},  // 132
    {"LY", "LIBIA", "LY", "", "434"},  // 133
    {"M", "MALTA", "MT", "MT", "470"},  // 134
    {"MA", "MARRUECOS", "MA", "", "504"},  // 135
    {"MAL", "MALASIA (FEDERACION)", "MY", "", "458"},  // 136
    {"MC", "MONACO", "MC", "", "492"},  // 137
    {"MD", "MOLDAVIA", "MD", "", "498"},  // 138
    {"MEX", "MEXICO", "MX", "", "484"},  // 139
    {"MH", "MARSHALL, ISLAS", "MH", "", "584"},  // 140
    {"MK", "MACEDONIA (REP)", "MK", "", "956"},  // 141
    {"MNE", "MONTENEGRO", "ME", "", "499"},  // 142
    {"MNG", "MONGOLIA", "MN", "", "496"},  // 143
    {"MO", "MACAO", "MO", "", "443"},  // 144
    {"MOC", "MOZAMBIQUE", "MZ", "", "508"},  // 145
    {"MP", "MARIANAS DEL N., I.", "MP", "", "580"},  // 146
    {"MS", "MAURICIO", "MU", "", "480"},  // 147
    {"MST", "MONTSERRAT, ISLA", "MS", "", "500"},  // 148
    {"MV", "MALDIVAS", "MV", "", "462"},  // 149
    {"MW", "MALAWI", "MW", "", "454"},  // 150
    {"MYA", "MYANMAR", "MM", "", "104"},  // 151
    {"N", "NORUEGA", "NO", "", "578"},  // 152
    {"NA", "ANTILLAS NERLANDESAS", "AN", "", "532"},  // 153
    {"NAM", "NAMIBIA", "NA", "", "516"},  // 154
    {"NAU", "NAURU", "NR", "", "520"},  // 155
    {"NC", "NUEVA CALEDONIA", "NC", "", "540"},  // 156
    {"NEP", "NEPAL", "NP", "", "524"},  // 157
    {"NF", "NORFOLK, ISLA", "NF", "", "574"},  // 158
    {"NIC", "NICARAGUA", "NI", "", "558"},  // 159
    {"NL", "PAISES BAJOS", "NL", "NL", "528"},  // 160
    {"NU", "NIUE, ISLA", "NU", "", "570"},  // 161
    {"NZ", "NUEVA ZELANDA", "NZ", "", "554"},  // 162
    {"OM", "OMAN", "OM", "", "512"},  // 163
    {"P", "PORTUGAL", "PT", "PT", "620"},  // 164
    {"PA", "PANAMA", "PA", "", "591"},  // 165
    {"PAL", "PALAU", "PW", "", "585"},  // 166
    {"PE", "PERU", "PE", "", "604"},  // 167
    {"PF", "POLINESIA FRANCESA", "PF", "", "258"},  // 168
    {"PK", "PAKISTAN", "PK", "", "586"},  // 169
    {"PL", "POLONIA", "PL", "PL", "616"},  // 170
    {"PM", "S.PEDRO Y MIQUELON", "PM", "", "666"},  // 171
    {"PN", "PITCAIRN", "PN", "", "612"},  // 172
    {"PNG", "PAPUA NUEVA GUINEA", "PG", "", "598"},  // 173
    {"PR", "PUERTO RICO", "PR", "", "0"},  // 174
    {"PS", "TERR.PALESTINO OCUP.", "PS", "", "0"},  // 175
    {"PY", "PARAGUAY", "PY", "", "600"},  // 176
    {"Q", "QUATAR", "QA", "", "634"},  // 177
    {"QU", "OTROS PAISES", "QU", "", "953"},  // 178
    {"RA", "ARGENTINA", "AR", "", "32"},  // 179
    {"RB", "BOTSWANA", "BW", "", "72"},  // 180
    {"RC", "TAIWAN", "TW", "", "158"},  // 181
    {"RCA", "CENTRO AFRICANA, REP", "CF", "", "140"},  // 182
    {"RCB", "CONGO", "CG", "", "178"},  // 183
    {"RCH", "CHILE", "CL", "", "152"},  // 184
    {"RG", "GUINEA", "GN", "", "324"},  // 185
    {"RH", "HAITI", "HT", "", "332"},  // 186
    {"RI", "INDONESIA", "ID", "", "360"},  // 187
    {"RIM", "MAURITANIA", "MR", "", "478"},  // 188
    {"RL", "LIBANO", "LB", "", "422"},  // 189
    {"RM", "MADAGASCAR", "MG", "", "450"},  // 190
    {"RMM", "MALI", "ML", "", "466"},  // 191
    {"RN", "NIGER", "NE", "", "562"},  // 192
    {"RO", "RUMANIA", "RO", "RO", "642"},  // 193
    {"ROK", "COREA DEL SUR", "KR", "", "410"},  // 194
    {"ROU", "URUGUAY", "UY", "", "858"},  // 195
    {"RP", "FILIPINAS", "PH", "", "608"},  // 196
    {"RSM", "SAN MARINO", "SM", "", "674"},  // 197
    {"RUS", "RUSIA (FEDERACION)", "RU", "", "643"},  // 198
    {"RWA", "RUANDA", "RW", "", "646"},  // 199
    {"S", "SUECIA", "SE", "SE", "752"},  // 200
    {"SD", "SWAZILANDIA", "SZ", "", "748"},  // 201
    {"SGP", "SINGAPUR", "SG", "", "702"},  // 202
    {"SH", "SANTA HELENA", "SH", "", "654"},  // 203
    {"SK", "ESLOVAQUIA", "SK", "SK", "703"},  // 204
    {"SLO", "ESLOVENIA", "SI", "SI", "705"},  // 205
    {"SME", "SURINAM", "SR", "", "740"},  // 206
    {"SN", "SENEGAL", "SN", "", "686"},  // 207
    {"SOL", "SALOMON, ISLAS", "SB", "", "90"},  // 208
    {"SP", "SOMALIA", "SO", "", "706"},  // 209
    {"SRB", "SERBIA", "RS", "", "688"},  // 210
    {"STP", "SANTO TOME Y PRINCI.", "ST", "", "678"},  // 211
    {"SUD", "SUDAN", "SD", "", "736"},  // 212
    {"SXM", "SAN MARTIN", "SX", "", "534"},  // 213
    {"SY", "SEYCHELLES", "SC", "", "690"},  // 214
    {"SYR", "SIRIA (REP. ARABE)", "SY", "", "760"},  // 215
    {"TC", "TURCAS Y CAICOS, I.", "TC", "", "796"},  // 216
    {"TCH", "CHAD", "TD", "", "148"},  // 217
    {"TF", "TIERR. AUSTRALES FR.", "TF", "", "260"},  // 218
    {"TG", "TOGO", "TG", "", "768"},  // 219
    {"THA", "TAILANDIA", "TH", "", "764"},  // 220
    {"TJ", "TAJIKISTAN", "TJ", "", "0"},  // 221
    {"TK", "TOKELAU, ISLAS", "TK", "", "772"},  // 222
    {"TL", "TIMOR ORIENTAL", "TL", "", "626"},  // 223
    {"TM", "TURKMENISTAN", "TM", "", "795"},  // 224
    {"TN", "TUNEZ", "TN", "", "788"},  // 225
    {"TO", "TONGA", "TO", "", "776"},  // 226
    {"TR", "TURQUIA", "TR", "", "792"},  // 227
    {"TT", "TRINIDAD Y TOBAGO", "TT", "", "780"},  // 228
    {"TUV", "TUVALU", "TV", "", "798"},  // 229
    {"UA", "UCRANIA", "UA", "", "804"},  // 230
    {"UAE", "EMIRATOS ARABES UN.", "AE", "", "784"},  // 231
    {"UM", "MENORES EEUU, ISLAS", "UM", "", "581"},  // 232
    {"USA", "ESTADOS UNIDOS", "US", "", "840"},  // 233
    {"UZ", "UZBEKISTAN", "UZ", "", "860"},  // 234
    {"V", "VATICANO", "VA", "", "336"},  // 235
    {"VG", "VIRGENES BRIT., ISL.", "VG", "", "92"},  // 236
    {"VI", "VIRGENES EEUU, ISLAS", "VI", "", "850"},  // 237
    {"VN", "VIETNAM", "VN", "", "704"},  // 238
    {"VRC", "CHINA", "CN", "", "156"},  // 239
    {"VU", "VANUATU", "VU", "", "548"},  // 240
    {"WAG", "GAMBIA", "GM", "", "270"},  // 241
    {"WAL", "SIERRA LEONA", "SL", "", "694"},  // 242
    {"WAN", "NIGERIA", "NG", "", "566"},  // 243
    {"WD", "DOMINICA", "DM", "", "212"},  // 244
    {"WF", "WALLIS Y FUTUNA, IS.", "WF", "", "876"},  // 245
    {"WG", "GRANADA", "GD", "", "308"},  // 246
    {"WL", "SANTA LUCIA", "LC", "", "662"},  // 247
    {"WS", "SAMOA OCCIDENTAL", "WS", "", "882"},  // 248
    {"WV", "SAN VICENTE Y GRAN.", "VC", "", "670"},  // 249
    {"YE", "YEMEN", "YE", "", "887"},  // 250
    {"YT", "MAYOTTE", "YT", "", "175"},  // 251
    {"YU", "SERBIA Y MONTENEGRO", "CS", "", "891"},  // 252
    {"YV", "VENEZUELA", "VE", "", "862"},  // 253
    {"Z", "ZAMBIA", "ZM", "", "894"},  // 254
    {"ZA", "SUDAFRICA", "ZA", "", "710"},  // 255
    {"ZW", "ZIMBABWE", "ZW", "", "716"},  // 256
};
