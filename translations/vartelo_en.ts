<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>Algoritmos</name>
    <message>
        <source>Ordenación Inserción</source>
        <translation>Insertion Sort</translation>
    </message>
    <message>
        <source>Ordenación Selección</source>
        <translation>Selection Sort</translation>
    </message>
    <message>
        <source>Ordenación Burbuja</source>
        <translation>Bubble Sort</translation>
    </message>
    <message>
        <source>Ordenación Burbuja (sac)</source>
        <translation>Bubble Sort (shaker)</translation>
    </message>
    <message>
        <source>Ordenación Shell (h,1)</source>
        <translation>Shell Sort (h,1)</translation>
    </message>
    <message>
        <source>Ordenación Shell (3h+1)</source>
        <translation>Shell Sort (3h+1)</translation>
    </message>
    <message>
        <source>Ordenación Fusión</source>
        <translation>Merge Sort</translation>
    </message>
    <message>
        <source>Ordenación Rápida (v1a)</source>
        <translation>Quick Sort (v1a)</translation>
    </message>
    <message>
        <source>Ordenación Rápida (v1b)</source>
        <translation>Quick Sort (v1b)</translation>
    </message>
    <message>
        <source>Ordenación Rápida (v2)</source>
        <translation>Quick Sort (v2)</translation>
    </message>
    <message>
        <source>Ordenación Rápida (m3)</source>
        <translation>Quick Sort (m3)</translation>
    </message>
    <message>
        <source>Ordenación Rápida (m3*)</source>
        <translation>Quick Sort (m3*)</translation>
    </message>
    <message>
        <source>Ordenación Montículos</source>
        <translation>Heap Sort</translation>
    </message>
    <message>
        <source>Ordenación Dos Tercios</source>
        <translation>Two-Thirds Sort</translation>
    </message>
</context>
<context>
    <name>Cambios</name>
    <message>
        <source>Iteración</source>
        <translation>Iteration</translation>
    </message>
    <message>
        <source>Congelar</source>
        <translation>Freeze</translation>
    </message>
    <message>
        <source>Descongelar</source>
        <translation>Unfreeze</translation>
    </message>
    <message>
        <source>Reiniciar</source>
        <translation>Restart</translation>
    </message>
</context>
<context>
    <name>Datos</name>
    <message>
        <source>serie</source>
        <translation>series</translation>
    </message>
    <message>
        <source>algoritmo</source>
        <translation>algorithm</translation>
    </message>
    <message>
        <source>medida</source>
        <translation>measure</translation>
    </message>
    <message>
        <source>inicialización</source>
        <translation>initialization</translation>
    </message>
    <message>
        <source>tipo</source>
        <translation>kind</translation>
    </message>
    <message>
        <source>valor</source>
        <translation>value</translation>
    </message>
    <message>
        <source>punto</source>
        <translation>point</translation>
    </message>
    <message>
        <source>media</source>
        <translation>mean</translation>
    </message>
    <message>
        <source>curva</source>
        <translation>curve</translation>
    </message>
    <message>
        <source>%1 (mínimo)</source>
        <translation>%1 (minimum)</translation>
    </message>
    <message>
        <source>%1 (máximo)</source>
        <translation>%1 (maximum)</translation>
    </message>
    <message>
        <source>ley</source>
        <translation>law</translation>
    </message>
    <message>
        <source>N medio</source>
        <translation>mean N</translation>
    </message>
    <message>
        <source>cociente</source>
        <translation>ratio</translation>
    </message>
    <message>
        <source>parte plana</source>
        <translation>flat part</translation>
    </message>
    <message>
        <source>constante</source>
        <translation>constant</translation>
    </message>
    <message>
        <source>sí</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>2N medio</source>
        <translation>mean 2N</translation>
    </message>
    <message>
        <source>media N</source>
        <translation>mean at N</translation>
    </message>
    <message>
        <source>media 2N</source>
        <translation>mean at 2N</translation>
    </message>
    <message>
        <source>exponente</source>
        <translation>exponent</translation>
    </message>
    <message>
        <source>ley predicha</source>
        <translation>predicted law</translation>
    </message>
    <message>
        <source>veredicto</source>
        <translation>verdict</translation>
    </message>
    <message>
        <source>valor predicho</source>
        <translation>predicted value</translation>
    </message>
    <message>
        <source>comprobada</source>
        <translation>checked</translation>
    </message>
    <message>
        <source>acertada</source>
        <translation>right</translation>
    </message>
    <message>
        <source>media medida</source>
        <translation>measured mean</translation>
    </message>
    <message>
        <source>error relativo del valor</source>
        <translation>relative error of the value</translation>
    </message>
</context>
<context>
    <name>Medidas</name>
    <message>
        <source>Comparaciones</source>
        <translation>Comparisons</translation>
    </message>
    <message>
        <source>Comp</source>
        <translation>Comp</translation>
    </message>
    <message>
        <source>Movimientos</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>Movs</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>Llam. recursivas</source>
        <translation>Recursive calls</translation>
    </message>
    <message>
        <source>Llam. Tot.</source>
        <translation>Calls</translation>
    </message>
    <message>
        <source>Llam. pendientes</source>
        <translation>Pending calls</translation>
    </message>
    <message>
        <source>Llam. Pen.</source>
        <translation>Pend. calls</translation>
    </message>
    <message>
        <source>Suma ponderada</source>
        <translation>Weighted sum</translation>
    </message>
    <message>
        <source>Suma Pond.</source>
        <translation>W. sum</translation>
    </message>
    <message>
        <source>Tiempo (µs)</source>
        <translation>Time (µs)</translation>
    </message>
    <message>
        <source>Tiempo</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>Mensajes</name>
    <message>
        <source>División por cero</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>el valor de «%1» está fuera de rango</source>
        <translation>the value of “%1” is out of range</translation>
    </message>
    <message>
        <source>hay una lista de más de 100000 valores</source>
        <translation>there is a list of more than 100000 values</translation>
    </message>
    <message>
        <source>«%1» tiene dos veces el campo «%2»</source>
        <translation>“%1” has the field “%2” twice</translation>
    </message>
    <message>
        <source>falta el campo «%1» en «%2»</source>
        <translation>the field “%1” is missing in “%2”</translation>
    </message>
    <message>
        <source>«%1» no es una lista de tamaños creciente</source>
        <translation>“%1” is not an increasing list of sizes</translation>
    </message>
    <message>
        <source>«%1» no es una ley de la lista: %2</source>
        <translation>“%1” is not a law of the list: %2</translation>
    </message>
    <message>
        <source>las estadísticas de «%1» no tienen un valor por tamaño</source>
        <translation>the statistics of “%1” do not have one value per size</translation>
    </message>
    <message>
        <source>las estadísticas de «%1» no coinciden con sus puntos</source>
        <translation>the statistics of “%1” do not match its points</translation>
    </message>
    <message>
        <source>no es un archivo JSON de un experimento</source>
        <translation>it is not a JSON file of an experiment</translation>
    </message>
    <message>
        <source>tiene más de nueve series</source>
        <translation>it has more than nine series</translation>
    </message>
    <message>
        <source>tiene más de dos curvas</source>
        <translation>it has more than two curves</translation>
    </message>
    <message>
        <source>no tiene las dos curvas</source>
        <translation>it does not have the two curves</translation>
    </message>
    <message>
        <source>tiene algo más tras el experimento</source>
        <translation>it has something more after the experiment</translation>
    </message>
    <message>
        <source>no es un experimento de Vartelo</source>
        <translation>it is not a Vartelo experiment</translation>
    </message>
    <message>
        <source>lo escribió una versión más nueva de Vartelo (formato %1); esta lee hasta el formato %2</source>
        <translation>a newer version of Vartelo wrote it (format %1); this one reads up to format %2</translation>
    </message>
    <message>
        <source>las series vivas no tienen las iteraciones del experimento</source>
        <translation>the live series do not have the iterations of the experiment</translation>
    </message>
    <message>
        <source>Memoria insuficiente</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>el texto de «%1»</source>
        <translation>the text of “%1”</translation>
    </message>
    <message>
        <source>el nombre de un campo</source>
        <translation>the name of a field</translation>
    </message>
    <message>
        <source>el nombre de un campo de «%1»</source>
        <translation>the name of a field of “%1”</translation>
    </message>
    <message>
        <source>%1 tiene más de %2 caracteres</source>
        <translation>%1 has more than %2 characters</translation>
    </message>
    <message>
        <source>%1 no es UTF-8 válido</source>
        <translation>%1 is not valid UTF-8</translation>
    </message>
    <message>
        <source>hay un número fuera del rango de los reales: %1</source>
        <translation>there is a number outside the range of the reals: %1</translation>
    </message>
    <message>
        <source>los datos están anidados a demasiada profundidad</source>
        <translation>the data are nested too deep</translation>
    </message>
    <message>
        <source>un número</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>true o false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>un texto</source>
        <translation>a text</translation>
    </message>
    <message>
        <source>una lista</source>
        <translation>a list</translation>
    </message>
    <message>
        <source>un objeto</source>
        <translation>an object</translation>
    </message>
    <message>
        <source>el valor de «%1» debe ser %2</source>
        <translation>the value of “%1” must be %2</translation>
    </message>
    <message>
        <source>el archivo es demasiado grande (más de 1 GB)</source>
        <translation>the file is too large (more than 1 GB)</translation>
    </message>
    <message>
        <source>el archivo está incompleto</source>
        <translation>the file is incomplete</translation>
    </message>
    <message>
        <source>no es un archivo JSON válido (carácter inesperado tras el byte %1)</source>
        <translation>it is not a valid JSON file (unexpected character after byte %1)</translation>
    </message>
    <message>
        <source>no se puede escribir en esa carpeta</source>
        <translation>that folder cannot be written to</translation>
    </message>
    <message>
        <source>el disco es de solo lectura</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>no queda sitio en el disco (¿disco lleno?)</source>
        <translation>there is no room left on the disk (disk full?)</translation>
    </message>
    <message>
        <source>el nombre es demasiado largo para el sistema de archivos</source>
        <translation>the name is too long for the file system</translation>
    </message>
    <message>
        <source>el disco dio un error de lectura o escritura</source>
        <translation>the disk gave a read or write error</translation>
    </message>
    <message>
        <source>no se pudo escribir (error %1 del sistema)</source>
        <translation>it could not be written (system error %1)</translation>
    </message>
    <message>
        <source>No se pudo guardar «%1»: %2.</source>
        <translation>“%1” could not be saved: %2.</translation>
    </message>
    <message>
        <source>es el nombre de una carpeta</source>
        <translation>it is the name of a folder</translation>
    </message>
    <message>
        <source>no es un archivo corriente (un dispositivo o una tubería): no se sustituye</source>
        <translation>it is not a regular file (a device or a pipe): it is not replaced</translation>
    </message>
    <message>
        <source>el archivo es de solo lectura</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>%1. Lo que hubiera con ese nombre sigue como estaba</source>
        <translation>%1. Whatever had that name is as it was</translation>
    </message>
    <message>
        <source>no se pudo escribir entero</source>
        <translation>it could not be written whole</translation>
    </message>
    <message>
        <source>no es un archivo</source>
        <translation>it is not a file</translation>
    </message>
    <message>
        <source>no existe</source>
        <translation>it does not exist</translation>
    </message>
    <message>
        <source>no se puede leer</source>
        <translation>it cannot be read</translation>
    </message>
    <message>
        <source>¡El vector no puede tener más de 32767 elementos!</source>
        <translation>The vector cannot have more than 32767 elements!</translation>
    </message>
    <message>
        <source>¡No se puede crear un hilo de trabajo!</source>
        <translation>A worker thread cannot be created!</translation>
    </message>
    <message>
        <source>¡Número de algoritmo fuera de rango!</source>
        <translation>Algorithm number out of range!</translation>
    </message>
    <message>
        <source>¡Número de medida fuera de rango!</source>
        <translation>Measure number out of range!</translation>
    </message>
    <message>
        <source>¡Indice de tamaño fuera de rango!</source>
        <translation>Size index out of range!</translation>
    </message>
    <message>
        <source>¡El incremento no puede ser negativo!</source>
        <translation>The increment cannot be negative!</translation>
    </message>
    <message>
        <source>¡El mínimo no puede ser negativo!</source>
        <translation>The minimum cannot be negative!</translation>
    </message>
    <message>
        <source>¡El mínimo no puede ser mayor que el máximo!</source>
        <translation>The minimum cannot be greater than the maximum!</translation>
    </message>
    <message>
        <source>¡El máximo no puede pasar de 10000000!</source>
        <translation>The maximum cannot exceed 10000000!</translation>
    </message>
    <message>
        <source>¡El máximo más el incremento no puede pasar de 2147483647!</source>
        <translation>The maximum plus the increment cannot exceed 2147483647!</translation>
    </message>
    <message>
        <source>¡La lista no puede tener más de 100000 tamaños!</source>
        <translation>The list cannot have more than 100000 sizes!</translation>
    </message>
    <message>
        <source>¡No hay tamaños seleccionados!</source>
        <translation>No sizes are selected!</translation>
    </message>
    <message>
        <source>¡La lista de tamaños no puede quedar vacía!</source>
        <translation>The list of sizes cannot be left empty!</translation>
    </message>
    <message>
        <source>¡El tamaño no puede ser negativo!</source>
        <translation>The size cannot be negative!</translation>
    </message>
    <message>
        <source>¡El tamaño no puede pasar de 10000000!</source>
        <translation>The size cannot exceed 10000000!</translation>
    </message>
    <message>
        <source>¡El tamaño ya está en la lista!</source>
        <translation>The size is already in the list!</translation>
    </message>
    <message>
        <source>¡Lista de tamaños no válida!</source>
        <translation>Invalid list of sizes!</translation>
    </message>
    <message>
        <source>¡No hay memoria para vectores de ese tamaño!</source>
        <translation>There is no memory for vectors of that size!</translation>
    </message>
    <message>
        <source>¡Desbordamiento de coma flotante en la suma ponderada!</source>
        <translation>Floating-point overflow in the weighted sum!</translation>
    </message>
    <message>
        <source>¡El tiempo no sale de las cuentas!</source>
        <translation>Time does not come from the counts!</translation>
    </message>
    <message>
        <source>¡Algoritmo erroneo: Vector no ordenado!</source>
        <translation>Faulty algorithm: vector not sorted!</translation>
    </message>
    <message>
        <source>¡No se pueden comparar más de %1 algoritmos!</source>
        <translation>No more than %1 algorithms can be compared!</translation>
    </message>
    <message>
        <source>¡El vector debe tener de 2 a 256 números!</source>
        <translation>The vector must have from 2 to 256 numbers!</translation>
    </message>
    <message>
        <source>¡Vector: «%1» no es un número entero!</source>
        <translation>Vector: “%1” is not an integer!</translation>
    </message>
    <message>
        <source>¡Vector: «%1» fuera de rango (-2147483646 .. 2147483647)!</source>
        <translation>Vector: “%1” out of range (-2147483646 .. 2147483647)!</translation>
    </message>
    <message>
        <source>¡Vector: no puede tener más de 256 números!</source>
        <translation>Vector: it cannot have more than 256 numbers!</translation>
    </message>
    <message>
        <source>¡Vector: escriba al menos 2 números enteros!</source>
        <translation>Vector: type at least 2 integers!</translation>
    </message>
    <message>
        <source>¡Error de coma flotante: desbordamiento!</source>
        <translation>Floating-point error: overflow!</translation>
    </message>
    <message>
        <source>¡Error de coma flotante: operación no válida (0/0)!</source>
        <translation>Floating-point error: invalid operation (0/0)!</translation>
    </message>
    <message>
        <source>¡Error de coma flotante: división por cero!</source>
        <translation>Floating-point error: division by zero!</translation>
    </message>
    <message>
        <source>¡Error de coma flotante: operación no válida!</source>
        <translation>Floating-point error: invalid operation!</translation>
    </message>
    <message>
        <source>¡Error de coma flotante: logaritmo de cero!</source>
        <translation>Floating-point error: logarithm of zero!</translation>
    </message>
    <message>
        <source>¡Error de coma flotante: logaritmo de un número negativo!</source>
        <translation>Floating-point error: logarithm of a negative number!</translation>
    </message>
    <message>
        <source>¡No hay tamaños de medida: K no se puede ajustar!</source>
        <translation>There are no sizes to measure: K cannot be fitted!</translation>
    </message>
    <message>
        <source>¡Auto Med: todavía no hay nada medido en ese tamaño!</source>
        <translation>Auto Mean: nothing has been measured at that size yet!</translation>
    </message>
    <message>
        <source>¡Modo de K sin ajuste!</source>
        <translation>K mode without a fit!</translation>
    </message>
    <message>
        <source>¡Ya hay una iteración en curso!</source>
        <translation>An iteration is already under way!</translation>
    </message>
    <message>
        <source>¡No hay algoritmos que medir!</source>
        <translation>There are no algorithms to measure!</translation>
    </message>
    <message>
        <source>¡Las estadísticas son de otros ajustes!</source>
        <translation>The statistics are of other settings!</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1»: %2.</source>
        <translation>“%1” could not be opened: %2.</translation>
    </message>
    <message>
        <source>no se pudo escribir (%1)</source>
        <translation>it could not be written (%1)</translation>
    </message>
</context>
<context>
    <name>TArchivos</name>
    <message>
        <source>Experimentos de Vartelo (*.vartelo)</source>
        <translation>Vartelo experiments (*.vartelo)</translation>
    </message>
    <message>
        <source>¿Guardar los cambios del experimento?</source>
        <translation>Save the changes to the experiment?</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>No guardar</source>
        <translation>Don’t save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Guardar experimento</source>
        <translation>Save experiment</translation>
    </message>
    <message>
        <source>Guardando «%1»</source>
        <translation>Saving “%1”</translation>
    </message>
    <message>
        <source>Abrir experimento</source>
        <translation>Open experiment</translation>
    </message>
</context>
<context>
    <name>TDlgAyuda</name>
    <message>
        <source>Ayuda de Vartelo</source>
        <translation>Vartelo help</translation>
    </message>
</context>
<context>
    <name>TDlgCociente</name>
    <message>
        <source>Cociente con %1</source>
        <translation>Ratio to %1</translation>
    </message>
    <message>
        <source>Cociente con una ley</source>
        <translation>Ratio to a law</translation>
    </message>
    <message>
        <source>Medias divididas entre la ley:</source>
        <translation>Means divided by the law:</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copiar los cocientes de cada serie como una tabla</source>
        <translation>Copy the ratios of every series as a table</translation>
    </message>
    <message>
        <source>Tamaño del Vector</source>
        <translation>Vector Size</translation>
    </message>
    <message>
        <source>Media / f(n)</source>
        <translation>Mean / f(n)</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Constante</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>La media de los cocientes de la mitad superior de los tamaños</source>
        <translation>The mean of the ratios over the upper half of the sizes</translation>
    </message>
    <message>
        <source>Alg. %1</source>
        <translation>Alg. %1</translation>
    </message>
    <message>
        <source>sin datos</source>
        <translation>no data</translation>
    </message>
    <message>
        <source>Constante de cada serie</source>
        <translation>Constant of each series</translation>
    </message>
</context>
<context>
    <name>TDlgCurva</name>
    <message>
        <source>¡Valor de %1 fuera de rango (%2)!</source>
        <translation>Value of %1 out of range (%2)!</translation>
    </message>
    <message>
        <source>¡Valor de %1 no es un número válido!</source>
        <translation>Value of %1 is not a valid number!</translation>
    </message>
    <message>
        <source>Definición de curva</source>
        <translation>Curve definition</translation>
    </message>
    <message>
        <source>Máximo K = </source>
        <translation>Maximum K = </translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Auto Min</source>
        <translation>Auto Min</translation>
    </message>
    <message>
        <source>Auto Max</source>
        <translation>Auto Max</translation>
    </message>
    <message>
        <source>Auto Med</source>
        <translation>Auto Mean</translation>
    </message>
    <message>
        <source>Pto. Medio</source>
        <translation>Midpoint</translation>
    </message>
    <message>
        <source>Curva:</source>
        <translation>Curve:</translation>
    </message>
    <message>
        <source>Número de curva</source>
        <translation>Curve number</translation>
    </message>
    <message>
        <source>Unir</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>Máximo a y b:</source>
        <translation>Maximum a and b:</translation>
    </message>
    <message>
        <source>&amp;Ocultar</source>
        <translation>&amp;Hide</translation>
    </message>
    <message>
        <source>%1 o más</source>
        <translation>%1 or more</translation>
    </message>
</context>
<context>
    <name>TDlgDuplicacion</name>
    <message>
        <source>Tabla de duplicación</source>
        <translation>Doubling table</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Media en N</source>
        <translation>Mean at N</translation>
    </message>
    <message>
        <source>Media en 2N</source>
        <translation>Mean at 2N</translation>
    </message>
    <message>
        <source>Exponente</source>
        <translation>Exponent</translation>
    </message>
    <message>
        <source>log₂ del cociente: el exponente a de una ley n^a; 1,0 para n, 2,0 para n²</source>
        <translation>log₂ of the ratio: the exponent a of a law n^a; 1.0 for n, 2.0 for n²</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copiar la tabla de duplicación</source>
        <translation>Copy the doubling table</translation>
    </message>
    <message>
        <source>Alg. %1</source>
        <translation>Alg. %1</translation>
    </message>
</context>
<context>
    <name>TDlgEjecucion</name>
    <message>
        <source>Solo los %1 primeros números</source>
        <translation>Only the first %1 numbers</translation>
    </message>
    <message>
        <source>Con más números, esta ordenación tardaría demasiado en verse</source>
        <translation>With more numbers, this sort would take too long to watch</translation>
    </message>
    <message>
        <source>Llamadas abiertas ahora / la mayor profundidad registrada al cerrar una llamada</source>
        <translation>Calls open now / the greatest depth recorded when a call closed</translation>
    </message>
    <message>
        <source>Pendientes: %1 / máx. %2</source>
        <translation>Pending: %1 / max. %2</translation>
    </message>
    <message>
        <source>Comparaciones: %1</source>
        <translation>Comparisons: %1</translation>
    </message>
    <message>
        <source>Movimientos: %1</source>
        <translation>Moves: %1</translation>
    </message>
    <message>
        <source>Llamadas: %1</source>
        <translation>Calls: %1</translation>
    </message>
    <message>
        <source>Suma ponderada: %1</source>
        <translation>Weighted sum: %1</translation>
    </message>
    <message>
        <source>Terminado en %1 pasos</source>
        <translation>Finished in %1 steps</translation>
    </message>
    <message>
        <source>Paso %1 de %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Ver una ejecución</source>
        <translation>Watch a run</translation>
    </message>
    <message>
        <source>Los números del vector, separados por blancos o por punto y coma (Intro para usarlos)</source>
        <translation>The numbers of the vector, separated by spaces or semicolons (Enter to use them)</translation>
    </message>
    <message>
        <source>&amp;Vector:</source>
        <translation>&amp;Vector:</translation>
    </message>
    <message>
        <source>Tamaño del vector al azar (2 .. 256)</source>
        <translation>Size of the random vector (2 .. 256)</translation>
    </message>
    <message>
        <source>&amp;Tamaño:</source>
        <translation>&amp;Size:</translation>
    </message>
    <message>
        <source>&amp;Nuevo vector</source>
        <translation>&amp;New vector</translation>
    </message>
    <message>
        <source>Otro vector de ese tamaño, hecho como indica la inicialización</source>
        <translation>Another vector of that size, made as the initialization says</translation>
    </message>
    <message>
        <source>No hay algoritmos marcados en la ventana principal: se ve este</source>
        <translation>No algorithm is checked in the main window: this one is shown</translation>
    </message>
    <message>
        <source>&amp;Algoritmo:</source>
        <translation>&amp;Algorithm:</translation>
    </message>
    <message>
        <source>comparada</source>
        <translation>compared</translation>
    </message>
    <message>
        <source>movida</source>
        <translation>moved</translation>
    </message>
    <message>
        <source>Debajo: el tramo de cada llamada pendiente; en negro, la que está en curso</source>
        <translation>Below: the stretch of each pending call; in black, the one under way</translation>
    </message>
    <message>
        <source>Al principio</source>
        <translation>To the start</translation>
    </message>
    <message>
        <source>Una operación atrás</source>
        <translation>One operation back</translation>
    </message>
    <message>
        <source>Reproducir o pausar</source>
        <translation>Play or pause</translation>
    </message>
    <message>
        <source>Una operación adelante</source>
        <translation>One operation forward</translation>
    </message>
    <message>
        <source>Al final</source>
        <translation>To the end</translation>
    </message>
    <message>
        <source>Operación a la vista, de la ejecución más larga</source>
        <translation>Operation in view, of the longest run</translation>
    </message>
    <message>
        <source>Paso</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Operaciones por segundo al reproducir (1 .. 10.000)</source>
        <translation>Operations per second while playing (1 .. 10,000)</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Veloci&amp;dad:</source>
        <translation>Spee&amp;d:</translation>
    </message>
</context>
<context>
    <name>TDlgEnunciado</name>
    <message>
        <source>Enunciado de la práctica</source>
        <translation>Assignment</translation>
    </message>
    <message>
        <source>Las preguntas de la práctica, la semilla y los ajustes que pide</source>
        <translation>The questions of the assignment, the seed and the settings it asks for</translation>
    </message>
</context>
<context>
    <name>TDlgLeyes</name>
    <message>
        <source>%1: acertada</source>
        <translation>%1: right</translation>
    </message>
    <message>
        <source>%1: no acertada</source>
        <translation>%1: wrong</translation>
    </message>
    <message>
        <source>%1 en el N mayor</source>
        <translation>%1 at the largest N</translation>
    </message>
    <message>
        <source>%1: error %2</source>
        <translation>%1: error %2</translation>
    </message>
    <message>
        <source>Ajuste de leyes</source>
        <translation>Law fitting</translation>
    </message>
    <message>
        <source>Ajustar desde N =</source>
        <translation>Fit from N =</translation>
    </message>
    <message>
        <source>Los tamaños menores quedan fuera del ajuste: en ellos pesan los términos constantes</source>
        <translation>Smaller sizes are left out of the fit: constant terms weigh on them</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Ley</source>
        <translation>Law</translation>
    </message>
    <message>
        <source>Predicción</source>
        <translation>Prediction</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Segunda ley</source>
        <translation>Second law</translation>
    </message>
    <message>
        <source>Exponente a de la ley K·n^a ajustada a las medias</source>
        <translation>Exponent a of the law K·n^a fitted to the means</translation>
    </message>
    <message>
        <source>Coeficiente de determinación de ese ajuste</source>
        <translation>Coefficient of determination of that fit</translation>
    </message>
    <message>
        <source>La ley de la lista que mejor se ajusta a las medias; «ambiguo» cuando los datos no la distinguen de otras</source>
        <translation>The law of the list that best fits the means; “ambiguous” when the data do not tell it from others</translation>
    </message>
    <message>
        <source>La ley que se predijo antes de medir y, una vez comprobada, si es la ajustada o una que se ajusta igual</source>
        <translation>The law predicted before measuring and, once checked, whether it is the fitted one or one that fits as well</translation>
    </message>
    <message>
        <source>Error cuadrático medio relativo de las medias frente a K·f(n)</source>
        <translation>Relative root-mean-square error of the means against K·f(n)</translation>
    </message>
    <message>
        <source>oculto hasta comprobar</source>
        <translation>hidden until checked</translation>
    </message>
    <message>
        <source>La más cercana es %1; léase el exponente a de la ley K·n^a</source>
        <translation>The closest is %1; read the exponent a of the law K·n^a</translation>
    </message>
    <message>
        <source>Usar como curva</source>
        <translation>Use as curve</translation>
    </message>
    <message>
        <source>La curva 1 pasa a ser %1</source>
        <translation>Curve 1 becomes %1</translation>
    </message>
    <message>
        <source>ambiguo: n·(lg n)^2 o n^1,25</source>
        <translation>ambiguous: n·(lg n)^2 or n^1,25</translation>
    </message>
    <message>
        <source>Ley de crecimiento de cada serie</source>
        <translation>Growth law of each series</translation>
    </message>
</context>
<context>
    <name>TDlgMedias</name>
    <message>
        <source>Tabla de medias</source>
        <translation>Table of means</translation>
    </message>
    <message>
        <source>La media de cada tamaño de cada serie del gráfico, una fila por tamaño</source>
        <translation>The mean at each size of each series of the chart, one row per size</translation>
    </message>
</context>
<context>
    <name>TDlgOpcIni</name>
    <message>
        <source>Opciones de inicialización</source>
        <translation>Initialization options</translation>
    </message>
    <message>
        <source> Tipo de Inicialización </source>
        <translation> Kind of Initialization </translation>
    </message>
    <message>
        <source>Rango valores = </source>
        <translation>Range of values = </translation>
    </message>
    <message>
        <source>* tamaño</source>
        <translation>* size</translation>
    </message>
    <message>
        <source>Nº de elementos desordenados = </source>
        <translation>No. of unsorted elements = </translation>
    </message>
    <message>
        <source>Semilla = </source>
        <translation>Seed = </translation>
    </message>
    <message>
        <source>El estado del generador con que empieza el experimento: la misma semilla da los mismos vectores</source>
        <translation>The state of the generator the experiment starts from: the same seed gives the same vectors</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>¡Error: Valor introducido no es un número!</source>
        <translation>Error: the value entered is not a number!</translation>
    </message>
    <message>
        <source>Error: Valor debe estar en el rango %1 .. %2</source>
        <translation>Error: the value must be in the range %1 .. %2</translation>
    </message>
    <message>
        <source>¡Error: La semilla debe ser un número entero!</source>
        <translation>Error: the seed must be an integer!</translation>
    </message>
    <message>
        <source>Error: La semilla debe estar en el rango 0 .. 4294967295</source>
        <translation>Error: the seed must be in the range 0 .. 4294967295</translation>
    </message>
</context>
<context>
    <name>TDlgPesos</name>
    <message>
        <source>Comparación</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>Movimiento</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Llamada rec.</source>
        <translation>Rec. call</translation>
    </message>
    <message>
        <source>Suma ponderada</source>
        <translation>Weighted sum</translation>
    </message>
    <message>
        <source> Pesos </source>
        <translation> Weights </translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>¡Valor de %1 no es un número válido!</source>
        <translation>Value of %1 is not a valid number!</translation>
    </message>
    <message>
        <source>¡Valor de %1 fuera de rango (0 .. %2)!</source>
        <translation>Value of %1 out of range (0 .. %2)!</translation>
    </message>
</context>
<context>
    <name>TDlgPrediccion</name>
    <message>
        <source>Predecir</source>
        <translation>Predict</translation>
    </message>
    <message>
        <source>Antes de medir: ¿qué ley seguirá cada serie y, si quiere, qué valor alcanzará en el tamaño mayor de la lista? El ajuste de leyes no la muestra hasta comprobarla.</source>
        <translation>Before measuring: which law will each series follow and, if you wish, what value will it reach at the largest size of the list? Law fitting does not show it until it is checked.</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Ley</source>
        <translation>Law</translation>
    </message>
    <message>
        <source>Valor en el N mayor</source>
        <translation>Value at the largest N</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>¡El valor de la serie %1 debe ser un número de 0 o más!</source>
        <translation>The value of series %1 must be a number of 0 or more!</translation>
    </message>
    <message>
        <source>Valor en el N mayor, serie %1</source>
        <translation>Value at the largest N, series %1</translation>
    </message>
</context>
<context>
    <name>TDlgPtos</name>
    <message>
        <source>Mín</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Máx</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Inc</source>
        <translation>Inc</translation>
    </message>
    <message>
        <source>Tamaños</source>
        <translation>Sizes</translation>
    </message>
    <message>
        <source>Borrar seleccionados</source>
        <translation>Delete selected</translation>
    </message>
    <message>
        <source>Nuevo valor de N</source>
        <translation>New value of N</translation>
    </message>
    <message>
        <source>Insertar</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source> Crear rango </source>
        <translation> Create range </translation>
    </message>
    <message>
        <source>Crear</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Valores de N:</source>
        <translation>Values of N:</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tamaños de medida</source>
        <translation>Measuring sizes</translation>
    </message>
    <message>
        <source>¡Valor de rango no numérico!</source>
        <translation>Range value is not a number!</translation>
    </message>
    <message>
        <source>¡Valor de %1 fuera de rango (%2 .. %3)!</source>
        <translation>Value of %1 out of range (%2 .. %3)!</translation>
    </message>
    <message>
        <source>¡El incremento debe ser mayor que cero!</source>
        <translation>The increment must be greater than zero!</translation>
    </message>
    <message>
        <source>¡Valor de N no numérico!</source>
        <translation>Value of N is not a number!</translation>
    </message>
    <message>
        <source>¡Valor de N fuera de rango (0 .. %1)!</source>
        <translation>Value of N out of range (0 .. %1)!</translation>
    </message>
</context>
<context>
    <name>TExportar</name>
    <message>
        <source>La tabla tiene %1 filas: copiarla tarda y ocupa mucha memoria. Para tantos datos es mejor exportarlos a un archivo CSV.</source>
        <translation>The table has %1 rows: copying it takes long and a lot of memory. For so much data, exporting it to a CSV file is better.</translation>
    </message>
    <message>
        <source>Exportar a CSV…</source>
        <translation>Export to CSV…</translation>
    </message>
    <message>
        <source>Copiar de todos modos</source>
        <translation>Copy anyway</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Copiando los datos</source>
        <translation>Copying the data</translation>
    </message>
    <message>
        <source>Exportar datos</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>Exportando «%1»</source>
        <translation>Exporting “%1”</translation>
    </message>
    <message>
        <source>Guardar imagen</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>Imagen PNG (*.png);;Imagen SVG (*.svg);;Documento PDF (*.pdf)</source>
        <translation>PNG image (*.png);;SVG image (*.svg);;PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Formato de imagen no reconocido: el nombre debe acabar en .png, .svg o .pdf.</source>
        <translation>Image format not recognized: the name must end in .png, .svg or .pdf.</translation>
    </message>
    <message>
        <source>Imprimir gráfico</source>
        <translation>Print chart</translation>
    </message>
    <message>
        <source>Todos los datos, CSV (*.csv);;Tabla de medias, CSV (*.csv);;Cociente con una ley, CSV (*.csv);;Tabla de duplicación, CSV (*.csv);;Predicciones, CSV (*.csv)</source>
        <translation>All the data, CSV (*.csv);;Table of means, CSV (*.csv);;Ratio to a law, CSV (*.csv);;Doubling table, CSV (*.csv);;Predictions, CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>TGrafico</name>
    <message>
        <source>Número de Operaciones</source>
        <translation>Number of Operations</translation>
    </message>
    <message>
        <source>Gráfico</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Tamaño del Vector</source>
        <translation>Vector Size</translation>
    </message>
    <message>
        <source>Esta ejecución</source>
        <translation>This run</translation>
    </message>
    <message>
        <source>Esta ejecución, %1</source>
        <translation>This run, %1</translation>
    </message>
</context>
<context>
    <name>TGraficoLineas</name>
    <message>
        <source>Gráfico del cociente</source>
        <translation>Chart of the ratio</translation>
    </message>
</context>
<context>
    <name>TInforme</name>
    <message>
        <source>Serie %1, tras la iteración %2, N = %3: </source>
        <translation>Series %1, after iteration %2, N = %3: </translation>
    </message>
    <message>
        <source>Serie %1, iteración %2, N = %3: </source>
        <translation>Series %1, iteration %2, N = %3: </translation>
    </message>
    <message>
        <source>el fichero no tiene este punto; medido: %1</source>
        <translation>the file does not have this point; measured: %1</translation>
    </message>
    <message>
        <source>el fichero dice %1; medido: falla la medida (%2)</source>
        <translation>the file says %1; measured: the measurement fails (%2)</translation>
    </message>
    <message>
        <source>punto</source>
        <translation>point</translation>
    </message>
    <message>
        <source>puntos</source>
        <translation>points</translation>
    </message>
    <message>
        <source>el fichero dice %1; medido: nada más (sobra %2)</source>
        <translation>the file says %1; measured: nothing more (%2 too many)</translation>
    </message>
    <message>
        <source>el fichero dice %1; medido: nada más (sobran %2)</source>
        <translation>the file says %1; measured: nothing more (%2 too many)</translation>
    </message>
    <message>
        <source>%1 en N = %2</source>
        <translation>%1 at N = %2</translation>
    </message>
    <message>
        <source>%1 con n = %2</source>
        <translation>%1 with n = %2</translation>
    </message>
    <message>
        <source>el fichero dice %1; medido: %2</source>
        <translation>the file says %1; measured: %2</translation>
    </message>
    <message>
        <source>Serie %1: no se puede verificar: mide el tiempo, que cambia de una medida a otra.</source>
        <translation>Series %1: cannot be verified: it measures the time, which changes from one measurement to another.</translation>
    </message>
    <message>
        <source>Serie %1: no se puede verificar: el fichero no guarda con qué estado del generador empezó cada iteración (lo escribió una versión anterior de Vartelo).</source>
        <translation>Series %1: cannot be verified: the file does not keep the state of the generator each iteration started from (an earlier version of Vartelo wrote it).</translation>
    </message>
    <message>
        <source>serie</source>
        <translation>series</translation>
    </message>
    <message>
        <source>series</source>
        <translation>series</translation>
    </message>
    <message>
        <source>Verificación cancelada.</source>
        <translation>Verification cancelled.</translation>
    </message>
    <message>
        <source>El experimento no tiene puntos que verificar.</source>
        <translation>The experiment has no points to verify.</translation>
    </message>
    <message>
        <source>No hay otros puntos que verificar.</source>
        <translation>There are no other points to verify.</translation>
    </message>
    <message>
        <source>Todos los puntos de todas las series son los que mide el programa (%1).</source>
        <translation>Every point of every series is what the program measures (%1).</translation>
    </message>
    <message>
        <source>Los puntos de las demás series son los que mide el programa (%1).</source>
        <translation>The points of the other series are what the program measures (%1).</translation>
    </message>
</context>
<context>
    <name>TMarcha</name>
    <message>
        <source>un Paso</source>
        <translation>a Step</translation>
    </message>
    <message>
        <source>Descongelar</source>
        <translation>Unfreeze</translation>
    </message>
    <message>
        <source>Congelar</source>
        <translation>Freeze</translation>
    </message>
    <message>
        <source>la nueva selección</source>
        <translation>the new selection</translation>
    </message>
    <message>
        <source>Iteración cancelada</source>
        <translation>Iteration cancelled</translation>
    </message>
    <message>
        <source>Cambiar selección</source>
        <translation>Change selection</translation>
    </message>
    <message>
        <source>Pausa pendiente: termina la iteración en curso</source>
        <translation>Pause pending: the iteration under way is finishing</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>TPresentador</name>
    <message>
        <source>%1 (media)</source>
        <translation>%1 (mean)</translation>
    </message>
    <message>
        <source>Número de Operaciones / Tiempo (µs)</source>
        <translation>Number of Operations / Time (µs)</translation>
    </message>
    <message>
        <source>Tiempo (µs)</source>
        <translation>Time (µs)</translation>
    </message>
    <message>
        <source>Número de Operaciones</source>
        <translation>Number of Operations</translation>
    </message>
    <message>
        <source>Curva %1</source>
        <translation>Curve %1</translation>
    </message>
    <message>
        <source>Midiendo %1, N = %2 (%3/%4): %5</source>
        <translation>Measuring %1, N = %2 (%3/%4): %5</translation>
    </message>
    <message>
        <source>Pendiente: %1</source>
        <translation>Pending: %1</translation>
    </message>
    <message>
        <source>Iteración:</source>
        <translation>Iteration:</translation>
    </message>
    <message>
        <source>Iteración: %1</source>
        <translation>Iteration: %1</translation>
    </message>
    <message>
        <source>oculta hasta comprobar</source>
        <translation>hidden until checked</translation>
    </message>
    <message>
        <source>%1: %2 iteraciones; ley: %3.</source>
        <translation>%1: %2 iterations; law: %3.</translation>
    </message>
    <message>
        <source>Gráfico vacío: marque algoritmos y mida.</source>
        <translation>Empty chart: check algorithms and measure.</translation>
    </message>
</context>
<context>
    <name>TRecuperacion</name>
    <message>
        <source>de hoy a las %1</source>
        <translation>from today at %1</translation>
    </message>
    <message>
        <source>de ayer a las %1</source>
        <translation>from yesterday at %1</translation>
    </message>
    <message>
        <source>del %1 a las %2</source>
        <translation>from %1 at %2</translation>
    </message>
    <message>
        <source>Guardando una copia de seguridad</source>
        <translation>Saving a backup copy</translation>
    </message>
    <message>
        <source>No se pudo guardar la copia de seguridad: %1</source>
        <translation>The backup copy could not be saved: %1</translation>
    </message>
    <message>
        <source>No se pudo recuperar el experimento: %1.</source>
        <translation>The experiment could not be recovered: %1.</translation>
    </message>
    <message>
        <source> (iteración %1)</source>
        <translation> (iteration %1)</translation>
    </message>
    <message>
        <source>Hay un experimento sin guardar, %1%2%3. ¿Recuperarlo?</source>
        <translation>There is an unsaved experiment, %1%2%3. Recover it?</translation>
    </message>
    <message>
        <source>Recuperar</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>TSerie</name>
    <message>
        <source>Alg. %1</source>
        <translation>Alg. %1</translation>
    </message>
    <message>
        <source>Media %1</source>
        <translation>Mean %1</translation>
    </message>
    <message>
        <source>Curva %1</source>
        <translation>Curve %1</translation>
    </message>
    <message>
        <source>%1 (congelada)</source>
        <translation>%1 (frozen)</translation>
    </message>
</context>
<context>
    <name>TSesion</name>
    <message>
        <source>Las series empezarán de nuevo en el próximo Paso</source>
        <translation>The series will start again at the next Step</translation>
    </message>
    <message>
        <source>Predecir</source>
        <translation>Predict</translation>
    </message>
    <message>
        <source>Comprobar predicciones</source>
        <translation>Check predictions</translation>
    </message>
    <message>
        <source>Leyes acertadas: %1 de %2</source>
        <translation>Laws predicted right: %1 of %2</translation>
    </message>
    <message>
        <source>Escribir el enunciado</source>
        <translation>Write the assignment</translation>
    </message>
    <message>
        <source>Semilla %1</source>
        <translation>Seed %1</translation>
    </message>
    <message>
        <source>Cambiar curva</source>
        <translation>Change curve</translation>
    </message>
    <message>
        <source>Cancelado</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Verificando el experimento</source>
        <translation>Verifying the experiment</translation>
    </message>
    <message>
        <source>Verificación cancelada</source>
        <translation>Verification cancelled</translation>
    </message>
</context>
<context>
    <name>TVentPpal</name>
    <message>
        <source>&amp;Imprimir…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Imprimir gráfico</source>
        <translation>Print chart</translation>
    </message>
    <message>
        <source>Paso a paso</source>
        <translation>Step by step</translation>
    </message>
    <message>
        <source>Ejecutar una iteración</source>
        <translation>Run one iteration</translation>
    </message>
    <message>
        <source>&amp;Ejecutar</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>Ejecutar algoritmo(s)</source>
        <translation>Run algorithm(s)</translation>
    </message>
    <message>
        <source>&amp;Pausar</source>
        <translation>P&amp;ause</translation>
    </message>
    <message>
        <source>Pausar ejecución</source>
        <translation>Pause running</translation>
    </message>
    <message>
        <source>Detener</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Detener ejecución</source>
        <translation>Stop running</translation>
    </message>
    <message>
        <source>Cancelar iteración</source>
        <translation>Cancel iteration</translation>
    </message>
    <message>
        <source>Ver una ejecución…</source>
        <translation>Watch a run…</translation>
    </message>
    <message>
        <source>Ver los algoritmos marcados ordenar un mismo vector, operación a operación</source>
        <translation>Watch the checked algorithms sort one same vector, operation by operation</translation>
    </message>
    <message>
        <source>Congelar gráficos</source>
        <translation>Freeze charts</translation>
    </message>
    <message>
        <source>Congelar gráficos actuales</source>
        <translation>Freeze the current charts</translation>
    </message>
    <message>
        <source>Descongelar</source>
        <translation>Unfreeze</translation>
    </message>
    <message>
        <source>Suprimir gráficos congelados</source>
        <translation>Remove the frozen charts</translation>
    </message>
    <message>
        <source>Inicialización…</source>
        <translation>Initialization…</translation>
    </message>
    <message>
        <source>Opciones de inicialización del vector</source>
        <translation>Initialization options of the vector</translation>
    </message>
    <message>
        <source>Tamaños de medida…</source>
        <translation>Measuring sizes…</translation>
    </message>
    <message>
        <source>Distribución de los tamaños</source>
        <translation>Distribution of the sizes</translation>
    </message>
    <message>
        <source>Nube de puntos</source>
        <translation>Point cloud</translation>
    </message>
    <message>
        <source>Nube de puntos sí/no</source>
        <translation>Point cloud on/off</translation>
    </message>
    <message>
        <source>Establecer Pesos…</source>
        <translation>Set Weights…</translation>
    </message>
    <message>
        <source>Establecer los pesos de cada operación</source>
        <translation>Set the weight of each operation</translation>
    </message>
    <message>
        <source>Copiar datos</source>
        <translation>Copy data</translation>
    </message>
    <message>
        <source>Copiar los datos del gráfico como una tabla</source>
        <translation>Copy the data of the chart as a table</translation>
    </message>
    <message>
        <source>Copiar tabla de medias</source>
        <translation>Copy table of means</translation>
    </message>
    <message>
        <source>Copiar la media de cada tamaño de cada serie, una fila por tamaño</source>
        <translation>Copy the mean at each size of each series, one row per size</translation>
    </message>
    <message>
        <source>&amp;Exportar datos…</source>
        <translation>&amp;Export data…</translation>
    </message>
    <message>
        <source>Guardar los datos del gráfico, la tabla de medias o las de la práctica en un archivo CSV</source>
        <translation>Save the data of the chart, the table of means or those of the assignment to a CSV file</translation>
    </message>
    <message>
        <source>Guardar &amp;gráfico…</source>
        <translation>Save &amp;chart…</translation>
    </message>
    <message>
        <source>Guardar el gráfico como imagen PNG, SVG o PDF</source>
        <translation>Save the chart as a PNG, SVG or PDF image</translation>
    </message>
    <message>
        <source>&amp;Guía</source>
        <translation>&amp;Guide</translation>
    </message>
    <message>
        <source>Guía de uso de Vartelo</source>
        <translation>User guide of Vartelo</translation>
    </message>
    <message>
        <source>&amp;Acerca de Vartelo</source>
        <translation>&amp;About Vartelo</translation>
    </message>
    <message>
        <source>Qué es Vartelo, su versión y su licencia</source>
        <translation>What Vartelo is, its version and its license</translation>
    </message>
    <message>
        <source>&amp;Nuevo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Empezar un experimento nuevo</source>
        <translation>Start a new experiment</translation>
    </message>
    <message>
        <source>&amp;Abrir…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>Abrir un experimento guardado</source>
        <translation>Open a saved experiment</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Guardar el experimento</source>
        <translation>Save the experiment</translation>
    </message>
    <message>
        <source>Guardar &amp;como…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>Guardar el experimento con otro nombre</source>
        <translation>Save the experiment under another name</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Cerrar Vartelo</source>
        <translation>Close Vartelo</translation>
    </message>
    <message>
        <source>Predecir…</source>
        <translation>Predict…</translation>
    </message>
    <message>
        <source>Predecir la ley de cada serie, y su valor en el tamaño mayor, antes de medir</source>
        <translation>Predict the law of each series, and its value at the largest size, before measuring</translation>
    </message>
    <message>
        <source>Comprobar predicciones</source>
        <translation>Check predictions</translation>
    </message>
    <message>
        <source>Comparar lo predicho con la ley ajustada y con lo medido</source>
        <translation>Compare what was predicted with the fitted law and with what was measured</translation>
    </message>
    <message>
        <source>Enunciado de la práctica</source>
        <translation>Assignment</translation>
    </message>
    <message>
        <source>Mostrar el enunciado de la práctica</source>
        <translation>Show the assignment</translation>
    </message>
    <message>
        <source>Cociente con una ley…</source>
        <translation>Ratio to a law…</translation>
    </message>
    <message>
        <source>Dividir cada media entre una ley: si la ley es la buena, el cociente se vuelve constante</source>
        <translation>Divide each mean by a law: if the law is the right one, the ratio becomes constant</translation>
    </message>
    <message>
        <source>Tabla de duplicación</source>
        <translation>Doubling table</translation>
    </message>
    <message>
        <source>Cómo crece cada media al doblar el tamaño: el exponente de la ley</source>
        <translation>How each mean grows when the size doubles: the exponent of the law</translation>
    </message>
    <message>
        <source>Colores aptos para daltonismo</source>
        <translation>Colour-blind-safe colours</translation>
    </message>
    <message>
        <source>Colores que se distinguen también con daltonismo; cada serie con su forma y su trazo</source>
        <translation>Colours told apart with colour blindness too; each series with its own shape and stroke</translation>
    </message>
    <message>
        <source>&amp;Curva…</source>
        <translation>&amp;Curve…</translation>
    </message>
    <message>
        <source>Definir las curvas de referencia</source>
        <translation>Define the reference curves</translation>
    </message>
    <message>
        <source>Mostrar como puntos</source>
        <translation>Show as dots</translation>
    </message>
    <message>
        <source>Dibujar cada medida como un punto pequeño</source>
        <translation>Draw each measurement as a small dot</translation>
    </message>
    <message>
        <source>Mostrar media(s)</source>
        <translation>Show mean(s)</translation>
    </message>
    <message>
        <source>Mostrar la media de cada tamaño</source>
        <translation>Show the mean at each size</translation>
    </message>
    <message>
        <source>Gráficos 3D</source>
        <translation>3D charts</translation>
    </message>
    <message>
        <source>Una serie tras otra, en perspectiva</source>
        <translation>One series behind another, in perspective</translation>
    </message>
    <message>
        <source>Escala logarítmica</source>
        <translation>Logarithmic scale</translation>
    </message>
    <message>
        <source>Los dos ejes en escala logarítmica</source>
        <translation>Both axes on a logarithmic scale</translation>
    </message>
    <message>
        <source>Mostrar mínimo y máximo</source>
        <translation>Show minimum and maximum</translation>
    </message>
    <message>
        <source>El mínimo y el máximo de cada tamaño, alrededor de su media</source>
        <translation>The minimum and the maximum at each size, around its mean</translation>
    </message>
    <message>
        <source>Ajuste de leyes</source>
        <translation>Law fitting</translation>
    </message>
    <message>
        <source>La ley de crecimiento de cada serie</source>
        <translation>The growth law of each series</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Experimentos recientes</source>
        <translation>Recent experiments</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Medir</source>
        <translation>&amp;Measure</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>&amp;Práctica</source>
        <translation>Assi&amp;gnment</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Curvas, vista y datos (tecla de menú)</source>
        <translation>Curves, view and data (menu key)</translation>
    </message>
    <message>
        <source>Operación medida</source>
        <translation>Operation measured</translation>
    </message>
    <message>
        <source>Algoritmo(s)</source>
        <translation>Algorithm(s)</translation>
    </message>
    <message>
        <source>Algoritmos que se miden</source>
        <translation>Algorithms measured</translation>
    </message>
    <message>
        <source>Algoritmos</source>
        <translation>Algorithms</translation>
    </message>
    <message>
        <source>Menú del gráfico</source>
        <translation>Chart menu</translation>
    </message>
    <message>
        <source>Barra de estado</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Iteración: 000000</source>
        <translation>Iteration: 000000</translation>
    </message>
    <message>
        <source>Midiendo Ordenación Burbuja (sac), N = 10000 (50/50): 59 min 59 s</source>
        <translation>Measuring Bubble Sort (shaker), N = 10000 (50/50): 59 min 59 s</translation>
    </message>
    <message>
        <source>Acerca de Vartelo</source>
        <translation>About Vartelo</translation>
    </message>
    <message>
        <source>Vartelo %1

Herramienta docente para el estudio empírico de los algoritmos de ordenación: cuenta las operaciones de catorce algoritmos con vectores de muchos tamaños, dibuja cada medida y ajusta su ley de crecimiento.

Software libre bajo la licencia GNU GPL, versión 3 o posterior.</source>
        <translation>Vartelo %1

A teaching tool for the empirical study of sorting algorithms: it counts the operations of fourteen algorithms on vectors of many sizes, plots each measurement and fits its growth law.

Free software under the GNU GPL license, version 3 or later.</translation>
    </message>
    <message>
        <source>Ajustar desde N = %1</source>
        <translation>Fit from N = %1</translation>
    </message>
    <message>
        <source>Ordenación </source>
        <comment>what every sort&apos;s name has: left out here</comment>
        <translation> Sort</translation>
    </message>
    <message>
        <source>Elija algoritmos</source>
        <translation>Choose algorithms</translation>
    </message>
    <message>
        <source>Algoritmo(s): %1</source>
        <translation>Algorithm(s): %1</translation>
    </message>
    <message>
        <source>Deshacer %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Rehacer %1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>Rehacer</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Nube de puntos sí</source>
        <translation>Point cloud on</translation>
    </message>
    <message>
        <source>Nube de puntos no</source>
        <translation>Point cloud off</translation>
    </message>
    <message>
        <source>Marcar %1</source>
        <translation>Check %1</translation>
    </message>
    <message>
        <source>Desmarcar %1</source>
        <translation>Uncheck %1</translation>
    </message>
    <message>
        <source>Elegir %1</source>
        <translation>Choose %1</translation>
    </message>
    <message>
        <source>Cambiar pesos</source>
        <translation>Change weights</translation>
    </message>
    <message>
        <source>Cambiar tamaños</source>
        <translation>Change sizes</translation>
    </message>
    <message>
        <source>Núcleos…</source>
        <translation>Cores…</translation>
    </message>
    <message>
        <source>Cuántos núcleos del ordenador miden a la vez</source>
        <translation>How many cores of the computer measure at once</translation>
    </message>
    <message>
        <source>Tabla de medias</source>
        <translation>Table of means</translation>
    </message>
    <message>
        <source>La media de cada tamaño de cada serie, como tabla</source>
        <translation>The mean at each size of each series, as a table</translation>
    </message>
    <message>
        <source>Núcleos</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Núcleos que miden a la vez (de 1 a %1):</source>
        <translation>Cores that measure at once (from 1 to %1):</translation>
    </message>
    <message>
        <source>Cancelar la iteración en curso, lo que se esté guardando o la verificación</source>
        <translation>Cancel the iteration under way, whatever is being saved or the verification</translation>
    </message>
    <message>
        <source>Verificar experimento</source>
        <translation>Verify experiment</translation>
    </message>
    <message>
        <source>Medir de nuevo cada punto y comprobar que es el que mide el programa</source>
        <translation>Measure each point again and check that it is what the program measures</translation>
    </message>
</context>
<context>
    <name>Textos</name>
    <message>
        <source>0 en todos los tamaños</source>
        <translation>0 at every size</translation>
    </message>
    <message>
        <source>datos insuficientes</source>
        <translation>not enough data</translation>
    </message>
    <message>
        <source>ninguna ley de la lista encaja: error %1 %</source>
        <translation>no law of the list fits: error %1 %</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 o %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>ambiguo: %1</source>
        <translation>ambiguous: %1</translation>
    </message>
    <message>
        <source>Alg. %1</source>
        <translation>Alg. %1</translation>
    </message>
    <message>
        <source>Permutación al azar</source>
        <translation>Random permutation</translation>
    </message>
    <message>
        <source>Valores al azar (rango = tamaño)</source>
        <translation>Random values (range = size)</translation>
    </message>
    <message>
        <source>Valores al azar (rango &lt;&gt; tamaño)</source>
        <translation>Random values (range &lt;&gt; size)</translation>
    </message>
    <message>
        <source>Ordenado</source>
        <translation>Sorted</translation>
    </message>
    <message>
        <source>Orden inverso</source>
        <translation>Reverse order</translation>
    </message>
    <message>
        <source>Casi ordenado (final desordenado)</source>
        <translation>Nearly sorted (end unsorted)</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>RP</translation>
    </message>
    <message>
        <source>VA</source>
        <translation>RV</translation>
    </message>
    <message>
        <source>ORD</source>
        <translation>SRT</translation>
    </message>
    <message>
        <source>INV</source>
        <translation>REV</translation>
    </message>
    <message>
        <source>Alg. %1: %2 [%3]</source>
        <translation>Alg. %1: %2 [%3]</translation>
    </message>
    <message>
        <source>próxima: [%1]</source>
        <translation>next: [%1]</translation>
    </message>
    <message>
        <source>próxima: otros tamaños</source>
        <translation>next: other sizes</translation>
    </message>
    <message>
        <source>próxima: con nube de puntos</source>
        <translation>next: with point cloud</translation>
    </message>
    <message>
        <source>próxima: sin nube de puntos</source>
        <translation>next: without point cloud</translation>
    </message>
    <message>
        <source>factor</source>
        <translation>factor</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Vartelo necesita una pantalla gráfica y aquí no hay ninguna (DISPLAY y WAYLAND_DISPLAY están vacías).
Para usarlo:
  - desde un terminal abierto en el escritorio de esta máquina:  vartelo
  - desde otro equipo con escritorio, conectándose con  ssh -X usuario@esta-máquina
    y ejecutando allí  vartelo
</source>
        <translation>Vartelo needs a graphical display and there is none here (DISPLAY and WAYLAND_DISPLAY are empty).
To use it:
  - from a terminal open on the desktop of this machine:  vartelo
  - from another computer with a desktop, connecting with  ssh -X user@this-machine
    and running  vartelo  there
</translation>
    </message>
    <message>
        <source>--nucleos: escriba un número de núcleos de 1 a %1.</source>
        <translation>--nucleos: give a number of cores from 1 to %1.</translation>
    </message>
    <message>
        <source>Opción desconocida: «%1».</source>
        <translation>Unknown option: “%1”.</translation>
    </message>
    <message>
        <source>Uso: vartelo --verificar fichero.vartelo</source>
        <translation>Usage: vartelo --verificar file.vartelo</translation>
    </message>
</context>
</TS>
