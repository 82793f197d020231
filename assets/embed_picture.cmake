# cmake -DINPUT=<file.jpg> -DOUTPUT=<file.cpp> -DNAME=<title|portrait> -P embed_picture.cmake
# Writes a C++ source whose function <Name>Picture() returns the file's bytes.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
if(hex_length EQUAL 0)
  message(FATAL_ERROR "${INPUT} is empty")
endif()
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Sixteen bytes to a line.
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n    " bytes "${bytes}")
string(SUBSTRING "${NAME}" 0 1 first)
string(TOUPPER "${first}" first)
string(SUBSTRING "${NAME}" 1 -1 rest)
get_filename_component(file_name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp" "// Generated from assets/${file_name}; do not edit.
#include \"assets/embedded_pictures.h\"

namespace lab::assets {

std::span<const unsigned char> ${first}${rest}Picture() {
  static const unsigned char data[] = {
    ${bytes}
  };
  return data;
}

}  // namespace lab::assets
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
