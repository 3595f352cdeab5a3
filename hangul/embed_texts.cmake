# cmake -DOUTPUT=file.cpp -DINPUTS=a;b;... -P embed_texts.cmake
# Writes the Johab files as the zero-terminated HarmonyTexts, without their last newline.
set(body "")
foreach(input IN LISTS INPUTS)
  file(READ ${input} hex HEX)
  string(REGEX REPLACE "0a$" "" hex "${hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
  string(APPEND body "    \"${escaped}\",\n")
endforeach()
file(WRITE ${OUTPUT}
  "// Generated from resources/harmony_ko_*.txt; edit those.\n"
  "#include \"hangul/harmonytexts.h\"\n\n"
  "const char* const HarmonyTexts[HarmonyTextCount] = {\n${body}};\n")
