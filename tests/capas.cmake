# The layers the build keeps apart, checked over the sources and the link
# libraries the configuration worked out (cmake -P, run by ctest):
# - the logic and the platform interfaces reach no Qt Widgets nor PrintSupport;
# - platform/ includes nothing of ours but platform/;
# - core/ includes no feature header; a feature includes only core/, platform/
#   and its own folder; nothing but app/ includes app/.
# FUENTE is the source folder; LOGICA and PLATAFORMA_BASE the libraries each of
# those two targets reaches, separated by "|".
cmake_minimum_required(VERSION 3.25)
set(fallos "")

foreach(capa LOGICA PLATAFORMA_BASE)
  string(REPLACE "|" ";" enlaces "${${capa}}")
  if(NOT enlaces)
    list(APPEND fallos "no link libraries given for ${capa}")
  endif()
  foreach(l IN LISTS enlaces)
    if(l MATCHES "Widgets|PrintSupport")
      list(APPEND fallos "${capa} reaches ${l}")
    endif()
  endforeach()
endforeach()

set(carpetas core degrees guidance vocational platform app)
foreach(carpeta IN LISTS carpetas)
  file(GLOB ficheros "${FUENTE}/${carpeta}/*.h" "${FUENTE}/${carpeta}/*.cpp")
  if(carpeta STREQUAL "platform")
    set(permitidas platform)
  elseif(carpeta STREQUAL "core")
    set(permitidas core platform)
  elseif(carpeta STREQUAL "app")
    set(permitidas app core degrees guidance vocational platform)
  else()
    set(permitidas core platform ${carpeta})
  endif()
  foreach(f IN LISTS ficheros)
    file(STRINGS "${f}" inclusiones REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(linea IN LISTS inclusiones)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" incluido "${linea}")
      string(REGEX REPLACE "/.*" "" destino "${incluido}")
      if(NOT incluido MATCHES "/")
        continue()  # a file of the same folder (the moc's output, a private header)
      endif()
      if(NOT destino IN_LIST permitidas)
        file(RELATIVE_PATH relativo "${FUENTE}" "${f}")
        list(APPEND fallos "${relativo} includes ${incluido}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(fallos)
  list(JOIN fallos "\n  " texto)
  message(FATAL_ERROR "Layers crossed:\n  ${texto}")
endif()
message(STATUS "The layers hold")
