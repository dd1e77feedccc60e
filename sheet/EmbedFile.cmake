# cmake -DINPUT=file -DOUTPUT=source.cpp -DNAME=Function -P EmbedFile.cmake
# writes a source file whose function gives the file's bytes, so the program carries them.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# A line break every 32 bytes keeps the file readable by editors.
string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
  "// Generated from ${INPUT} by EmbedFile.cmake; do not edit.\n"
  "#include <cstdint>\n#include <span>\n\n"
  "namespace {\n"
  "const std::uint8_t Bytes[${size}] = {\n${bytes}\n};\n}\n\n"
  "std::span<const std::uint8_t> ${NAME}()\n{\n    return Bytes;\n}\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
