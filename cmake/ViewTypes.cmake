# Writes OUTPUT: the moc code of TARGET's views (MOCS), and the registration of their classes with QML.

set(includes "")
set(classes "")
foreach(moc IN LISTS MOCS)
  cmake_path(GET moc FILENAME name)
  string(APPEND includes "#include \"${name}\"\n")
  file(STRINGS ${moc} definitions REGEX "^void \\*.+::qt_metacast")
  list(TRANSFORM definitions REPLACE "^void \\*(.+)::qt_metacast.*" "\\1")
  list(APPEND classes ${definitions})
endforeach()
list(JOIN classes ", " classes)

file(WRITE ${OUTPUT} "#include \"platform/scene/ViewTypes.h\"
${includes}
extern \"C\" {
bool vorlix_views_${TARGET} = vorlix::ViewTypes::Add<${classes}>();
}
")
if(HAS_FILES)
  file(APPEND ${OUTPUT} "int qInitResources_${TARGET}();
[[maybe_unused]] static const int files = qInitResources_${TARGET}();
")
endif()
