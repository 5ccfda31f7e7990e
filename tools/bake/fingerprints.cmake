# Writes fingerprints.cpp: one hash for each of the lists of files in Pictures, Sounds, Levels and Glyphs.

set(code "#include \"support/cache.h\"\n")
foreach(recipe Pictures Sounds Levels Glyphs)
    set(fingerprint "")
    foreach(source ${${recipe}})
        file(SHA1 ${source} hash)
        string(SHA1 fingerprint "${fingerprint}${hash}")
    endforeach()
    string(APPEND code "const std::string_view Bake::Fingerprint::${recipe} = \"${fingerprint}\";\n")
endforeach()
file(WRITE fingerprints.cpp "${code}")
