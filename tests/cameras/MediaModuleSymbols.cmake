# Fails when the media module holds code of the display or the mixer: those are the program's, and
# only plain data crosses into the module. Run as cmake -DMODULE=PATH -DNM=PATH -P this file.
execute_process(COMMAND ${NM} -C ${MODULE} OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "nm could not read ${MODULE}")
endif()
string(REGEX MATCHALL "[^\n]*(display::|audio::)[^\n]*" found "${symbols}")
if(found)
    list(LENGTH found count)
    list(GET found 0 first)
    message(FATAL_ERROR "the media module holds ${count} symbols of the display or the mixer, the first: ${first}")
endif()
