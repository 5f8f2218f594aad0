var pagedata = [["./idh_00005.htm","Guía del usuario","Cómo se trabaja con una empresa","0"],
["./idh_19000.htm","La ventana principal","Cabecera, menús y teclas de la empresa abierta","0"],
["./idh_00100.htm","Selección de empresa","Año y número de la empresa que se abre","0"],
["./idh_01200.htm","Empresas","Alta y consulta de las empresas clientes","0"],
["./idh_19010.htm","La ventana de ayuda","Flotante o acoplada","0"],
["./idh_00000.htm","Contenido","Índice de la guía","0"],
["./idh_30300.htm","Declaración 303","Autoliquidación trimestral o mensual del IVA","0"],
["./idh_04100.htm","Generador de listados","Diseño de los listados y cartas","0"],
["./idh_26100.htm","Traspaso desde la versión anterior","Las empresas de la generación anterior","0"]];
