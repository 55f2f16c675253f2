# Run as a script: writes OUTPUT, a C++ file that holds every file below FOLDER.

file(GLOB_RECURSE paths RELATIVE ${FOLDER} ${FOLDER}/*)
list(SORT paths)
foreach(path IN LISTS paths)
    file(READ ${FOLDER}/${path} hex HEX)
    string(REGEX REPLACE ".." "\\\\x\\0" escaped "${hex}")
    string(APPEND rows "        {\"${path}\", \"${escaped}\"sv},\n")
endforeach()

file(WRITE ${OUTPUT} "#include \"base/stock.h\"

std::span<const Telvar::StockFile> Telvar::StockFiles() {
    using namespace std::string_view_literals;
    static constexpr StockFile kFiles[] = {
${rows}    };
    return kFiles;
}
")
