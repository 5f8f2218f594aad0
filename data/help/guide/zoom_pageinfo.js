var pagedata = [["./idh_00005.htm","Guía del usuario","Cómo se trabaja con una empresa","0"],
["./idh_19000.htm","La ventana principal","Cabecera, menús y teclas de la empresa abierta","0"],
["./idh_00100.htm","Selección de empresa","Año y número de la empresa que se abre","0"],
["./idh_01200.htm","Empresas","Alta y consulta de las empresas clientes","0"],
["./idh_19010.htm","La ventana de ayuda","Flotante o acoplada","0"],
["./idh_00000.htm","Contenido","Índice de la guía","0"]];
