# Where no package provides QCustomPlot (on Windows, on macOS): the two files
# of its release, qcustomplot.h and qcustomplot.cpp, in the folder that
# QCUSTOMPLOT_FUENTES names, built here into the library Debian packages.
set(QCUSTOMPLOT_FUENTES "" CACHE PATH "The folder of QCustomPlot's qcustomplot.h and qcustomplot.cpp")
if(NOT EXISTS "${QCUSTOMPLOT_FUENTES}/qcustomplot.cpp")
  message(FATAL_ERROR "Falta QCustomPlot: instale su paquete (libqcustomplot-dev) o indique la carpeta de "
    "qcustomplot.h y qcustomplot.cpp con -DQCUSTOMPLOT_FUENTES=carpeta.")
endif()
add_library(QCustomPlotQt6 SHARED ${QCUSTOMPLOT_FUENTES}/qcustomplot.cpp ${QCUSTOMPLOT_FUENTES}/qcustomplot.h)
target_include_directories(QCustomPlotQt6 PUBLIC ${QCUSTOMPLOT_FUENTES})
target_compile_definitions(QCustomPlotQt6 PRIVATE QCUSTOMPLOT_COMPILE_LIBRARY)
target_compile_options(QCustomPlotQt6 PRIVATE $<IF:$<CXX_COMPILER_ID:MSVC>,/w,-w>)  # not our code
target_link_libraries(QCustomPlotQt6 PUBLIC Qt6::Widgets Qt6::PrintSupport)
# Beside the program, where Windows looks for its libraries.
set_target_properties(QCustomPlotQt6 PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/app)
add_library(QCustomPlotQt6::QCustomPlotQt6 ALIAS QCustomPlotQt6)
