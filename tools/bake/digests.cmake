# Writes one C++ initialiser {path, digest} for each of FILES into OUTPUT.
foreach(path IN LISTS FILES)
    file(SHA256 ${path} digest)
    string(APPEND lines "{\"${path}\", \"${digest}\"},\n")
endforeach()
file(WRITE ${OUTPUT} "${lines}")
