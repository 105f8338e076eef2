# make portable: the program with the Qt and QCustomPlot libraries it was
# built with, the Qt plugins it needs and Qt's translations, in a folder that
# starts on a Debian 12 system without them (vartelo-portable/, by its script
# vartelo), packed as vartelo-portable.tar.gz.
# The plugins: the platforms (a desktop's, and offscreen), OpenGL on X11,
# images and icons, printing, and composed characters and input methods.
set(VARTELO_PLUGINS
  QXcbIntegrationPlugin QOffscreenIntegrationPlugin QXcbGlxIntegrationPlugin QXcbEglIntegrationPlugin
  QSvgPlugin QGifPlugin QICOPlugin QJpegPlugin QSvgIconPlugin QCupsPrinterSupportPlugin
  QComposePlatformInputContextPlugin QIbusPlatformInputContextPlugin)
set(plugins)
foreach(p ${VARTELO_PLUGINS})
  find_package(Qt6${p} CONFIG QUIET HINTS ${Qt6Gui_DIR} ${Qt6Svg_DIR} ${Qt6PrintSupport_DIR})
  if(TARGET Qt6::${p})
    list(APPEND plugins $<TARGET_FILE:Qt6::${p}>)
  endif()
endforeach()
set(portatil ${PROJECT_BINARY_DIR}/vartelo-portable)
add_custom_command(OUTPUT ${portatil}.tar.gz
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/portatil ${portatil} $<TARGET_FILE:Vartelo>
    ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS} ${PROJECT_SOURCE_DIR}/LICENSE ${plugins}
  DEPENDS Vartelo ${PROJECT_SOURCE_DIR}/scripts/portatil ${PROJECT_SOURCE_DIR}/scripts/portatil-sistema
  COMMENT "vartelo-portable.tar.gz"
  VERBATIM)
add_custom_target(portable DEPENDS ${portatil}.tar.gz)
